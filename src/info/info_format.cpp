/*
 * Builds display texts from plain numbers, dates and kinds, along with the small sums behind them.
 * The functions keep no state of their own, but grouping and decimal points follow the default
 * QLocale and the words go through translate, so a result can change with the language. Small
 * formatters feed larger ones: formatStr supplies the spaced numbers in the uptime and zone texts,
 * and memoryTexts combines the grouped and two-decimal forms.
 */
#include "info/info_format.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace {

const QChar Degree(0x00B0);

// The shortest decimal text that reads back as the same 32-bit value.
QString shortestFloat(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the length comes from the end pointer; its decimal point
    // is a dot in every locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Rounds half to even, as assigning to a whole-number variable does.
int roundToInt(double value) {
    return int(std::nearbyint(value));
}

} // namespace

QString formatGrouped(std::uint64_t value) {
    const QString digits = QString::number(value);
    const QString separator = QLocale().groupSeparator();
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 1234567 gets
        // one before the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

QString formatGroupedOptional(std::uint64_t value) {
    return value == 0 ? QString() : formatGrouped(value);
}

QString formatUpToTwoDecimals(double value) {
    if (!std::isfinite(value))
        value = 0;
    QString text = QString::number(value, 'f', 2);
    // The loop stops at the point, so 100.00 becomes 100 and not 1. Trimming must come before the
    // locale's decimal point goes in, because the tests look for a dot.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    // -0.001 is rounded to -0.00 and trimmed to -0, so the sign has to go separately.
    if (text == "-0")
        text = "0";
    return text.replace('.', QLocale().decimalPoint());
}

QString formatPercent(double fraction) {
    if (!std::isfinite(fraction))
        fraction = 0;
    return QString::number(fraction * 100, 'f', 2).replace('.', QLocale().decimalPoint()) + "%";
}

QString formatStr(long long value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

QString formatHex(std::uint64_t value) {
    return QString::number(value, 16).toUpper();
}

QString coordinateLabel(float degrees) {
    const QString number = shortestFloat(degrees);
    return QStringLiteral(" ") + (degrees < 0 ? QString() : QStringLiteral(" ")) + number + Degree;
}

QString timeOffsetLabel(float hours) {
    // Adding zero turns a negative zero into zero: no "-0 Hrs.".
    return shortestFloat(hours + 0.0f) + QCoreApplication::translate("InfoFormat", " Hrs.");
}

QString observationDateLabel(const QDate& date) {
    return QStringLiteral(" ") + QLocale().toString(date, QStringLiteral("dddd, MMM d yyyy")) +
           QStringLiteral("  ");
}

// Hours carry no date, so a difference across midnight is a day out: universal 2 and local 21 give
// -19, which becomes 5. -12 becomes 12, leaving one value for that half-day offset.
int clockTimeOffset(int universalHour, int localHour) {
    int offset = universalHour - localHour;
    if (offset <= -12)
        offset += 24;
    else if (offset > 12)
        offset -= 24;
    return offset;
}

float longitudeTimeOffset(float longitude) {
    // The floor is taken before the sign is turned: -73.45 / 15 is about -4.9, goes down to -5 and
    // gives 5, while 20 degrees give -1.
    return -std::floor(longitude / 15.0f) + 0.0f; // 0, never -0
}

// Neither limit can be reached by stepping: 11.75 cannot go up, nor -11.75 down. An offset of 12,
// which clockTimeOffset can return, still steps down to 11.75.
SpinStep spinTimeOffset(float offset, bool increase) {
    SpinStep step;
    if (increase) {
        if (offset + 0.25f >= 12) {
            step.refused = true;
            step.message = QCoreApplication::translate("InfoFormat", "Can't increase more");
        } else {
            step.offset = offset + 0.25f;
        }
    } else {
        if (offset - 0.25f > -12) {
            step.offset = offset - 0.25f;
        } else {
            step.refused = true;
            step.message = QCoreApplication::translate("InfoFormat", "Can't decrease more");
        }
    }
    if (step.refused)
        step.offset = offset;
    return step;
}

QString uptimeText(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    return formatStr(seconds / 3600) + QCoreApplication::translate("InfoFormat", " Hour(s) ") +
           formatStr((seconds % 3600) / 60) +
           QCoreApplication::translate("InfoFormat", " Minute(s) & ") + formatStr(seconds % 60) +
           QCoreApplication::translate("InfoFormat", " Seconds");
}

ZoneMarker zoneMarker(int biasMinutes, int mapWidthTwips) {
    constexpr int Greenwich = 1755;
    ZoneMarker marker;
    const double hours = biasMinutes / 60.0;
    // The switch below needs whole degrees, so part-hour zones are rounded: a bias of -330 minutes
    // is -82.5 degrees, which goes to the even -82 and takes the default branch.
    marker.degrees = roundToInt(15 * hours);
    if (hours < 0) {
        marker.direction = QCoreApplication::translate("InfoFormat", " East of Greenwitch");
        // The map is not equally spaced east of Greenwich: these zones stand where
        // their meridians are drawn.
        switch (marker.degrees) {
        case -180:
            marker.x = 3600;
            break;
        case -165:
            marker.x = 3435;
            break;
        case -150:
            marker.x = 3300;
            break;
        case -120:
            marker.x = 3000;
            break;
        case -90:
            marker.x = 2670;
            break;
        case -75:
            marker.x = 2520;
            break;
        default:
            // The map width counts only here: twelve hours share the span right of Greenwich. With
            // a width of 3600, one hour east lies at 1755 + 153.75, rounded to 1909.
            marker.x = roundToInt(Greenwich + (mapWidthTwips - Greenwich) / 12.0 * std::abs(hours));
        }
    } else if (hours == 0) {
        marker.direction = QCoreApplication::translate("InfoFormat", " Prime Meridian");
        marker.x = Greenwich;
    } else if (hours <= 11) {
        marker.direction = QCoreApplication::translate("InfoFormat", " West of Greenwitch");
        // Eleven hours share the span left of Greenwich, so a bias of 300 gives 1755 / 11 * 6,
        // rounded to 957. At 165 degrees the sum would give 0, the very edge; 35 replaces it.
        marker.x = marker.degrees == 165 ? 35 : roundToInt(Greenwich / 11.0 * (11 - hours));
    } else {
        marker.direction = QCoreApplication::translate("InfoFormat", " West of Greenwitch");
        // Beyond 11 hours west the marker wraps to the right side, where -180 also stands.
        marker.x = 3600;
    }
    marker.longitudeText = formatStr(marker.degrees) + Degree + QStringLiteral("  ") +
                           marker.direction + QStringLiteral(" +/- 15") + Degree;
    return marker;
}

QString zoneDifferenceText(int biasMinutes) {
    return formatStr(biasMinutes) + QCoreApplication::translate("InfoFormat", " minutes");
}

QString clockAdjustmentText(bool disabled, long long adjustmentNs, long long incrementNs) {
    if (disabled)
        return QCoreApplication::translate("InfoFormat", "Disabled.");
    return QString::number(adjustmentNs) + QCoreApplication::translate("InfoFormat", " ns Every ") +
           QString::number(incrementNs) + QCoreApplication::translate("InfoFormat", " ns.");
}

QString clockTimeFormat() {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // The zone name would be the local one, also beside universal time.
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return format.trimmed();
}

QString driveKindEnding(DriveKind kind) {
    switch (kind) {
    case DriveKind::Removable:
        return QCoreApplication::translate("InfoFormat", " is removable.");
    case DriveKind::Fixed:
        return QCoreApplication::translate("InfoFormat", " is fixed.");
    case DriveKind::Remote:
        return QCoreApplication::translate("InfoFormat", " is remote.");
    case DriveKind::CdRom:
        return QCoreApplication::translate("InfoFormat", " is CD-ROM.");
    case DriveKind::RamDisk:
        return QCoreApplication::translate("InfoFormat", " is RAM disk.");
    case DriveKind::Unknown:
        break;
    }
    return QCoreApplication::translate("InfoFormat", " is UNKNOWN.");
}

MemoryTexts memoryTexts(std::uint64_t totalBytes, std::uint64_t availableBytes) {
    MemoryTexts texts;
    // Fewer than 1024 bytes divide to 0, for which formatGroupedOptional gives no digits, leaving
    // just "K".
    texts.total = formatGroupedOptional(totalBytes / 1024) + QStringLiteral("K");
    texts.available = formatGroupedOptional(availableBytes / 1024) + QStringLiteral("K");
    // An unknown total (0) shows no share rather than dividing by zero.
    texts.fraction = totalBytes == 0 ? 0 : double(availableBytes) / double(totalBytes);
    texts.availablePercent = formatUpToTwoDecimals(texts.fraction * 100) + QStringLiteral("%");
    // Worked out from the unrounded share. An unknown total shows 0% here too, where 1 - 0 would
    // claim 100% used.
    texts.usedPercent = formatUpToTwoDecimals(totalBytes == 0 ? 0 : (1 - texts.fraction) * 100) +
                        QStringLiteral("%");
    return texts;
}
