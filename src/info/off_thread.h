#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Hands results of work done on threads of their own to an object of the user-
// interface thread, for queries that may hang (a dead network mount): the window
// never waits, and a result that comes after the window closed goes nowhere.
class AsyncGate {
public:
    explicit AsyncGate(QObject* receiver) : receiver_(receiver) {}

    // After this no result reaches the receiver. The receiver calls it before it
    // goes away (first thing in its destructor).
    void close() {
        std::lock_guard lock(mutex_);
        receiver_ = nullptr;
    }

    // Queues `f` to run on the receiver's thread, if the gate is still open.
    template <typename F> void deliver(F&& f) {
        std::lock_guard lock(mutex_);
        if (receiver_)
            QMetaObject::invokeMethod(receiver_, std::forward<F>(f), Qt::QueuedConnection);
    }

private:
    std::mutex mutex_;
    QObject* receiver_;
};

// Runs `work` on a detached thread and `done` with its result on the receiver's
// thread. A thread stuck in the system is left behind rather than waited for.
template <typename T>
void runOffThread(std::shared_ptr<AsyncGate> gate, std::function<T()> work,
                  std::function<void(T)> done) {
    std::thread([gate = std::move(gate), work = std::move(work), done = std::move(done)] {
        T result = work();
        gate->deliver([done, result] { done(result); });
    }).detach();
}
