#include "shell/first_paint_report.h"

#include "editor/ui/pad_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int64_t realtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

std::unique_ptr<FirstPaintReport> FirstPaintReport::makeIfAsked() {
    if (!std::getenv("TALVERIN_REPORT_PAINTED"))
        return nullptr;
    return std::unique_ptr<FirstPaintReport>(new FirstPaintReport);
}

// The pads may be painted while the start chain runs, before the editor is handed
// out: the whole application is watched from before it.
FirstPaintReport::FirstPaintReport() {
    QCoreApplication::instance()->installEventFilter(this);
}

void FirstPaintReport::documentIn(bool documentGiven) {
    armed_ = true;
    if (documentGiven)
        return;
    if (lastPainted_ != 0)
        report(lastPainted_);
    else
        counts_ = sawPaint_; // the empty pads' first painting is under way
}

// A paint event comes before its painting; the copy to the screen follows it in
// the same round of the event loop, so the time is taken in the next round.
bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !reported_ && qobject_cast<PadWidget*>(watched)) {
        sawPaint_ = true;
        counts_ = counts_ || armed_;
        if (!timerPending_) {
            timerPending_ = true;
            QTimer::singleShot(0, this, &FirstPaintReport::painted);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintReport::painted() {
    timerPending_ = false;
    lastPainted_ = realtimeNanoseconds();
    if (counts_)
        report(lastPainted_);
}

void FirstPaintReport::report(int64_t nanoseconds) {
    if (reported_)
        return;
    reported_ = true;
    std::fprintf(stderr, "painted %lld\n", static_cast<long long>(nanoseconds));
    std::fflush(stderr);
}
