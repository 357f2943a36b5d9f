/*
 * Turns context numbers and search text into addresses of help pages in the program's resources.
 * Known contexts and some keywords lead to anchors on one topics page, while the other keywords
 * lead to anchors on the contents page.
 */
#include "app/help_topics.h"

#include <algorithm>

namespace {
const QString topics = QStringLiteral("qrc:/help/topics.html");
}

QString helpUrlForContext(long long context) {
    static const long long known[] = {150, 160, 170, 180, 190, 200, 280};
    // For example, 160 gives topics.html#ctx160, while 0 or an unlisted number falls through to
    // the contents page.
    if (std::find(std::begin(known), std::end(known), context) != std::end(known))
        return topics + QStringLiteral("#ctx%1").arg(context);
    return helpContentsUrl();
}

QString helpContentsUrl() {
    return QStringLiteral("qrc:/help/index.html");
}

QString helpUsingHelpUrl() {
    return QStringLiteral("qrc:/help/using_help.html");
}

const QList<HelpKeyword>& helpKeywords() {
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const QList<HelpKeyword> keywords = [] {
        QList<HelpKeyword> k = {
            {"About", topics + "#ctx160"},
            {"Clipboard", helpContentsUrl() + "#editing"},
            {"Concordance", helpContentsUrl() + "#concordance"},
            {"Drives", topics + "#ctx150"},
            {"Files", helpContentsUrl() + "#files"},
            {"Find and replace", helpContentsUrl() + "#find"},
            {"Fonts", helpContentsUrl() + "#fonts"},
            {"Keyboard", helpContentsUrl() + "#keyboard"},
            {"Memory", topics + "#ctx170"},
            {"Moonrise and moonset", topics + "#ctx180"},
            {"Printing", helpContentsUrl() + "#printing"},
            {"Selection", helpContentsUrl() + "#editing"},
            {"Sunrise and sunset", topics + "#ctx200"},
            {"System", topics + "#ctx280"},
            {"Time zone and clock", topics + "#ctx190"},
            {"Translation", helpContentsUrl() + "#translation"},
            {"Writing direction", helpContentsUrl() + "#direction"},
        };
        // Sorting here keeps the index in order wherever an entry is added above.
        std::sort(k.begin(), k.end(), [](const HelpKeyword& a, const HelpKeyword& b) {
            return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
        });
        return k;
    }();
    return keywords;
}

QList<HelpKeyword> findHelpKeywords(const QString& text) {
    QList<HelpKeyword> found;
    for (const HelpKeyword& k : helpKeywords()) {
        // Blank text trims to an empty string, which every keyword contains, so the whole index
        // comes back; " moon " finds just "Moonrise and moonset".
        if (k.keyword.contains(text.trimmed(), Qt::CaseInsensitive))
            found.append(k);
    }
    return found;
}
