/*
 * Turns the arguments of an astronomical command into checked values, and the results into JSON or
 * plain rows. parseAstroArgs() walks the list once, checks each value as it meets it and stops at
 * the first bad one; it looks for left-out options only after the whole list is read. Help and
 * results go to stdout and usage errors to stderr, so redirected output holds no error messages.
 */
#include "cli/astro_args.h"

#include "info/sky_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace {

// A finite decimal number within -limit..limit.
bool readNumber(const QString& text, double limit, double* value) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > limit)
        return false;
    *value = v;
    return true;
}

bool readDate(const QString& text, AstroArgs* out) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
    // The pattern checks only the shape; "2023-02-29" matches it and is refused here because that
    // year has no 29 February.
    if (!QDate::isValid(y, mo, d))
        return false;
    out->year = y;
    out->month = mo;
    out->day = d;
    return true;
}

} // namespace

// On failure the reason is written through error, which must therefore not be null; on success it
// is left untouched. An option given twice keeps its last value, though an earlier bad one still
// ends the parse.
std::optional<AstroArgs> parseAstroArgs(const QStringList& args, QString* error) {
    AstroArgs parsed;
    // Separate flags tell what was given, since 0 is a valid latitude, longitude and zone and
    // could not mark a missing one.
    bool haveLat = false, haveLon = false, haveZone = false, haveDate = false;
    for (int i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        bool inlineValue = false;
        // Splits "--lat=-33.5" at the first equals sign into "--lat" and "-33.5". An empty value,
        // as in "--lat=", counts as given and is then refused by the reader.
        if (name.startsWith(QLatin1String("--")) && name.contains('=')) {
            value = name.mid(name.indexOf('=') + 1);
            name = name.left(name.indexOf('='));
            inlineValue = true;
        }
        // A switch without a value: "--json=1" does not match here and ends as an unknown
        // argument.
        if (name == QLatin1String("--json") && !inlineValue) {
            parsed.json = true;
            continue;
        }
        const bool known = name == QLatin1String("--lat") || name == QLatin1String("--lon") ||
                           name == QLatin1String("--zone") || name == QLatin1String("--date");
        if (!known) {
            *error =
                QCoreApplication::translate("talverin-cli", "unknown argument '%1'").arg(args[i]);
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                *error = QCoreApplication::translate("talverin-cli", "%1 needs a value").arg(name);
                return std::nullopt;
            }
            // The next argument is taken whatever it starts with, so that "--lat -33.5" works. In
            // "--lat --lon 19" the text "--lon" becomes the latitude and is reported as a bad
            // number.
            value = args[++i];
        }
        if (name == QLatin1String("--lat")) {
            if (!readNumber(value, 90, &parsed.latitude)) {
                *error = QCoreApplication::translate(
                             "talverin-cli", "latitude must be a number from -90 to 90, not '%1'")
                             .arg(value);
                return std::nullopt;
            }
            haveLat = true;
        } else if (name == QLatin1String("--lon")) {
            if (!readNumber(value, 180, &parsed.longitude)) {
                *error =
                    QCoreApplication::translate(
                        "talverin-cli", "longitude must be a number from -180 to 180, not '%1'")
                        .arg(value);
                return std::nullopt;
            }
            haveLon = true;
        } else if (name == QLatin1String("--zone")) {
            if (!readNumber(value, 12, &parsed.zone)) {
                *error =
                    QCoreApplication::translate(
                        "talverin-cli", "zone must be a number of hours from -12 to 12, not '%1'")
                        .arg(value);
                return std::nullopt;
            }
            haveZone = true;
        } else {
            if (!readDate(value, &parsed)) {
                *error =
                    QCoreApplication::translate(
                        "talverin-cli", "date must be a real date written YYYY-MM-DD, not '%1'")
                        .arg(value);
                return std::nullopt;
            }
            haveDate = true;
        }
    }
    // Gathers all the absent options, so that one message can name them together, such as "missing
    // --zone, --date".
    QStringList missing;
    if (!haveLat)
        missing << QStringLiteral("--lat");
    if (!haveLon)
        missing << QStringLiteral("--lon");
    if (!haveZone)
        missing << QStringLiteral("--zone");
    if (!haveDate)
        missing << QStringLiteral("--date");
    if (!missing.isEmpty()) {
        *error = QCoreApplication::translate("talverin-cli", "missing %1")
                     .arg(missing.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return parsed;
}

bool astroHelpShown(const char* command, const QStringList& args) {
    // Looks for the help options anywhere in the list. It has to be asked before parseAstroArgs(),
    // which would refuse "--help" as unknown.
    if (!args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h")))
        return false;
    std::fputs(
        qPrintable(
            QCoreApplication::translate(
                "talverin-cli",
                "Usage: talverin-cli %1 --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD "
                "[--json]\n"
                "  latitude north positive, longitude east positive, zone in hours added to\n"
                "  local time to get universal time (positive west: -1 for Budapest in winter,\n"
                "  5 for Montreal)\n")
                .arg(QLatin1String(command))),
        stdout);
    return true;
}

int astroUsageError(const char* command, const QString& message) {
    std::fprintf(stderr, "talverin-cli %s: %s\n", command, message.toUtf8().constData());
    return 2;
}

void writeOut(const QByteArray& utf8) {
    // A failed write is reported as the program ends, with the system's reason.
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonObject riseSetJson(const astro::RiseSetResult& result) {
    // The times and azimuths are parallel arrays: entry i of "rise_azimuth" belongs to entry i of
    // "rise", and likewise for the settings. Each event therefore appends to both arrays of its
    // kind, in the order of result.events.
    QJsonArray rise, riseAzimuth, set, setAzimuth;
    for (const astro::HorizonEvent& e : result.events) {
        const bool isRise = e.kind == astro::EventKind::Rise;
        (isRise ? rise : set).append(fromUtf8(e.timeText));
        (isRise ? riseAzimuth : setAzimuth).append(fromUtf8(e.azimuthText));
    }
    QJsonObject o;
    // All four keys are written even when their arrays are empty, as on a day without a rise or
    // set, so a reader can count on them.
    o[QStringLiteral("rise")] = rise;
    o[QStringLiteral("rise_azimuth")] = riseAzimuth;
    o[QStringLiteral("set")] = set;
    o[QStringLiteral("set_azimuth")] = setAzimuth;
    switch (result.status) {
    case astro::DayStatus::Events:
        o[QStringLiteral("status")] = QStringLiteral("events");
        break;
    case astro::DayStatus::UpAllDay:
        o[QStringLiteral("status")] = QStringLiteral("up all day");
        break;
    case astro::DayStatus::DownAllDay:
        o[QStringLiteral("status")] = QStringLiteral("down all day");
        break;
    }
    return o;
}

QByteArray plainRows(const std::vector<const char*>& captions,
                     const std::vector<std::string>& values) {
    QByteArray out;
    // Pairs captions and values by position and stops at the end of the shorter list.
    for (std::size_t i = 0; i < captions.size() && i < values.size(); ++i) {
        // The captions are the information window's, and translated as there.
        out += QCoreApplication::translate("frmTabs", captions[i]).trimmed().toUtf8();
        const QByteArray value = translatedSkyText(values[i]).trimmed().toUtf8();
        // The space goes in only with a value, so a row without one is the bare caption with
        // nothing trailing.
        if (!value.isEmpty())
            out += ' ' + value;
        out += '\n';
    }
    return out;
}
