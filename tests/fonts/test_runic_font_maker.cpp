// The font maker's window arithmetic.
#include "fonts/runic_font_maker.h"

#include <gtest/gtest.h>

TEST(RunicFontMaker, MagnifierMaximumKeepsTheSheetOnScreenAndARowOnThePad) {
    struct Case {
        int window, padHeight, expected;
    } cases[] = {
        {28800, 0, 2880},    // 1920-pixel window, pad not yet measured
        {28800, 7000, 2880}, // pad tall enough
        {28800, 2000, 2000}, // a cell never taller than the write pad
        {1000, 0, 150},      // never below the minimum
        {28809, 0, 2880},    // rounded down
    };
    for (const Case& c : cases)
        EXPECT_EQ(magnifierMaximum(c.window, c.padHeight), c.expected)
            << c.window << " " << c.padHeight;
}

TEST(RunicFontMaker, WeightSamplesSpreadOverTheHolder) {
    const QList<WeightSample> samples = weightSamples(137, 233, 16);
    ASSERT_EQ(samples.size(), 10);
    const int widths[] = {1, 2, 3, 4, 5, 6, 10, 12, 14, 16};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const double y = (i + 1) * 233.0 / 11;
        EXPECT_EQ(samples[i].penWidth, widths[i]);
        EXPECT_DOUBLE_EQ(samples[i].line.y1(), y);
        EXPECT_DOUBLE_EQ(samples[i].line.y2(), y);
        EXPECT_DOUBLE_EQ(samples[i].line.x1(), 137 / 6.0);
        EXPECT_DOUBLE_EQ(samples[i].line.x2(), 137);
        EXPECT_EQ(samples[i].optionTop, int(y - 8));
    }
    EXPECT_EQ(centredIn({121, 113}, {18, 18}), QPoint(51, 47));
    EXPECT_EQ(centredIn({121, 113}, {192, 192}), QPoint(-35, -39));
}
