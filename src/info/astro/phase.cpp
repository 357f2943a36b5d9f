/*
 * Sorts a moon age in days into one of eight phases and gives each phase its label. The age tests
 * run upward, so each needs only its upper bound and their order matters: an age of 7 fails the
 * 6.875 test and stops at 7.875 as first quarter.
 */
#include "info/astro/phase.h"

namespace astro {

MoonPhase moonPhaseFromAge(float age) {
    // Compared in 32-bit precision, as MoonAge is stored.
    if (!(age > 0.5f) || age > 29.0355f) // NaN counts as new
        return MoonPhase::NewMoon;
    if (age <= 6.875f)
        return MoonPhase::WaxingCrescent;
    if (age <= 7.875f)
        return MoonPhase::FirstQuarter;
    if (age <= 14.25f)
        return MoonPhase::WaxingGibbous;
    if (age <= 15.25f)
        return MoonPhase::FullMoon;
    if (age <= 21.625f)
        return MoonPhase::WaningGibbous;
    if (age <= 22.625f)
        return MoonPhase::LastQuarter;
    return MoonPhase::WaningCrescent;
}

std::string moonPhaseText(MoonPhase phase) {
    switch (phase) {
    case MoonPhase::NewMoon:
        return "  New Moon";
    case MoonPhase::WaxingCrescent:
        return "  Waxing Crescent";
    case MoonPhase::FirstQuarter:
        return "  First Quarter";
    case MoonPhase::WaxingGibbous:
        return "  Waxing Gibbus";
    case MoonPhase::FullMoon:
        return "  Full Moon";
    case MoonPhase::WaningGibbous:
        return "  Waning Gibbus";
    case MoonPhase::LastQuarter:
        return "  Last Quarter";
    case MoonPhase::WaningCrescent:
        return "  Waning Crescent";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "  New Moon";
}

} // namespace astro
