/*
 * Computes the moon's place in two separate ways that share no state. MoonPosition turns a day
 * count from 2000 into angles, sums three series over them and passes the sums to
 * equatorialFromSeries. ShowMoonData starts from the integer DayNumber, reduces it to fractions of
 * four cycles and formats the results as text. Their time arguments have different origins and
 * must not be exchanged.
 */
#include "info/astro/moon.h"

#include "info/astro/astro_constants.h"
#include "info/astro/astro_format.h"
#include "info/astro/astro_math.h"
#include "info/astro/day_number.h"

#include <cmath>

namespace astro {

namespace {

// A fundamental argument: constant + rate x T turns, as an angle in radians.
double argument(double constant, double rate, double T) {
    // Dropping whole turns keeps the angle from 0 up to a full turn, also for negative T or a
    // negative rate. With 0.606434, 0.03660110129 and T = 20, 1.338456 turns become 0.338456,
    // about 2.127 radians.
    return Frac(constant + rate * T) * constants::TwoPi;
}

} // namespace

EquatorialPosition MoonPosition(double T) {
    const double L = argument(0.606434, 0.03660110129, T);
    const double M = argument(0.374897, 0.03629164709, T);
    const double F = argument(0.259091, 0.0367481952, T);
    const double D = argument(0.827362, 0.03386319198, T);
    const double N = argument(0.347343, -0.00014709391, T);
    const double G = argument(0.993126, 0.0027377785, T);
    using std::cos;
    using std::sin;

    // V sets the declination and also enters the divisor for right ascension.
    double V = 0.39558 * sin(F + N);
    V += 0.082 * sin(F);
    V += 0.03257 * sin(M - F - N);
    V += 0.01092 * sin(M + F + N);
    V += 0.00666 * sin(M - F);
    V -= 0.00644 * sin(M + F - 2 * D + N);
    V -= 0.00331 * sin(F - 2 * D + N);
    V -= 0.00304 * sin(F - 2 * D);
    V -= 0.0024 * sin(M - F - 2 * D - N);
    V += 0.00226 * sin(M + F);
    V -= 0.00108 * sin(M + F - 2 * D);
    V -= 0.00079 * sin(F - N);
    V += 0.00078 * sin(F + 2 * D + N);

    // U varies around 1, so the distance, 60.40974 times its square root, varies around 60.40974.
    double U = 1 - 0.10828 * cos(M);
    U -= 0.0188 * cos(M - 2 * D);
    U -= 0.01479 * cos(2 * D);
    U += 0.00181 * cos(2 * M - 2 * D);
    U -= 0.00147 * cos(2 * M);
    U -= 0.00105 * cos(2 * D - G);
    U -= 0.00075 * cos(M - 2 * D + G);

    // W yields the offset that is added to L to give the right ascension.
    double W = 0.10478 * sin(M);
    W -= 0.04105 * sin(2 * F + 2 * N);
    W -= 0.0213 * sin(M - 2 * D);
    W -= 0.01779 * sin(2 * F + N);
    W += 0.01774 * sin(N);
    W += 0.00987 * sin(2 * D);
    W -= 0.00338 * sin(M - 2 * F - 2 * N);
    W -= 0.00309 * sin(G);
    W -= 0.0019 * sin(2 * F);
    W -= 0.00144 * sin(M + N);
    W -= 0.00144 * sin(M - 2 * F - N);
    W -= 0.00113 * sin(M + 2 * F + 2 * N);
    W -= 0.00094 * sin(M - 2 * D + G);
    W -= 0.00092 * sin(2 * M - 2 * D);

    return equatorialFromSeries(L, U, V, W, 60.40974);
}

MoonData ShowMoonData(int year, int month, int day) {
    const double J = static_cast<double>(DayNumber(year, month, day));
    const double twoPi = constants::TwoPiMoonData;
    // For 2000 January 1, -5.1 / 29.530588853 is about -0.1727, and Frac makes it 0.8273. Times
    // 29.53 that is an age of 24.43 days.
    const double IP = Frac((J - 2451550.1) / 29.530588853);
    const double DP = twoPi * Frac((J - 2451562.2) / 27.55454988);
    const double NP = twoPi * Frac((J - 2451565.2) / 27.212220817);
    const double RP = Frac((J - 2451555.8) / 27.321582241);
    const double phase = twoPi * IP;

    MoonData data;
    data.age = static_cast<float>(29.53 * IP);
    data.distance =
        60.4 - 3.3 * std::cos(DP) - 0.6 * std::cos(2 * phase - DP) - 0.5 * std::cos(2 * phase);
    data.eclipticLatitude = 5.1 * std::sin(NP);
    // The sine terms add at most 8.3 degrees either way to 360 * RP, so the sum can leave 0 to 360
    // and is not wrapped.
    data.eclipticLongitude =
        360 * RP + 6.3 * std::sin(DP) + 1.3 * std::sin(2 * phase - DP) + 0.7 * std::sin(2 * phase);

    // age is a float, so it is read with 7 digits; 15 would let its conversion error influence the
    // rounding.
    data.ageText = formatPadded(data.age, FloatDigits) + " Days";
    data.distanceText = formatPadded(data.distance) + " Earth Radii";
    data.latitudeText = formatPadded(data.eclipticLatitude) + DegreeSign;
    data.longitudeText = formatPadded(data.eclipticLongitude) + DegreeSign;
    return data;
}

} // namespace astro
