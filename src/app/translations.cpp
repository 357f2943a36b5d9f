/*
 * Picks the first of the user's languages that is English or has a compiled-in translation, then
 * installs that translation and Qt's matching one. The choice itself works on plain lists, so it
 * needs neither a locale nor the resources.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the program's own translations are compiled in.
const QString kFolder = QStringLiteral(":/i18n");

// "hu-HU", "hu_HU.UTF-8" and "hu" all name the language "hu".
QString languageOf(const QString& uiLanguage) {
    // Cutting "hu_HU.UTF-8" at the dash leaves "hu_HU.UTF", and at the underscore "hu"; the cut at
    // the dot serves a name like "hu.UTF-8".
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
}

bool installFile(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    // The application is its parent, so a translator that failed would otherwise stay until exit.
    delete translator;
    return false;
}

} // namespace

QString chosenLanguage(const QStringList& uiLanguages, const QStringList& carried) {
    for (const QString& uiLanguage : uiLanguages) {
        QString language = languageOf(uiLanguage);
        // The "C" locale, in lower case by now, counts as English.
        if (language == u"en" || language == u"c")
            return {};
        if (carried.contains(language))
            return language;
    }
    return {};
}

QStringList carriedLanguages() {
    QStringList languages;
    // "talverin_hu.qm" yields "hu": the part after the first underscore, up to the dot.
    const QStringList files = QDir(kFolder).entryList({QStringLiteral("talverin_*.qm")});
    for (const QString& file : files)
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    QString language = chosenLanguage(locale.uiLanguages(), carriedLanguages());
    if (language.isEmpty() || !installFile(app, QStringLiteral("talverin_") + language, kFolder))
        return {};
    // Qt's own texts come from Debian's translations; without them its dialogs
    // stay English around our Hungarian.
    installFile(app, QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}
