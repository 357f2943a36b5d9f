#pragma once

#include <string>
#include <vector>

// Sunrise, sunset, moonrise and moonset for one local day, found by an hourly
// search: the altitude is sampled at the start, middle and end of each hour and
// a quadratic through the three values gives the crossing of the horizon.
namespace astro {

enum class EventKind { Rise, Set };

// Whether anything crossed the horizon on the day.
enum class DayStatus {
    Events,     // at least one rise or set was found
    UpAllDay,   // no crossing, the body stayed above the horizon
    DownAllDay, // no crossing, the body stayed below the horizon
};

// When and where a body crosses the horizon.
struct TimeAzimuth {
    double time = 0;         // hours after local midnight, 0..24 + 1/120 (the half minute
                             // added so that truncating to minutes rounds)
    std::string timeText;    // "HH:MM", e.g. "06:05"; "24:00" for an event in the last
                             // half minute of the day
    double azimuth = 0;      // degrees from north through east, 0..360
    std::string azimuthText; // two decimals, at least two integer digits: "54.38", "05.50"
};

struct HorizonEvent : TimeAzimuth {
    EventKind kind = EventKind::Rise;
};

// What one day's search found.
struct RiseSetResult {
    std::vector<HorizonEvent> events; // rises and sets in time order
    bool foundRise = false;
    bool foundSet = false;
    // Sign (-1, 0, +1) of the altitude function at the end of the day (local 24 h).
    int lastAltitudeSign = 0;
    DayStatus status = DayStatus::DownAllDay;

    // One entry per hour in which the quadratic had real roots (slot k of the
    // charts is element k - 1); an hour that was neither a rise nor a set keeps 0.
    // Sun: rise times are negative, set times positive; rise azimuths are negative
    // at latitude 0 and north, set azimuths negative south of the equator. The
    // day/night chart reads the sign of the first azimuth. Moon: all unsigned.
    std::vector<double> timeSlots;
    std::vector<double> azimuthSlots;
    int eventCount() const { return static_cast<int>(timeSlots.size()); }

    // The rises, or the sets, of events in time order.
    std::vector<HorizonEvent> rises() const;
    std::vector<HorizonEvent> sets() const;
};

struct SunRiseSetResult : RiseSetResult {
    // The sunlight text the sun tab shows: SunlightLength of the time slots on a
    // day with events, "24 Hrs." up all day, "0 Hrs. 0 Minutes" down all day.
    std::string sunlightText;
};

// Sun events (centre 0.833 degrees below the horizon) on a calendar date.
// latitude: degrees, north positive, -90..90; longitude: degrees, east positive,
// -180..180; zone: hours added to local time to get UT, positive west, -12..12;
// year 1..9999 (years before 1583 read as Julian-calendar dates), month 1..12,
// day 1..31. Times are local zone time.
SunRiseSetResult SunRiseSet(float latitude, float longitude, float zone, int year, int month,
                            int day);

// Moon events (centre at the horizon altitude that allows for refraction, the
// moon's radius and its parallax at the day's middle distance); arguments as for
// SunRiseSet, years before 1582 read as Julian-calendar dates.
RiseSetResult MoonRiseSet(float latitude, float longitude, float zone, int year, int month,
                          int day);

// The crossing inside one hour of the search. A, B: the quadratic A·x² + B·x + V0
// through the altitude values at x = 0, 1/2, 1 of the hour; D: the square root of
// its discriminant B² - 4·A·V0 (>= 0); S, C: sine and cosine of the latitude; D1:
// the declination at mid-hour (radians); C0: the hour, 0..23; H0, H2: the hour
// angles at its start and end (radians); V0: the altitude value at its start.
// The root inside the hour is taken (the one given by +D first); a straight line
// (A = 0) gives its single root, and an event due south or north (exactly 90 or
// 270 degrees) its azimuth.
TimeAzimuth EventTimeAzimuth(double A, double B, double D, double S, double C, double D1, int C0,
                             double H0, double H2, double V0);

// Hours of sunlight from the sun's time slots (rise times negative, set times
// positive, in hours after local midnight): " 15 Hrs.  41 Minutes", each number in
// the signed form (a space before a number that is not negative).
std::string SunlightLength(const std::vector<double>& timeSlots);

// The same total as a number of hours.
double sunlightHours(const std::vector<double>& timeSlots);

} // namespace astro
