#pragma once

namespace astro {

// A compass azimuth (degrees, 0 = north, 90 = east, 0 <= a < 360) as a drawing
// angle: degrees counter-clockwise from east, in 0 < result <= 360. Values
// outside 0..360 are returned unchanged.
double CompassToMath(double azimuth);

} // namespace astro
