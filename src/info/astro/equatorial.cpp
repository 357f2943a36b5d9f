/*
 * Converts series sums to a sky position, writing each arcsine as atan(S / sqrt(1 - S * S)). This
 * needs U above V * V and S strictly between -1 and 1.
 */
#include "info/astro/equatorial.h"

#include <cmath>

namespace astro {

EquatorialPosition equatorialFromSeries(double L, double U, double V, double W,
                                        double distanceScale) {
    EquatorialPosition p;
    double S = W / std::sqrt(U - V * V);
    p.rightAscension = L + std::atan(S / std::sqrt(1 - S * S));
    S = V / std::sqrt(U);
    p.declination = std::atan(S / std::sqrt(1 - S * S));
    p.distance = distanceScale * std::sqrt(U);
    return p;
}

} // namespace astro
