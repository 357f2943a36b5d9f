#pragma once

#include <cmath>

// Small helpers shared by the sky routines.
namespace astro {

// Int of the routines: the floor, toward minus infinity.
inline double Int(double x) {
    return std::floor(x);
}

// Fractional part, always in 0 <= Frac < 1 (also for negative x).
inline double Frac(double x) {
    return x - std::floor(x);
}

// -1, 0 or +1.
inline int Sgn(double x) {
    return (x > 0) - (x < 0);
}

} // namespace astro
