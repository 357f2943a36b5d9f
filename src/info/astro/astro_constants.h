#pragma once

// The rounded constants the sky routines are calibrated with. Results are meant to
// agree to the minute and the hundredth of a degree with the published tables of
// this method, so π is the eight-decimal value, not M_PI.
namespace astro::constants {

inline constexpr double Pi = 3.14159265;
inline constexpr double TwoPi = 6.2831853;        // the horizon routines' full turn
inline constexpr double TwoPiMoonData = 6.28318;  // the moon-age routine's full turn
inline constexpr double DR = Pi / 180;            // radians per degree
inline constexpr double K1 = 15 * DR * 1.0027379; // sidereal radians per solar hour

} // namespace astro::constants
