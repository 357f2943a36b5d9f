#pragma once

namespace astro {

// A body's place on the sky in equatorial coordinates.
struct EquatorialPosition {
    double rightAscension = 0; // radians, not reduced: about -pi/2 .. 5pi/2
    double declination = 0;    // radians, -pi/2 .. pi/2
    double distance = 0;       // astronomical units (sun) or Earth radii (moon)
};

// The place from the series terms the sun and the moon share: L the mean
// longitude (radians), U, V, W the series sums, distanceScale the body's unit
// (1.00021 astronomical units for the sun, 60.40974 Earth radii for the moon).
EquatorialPosition equatorialFromSeries(double L, double U, double V, double W,
                                        double distanceScale);

} // namespace astro
