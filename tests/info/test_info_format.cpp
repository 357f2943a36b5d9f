/*
 * Checks the number, label and time-offset helpers against literal results. The tests share one
 * fixture that pins the default locale, because grouping commas and English day names depend on
 * it. Hour offsets and minute biases count universal time minus local time, so places west of
 * Greenwich are positive and places east are negative. Expected texts include their padding, so a
 * changed space fails as surely as a changed digit.
 */
#include "info/info_format.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The default QLocale is global to the process, so it is set before each test and put back to the
// system's afterwards; otherwise later tests in the same program would inherit US English.
class InfoFormat : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(InfoFormat, NumberPatterns) {
    // Zero is empty in the optional pattern but "0" in the plain one.
    EXPECT_EQ(formatGroupedOptional(0), "");
    EXPECT_EQ(formatGroupedOptional(16318412), "16,318,412");
    EXPECT_EQ(formatGrouped(0), "0");
    EXPECT_EQ(formatGrouped(999), "999");
    EXPECT_EQ(formatGrouped(1000), "1,000");
    EXPECT_EQ(formatGrouped(134217727996ULL), "134,217,727,996");
    EXPECT_EQ(formatUpToTwoDecimals(50), "50");
    // Rounding gives 49.10 and the trailing zero is dropped, while formatPercent keeps both
    // places, as in 50.00%.
    EXPECT_EQ(formatUpToTwoDecimals(49.105), "49.1");
    EXPECT_EQ(formatUpToTwoDecimals(12.3456), "12.35");
    EXPECT_EQ(formatPercent(0.5), "50.00%");
    EXPECT_EQ(formatPercent(0.12345), "12.35%");
    // The first column is kept for the sign: a space for zero and above, a minus below.
    EXPECT_EQ(formatStr(15), " 15");
    EXPECT_EQ(formatStr(0), " 0");
    EXPECT_EQ(formatStr(-2), "-2");
    EXPECT_EQ(formatHex(0x10000), "10000");
    EXPECT_EQ(formatHex(0x7FFEFFFF), "7FFEFFFF");
}

TEST_F(InfoFormat, SunAndMoonLabels) {
    const QString degree(QChar(0x00B0));
    // One space comes first, then the sign column, so 45.51 has two spaces before it and -73.45
    // has one and its minus. The rounding error of the float must not show.
    EXPECT_EQ(coordinateLabel(45.51f), "  45.51" + degree);
    EXPECT_EQ(coordinateLabel(-73.45f), " -73.45" + degree);
    EXPECT_EQ(coordinateLabel(0.0f), "  0" + degree);
    EXPECT_EQ(timeOffsetLabel(5), "5 Hrs.");
    EXPECT_EQ(timeOffsetLabel(-4.75f), "-4.75 Hrs.");
    EXPECT_EQ(timeOffsetLabel(11.5f), "11.5 Hrs.");
    EXPECT_EQ(timeOffsetLabel(-0.0f), "0 Hrs.");
    EXPECT_EQ(observationDateLabel(QDate(2000, 6, 21)), " Wednesday, Jun 21 2000  ");
}

// Universal hour minus local hour is kept above -12 and at most 12: 23 - 0 = 23 loses 24 and gives
// -1, while 1 - 20 = -19 gains 24 and gives 5.
TEST_F(InfoFormat, ClockOffsetIsBroughtIntoHalfADay) {
    // One hour ahead at 00:30 local: 23:30 universal the day before.
    EXPECT_EQ(clockTimeOffset(23, 0), -1);
    // Five hours behind at 20:00 local: 01:00 universal.
    EXPECT_EQ(clockTimeOffset(1, 20), 5);
    EXPECT_EQ(clockTimeOffset(12, 0), 12);
    EXPECT_EQ(clockTimeOffset(0, 12), 12); // -12 is brought to 12
    EXPECT_EQ(clockTimeOffset(7, 7), 0);
}

TEST_F(InfoFormat, LongitudeGivesTheFloorOfItsZone) {
    // -73.45 / 15 is about -4.9, floored to -5 and negated to 5.
    EXPECT_EQ(longitudeTimeOffset(-73.45f), 5);
    EXPECT_EQ(longitudeTimeOffset(20), -1);
    EXPECT_EQ(longitudeTimeOffset(-10), 1); // floor(-10/15) is -1
    // Negating a floor of zero can give negative zero, which must still be shown without a minus.
    EXPECT_EQ(timeOffsetLabel(longitudeTimeOffset(0)), "0 Hrs.");
    EXPECT_EQ(longitudeTimeOffset(180), -12);
}

