#pragma once

#include "info/astro/equatorial.h"

namespace astro {

// Low-precision place of the sun. T: days from 2000 January 1.5 UT (any value;
// accurate for a few centuries either side); TT: Julian centuries from the
// beginning of 1900 (T / 36525 + 1). Distance in astronomical units (about
// 0.983..1.017).
EquatorialPosition SunPosition(double T, double TT);

} // namespace astro
