#pragma once

namespace astro {

// Local sidereal angle at the observer's local midnight, in radians (0..2pi).
// T: the horizon day count of the date (days from 2000 January 1.5 UT to 0 h UT);
// longitude: degrees, east positive, -180..180; zone: hours added to local time
// to get UT, positive west, -12..12.
double localSiderealAngle(double T, double longitude, double zone);

} // namespace astro
