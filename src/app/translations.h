#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

// The program speaks English (its source texts) and the languages it carries a
// translation for. Among the user's languages, in the order of preference, the
// first that is English or carried wins: "en" before "hu" keeps the source texts.
// Returns the carried language chosen ("hu"), or an empty string for English.
QString chosenLanguage(const QStringList& uiLanguages, const QStringList& carried);

// The languages the program carries a translation for ("hu").
QStringList carriedLanguages();

// Installs the program's translation for the locale's languages, with Qt's own
// for its dialogs and buttons (file, print and colour dialogs, Yes and No), owned
// by the application. Returns the language installed, or an empty string when the
// texts stay English.
QString installTranslations(QCoreApplication& app, const QLocale& locale);
