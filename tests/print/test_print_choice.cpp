// The print window's choices without the window: ranges, the script, the page box
// and its spin buttons, and the beeps of the page check.

#include "print/print_choice.h"
#include "print/print_plan.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using Range = PrintChoice::Range;

// Reads back from PrintChoice what a user would see: the page box's text, the marked range option,
// whether O K is enabled and the print range that results. A range option and a page number
// exclude each other, so the tests move between the two and check that choosing one clears the
// other. The constructor takes the first line in view counted from 0, the line count and the last
// row, so a last row of 9 makes pages of 10 lines. Beeps go to a counter in the fixture, which
// starts anew for each test.
class PrintChoiceTest : public ::testing::Test {
protected:
    testing_support::BeepCounter beeps;
};

TEST_F(PrintChoiceTest, OpensWithNothingChosenOnTheRunicPad) {
    const PrintChoice choice(12, 25, 9, beeps.sink());
    EXPECT_EQ(choice.printRange(), print_plan::Cancelled);
    EXPECT_EQ(choice.printScript(), QStringLiteral("Runic"));
    EXPECT_FALSE(choice.okEnabled());
    EXPECT_EQ(choice.currentPageCaption(), QStringLiteral(" Current Screen-Page #:   2"));
    EXPECT_EQ(choice.totalPagesCaption(), QStringLiteral(" Total # of Screen-Pages in Text: 2.5"));
}

TEST_F(PrintChoiceTest, RangeOptionsEnableOkAndEmptyThePageBox) {
    const std::pair<Range, int> cases[] = {{Range::AllPages, print_plan::AllPages},
                                           {Range::Current, print_plan::CurrentOnly},
                                           {Range::ToEnd, print_plan::ToEnd}};
    for (const auto& [range, value] : cases) {
        PrintChoice choice(0, 100, 9, beeps.sink());
        // The box must hold a number first, or finding it empty after chooseRange would prove
        // nothing. The first step gives "1", the second " 2".
        choice.spinUp();
        choice.spinUp();
        ASSERT_EQ(choice.pagesText(), QStringLiteral(" 2"));
        choice.chooseRange(range);
        EXPECT_EQ(choice.printRange(), value);
        EXPECT_EQ(choice.selectedRange(), range);
        EXPECT_TRUE(choice.okEnabled());
        EXPECT_TRUE(choice.pagesText().isEmpty());
    }
    PrintChoice choice(0, 100, 9, beeps.sink());
    choice.chooseScript(QStringLiteral("Hungarian"));
    EXPECT_EQ(choice.printScript(), QStringLiteral("Hungarian"));
    choice.chooseRange(Range::AllPages);
    // Cancelling must drop a range already chosen, not just leave an untouched one alone.
    choice.cancel();
    EXPECT_EQ(choice.printRange(), print_plan::Cancelled);
}

TEST_F(PrintChoiceTest, DecreaseOnAnEmptyBoxBeepsAndChoosesOnePage) {
    PrintChoice choice(0, 100, 9, beeps.sink());
    choice.chooseRange(Range::AllPages);
    choice.spinDown();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(choice.pagesText(), QStringLiteral("1"));
    EXPECT_EQ(choice.printRange(), 1);
    EXPECT_EQ(choice.selectedRange(), Range::None);
    EXPECT_TRUE(choice.okEnabled());
}

TEST_F(PrintChoiceTest, IncreaseCountsUpWithALeadingBlank) {
    PrintChoice choice(0, 100, 9, beeps.sink()); // 10 pages, on page 1
    choice.spinUp();                             // 1: beeps, "1"
    choice.spinUp();
    choice.spinUp();
    EXPECT_EQ(choice.pagesText(), QStringLiteral(" 3"));
    EXPECT_EQ(choice.printRange(), 3);
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(PrintChoiceTest, TypedPagesPastTheEndChooseToTheEnd) {
    PrintChoice choice(10, 50, 9, beeps.sink()); // 5 pages, on page 2: 3 more
    // 7 is more than the 3 pages left, so the choice turns into the to-the-end option and the
    // number is dropped.
    choice.pagesEdited(QStringLiteral("7"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(choice.pagesText().isEmpty());
    EXPECT_EQ(choice.selectedRange(), Range::ToEnd);
    EXPECT_EQ(choice.printRange(), print_plan::ToEnd);
    EXPECT_TRUE(choice.okEnabled());

    choice.pagesEdited(QStringLiteral("2"));
    // The counter was not reset, so a count still at 1 means that the 2 was accepted silently.
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(choice.printRange(), 2);
    EXPECT_EQ(choice.selectedRange(), Range::None);
}

TEST_F(PrintChoiceTest, TypedTextIsReadAsAWholeNumber) {
    // Fractions are cut, not rounded (2.9 gives 2), and text after the number is ignored. Anything
    // below 1 or unreadable beeps and becomes 1, as does 1e400, which is too large for a double.
    // The row of nines is a readable number past the end, so it empties the box instead.
    const struct {
        const char* typed;
        const char* shown;
        int range;
        int beeps;
    } cases[] = {
        {"2.9", "2", 2, 0},   {"2x", "2", 2, 0}, {"abc", "1", 1, 1},
        {"", "1", 1, 1},      {"-5", "1", 1, 1}, {"99999999999999", "", -2, 1},
        {"1e400", "1", 1, 1}, {" 2", "2", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The rows share one counter, so it is cleared before each.
        beeps.reset();
        PrintChoice choice(0, 1000, 9, beeps.sink());
        choice.pagesEdited(QString::fromLatin1(c.typed));
        EXPECT_EQ(choice.pagesText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(choice.printRange(), c.range);
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

TEST(LeadingNumber, ReadsAsFarAsANumberGoes) {
    // Counting up writes such a leading blank into the box, so it must not stop the reading.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral(" 12")), 12);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("3.5 pages")), 3.5);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("-.5")), -0.5);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("pages")), 0);
    EXPECT_DOUBLE_EQ(leadingNumber(QString()), 0);
}

} // namespace
