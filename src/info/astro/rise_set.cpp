#include "info/astro/rise_set.h"

#include "info/astro/astro_constants.h"
#include "info/astro/astro_format.h"
#include "info/astro/astro_math.h"
#include "info/astro/day_number.h"
#include "info/astro/moon.h"
#include "info/astro/sidereal.h"
#include "info/astro/sun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace astro {

namespace {

using constants::DR;
using constants::K1;

constexpr int Hours = 24;

// Right ascension and declination at the ends of the day's hours: element k is
// hour k's start (k = 0..23) and hour k - 1's end.
struct DayTrack {
    std::array<double, Hours + 1> ra{};
    std::array<double, Hours + 1> dec{};
};

// How the slot tables carry their signs.
enum class SlotSigns { Sun, Unsigned };

struct Observer {
    double latitude;
    double S; // sine of the latitude
    double C; // cosine of the latitude
};

Observer observerAt(float latitude) {
    const double lat = latitude;
    return {lat, std::sin(DR * lat), std::cos(DR * lat)};
}

// Distance of x from the interval 0..1 (NaN counts as infinitely far).
double outsideUnit(double x) {
    if (std::isnan(x))
        return std::numeric_limits<double>::infinity();
    return x < 0 ? -x : (x > 1 ? x - 1 : 0);
}

// The hour fraction of the crossing. The two roots are computed without
// cancellation (so a nearly straight altitude line still gives its root, and an
// exactly straight one its only root); of them the (-B + D) / 2A root is taken
// when it lies in the hour, else the other. A sign change inside the hour always
// has one root there, so when rounding has put both just outside, the nearer
// one is pulled back to the hour's edge rather than taking a far one.
double crossingFraction(double A, double B, double D, double V0) {
    double plus = 0;  // (-B + D) / 2A
    double minus = 0; // (-B - D) / 2A
    const double q = -0.5 * (B + (B >= 0 ? D : -D));
    if (q != 0) {
        const double far = q / A;   // infinite for a straight line
        const double near = V0 / q; // the root that stays finite as A goes to 0
        if (B >= 0) {
            plus = near;
            minus = far;
        } else {
            plus = far;
            minus = near;
        }
    }
    if (outsideUnit(plus) == 0)
        return plus;
    if (outsideUnit(minus) == 0)
        return minus;
    const double e = outsideUnit(plus) <= outsideUnit(minus) ? plus : minus;
    return std::isnan(e) ? 0 : std::clamp(e, 0.0, 1.0);
}

// Azimuth in degrees, 0..360 from north through east, of the direction whose
// northward and eastward components are proportional to D7 and N7.
double azimuthDegrees(double N7, double D7) {
    if (D7 == 0) // due east or west: the limit from either side
        return N7 > 0 ? 90 : (N7 < 0 ? 270 : 0);
    double az = std::atan(N7 / D7) / DR;
    if (D7 < 0)
        az += 180;
    if (az < 0)
        az += 360;
    if (az > 360)
        az -= 360;
    return az;
}

double altitudeValue(const Observer& o, double dec, double hourAngle, double Z) {
    return o.S * std::sin(dec) + o.C * std::cos(dec) * std::cos(hourAngle) - Z;
}

// The hourly search shared by the sun and the moon. T0: sidereal angle at local
// midnight; Z: cosine of the zenith distance of rising.
void searchHorizon(const DayTrack& track, const Observer& o, double T0, double Z, SlotSigns signs,
                   RiseSetResult& result) {
    double V0 = 0;
    double V2 = 0;
    int lastNonZeroSign = 0;
    for (int C0 = 0; C0 < Hours; ++C0) {
        const double L0 = T0 + C0 * K1;
        const double L2 = L0 + K1;
        const double A0 = track.ra[C0], A2 = track.ra[C0 + 1];
        const double D0 = track.dec[C0], D2 = track.dec[C0 + 1];
        const double H0 = L0 - A0;
        const double H2 = L2 - A2;
        const double H1 = (H2 + H0) / 2;
        const double D1 = (D2 + D0) / 2;
        if (C0 == 0) {
            V0 = altitudeValue(o, D0, H0, Z);
            if (Sgn(V0) != 0)
                lastNonZeroSign = Sgn(V0);
        }
        V2 = altitudeValue(o, D2, H2, Z);
        if (Sgn(V0) != Sgn(V2)) {
            const double V1 = altitudeValue(o, D1, H1, Z);
            const double A = 2 * V0 - 4 * V1 + 2 * V2;
            const double B = 4 * V1 - 3 * V0 - V2;
            double D = B * B - 4 * A * V0;
            if (D >= 0) {
                D = std::sqrt(D);
                double timeSlot = 0;
                double azimuthSlot = 0;
                const bool rise = V0 < 0 && V2 > 0;
                const bool set = V0 > 0 && V2 < 0;
                if (rise || set) {
                    HorizonEvent event;
                    static_cast<TimeAzimuth&>(event) =
                        EventTimeAzimuth(A, B, D, o.S, o.C, D1, C0, H0, H2, V0);
                    event.kind = rise ? EventKind::Rise : EventKind::Set;
                    timeSlot = event.time;
                    azimuthSlot = event.azimuth;
                    if (signs == SlotSigns::Sun) {
                        const bool south = o.latitude < 0;
                        if (rise)
                            timeSlot = -timeSlot;
                        if (rise != south)
                            azimuthSlot = -azimuthSlot;
                    }
                    (rise ? result.foundRise : result.foundSet) = true;
                    result.events.push_back(std::move(event));
                }
                result.timeSlots.push_back(timeSlot);
                result.azimuthSlots.push_back(azimuthSlot);
            }
        }
        if (Sgn(V2) != 0)
            lastNonZeroSign = Sgn(V2);
        V0 = V2;
    }
    result.lastAltitudeSign = Sgn(V2);
    if (result.foundRise || result.foundSet)
        result.status = DayStatus::Events;
    else
        result.status = lastNonZeroSign > 0 ? DayStatus::UpAllDay : DayStatus::DownAllDay;
}

std::vector<HorizonEvent> eventsOfKind(const std::vector<HorizonEvent>& events, EventKind kind) {
    std::vector<HorizonEvent> picked;
    for (const HorizonEvent& e : events)
        if (e.kind == kind)
            picked.push_back(e);
    return picked;
}

// Quadratic through f0, f1, f2 at day fractions 0, 1/2, 1, read at p.
double quadraticAt(double f0, double f1, double f2, double p) {
    const double a = f1 - f0;
    const double b = f2 - f1 - a;
    return f0 + p * (2 * a + b * (2 * p - 1));
}

} // namespace

