/*
 * Prints the moon's data for one place and date, either as one line of compact JSON or as plain
 * rows of captions and values. The arguments are parsed first; the day's data and the rise and set
 * result are then worked out separately and joined into display texts.
 */
#include "cli/astro_args.h"
#include "cli/commands.h"
#include "info/astro/moon.h"
#include "info/astro/phase.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

int runMoon(const QStringList& args) {
    if (astroHelpShown("moon", args))
        return 0;
    QString error;
    const std::optional<AstroArgs> a = parseAstroArgs(args, &error);
    if (!a)
        return astroUsageError("moon", error);
    const astro::MoonData data = astro::ShowMoonData(a->year, a->month, a->day);
    const astro::RiseSetResult moon = astro::MoonRiseSet(float(a->latitude), float(a->longitude),
                                                         float(a->zone), a->year, a->month, a->day);
    const astro::MoonTabTexts t = astro::moonTabTexts(moon, data);
    if (a->json) {
        // The rise and set fields come from the helper the sun command uses as well. The moon's
        // own fields go into the same object, where a key given twice would replace the earlier
        // value.
        QJsonObject o = riseSetJson(moon);
        o[QStringLiteral("age")] = fromUtf8(data.ageText);
        o[QStringLiteral("distance")] = fromUtf8(data.distanceText);
        o[QStringLiteral("ecliptic_latitude")] = fromUtf8(data.latitudeText);
        o[QStringLiteral("ecliptic_longitude")] = fromUtf8(data.longitudeText);
        o[QStringLiteral("phase")] = fromUtf8(t.phase);
        writeOut(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
        return 0;
    }
    // Captions and texts are two separate lists, so the order of the texts has to follow that of
    // astro::MoonCaptions.
    writeOut(plainRows({std::begin(astro::MoonCaptions), std::end(astro::MoonCaptions)},
                       {t.rise, t.riseAzimuth, t.set, t.setAzimuth, t.phase, t.distance,
                        t.eclipticLongitude, t.eclipticLatitude, t.age}));
    return 0;
}
