/*
 * Checks that the size of a pixel in twips is 1440 divided by the logical dots per inch.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Twips, PerPixelFollowsTheLogicalResolution) {
    // A resolution of 0 or less gives the 96 dpi result, 1440 / 96 = 15.
    const struct {
        double dpi;
        double twips;
    } cases[] = {{96, 15}, {144, 10}, {120, 12}, {192, 7.5}, {72, 20}, {0, 15}, {-96, 15}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(twipsPerPixel(c.dpi), c.twips) << c.dpi;
}

TEST(Twips, AScreenOrThePrimaryOne) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const double expected = 1440.0 / primary->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(twipsPerPixel(primary), expected);
    // A null screen means the primary one.
    EXPECT_DOUBLE_EQ(twipsPerPixel(nullptr), expected);
}

} // namespace