std::vector<HorizonEvent> RiseSetResult::rises() const {
    return eventsOfKind(events, EventKind::Rise);
}

std::vector<HorizonEvent> RiseSetResult::sets() const {
    return eventsOfKind(events, EventKind::Set);
}

TimeAzimuth EventTimeAzimuth(double A, double B, double D, double S, double C, double D1, int C0,
                             double H0, double H2, double V0) {
    const double E = crossingFraction(A, B, D, V0);
    TimeAzimuth out;
    out.time = C0 + E + 1.0 / 120;
    const double H3 = Int(out.time);
    const double M3 = Int((out.time - H3) * 60);
    out.timeText = formatTwoDigits(static_cast<long long>(H3)) + ":" +
                   formatTwoDigits(static_cast<long long>(M3));

    const double H7 = H0 + E * (H2 - H0);
    const double N7 = -std::cos(D1) * std::sin(H7);
    const double D7 = C * std::sin(D1) - S * std::cos(D1) * std::cos(H7);
    out.azimuth = azimuthDegrees(N7, D7);
    out.azimuthText = formatAzimuth(out.azimuth);
    return out;
}

SunRiseSetResult SunRiseSet(float latitude, float longitude, float zone, int year, int month,
                            int day) {
    const HorizonDayCount count = horizonDayCount(year, month, day, 1583);
    const double T0 = localSiderealAngle(count.T, longitude, zone);
    const double T = count.T + zone / 24.0;

    const EquatorialPosition p1 = SunPosition(T, count.TT);
    const EquatorialPosition p2 = SunPosition(T + 1, count.TT);
    const double A1 = p1.rightAscension;
    double A2 = p2.rightAscension;
    if (A2 < A1)
        A2 += 2 * constants::Pi;
    const double DA = A2 - A1;
    const double DD = p2.declination - p1.declination;

    DayTrack track; // linear over the day
    track.ra[0] = A1;
    track.dec[0] = p1.declination;
    for (int C0 = 0; C0 < Hours; ++C0) {
        const double P = (C0 + 1) / 24.0;
        track.ra[C0 + 1] = A1 + P * DA;
        track.dec[C0 + 1] = p1.declination + P * DD;
    }

    SunRiseSetResult result;
    const double Z = std::cos(DR * 90.833);
    searchHorizon(track, observerAt(latitude), T0, Z, SlotSigns::Sun, result);
    switch (result.status) {
    case DayStatus::Events:
        result.sunlightText = SunlightLength(result.timeSlots);
        break;
    case DayStatus::UpAllDay:
        result.sunlightText = "24 Hrs.";
        break;
    case DayStatus::DownAllDay:
        result.sunlightText = "0 Hrs. 0 Minutes";
        break;
    }
    return result;
}

