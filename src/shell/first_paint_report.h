#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

// For timing the start from outside (bench/document_figures.sh): with
// TALVERIN_REPORT_PAINTED in the environment, the editor writes one line
// "painted NANOSECONDS" (CLOCK_REALTIME, as `date +%s%N` counts) to standard error
// once its write pads have reached the screen with the document it was started
// on, or, started without one, for the first time. Without the variable nothing
// is made and nothing watches.
class FirstPaintReport : public QObject {
public:
    // Null unless the environment asks for the report; made before the start.
    static std::unique_ptr<FirstPaintReport> makeIfAsked();

    // The start's document is in the editor (or there is none): the next pads'
    // painting is the one reported, or the last one if the pads were painted
    // before and no document was given.
    void documentIn(bool documentGiven);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintReport();
    void painted();
    void report(int64_t nanoseconds);

    int64_t lastPainted_ = 0; // when the last painting seen was done
    bool timerPending_ = false;
    bool sawPaint_ = false;
    bool armed_ = false;  // the document is in
    bool counts_ = false; // the painting under way is the one to report
    bool reported_ = false;
};
