#pragma once

#include <string>

namespace astro {

enum class MoonPhase {
    NewMoon,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    FullMoon,
    WaningGibbous,
    LastQuarter,
    WaningCrescent,
};

// The phase for a moon age in days (0..29.53, the 32-bit MoonAge). Each range
// excludes its lower bound and includes its upper one: 0.5 is still new,
// 6.875 still a waxing crescent, and above 29.0355 the moon is new again.
MoonPhase moonPhaseFromAge(float ageDays);

// The phase as the moon tab writes it, with its two leading spaces
// ("  Waning Crescent"; the gibbous phases are spelled "Gibbus").
std::string moonPhaseText(MoonPhase phase);

} // namespace astro
