// Rise, set and sunlight against the published values of this method, and the
// hourly search's behaviour at its degenerate points.
#include "info/astro/compass.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace astro;

namespace {

struct Place {
    float latitude, longitude, zone;
};
constexpr Place Montreal{45.51f, -73.45f, 5};

struct ExpectedEvent {
    EventKind kind;
    const char* time;
    const char* azimuth;
};

struct DayCase {
    const char* name;
    bool moon;
    Place place;
    int year, month, day;
    std::vector<ExpectedEvent> events; // in time order
    DayStatus status;
    const char* sunlight; // sun only
};

const DayCase dayCases[] = {
    {"sun, Montreal, June solstice",
     false,
     Montreal,
     2000,
     6,
     21,
     {{EventKind::Rise, "04:05", "54.38"}, {EventKind::Set, "19:46", "305.62"}},
     DayStatus::Events,
     " 15 Hrs.  41 Minutes"},
    {"sun, Montreal, December solstice",
     false,
     Montreal,
     2000,
     12,
     21,
     {{EventKind::Rise, "07:31", "123.55"}, {EventKind::Set, "16:13", "236.44"}},
     DayStatus::Events,
     " 8 Hrs.  42 Minutes"},
    {"sun, 80 N, midsummer", false, {80, 0, 0}, 2000, 6, 21, {}, DayStatus::UpAllDay, "24 Hrs."},
    {"sun, 80 N, midwinter",
     false,
     {80, 0, 0},
     2000,
     12,
     21,
     {},
     DayStatus::DownAllDay,
     "0 Hrs. 0 Minutes"},
    {"moon, Montreal, 2000-01-01",
     true,
     Montreal,
     2000,
     1,
     1,
     {{EventKind::Rise, "02:37", "104.75"}, {EventKind::Set, "13:23", "252.83"}},
     DayStatus::Events,
     nullptr},
    {"moon, Montreal, 2000-06-21: set before rise",
     true,
     Montreal,
     2000,
     6,
     21,
     {{EventKind::Set, "08:16", "245.48"}, {EventKind::Rise, "22:59", "111.73"}},
     DayStatus::Events,
     nullptr},
};

RiseSetResult compute(const DayCase& c, std::string* sunlight) {
    if (c.moon)
        return MoonRiseSet(c.place.latitude, c.place.longitude, c.place.zone, c.year, c.month,
                           c.day);
    SunRiseSetResult sun =
        SunRiseSet(c.place.latitude, c.place.longitude, c.place.zone, c.year, c.month, c.day);
    *sunlight = sun.sunlightText;
    return sun;
}

} // namespace

TEST(RiseSet, ReferenceDays) {
    for (const DayCase& c : dayCases) {
        SCOPED_TRACE(c.name);
        std::string sunlight;
        const RiseSetResult r = compute(c, &sunlight);
        ASSERT_EQ(r.events.size(), c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(r.events[i].kind, c.events[i].kind);
            EXPECT_EQ(r.events[i].timeText, c.events[i].time);
            EXPECT_EQ(r.events[i].azimuthText, c.events[i].azimuth);
        }
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.eventCount(), static_cast<int>(c.events.size()));
        if (c.status == DayStatus::UpAllDay) {
            EXPECT_EQ(r.lastAltitudeSign, 1);
        }
        if (c.status == DayStatus::DownAllDay) {
            EXPECT_EQ(r.lastAltitudeSign, -1);
        }
        if (c.sunlight) {
            EXPECT_EQ(sunlight, c.sunlight);
        }
    }
}

// The sun's slots carry signs the sunlight count and the day/night chart read:
// rises are negative times; in the north rise azimuths are negative, in the
// south set azimuths are. The moon's slots are plain.
TEST(RiseSet, SlotSigns) {
    const SunRiseSetResult north = SunRiseSet(45.51f, -73.45f, 5, 2000, 6, 21);
    ASSERT_EQ(north.eventCount(), 2);
    EXPECT_DOUBLE_EQ(north.timeSlots[0], -north.events[0].time);
    EXPECT_DOUBLE_EQ(north.timeSlots[1], north.events[1].time);
    EXPECT_DOUBLE_EQ(north.azimuthSlots[0], -north.events[0].azimuth);
    EXPECT_DOUBLE_EQ(north.azimuthSlots[1], north.events[1].azimuth);

    const SunRiseSetResult south = SunRiseSet(-33.87f, 151.21f, -10, 2000, 6, 21);
    ASSERT_EQ(south.eventCount(), 2);
    EXPECT_LT(south.timeSlots[0], 0);
    EXPECT_GT(south.azimuthSlots[0], 0);
    EXPECT_LT(south.azimuthSlots[1], 0);

    const RiseSetResult moon = MoonRiseSet(45.51f, -73.45f, 5, 2000, 1, 1);
    for (double v : moon.timeSlots)
        EXPECT_GT(v, 0);
    for (double v : moon.azimuthSlots)
        EXPECT_GT(v, 0);
}

