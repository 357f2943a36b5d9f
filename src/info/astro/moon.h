#pragma once

#include "info/astro/equatorial.h"

#include <string>

namespace astro {

// Low-precision place of the moon. T: days from 2000 January 1.5 UT (any value).
// Distance in Earth radii (about 55.9..63.8).
EquatorialPosition MoonPosition(double T);

// The moon's age, distance and ecliptic place on a calendar date, with the texts
// the moon tab shows (UTF-8).
struct MoonData {
    float age = 0;                // days since the last new moon, 0 <= age < 29.53
    double distance = 0;          // Earth radii, about 56..65
    double eclipticLatitude = 0;  // degrees, -5.1..5.1
    double eclipticLongitude = 0; // degrees, about -8..368 (not reduced to 0..360)
    std::string ageText;          // "  24.43 Days"
    std::string distanceText;     // "  63.14 Earth Radii"
    std::string latitudeText;     // "  5.09°"
    std::string longitudeText;    // "  222.83°"
};

// Moon data for year (e.g. 1..9999), month 1..12, day 1..31; dates up to
// 1582 October 4 are Julian-calendar dates. The caller stores age as MoonAge.
MoonData ShowMoonData(int year, int month, int day);

} // namespace astro
