/*
 * Builds the find window's texts by looking each one up under the context "FindTexts" at the
 * moment of the call, so a text fetched earlier does not follow a later change of language. The
 * English wording is also the lookup key: changing it here without the translation files makes the
 * text fall back to English.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The find window's status and caption texts, in the user's language.
namespace find_texts {

inline QString waiting() {
    return QCoreApplication::translate("FindTexts", "Waiting ....");
}
inline QString searching() {
    return QCoreApplication::translate("FindTexts", "Searching...");
}
inline QString counting() {
    return QCoreApplication::translate("FindTexts", "Counting...");
}
inline QString notFound() {
    return QCoreApplication::translate("FindTexts", "Text Not Found");
}

// The number is filled in after the lookup, so one translation serves every line and may place %1
// where its word order needs it.
inline QString foundAtLine(qsizetype line) {
    return QCoreApplication::translate("FindTexts", "Text Found at Line: %1").arg(line);
}
inline QString replacedOnceAtLine(qsizetype line) {
    return QCoreApplication::translate("FindTexts", "Replace-Once at Line %1").arg(line);
}
// The count goes in as a plain number, not as translate's plural argument, so 1 and 20 share one
// wording.
inline QString replacedAll(qsizetype count) {
    return QCoreApplication::translate("FindTexts", "Replace-All %1 Times").arg(count);
}
inline QString upCount(qsizetype count) {
    return QCoreApplication::translate("FindTexts", "Up-count=%1").arg(count);
}
inline QString downCount(qsizetype count) {
    return QCoreApplication::translate("FindTexts", "Down-count=%1").arg(count);
}
inline QString allCount(qsizetype count) {
    return QCoreApplication::translate("FindTexts", "All-count=%1").arg(count);
}
inline QString currentLine(qsizetype line) {
    return QCoreApplication::translate("FindTexts", "Current Line= %1").arg(line);
}

// The caption of the find text, by the task the window opened for.
inline QString findWhat() {
    return QCoreApplication::translate("FindTexts", "Find What?");
}
inline QString countWhat() {
    return QCoreApplication::translate("FindTexts", "Count What?");
}
inline QString replaceWhat() {
    return QCoreApplication::translate("FindTexts", "Replace What?");
}

// The question before searching for nothing.
inline QString emptyPrompt() {
    return QCoreApplication::translate("FindTexts", "Can't search empty string. Retry?");
}
inline QString emptyTitle() {
    return QCoreApplication::translate("FindTexts", "Missing Find String");
}

} // namespace find_texts