TEST_F(InfoFormat, SpinsStopShortOfTwelveHours) {
    // A step is a quarter hour. From 11.75 the next one would reach 12, so it is refused and the
    // offset comes back unchanged. Quarters are exact in binary, so the floats can be compared for
    // equality.
    const struct {
        float offset;
        bool increase;
        bool refused;
        float result;
    } cases[] = {
        {11.5f, true, false, 11.75f},    {11.75f, true, true, 11.75f},
        {-11.5f, false, false, -11.75f}, {-11.75f, false, true, -11.75f},
        {5, true, false, 5.25f},         {5, false, false, 4.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << (c.increase ? " up" : " down"));
        const SpinStep step = spinTimeOffset(c.offset, c.increase);
        EXPECT_EQ(step.refused, c.refused);
        EXPECT_EQ(step.offset, c.result);
        if (c.refused) {
            EXPECT_EQ(step.message, c.increase ? "Can't increase more" : "Can't decrease more");
        }
    }
}

TEST_F(InfoFormat, UptimeText) {
    EXPECT_EQ(uptimeText(3725), " 1 Hour(s)  2 Minute(s) &  5 Seconds");
    EXPECT_EQ(uptimeText(0), " 0 Hour(s)  0 Minute(s) &  0 Seconds");
    // 90061 is 25 x 3600 + 60 + 1; hours run past 24 because there is no day part.
    EXPECT_EQ(uptimeText(90061), " 25 Hour(s)  1 Minute(s) &  1 Seconds");
}

TEST_F(InfoFormat, ZoneMarkerAndDirection) {
    const QString degree(QChar(0x00B0));
    // The map's width in twips: 245 pixels of 15 twips.
    const int W = 245 * 15;
    const struct {
        int bias;
        int x;
        const char* direction;
        int degrees;
    } cases[] = {
        {300, 957, " West of Greenwitch", 75}, // 1755 / 11 x 6
        {0, 1755, " Prime Meridian", 0},
        {-60, 1915, " East of Greenwitch", -15},  // 1755 + (3675 - 1755) / 12
        {-300, 2520, " East of Greenwitch", -75}, // drawn where the map has it
        {-720, 3600, " East of Greenwitch", -180},
        {660, 0, " West of Greenwitch", 165},     // overridden to 35 below
        {-330, 2635, " East of Greenwitch", -82}, // half-hour zone: 1755 + 160 x 5.5
        {720, 3600, " West of Greenwitch", 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bias);
        const ZoneMarker marker = zoneMarker(c.bias, W);
        // The row for bias 660 is recognised by its 165 degrees and expects 35, so its x in the
        // table is not compared.
        EXPECT_EQ(marker.x, c.degrees == 165 ? 35 : c.x);
        EXPECT_EQ(marker.direction, c.direction);
        // Degrees are the bias divided by 4, as 60 minutes make 15 degrees; -330 / 4 = -82.5 gives
        // -82.
        EXPECT_EQ(marker.degrees, c.degrees);
    }
    EXPECT_EQ(zoneMarker(300, W).longitudeText,
              " 75" + degree + "   West of Greenwitch +/- 15" + degree);
    EXPECT_EQ(zoneDifferenceText(300), " 300 minutes");
    EXPECT_EQ(zoneDifferenceText(-60), "-60 minutes");
}

TEST_F(InfoFormat, AdjustmentDriveAndMemoryTexts) {
    // With the first argument true, the two numbers do not appear.
    EXPECT_EQ(clockAdjustmentText(true, 1, 2), "Disabled.");
    EXPECT_EQ(clockAdjustmentText(false, 10000150, 10000000), "10000150 ns Every 10000000 ns.");
    EXPECT_EQ(driveKindEnding(DriveKind::Fixed), " is fixed.");
    EXPECT_EQ(driveKindEnding(DriveKind::RamDisk), " is RAM disk.");
    EXPECT_EQ(driveKindEnding(DriveKind::Unknown), " is UNKNOWN.");

    // Sizes go in as bytes and come out in units of 1024.
    const MemoryTexts half = memoryTexts(2048ULL * 1024, 1024ULL * 1024);
    EXPECT_EQ(half.total, "2,048K");
    EXPECT_EQ(half.available, "1,024K");
    EXPECT_EQ(half.availablePercent, "50%");
    EXPECT_EQ(half.usedPercent, "50%");
    EXPECT_DOUBLE_EQ(half.fraction, 0.5);
    // An unknown total shows no share instead of dividing by zero.
    const MemoryTexts unknown = memoryTexts(0, 0);
    // Only the unit is left, just as formatGroupedOptional(0) is empty.
    EXPECT_EQ(unknown.total, "K");
    EXPECT_EQ(unknown.availablePercent, "0%");
    EXPECT_EQ(unknown.fraction, 0);
}

} // namespace
