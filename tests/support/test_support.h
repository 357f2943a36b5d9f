#pragma once

#include "app/app_state.h"

#include <QString>

// Shared helpers for the tests.
namespace testing_support {

// A file under the shared folder beside the checkout (corpus/, maps/).
inline QString sharedPath(const QString& relative) {
    return QStringLiteral(TALVERIN_SHARED_DIR "/") + relative;
}

// A file under tests/ (fixtures, golden files).
inline QString testDataPath(const QString& relative) {
    return QStringLiteral(TALVERIN_TEST_DATA "/") + relative;
}

// Counts the system beeps while it lives.
class BeepCounter {
public:
    BeepCounter() {
        appState().BeepSink = [this] { ++count_; };
    }
    ~BeepCounter() { appState().BeepSink = nullptr; }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

} // namespace testing_support
