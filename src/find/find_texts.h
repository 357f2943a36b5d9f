/*
 * Builds the strings shown for searches, counts and replacements: fixed ones as constants,
 * numbered ones by putting the number in place of %1. FindSession takes its report statuses from
 * here. The definitions are inline so that several source files can include them without clashing
 * at link time.
 */
#pragma once

#include <QString>

// The find window's status and caption texts.
namespace find_texts {

inline const QString kWaiting = QStringLiteral("Waiting ....");
inline const QString kSearching = QStringLiteral("Searching...");
inline const QString kCounting = QStringLiteral("Counting...");
inline const QString kNotFound = QStringLiteral("Text Not Found");

inline QString foundAtLine(qsizetype line) {
    return QStringLiteral("Text Found at Line: %1").arg(line);
}
inline QString replacedOnceAtLine(qsizetype line) {
    return QStringLiteral("Replace-Once at Line %1").arg(line);
}
// Also used when nothing matched, giving "Replace-All 0 Times".
inline QString replacedAll(qsizetype count) {
    return QStringLiteral("Replace-All %1 Times").arg(count);
}
// The number passed by FindSession includes overlapping matches, unlike the two counts below.
inline QString upCount(qsizetype count) {
    return QStringLiteral("Up-count=%1").arg(count);
}
inline QString downCount(qsizetype count) {
    return QStringLiteral("Down-count=%1").arg(count);
}
inline QString allCount(qsizetype count) {
    return QStringLiteral("All-count=%1").arg(count);
}
inline QString currentLine(qsizetype line) {
    return QStringLiteral("Current Line= %1").arg(line);
}

// The caption of the find text, by the task the window opened for.
inline const QString kFindWhat = QStringLiteral("Find What?");
inline const QString kCountWhat = QStringLiteral("Count What?");
inline const QString kReplaceWhat = QStringLiteral("Replace What?");

// The question before searching for nothing.
inline const QString kEmptyPrompt = QStringLiteral("Can't search empty string. Retry?");
inline const QString kEmptyTitle = QStringLiteral("Missing Find String");

} // namespace find_texts
