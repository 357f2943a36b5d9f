// Day numbers, the moon's age, distance and ecliptic place, and the phase names.
#include "info/astro/day_number.h"
#include "info/astro/moon.h"
#include "info/astro/phase.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace astro;

TEST(DayNumber, BothCounts) {
    EXPECT_EQ(DayNumber(2000, 1, 1), 2451545);
    EXPECT_EQ(DayNumber(2000, 3, 1), 2451605);   // across a leap February
    EXPECT_EQ(DayNumber(1582, 10, 15), 2299161); // first Gregorian day
    EXPECT_EQ(DayNumber(1582, 10, 4), 2299160);  // last Julian day
    EXPECT_EQ(DayNumber(-4712, 1, 1), 0);

    const HorizonDayCount c = horizonDayCount(2000, 1, 1, 1583);
    EXPECT_DOUBLE_EQ(c.T, -0.5);
    EXPECT_DOUBLE_EQ(c.TT, -0.5 / 36525 + 1);
    EXPECT_DOUBLE_EQ(horizonDayCount(2000, 1, 1.75, 1583).T, 0.25);
    EXPECT_DOUBLE_EQ(horizonDayCount(2000, 3, 1, 1583).T, 59.5);
    // Both counts agree (T is 0 h UT, the day number noon) on Gregorian dates...
    for (auto [y, m, d] : {std::tuple{1600, 2, 29}, {1900, 3, 1}, {2100, 12, 31}, {2400, 7, 4}})
        EXPECT_DOUBLE_EQ(horizonDayCount(y, m, d, 1583).T + 0.5,
                         static_cast<double>(DayNumber(y, m, d) - 2451545))
            << y << "-" << m << "-" << d;
    // ...and on Julian ones below the given year.
    EXPECT_DOUBLE_EQ(horizonDayCount(1000, 7, 1, 1583).T + 0.5,
                     static_cast<double>(DayNumber(1000, 7, 1) - 2451545));
}

TEST(MoonData, NewYear2000) {
    const MoonData m = ShowMoonData(2000, 1, 1);
    EXPECT_NEAR(m.age, 24.43, 0.005);
    EXPECT_NEAR(m.distance, 63.14, 0.005);
    EXPECT_NEAR(m.eclipticLatitude, 5.09, 0.005);
    EXPECT_NEAR(m.eclipticLongitude, 222.83, 0.005);
    EXPECT_EQ(m.ageText, "  24.43 Days");
    EXPECT_EQ(m.distanceText, "  63.14 Earth Radii");
    EXPECT_EQ(m.latitudeText, "  5.09\xC2\xB0");
    EXPECT_EQ(m.longitudeText, "  222.83\xC2\xB0");
}

TEST(MoonData, StaysInRangeOverAMonth) {
    for (int day = 1; day <= 31; ++day) {
        const MoonData m = ShowMoonData(2000, 1, day);
        EXPECT_GE(m.age, 0);
        EXPECT_LT(m.age, 29.53f);
        EXPECT_LE(std::fabs(m.eclipticLatitude), 5.1);
    }
    // The age grows by about a day a day between new moons.
    EXPECT_NEAR(ShowMoonData(2000, 1, 20).age - ShowMoonData(2000, 1, 10).age, 10, 0.01);
}

TEST(MoonPhase, FromAge) {
    const auto above = [](float x) { return std::nextafter(x, 100.0f); };
    struct Case {
        float age;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "  New Moon"},
        {0.5f, "  New Moon"},
        {above(0.5f), "  Waxing Crescent"},
        {6.875f, "  Waxing Crescent"},
        {above(6.875f), "  First Quarter"},
        {7.875f, "  First Quarter"},
        {7.9f, "  Waxing Gibbus"},
        {14.25f, "  Waxing Gibbus"},
        {14.9f, "  Full Moon"},
        {15.25f, "  Full Moon"},
        {21.625f, "  Waning Gibbus"},
        {21.9f, "  Last Quarter"},
        {22.625f, "  Last Quarter"},
        {24.43f, "  Waning Crescent"},
        {29.0355f, "  Waning Crescent"},
        {above(29.0355f), "  New Moon"},
        {29.43f, "  New Moon"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moonPhaseText(moonPhaseFromAge(c.age)), c.text) << c.age;
    // The ages of the phase drawings' reference days.
    EXPECT_EQ(moonPhaseFromAge(ShowMoonData(2000, 1, 6).age), MoonPhase::NewMoon);
    EXPECT_EQ(moonPhaseFromAge(ShowMoonData(2000, 1, 14).age), MoonPhase::WaxingGibbous);
    EXPECT_EQ(moonPhaseFromAge(ShowMoonData(2000, 1, 21).age), MoonPhase::FullMoon);
    EXPECT_EQ(moonPhaseFromAge(ShowMoonData(2000, 1, 28).age), MoonPhase::LastQuarter);
}
