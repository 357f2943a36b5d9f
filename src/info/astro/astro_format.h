#pragma once

#include <string>

// Number-to-text conversions of the sun and moon results. Texts are UTF-8.
namespace astro {

// The degree sign, U+00B0, in UTF-8.
inline constexpr const char* DegreeSign = "\xC2\xB0";

// Significant decimal digits a value is read with before rounding for display:
// a 64-bit value shows what its 15 digits say (12.345 rounds to 12.35), a
// 32-bit value what its 7 digits say.
inline constexpr int DoubleDigits = 15;
inline constexpr int FloatDigits = 7;

// value with exactly `decimals` decimals (0..9), at least one integer digit, no
// grouping, rounded half away from zero after reading it with
// `significantDigits` digits (1..17). A result that rounds to zero has no minus
// sign. Non-finite values give "0" with the decimals.
std::string formatFixed(double value, int decimals, int significantDigits = DoubleDigits);

// Pattern "0#": at least two digits (6 gives "06", 123 "123", -3 "-03").
std::string formatTwoDigits(long long value);

// Pattern "0#.#0": at least two integer digits and two decimals (5.5 gives
// "05.50", 123.456 "123.46").
std::string formatAzimuth(double degrees);

// Pattern "  ###0.00": two spaces, then the number with two decimals; a minus
// sign stands after the two spaces ("  -5.09").
std::string formatPadded(double value, int significantDigits = DoubleDigits);

// The signed integer form: one space before a number that is not negative
// (15 gives " 15", -2 gives "-2").
std::string formatSigned(long long value);

} // namespace astro
