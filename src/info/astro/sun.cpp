/*
 * Sums short trigonometric series in two angles that grow linearly with T, and leaves it to
 * equatorialFromSeries to make a position of the sums.
 */
#include "info/astro/sun.h"

#include "info/astro/astro_constants.h"
#include "info/astro/astro_math.h"

#include <cmath>

namespace astro {

EquatorialPosition SunPosition(double T, double TT) {
    const double P2 = 2 * constants::Pi;
    double L = 0.779072 + 0.00273790931 * T;
    double G = 0.993126 + 0.0027377785 * T;
    // Until here both angles count turns; dropping the whole ones first keeps the sine and cosine
    // arguments small.
    L = Frac(L) * P2;
    G = Frac(G) * P2;

    const double V = 0.39785 * std::sin(L) - 0.01 * std::sin(L - G) + 0.00333 * std::sin(L + G) -
                     0.00021 * TT * std::sin(L);
    const double U = 1 - 0.03349 * std::cos(G) - 0.00014 * std::cos(2 * L) + 0.00008 * std::cos(L);
    const double W = -0.0001 - 0.04129 * std::sin(2 * L) + 0.03211 * std::sin(G) +
                     0.00104 * std::sin(2 * L - G) - 0.00035 * std::sin(2 * L + G) -
                     0.00008 * TT * std::sin(G);

    return equatorialFromSeries(L, U, V, W, 1.00021);
}

} // namespace astro
