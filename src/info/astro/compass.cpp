/*
 * Converts clockwise-from-north bearings to counter-clockwise-from-east angles, in effect 450 - a
 * brought into range, so 90 gives 360, not 0.
 */
#include "info/astro/compass.h"

namespace astro {

double CompassToMath(double a) {
    if (a >= 0 && a < 90)
        return 90 - a;
    if (a >= 90 && a < 180)
        return 360 - (a - 90);
    if (a >= 180 && a < 270)
        return 270 - (a - 180);
    if (a >= 270 && a < 360)
        return (360 - a) + 90;
    return a;
}

} // namespace astro
