// Planning a print: page counts as the print window shows them, which screen
// pages fill the slots, and where the slots go on paper.

#include "print/print_plan.h"

#include <gtest/gtest.h>

using namespace print_plan;

TEST(PrintPlan, PageCountAndCurrentPage) {
    EXPECT_DOUBLE_EQ(pageCountOf(25, 9), 2.5);
    EXPECT_DOUBLE_EQ(pageCountOf(30, 9), 3);
    EXPECT_EQ(currentScreenPage(12, 9), 2);
    EXPECT_EQ(currentScreenPage(9, 9), 1);
    EXPECT_EQ(currentScreenPage(10, 9), 2);
    // Far past the old 16-bit limits.
    EXPECT_EQ(currentScreenPage(400000, 9), 40001);
    EXPECT_DOUBLE_EQ(pageCountOf(400000, 9), 40000);
}

TEST(PrintPlan, PageCountText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.5, "2.5"}, {3, "3."},       {0.5, ".5"},
                 {0, "."},     {12.25, "12.3"}, {40000, "40000."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(pageCountText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(PrintPlan, SlotFirstLines) {
    using Lines = QList<qsizetype>;
    const struct {
        const char* name;
        int range;
        qsizetype first, lineCount;
        int lastRow;
        Lines expected;
    } cases[] = {
        {"all pages of 25 lines at LastRow 9", AllPages, 12, 25, 9, {0, 10, 20}},
        {"all pages of exactly two pages", AllPages, 0, 20, 9, {0, 10}},
        {"all pages of an empty text", AllPages, 0, 1, 9, {0}},
        {"current page only", CurrentOnly, 12, 25, 9, {12}},
        {"current page is the page in view", CurrentOnly, 3, 25, 9, {3}},
        {"to the end from the view", ToEnd, 12, 25, 9, {12, 22}},
        {"current and next 1", 1, 0, 100, 9, {0, 10}},
        {"current and next 3", 3, 10, 100, 9, {10, 20, 30, 40}},
        {"current and next beyond the end", 5, 10, 25, 9, {10, 20}},
        {"cancelled", Cancelled, 0, 25, 9, {}},
        {"one-row pads", AllPages, 0, 3, 0, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slotFirstLines(c.range, c.first, c.lineCount, c.lastRow), c.expected);
    }
}

TEST(PrintPlan, SlotsKeepTheirScreenSizeWhenTheyFit) {
    // A 500 x 100 pixel pad at 96 DPI, on 600 DPI paper with a printable area of
    // 7 x 10 inches: four slots are 4 1/6 inches high.
    const PaperLayout layout = layoutOnPaper({500, 100}, 96, {4200, 6000}, 600);
    EXPECT_DOUBLE_EQ(layout.scale, 600.0 / 96);
    EXPECT_DOUBLE_EQ(layout.left, 40.0 / 1440 * 600);
    const SlotPlace fifth = layout.place(4);
    EXPECT_EQ(fifth.sheet, 1);
    EXPECT_EQ(fifth.rect.topLeft(), QPointF(layout.left, 0));
    const SlotPlace fourth = layout.place(3);
    EXPECT_EQ(fourth.sheet, 0);
    EXPECT_DOUBLE_EQ(fourth.rect.top(), 3 * 100 * layout.scale);
    EXPECT_DOUBLE_EQ(fourth.rect.height(), 100 * layout.scale);
}

TEST(PrintPlan, SlotsTooLargeAreScaledAlikeToFit) {
    // Too high: four slots fill the printable height exactly.
    const PaperLayout high = layoutOnPaper({200, 400}, 96, {4200, 6000}, 600);
    EXPECT_DOUBLE_EQ(high.place(3).rect.bottom(), 6000);
    EXPECT_DOUBLE_EQ(high.slotSize.width() / high.slotSize.height(), 0.5);
    // Too wide: a slot ends at the printable width.
    const PaperLayout wide = layoutOnPaper({1900, 100}, 96, {4200, 6000}, 600);
    EXPECT_DOUBLE_EQ(wide.place(0).rect.right(), 4200);
    EXPECT_LE(wide.place(3).rect.bottom(), 6000);
}
