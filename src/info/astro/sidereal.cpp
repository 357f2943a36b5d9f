/*
 * Works out the sidereal angle in seconds, then in turns, then in radians.
 */
#include "info/astro/sidereal.h"

#include "info/astro/astro_constants.h"
#include "info/astro/astro_math.h"

namespace astro {

double localSiderealAngle(double T, double longitude, double zone) {
    const double L5 = longitude / 360;
    const double Z0 = zone / 24;
    double T0 = 24110.5 + 8640184.813 * (T / 36525) + 86636.6 * Z0 + 86400 * L5; // seconds
    T0 = T0 / 86400;
    // Whole turns are dropped here, before the remainder becomes an angle.
    T0 = T0 - Int(T0);
    return T0 * 360 * constants::DR;
}

} // namespace astro
