/*
 * Maps context numbers and index keywords to pages of the built-in help, as qrc addresses with an
 * anchor where one applies. The keyword table is built once, in English, and kept for the whole
 * run. A search goes through that table, translates each keyword and returns the matches as a new
 * list, so the shared table stays in English.
 */
#include "app/help_topics.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
const QString topics = QStringLiteral("qrc:/help/topics.html");
}

QString helpUrlForContext(long long context) {
    // 150 gives "qrc:/help/topics.html#ctx150"; 0, or a number not listed here, falls through to
    // the contents page.
    static const long long known[] = {150, 160, 170, 180, 190, 200, 280};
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
    static const QList<HelpKeyword> keywords = [] {
        // QT_TRANSLATE_NOOP only marks the words for the translators; the stored text stays
        // English, as findHelpKeywords needs it for its lookup.
        QList<HelpKeyword> k = {
            {QT_TRANSLATE_NOOP("HelpTopics", "About"), topics + "#ctx160"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Clipboard"), helpContentsUrl() + "#editing"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Concordance"), helpContentsUrl() + "#concordance"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Drives"), topics + "#ctx150"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Files"), helpContentsUrl() + "#files"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Find and replace"), helpContentsUrl() + "#find"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Fonts"), helpContentsUrl() + "#fonts"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Keyboard"), helpContentsUrl() + "#keyboard"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Memory"), topics + "#ctx170"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Moonrise and moonset"), topics + "#ctx180"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Printing"), helpContentsUrl() + "#printing"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Selection"), helpContentsUrl() + "#editing"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Sunrise and sunset"), topics + "#ctx200"},
            {QT_TRANSLATE_NOOP("HelpTopics", "System"), topics + "#ctx280"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Time zone and clock"), topics + "#ctx190"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Translation"), helpContentsUrl() + "#translation"},
            {QT_TRANSLATE_NOOP("HelpTopics", "Writing direction"),
             helpContentsUrl() + "#direction"},
        };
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
        // The English keyword is the key of the lookup; translate gives it back unchanged when
        // there is no translation.
        const QString keyword =
            QCoreApplication::translate("HelpTopics", qUtf8Printable(k.keyword));
        // Blank text trims to an empty string, which every keyword contains, so the whole index is
        // returned.
        if (keyword.contains(text.trimmed(), Qt::CaseInsensitive))
            found.append({keyword, k.url});
    }
    // In the user's language the keywords may come in another order.
    std::stable_sort(found.begin(), found.end(), [](const HelpKeyword& a, const HelpKeyword& b) {
        // Compares the translated words; those that compare equal keep their English order, as the
        // sort is stable.
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
    return found;
}
