#pragma once

#include <cstdint>

// The two day counts the sky routines are built on.
namespace astro {

// Integer day number (Julian day number) of a calendar date, as the moon-age
// routine counts: dates up to 1582 October 4 are read as Julian-calendar dates,
// later ones as Gregorian. year: any (e.g. 1..9999); month 1..12; day 1..31.
// 2000 January 1 gives 2451545.
std::int64_t DayNumber(int year, int month, int day);

struct HorizonDayCount {
    double T = 0;  // days from 2000 January 1.5 UT to 0 h UT of the date (2000-01-01: -0.5)
    double TT = 0; // Julian centuries counted from the beginning of 1900: T / 36525 + 1
};

// Day count of the horizon routines for a calendar date. day may carry a
// fraction of a day (0 h UT plus that fraction). Years below
// firstGregorianYear are read as Julian-calendar dates: the sun routine passes
// 1583, the moon routine 1582.
HorizonDayCount horizonDayCount(int year, int month, double day, int firstGregorianYear);

} // namespace astro