RiseSetResult MoonRiseSet(float latitude, float longitude, float zone, int year, int month,
                          int day) {
    const HorizonDayCount count = horizonDayCount(year, month, day, 1582);
    const double T0 = localSiderealAngle(count.T, longitude, zone);
    const double T = count.T + zone / 24.0;

    const EquatorialPosition p1 = MoonPosition(T);
    const EquatorialPosition p2 = MoonPosition(T + 0.5);
    const EquatorialPosition p3 = MoonPosition(T + 1);
    const double RA1 = p1.rightAscension;
    double RA2 = p2.rightAscension;
    double RA3 = p3.rightAscension;
    if (RA2 <= RA1)
        RA2 += constants::TwoPi;
    if (RA3 <= RA2)
        RA3 += constants::TwoPi;

    DayTrack track; // quadratic over the day
    track.ra[0] = RA1;
    track.dec[0] = p1.declination;
    for (int C0 = 0; C0 < Hours; ++C0) {
        const double P = (C0 + 1) / 24.0;
        double A2 = quadraticAt(RA1, RA2, RA3, P);
        if (A2 < track.ra[C0])
            A2 += constants::TwoPi;
        track.ra[C0 + 1] = A2;
        track.dec[C0 + 1] = quadraticAt(p1.declination, p2.declination, p3.declination, P);
    }

    RiseSetResult result;
    const double Z = std::cos(DR * (90.567 - 41.685 / p2.distance));
    searchHorizon(track, observerAt(latitude), T0, Z, SlotSigns::Unsigned, result);
    return result;
}

double sunlightHours(const std::vector<double>& t) {
    const int n = static_cast<int>(t.size());
    // Slots are numbered from 1; a slot past the last reads as an empty one.
    const auto at = [&](int i) { return i >= 1 && i <= n ? t[i - 1] : 0.0; };
    double total = 0;
    int i = 1;
    if (at(1) > 0) { // the first event is a set: the sun was up at midnight
        total = at(1);
        i = 2;
    }
    for (; i <= n; i += 2) {
        if (at(i) < 0 && i == n) { // a last rise: up until midnight
            total += 24 + at(i);
            break;
        }
        total += at(i + 1) - std::fabs(at(i));
    }
    return total;
}

std::string SunlightLength(const std::vector<double>& timeSlots) {
    const double total = sunlightHours(timeSlots);
    const double h = Int(total);
    const double m = Int((total - h) * 60);
    return formatSigned(static_cast<long long>(h)) + " Hrs. " +
           formatSigned(static_cast<long long>(m)) + " Minutes";
}

} // namespace astro
