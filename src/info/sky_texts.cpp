#include "info/sky_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// Every phrase the sky calculations write, the longer before the shorter ones
// they contain ("Hrs." inside nothing else, "Moon" only inside whole notices).
constexpr const char* kPhrases[] = {
    QT_TRANSLATE_NOOP("SkyTexts", "Sun down all day"),
    QT_TRANSLATE_NOOP("SkyTexts", "Sun up all day"),
    QT_TRANSLATE_NOOP("SkyTexts", "No Sunrise this date"),
    QT_TRANSLATE_NOOP("SkyTexts", "No sunset this date"),
    QT_TRANSLATE_NOOP("SkyTexts", "Moon down all day"),
    QT_TRANSLATE_NOOP("SkyTexts", "Moon up all day"),
    QT_TRANSLATE_NOOP("SkyTexts", "No moonrise this date"),
    QT_TRANSLATE_NOOP("SkyTexts", "No moonset this date"),
    QT_TRANSLATE_NOOP("SkyTexts", "New Moon"),
    QT_TRANSLATE_NOOP("SkyTexts", "Waxing Crescent"),
    QT_TRANSLATE_NOOP("SkyTexts", "First Quarter"),
    QT_TRANSLATE_NOOP("SkyTexts", "Waxing Gibbus"),
    QT_TRANSLATE_NOOP("SkyTexts", "Full Moon"),
    QT_TRANSLATE_NOOP("SkyTexts", "Waning Gibbus"),
    QT_TRANSLATE_NOOP("SkyTexts", "Last Quarter"),
    QT_TRANSLATE_NOOP("SkyTexts", "Waning Crescent"),
    QT_TRANSLATE_NOOP("SkyTexts", "Earth Radii"),
    QT_TRANSLATE_NOOP("SkyTexts", "Days"),
    QT_TRANSLATE_NOOP("SkyTexts", "Hrs."),
    QT_TRANSLATE_NOOP("SkyTexts", "Minutes"),
};

} // namespace

QString translatedSkyText(const std::string& text) {
    QString out = QString::fromStdString(text);
    // Without a translation installed every phrase stays itself.
    for (const char* phrase : kPhrases) {
        const QString translated = QCoreApplication::translate("SkyTexts", phrase);
        if (translated != QLatin1String(phrase))
            out.replace(QLatin1String(phrase), translated);
    }
    return out;
}
