#pragma once

namespace astro {

// A body's place on the sky in equatorial coordinates.
struct EquatorialPosition {
    double rightAscension = 0; // radians, not reduced: about -pi/2 .. 5pi/2
    double declination = 0;    // radians, -pi/2 .. pi/2
    double distance = 0;       // astronomical units (sun) or Earth radii (moon)
};

} // namespace astro
