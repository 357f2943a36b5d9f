#pragma once

#include "info/astro/moon.h"
#include "info/astro/rise_set.h"

#include <string>

// The value texts of the sun and moon tabs' output rows, made from the
// routines' results (UTF-8). The tabs put them into their value labels; the
// command line prints them after the same captions.
namespace astro {

struct SunTabTexts {
    std::string rise;        // "04:05 ", or "No Sunrise this date", "Sun down all day"
    std::string riseAzimuth; // "54.38° "
    std::string set;         // "19:46 ", or "No sunset this date", "Sun up all day"
    std::string setAzimuth;  // "305.62° "
    std::string sunlight;    // " 15 Hrs.  41 Minutes", "24 Hrs.", "0 Hrs. 0 Minutes"
};

SunTabTexts sunTabTexts(const SunRiseSetResult& sun);

struct MoonTabTexts {
    std::string rise;              // " 02:37", or " No moonrise this date", " Moon down all day"
    std::string riseAzimuth;       // " 104.75°"
    std::string set;               // " 13:23", or " No moonset this date", " Moon up all day"
    std::string setAzimuth;        // " 252.83°"
    std::string phase;             // "  Waning Crescent"
    std::string distance;          // "  63.14 Earth Radii"
    std::string eclipticLongitude; // "  222.83°"
    std::string eclipticLatitude;  // "  5.09°"
    std::string age;               // "  24.43 Days"
};

MoonTabTexts moonTabTexts(const RiseSetResult& moon, const MoonData& data);

// Captions of the rows, in the order the tabs show them.
inline constexpr const char* SunCaptions[] = {"Rise:", "Azimuth:", "Set:", "Azimuth:", "Sunlight:"};
inline constexpr const char* MoonCaptions[] = {"Rise:",
                                               "Azimuth:",
                                               "Set:",
                                               "Azimuth:",
                                               " In Phase:",
                                               "Distance:",
                                               "Ecliptic Longitude:",
                                               "Ecliptic Latitude:",
                                               "\"Age\" :"};

} // namespace astro
