/*
 * Turns numbers into display text by rounding decimal digits rather than the binary value.
 * formatFixed does the work, and formatAzimuth and formatPadded add their padding to its result.
 * The two integer formatters stand apart from it.
 */
#include "info/astro/astro_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace astro {

std::string formatFixed(double value, int decimals, int significantDigits) {
    decimals = std::clamp(decimals, 0, 9);
    significantDigits = std::clamp(significantDigits, 1, 17);
    if (!std::isfinite(value))
        value = 0;

    // Read the value as a decimal of significantDigits digits: 0.d1d2... x 10^(exp+1).
    char buf[64];
    // 12.345 at 15 digits prints as 1.23450000000000e+01, giving digits 12345... and exponent 1.
    // Collecting digits alone makes the locale's decimal point irrelevant.
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    // Keep the integer digits and `decimals` more, rounding half up on the digits.
    int keep = exponent + 1 + decimals;
    // The value is too small to reach even the rounding digit: 0.0004 with two decimals has keep
    // -1 and becomes 0.00.
    if (keep < 0) {
        digits = "0";
        keep = 0;
        exponent = -decimals - 1;
    } else {
        const bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
        digits.resize(keep, '0');
        // The carry runs left through nines. 9.999 with two decimals keeps 999, turns it into 000,
        // then gains a leading 1 and a higher exponent, giving 10.00.
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }

    // digits now stand for the number times 10^decimals.
    const int intCount = exponent + 1;
    std::string intPart =
        intCount > 0 ? digits.substr(0, std::min<std::size_t>(intCount, digits.size())) : "";
    std::string fracPart = intCount > 0
                               ? digits.substr(std::min<std::size_t>(intCount, digits.size()))
                               : std::string(-intCount, '0') + digits;
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (intPart.empty())
        intPart = "0";
    fracPart.resize(decimals, '0');

    // Tested on the rounded digits, so -0.001 with two decimals shows 0.00 without a minus.
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !allZero) ? "-" : "";
    text += intPart;
    if (decimals > 0)
        text += "." + fracPart;
    return text;
}

std::string formatTwoDigits(long long value) {
    char buf[32];
    // The minus is written apart because %02lld counts it in the width and would print -3 without
    // the zero.
    if (value < 0)
        std::snprintf(buf, sizeof buf, "-%02lld", -value);
    else
        std::snprintf(buf, sizeof buf, "%02lld", value);
    return buf;
}

std::string formatAzimuth(double degrees) {
    std::string text = formatFixed(degrees, 2);
    const std::size_t start = text[0] == '-' ? 1 : 0;
    // Counts integer digits after any sign: -5.5 arrives as -5.50 and leaves as -05.50.
    if (text.find('.') - start < 2)
        text.insert(start, "0");
    return text;
}

std::string formatPadded(double value, int significantDigits) {
    return "  " + formatFixed(value, 2, significantDigits);
}

std::string formatSigned(long long value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

} // namespace astro
