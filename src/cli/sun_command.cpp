/*
 * Prints sunrise, sunset and daylight for one place and date. The parsed arguments go to the sun
 * calculation, whose one result feeds either a line of compact JSON or plain rows.
 */
#include "cli/astro_args.h"
#include "cli/commands.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

int runSun(const QStringList& args) {
    if (astroHelpShown("sun", args))
        return 0;
    QString error;
    const std::optional<AstroArgs> a = parseAstroArgs(args, &error);
    if (!a)
        return astroUsageError("sun", error);
    const astro::SunRiseSetResult sun = astro::SunRiseSet(
        float(a->latitude), float(a->longitude), float(a->zone), a->year, a->month, a->day);
    if (a->json) {
        QJsonObject o = riseSetJson(sun);
        o[QStringLiteral("sunlight")] = fromUtf8(sun.sunlightText);
        writeOut(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
        return 0;
    }
    // Only the rows need the tab texts; the JSON above takes its values from the result itself.
    const astro::SunTabTexts t = astro::sunTabTexts(sun);
    // The order of the texts has to follow that of astro::SunCaptions.
    writeOut(plainRows({std::begin(astro::SunCaptions), std::end(astro::SunCaptions)},
                       {t.rise, t.riseAzimuth, t.set, t.setAzimuth, t.sunlight}));
    return 0;
}
