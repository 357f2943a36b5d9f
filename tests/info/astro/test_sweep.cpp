// Every date from 1600 to 2400 at latitudes from pole to pole: the routines give
// well-formed texts and a consistent day, never NaN or a crash.
#include "info/astro/moon.h"
#include "info/astro/phase.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using namespace astro;

namespace {

bool isDigits(const std::string& s, std::size_t from, std::size_t count) {
    if (s.size() < from + count)
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// "HH:MM" with 00..24 hours and 00..59 minutes.
bool isTimeText(const std::string& s) {
    return s.size() == 5 && isDigits(s, 0, 2) && s[2] == ':' && isDigits(s, 3, 2) &&
           std::stoi(s.substr(0, 2)) <= 24 && std::stoi(s.substr(3)) <= 59;
}

// "DD.DD" or "DDD.DD", 0..360.
bool isAzimuthText(const std::string& s) {
    const std::size_t dot = s.find('.');
    return (dot == 2 || dot == 3) && isDigits(s, 0, dot) && s.size() == dot + 3 &&
           isDigits(s, dot + 1, 2) && std::stod(s) <= 360;
}

// Two spaces, an optional minus, digits, a point, two digits, then the unit.
bool isPaddedText(const std::string& s, const std::string& unit) {
    if (s.rfind("  ", 0) != 0 || s.size() < unit.size() ||
        s.compare(s.size() - unit.size(), unit.size(), unit) != 0)
        return false;
    std::string number = s.substr(2, s.size() - 2 - unit.size());
    if (!number.empty() && number[0] == '-')
        number.erase(0, 1);
    const std::size_t dot = number.find('.');
    return dot != std::string::npos && dot >= 1 && isDigits(number, 0, dot) &&
           number.size() == dot + 3 && isDigits(number, dot + 1, 2);
}

// Events alternate (each one flips the altitude's sign), sit inside the day and
// agree with the flags and the status.
void checkDay(const RiseSetResult& r, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_LE(r.events.size(), r.timeSlots.size());
    ASSERT_EQ(r.timeSlots.size(), r.azimuthSlots.size());
    bool rise = false, set = false;
    for (std::size_t i = 0; i < r.events.size(); ++i) {
        const HorizonEvent& e = r.events[i];
        ASSERT_TRUE(isTimeText(e.timeText)) << e.timeText;
        ASSERT_TRUE(isAzimuthText(e.azimuthText)) << e.azimuthText;
        ASSERT_TRUE(e.time >= 0 && e.time <= 24 + 1.0 / 120) << e.time;
        ASSERT_TRUE(e.azimuth >= 0 && e.azimuth <= 360) << e.azimuth;
        if (i > 0) {
            ASSERT_NE(e.kind, r.events[i - 1].kind);
        }
        (e.kind == EventKind::Rise ? rise : set) = true;
    }
    ASSERT_EQ(r.foundRise, rise);
    ASSERT_EQ(r.foundSet, set);
    ASSERT_EQ(r.status == DayStatus::Events, rise || set);
}

} // namespace

TEST(Sweep, DatesAndLatitudes) {
    // Every tenth degree, the circles and tropics, and a hair from the poles.
    std::vector<float> latitudes = {-89.99f, -66.56f, -23.44f, 23.44f, 66.56f, 89.99f};
    for (int lat = -90; lat <= 90; lat += 10)
        latitudes.push_back(static_cast<float>(lat));
    const int monthDays[][2] = {{1, 1}, {2, 28}, {3, 20}, {5, 15},  {6, 21},
                                {8, 9}, {9, 23}, {11, 2}, {12, 21}, {12, 31}};
    int step = 0;
    for (int year = 1600; year <= 2400; ++year) {
        for (auto [month, day] : monthDays) {
            const MoonData data = ShowMoonData(year, month, day);
            ASSERT_TRUE(isPaddedText(data.ageText, " Days")) << data.ageText;
            ASSERT_TRUE(isPaddedText(data.distanceText, " Earth Radii")) << data.distanceText;
            ASSERT_TRUE(isPaddedText(data.latitudeText, "\xC2\xB0")) << data.latitudeText;
            ASSERT_TRUE(isPaddedText(data.longitudeText, "\xC2\xB0")) << data.longitudeText;

            // The longitude and zone walk with the date.
            const float longitude = static_cast<float>((step * 37) % 361 - 180);
            const float zone = std::round(-longitude / 15);
            ++step;
            for (float lat : latitudes) {
                std::ostringstream where;
                where << year << "-" << month << "-" << day << " at " << lat << ", " << longitude;
                const SunRiseSetResult sun = SunRiseSet(lat, longitude, zone, year, month, day);
                checkDay(sun, where.str());
                if (sun.status == DayStatus::Events) {
                    const double hours = sunlightHours(sun.timeSlots);
                    ASSERT_TRUE(hours >= 0 && hours <= 24) << where.str() << ": " << hours;
                }
                const RiseSetResult moon = MoonRiseSet(lat, longitude, zone, year, month, day);
                checkDay(moon, where.str());
            }
        }
    }
}
