// The number formats of the sun and moon texts.
#include "info/astro/astro_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace astro;

TEST(AstroFormat, Patterns) {
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {formatTwoDigits(6), "06"},
        {formatTwoDigits(0), "00"},
        {formatTwoDigits(123), "123"},
        {formatAzimuth(5.5), "05.50"},
        {formatAzimuth(123.456), "123.46"},
        {formatAzimuth(0.004), "00.00"},
        {formatAzimuth(359.996), "360.00"},
        {formatAzimuth(9.995), "10.00"},
        {formatPadded(12.3456), "  12.35"},
        {formatPadded(0.5), "  0.50"},
        {formatPadded(-5.094), "  -5.09"},
        {formatPadded(-0.001), "  0.00"}, // no minus on a zero
        {formatPadded(12345.678), "  12345.68"},
        {formatSigned(15), " 15"},
        {formatSigned(0), " 0"},
        {formatSigned(-2), "-2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// Halves round away from zero on the decimal value, as a reader expects,
// not on the binary value just below it.
TEST(AstroFormat, RoundsDecimalHalves) {
    EXPECT_EQ(formatFixed(12.345, 2), "12.35"); // stored as 12.34499999...
    EXPECT_EQ(formatFixed(0.125, 2), "0.13");   // an exact binary half
    EXPECT_EQ(formatFixed(-2.675, 2), "-2.68");
    EXPECT_EQ(formatFixed(99.995, 2), "100.00");
    EXPECT_EQ(formatFixed(0.005f, 2, FloatDigits), "0.01"); // 0.004999... as a float
    EXPECT_EQ(formatFixed(24.43f, 2, FloatDigits), "24.43");
}

TEST(AstroFormat, NonFiniteGivesZero) {
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "0.00");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 2), "0.00");
}
