#pragma once

#include <QList>
#include <QString>

// The help file's topics and the commands a window sends to the help viewer
// (the numbers every window has always used).
namespace HelpCommand {
constexpr int Context = 1;
constexpr int Quit = 2;
constexpr int HelpOnHelp = 4;
constexpr int ContextPopup = 8;
constexpr int ForceFile = 9;
constexpr int PartialKey = 261;
} // namespace HelpCommand

// Context numbers used by the windows: 0 contents, 150 drives, 160 about,
// 170 memory, 180 moon, 190 time, 200 sun, 280 system.
QString helpUrlForContext(long long context);

QString helpContentsUrl();
QString helpUsingHelpUrl();

// The keyword index: a keyword (in English, the source text of context
// HelpTopics) and the page it leads to, sorted by keyword.
struct HelpKeyword {
    QString keyword;
    QString url;
};
const QList<HelpKeyword>& helpKeywords();

// Keywords in the user's language containing the search text (case-insensitive),
// sorted; all for an empty text.
QList<HelpKeyword> findHelpKeywords(const QString& text);
