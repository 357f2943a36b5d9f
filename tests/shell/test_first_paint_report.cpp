// The start's paint report, which the start-up figures read: nothing without its
// environment variable; with it, one line once the pads show the start's document
// (started without one, once they have been painted at all).
#include "editor/ui/pad_widget.h"
#include "shell/first_paint_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

void runEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int reports(const std::string& err) {
    int lines = 0;
    for (size_t at = err.find("painted "); at != std::string::npos;
         at = err.find("painted ", at + 1))
        ++lines;
    return lines;
}

TEST(FirstPaintReport, OnlyWhenAsked) {
    qunsetenv("TALVERIN_REPORT_PAINTED");
    EXPECT_EQ(FirstPaintReport::makeIfAsked(), nullptr);
}

TEST(FirstPaintReport, ThePaintingAfterTheDocumentIsReportedOnce) {
    qputenv("TALVERIN_REPORT_PAINTED", "1");
    const auto report = FirstPaintReport::makeIfAsked();
    ASSERT_NE(report, nullptr);
    PadWidget pad;
    pad.resize(40, 30);
    testing::internal::CaptureStderr();
    pad.show();
    runEventsFor(100);
    report->documentIn(true); // painted before the document came: not yet
    EXPECT_EQ(reports(testing::internal::GetCapturedStderr()), 0);

    testing::internal::CaptureStderr();
    pad.update();
    runEventsFor(100);
    pad.update();
    runEventsFor(100);
    EXPECT_EQ(reports(testing::internal::GetCapturedStderr()), 1);
    qunsetenv("TALVERIN_REPORT_PAINTED");
}

TEST(FirstPaintReport, WithoutADocumentThePaintingAlreadyDoneCounts) {
    qputenv("TALVERIN_REPORT_PAINTED", "1");
    const auto report = FirstPaintReport::makeIfAsked();
    PadWidget pad;
    pad.resize(40, 30);
    testing::internal::CaptureStderr();
    pad.show();
    runEventsFor(100);
    report->documentIn(false);
    EXPECT_EQ(reports(testing::internal::GetCapturedStderr()), 1);
    qunsetenv("TALVERIN_REPORT_PAINTED");
}

} // namespace
