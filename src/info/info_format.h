#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The texts and small sums of the information window's tabs, kept apart from the
// widgets so they can be checked with given numbers.

// ---- Number texts --------------------------------------------------------------

// "###,###,###": grouped digits without leading zeros; 0 gives an empty text.
QString formatGroupedOptional(std::uint64_t value);
// "#,0": grouped digits, at least one digit.
QString formatGrouped(std::uint64_t value);
// "0.##": at least one integer digit, at most two decimals, no trailing point.
QString formatUpToTwoDecimals(double value);
// The named format "Percent": fraction x 100 with exactly two decimals and "%".
QString formatPercent(double fraction);
// "Str": decimal, one space before a number that is not negative.
QString formatStr(long long value);
// "Hex": upper-case hexadecimal without leading zeros.
QString formatHex(std::uint64_t value);

// ---- Sun and moon tabs ---------------------------------------------------------

// Latitude and longitude labels: a space, the value with a space before it when
// not negative, the degree sign (45.51 gives "  45.51°", -73.45 " -73.45°").
QString coordinateLabel(float degrees);
// Time offset label: the shortest form of the value, then " Hrs." ("5 Hrs.",
// "-4.75 Hrs.").
QString timeOffsetLabel(float hours);
// Date label: a space, "dddd, mmm d yyyy" in the user's language, two spaces.
QString observationDateLabel(const QDate& date);

// The time offset the window takes from the clock when a tab is chosen:
// universal hour minus local hour (0..23 each), brought into -12 < offset <= 12.
int clockTimeOffset(int universalHour, int localHour);

// Time offset of a longitude in degrees: -floor(longitude / 15) hours.
float longitudeTimeOffset(float longitude);

// What a spin click does to the time offset.
struct SpinStep {
    bool refused = false; // the offset stays; the message is shown
    float offset = 0;     // the new offset when not refused
    QString message;      // "Can't increase more" or "Can't decrease more"
};
// The increase spin refuses when offset + 0.25 would reach 12; the decrease spin
// refuses unless offset - 0.25 stays above -12.
SpinStep spinTimeOffset(float offset, bool increase);

// ---- Time tab ------------------------------------------------------------------

// " 1 Hour(s)  2 Minute(s) &  5 Seconds" for 3725 seconds.
QString uptimeText(std::int64_t seconds);

// Marker on the zone map and the direction texts, from the zone's bias in minutes
// (universal time = local time + bias) and the map's width in twips.
struct ZoneMarker {
    int x = 0;             // ZoneMarkerX, twips from the map's left edge
    int degrees = 0;       // estimated longitude, positive west
    QString direction;     // " East of Greenwitch", " Prime Meridian", " West of Greenwitch"
    QString longitudeText; // txtLatitude: " 75°   West of Greenwitch +/- 15°"
};
ZoneMarker zoneMarker(int biasMinutes, int mapWidthTwips);

// txtZoneDifference: Str(bias) and " minutes".
QString zoneDifferenceText(int biasMinutes);

// txtAdjustment: "Disabled." or "<adjustment> ns Every <increment> ns.".
QString clockAdjustmentText(bool disabled, long long adjustmentNs, long long incrementNs);

// The time format the clock shows: the locale's long time format without the
// zone name (the same format serves local and universal time).
QString clockTimeFormat();

// ---- Drives tab ----------------------------------------------------------------

enum class DriveKind { Removable, Fixed, Remote, CdRom, RamDisk, Unknown };

// " is removable.", " is fixed.", ..., " is UNKNOWN.".
QString driveKindEnding(DriveKind kind);

// ---- Memory tab ----------------------------------------------------------------

// The four boxes of one memory frame from byte counts.
struct MemoryTexts {
    QString total;            // "16,318,412K"
    QString available;        // "8,012,002K"
    QString availablePercent; // "49.1%"
    QString usedPercent;      // "50.9%"
    double fraction = 0;      // available / total, 0 when the total is unknown
};
MemoryTexts memoryTexts(std::uint64_t totalBytes, std::uint64_t availableBytes);