TEST(RiseSet, SunlightLengthOrders) {
    struct Case {
        const char* name;
        std::vector<double> slots;
        const char* text;
    };
    const Case cases[] = {
        {"rise then set", {-4.5, 19.75}, " 15 Hrs.  15 Minutes"},
        {"set then rise: up at both midnights", {2.25, -22.5}, " 3 Hrs.  45 Minutes"},
        {"set only", {3.5}, " 3 Hrs.  30 Minutes"},
        {"rise only", {-20.0}, " 4 Hrs.  0 Minutes"},
        {"set, rise, set", {3.0, -20.0, 23.0}, " 6 Hrs.  0 Minutes"},
        {"rise, set, rise", {-5.0, 10.0, -20.0}, " 9 Hrs.  0 Minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SunlightLength(c.slots), c.text);
    }
}

// A real day with a set and then a rise: in Lapland in June, on summer time, the
// sun sets just after midnight and rises again two hours later.
TEST(RiseSet, SetThenRiseDaySumsBothEnds) {
    const SunRiseSetResult r = SunRiseSet(65.0f, 25.0f, -3, 2000, 6, 15);
    ASSERT_EQ(r.events.size(), 2u);
    ASSERT_EQ(r.events[0].kind, EventKind::Set);
    ASSERT_EQ(r.events[1].kind, EventKind::Rise);
    const double expected = r.events[0].time + 24 - r.events[1].time;
    EXPECT_NEAR(sunlightHours(r.timeSlots), expected, 1e-12);
    EXPECT_EQ(r.events[0].timeText, "00:16");
    EXPECT_EQ(r.events[1].timeText, "02:24");
    EXPECT_EQ(r.sunlightText, " 21 Hrs.  51 Minutes");
}

// A straight altitude line (A = 0) and an event due east or west (D7 = 0) give
// what the nearby, non-degenerate inputs give.
TEST(RiseSet, EventTimeAzimuthDegenerateCasesMatchNeighbours) {
    // Altitude -0.1 -> V1 -> 0.1 over hour 5, crossing at mid-hour when straight.
    const auto fix = [](double V1, double D1, double H) {
        const double V0 = -0.1, V2 = 0.1;
        const double A = 2 * V0 - 4 * V1 + 2 * V2;
        const double B = 4 * V1 - 3 * V0 - V2;
        const double D = std::sqrt(B * B - 4 * A * V0);
        return EventTimeAzimuth(A, B, D, /*S=*/0, /*C=*/1, D1, 5, H, H, V0);
    };
    const TimeAzimuth straight = fix(0, 0.2, -1);
    EXPECT_NEAR(straight.time, 5.5 + 1.0 / 120, 1e-12);
    EXPECT_EQ(straight.timeText, "05:30");
    for (double bend : {1e-9, -1e-9, 1e-15, -1e-15})
        EXPECT_NEAR(fix(bend, 0.2, -1).time, straight.time, 1e-6) << bend;

    // S = 0 and D1 = 0 put D7 at exactly zero (also as -0.0).
    for (double d1 : {0.0, -0.0}) {
        EXPECT_EQ(fix(0, d1, -1).azimuthText, "90.00");
        EXPECT_EQ(fix(0, d1, 1).azimuthText, "270.00");
    }
    for (double d1 : {1e-9, -1e-9}) {
        EXPECT_NEAR(fix(0, d1, -1).azimuth, 90, 1e-6);
        EXPECT_NEAR(fix(0, d1, 1).azimuth, 270, 1e-6);
    }
}

// Rounding can put the in-hour root a hair outside 0..1; the event stays in its
// hour rather than jumping to the quadratic's far root.
TEST(RiseSet, EventTimeStaysInItsHour) {
    // x² - 3.0000001x + 2.0000001: roots at 1.0000001 and 2.
    const double A = 1, B = -3.0000001, V0 = 2.0000001;
    const TimeAzimuth t =
        EventTimeAzimuth(A, B, std::sqrt(B * B - 4 * A * V0), 0.5, 0.8, 0.1, 7, 0, 0.26, V0);
    EXPECT_NEAR(t.time, 8 + 1.0 / 120, 1e-9);
    EXPECT_EQ(t.timeText, "08:00");
}

TEST(Compass, ToDrawingAngle) {
    const std::pair<double, double> cases[] = {{0, 90},    {90, 360}, {180, 270},
                                               {270, 180}, {359, 91}, {360, 360}};
    for (auto [azimuth, angle] : cases)
        EXPECT_DOUBLE_EQ(CompassToMath(azimuth), angle) << azimuth;
}

TEST(TabTexts, SunAndMoonRows) {
    const SunTabTexts june = sunTabTexts(SunRiseSet(45.51f, -73.45f, 5, 2000, 6, 21));
    EXPECT_EQ(june.rise, "04:05 ");
    EXPECT_EQ(june.riseAzimuth, "54.38\xC2\xB0 ");
    EXPECT_EQ(june.set, "19:46 ");
    EXPECT_EQ(june.setAzimuth, "305.62\xC2\xB0 ");

    const SunTabTexts up = sunTabTexts(SunRiseSet(80, 0, 0, 2000, 6, 21));
    EXPECT_EQ(up.set, "Sun up all day");
    EXPECT_EQ(up.rise, "");
    EXPECT_EQ(up.sunlight, "24 Hrs.");
    const SunTabTexts down = sunTabTexts(SunRiseSet(80, 0, 0, 2000, 12, 21));
    EXPECT_EQ(down.rise, "Sun down all day");
    EXPECT_EQ(down.sunlight, "0 Hrs. 0 Minutes");

    const MoonTabTexts moon =
        moonTabTexts(MoonRiseSet(45.51f, -73.45f, 5, 2000, 1, 1), ShowMoonData(2000, 1, 1));
    EXPECT_EQ(moon.rise, " 02:37");
    EXPECT_EQ(moon.riseAzimuth, " 104.75\xC2\xB0");
    EXPECT_EQ(moon.set, " 13:23");
    EXPECT_EQ(moon.setAzimuth, " 252.83\xC2\xB0");
    EXPECT_EQ(moon.phase, "  Waning Crescent");
}
