/*
 * Computes two independent day counts from calendar dates. DayNumber picks the calendar from the
 * resulting day itself, while horizonDayCount goes by the year alone, so the two can disagree
 * within 1582.
 */
#include "info/astro/day_number.h"

#include "info/astro/astro_math.h"

#include <cmath>

namespace astro {

std::int64_t DayNumber(int year, int month, int day) {
    // Counting the year from March puts the leap day last. For 2000 January 1, yy is 1999 and mm
    // 10, so j is 2451192 + 306 + 1 + 59 = 2451558, less k3 = 13, giving 2451545.
    const double yy = year - Int((12.0 - month) / 10.0); // the year before for Jan, Feb
    double mm = month + 9;                               // March is 0, February 11
    if (mm >= 12)
        mm -= 12;
    const double k1 = Int(365.25 * (yy + 4712));
    const double k2 = Int(30.6 * mm + 0.5);
    const double k3 = Int(Int(yy / 100 + 49) * 0.75) - 38;
    double j = k1 + k2 + day + 59;
    if (j > 2299160) // after the Gregorian reform
        j -= k3;
    return static_cast<std::int64_t>(j);
}

HorizonDayCount horizonDayCount(int year, int month, double day, int firstGregorianYear) {
    const double y = year;
    const double m = month;
    const double g = year < firstGregorianYear ? 0 : 1;
    const double d1 = Int(day);
    double f = day - d1 - 0.5;
    double j = -Int(7 * (Int((m + 9) / 12) + y) / 4);
    double j3 = 0;
    if (g != 0) {
        const double s = Sgn(m - 9);
        const double a = std::fabs(m - 9);
        j3 = Int(y + s * Int(a / 7));
        j3 = -Int((Int(j3 / 100) + 1) * 3 / 4);
    }
    j = j + Int(275 * m / 9) + d1 + g * j3;
    j = j + 1721027 + 2 * g + 367 * y;
    // Borrows a day to keep f in 0 <= f < 1; a whole day starts at -0.5 and becomes 0.5.
    if (f < 0) {
        f += 1;
        j -= 1;
    }
    HorizonDayCount count;
    count.T = (j - 2451545) + f;
    count.TT = count.T / 36525 + 1;
    return count;
}

} // namespace astro
