#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

class KeyTextDocument;

// The find window's operations on the editor's document: Find Next and Find
// Previous, Replace Once and Replace All, the Up, Down and All counts, the current
// line and the hand-back of the last result. Widget-free: the window turns its
// buttons into these calls and shows the reports; talverin-cli runs the same calls.
//
// Positions are 1-based like the window's SearchStart and FoundAt; lines are the
// document's display lines counted from 1. Find texts are key text under the case rule
// of key_text_search.h.

// Editor commands an operation switches on or off; unset ones stay as they are.
struct CommandSwitches {
    std::optional<bool> findNext;
    std::optional<bool> findPrevious;
    std::optional<bool> replaceNext;
};

struct SearchReport {
    bool emptyFindText = false; // nothing was searched: the window asks what to do
    bool found = false;
    QString status;     // "Text Found at Line: n" or "Text Not Found"
    qsizetype line = 1; // the line of the editor's selection afterwards
    qint64 progressMaximum = 0;
    qint64 progressValue = 0;
    CommandSwitches commands;
};

struct OnceReport {
    enum class Step {
        AskForReplacement, // first click after a search: show the replacement fields
        Replaced,          // the match was replaced and the replacement selected
        NothingToReplace,  // no match stands to be replaced
    };
    Step step = Step::NothingToReplace;
    QString status; // "Replace-Once at Line n" after a replacement
    qsizetype line = 1;
    qsizetype lineCount = 1;
    CommandSwitches commands;
};

struct ReplaceAllReport {
    qsizetype count = 0;
    QString status; // "Replace-All N Times"
    qsizetype line = 1;
    qsizetype lineCount = 1;
};

struct CountReport {
    qsizetype count = 0;
    QString status; // "Up-count=N", "Down-count=N" or "All-count=N"
    qint64 progressMaximum = 0;
    qint64 progressValue = 0;
};

class FindSession {
public:
    // The window's variables; they outlive each showing of the window.
    qsizetype SearchStart = 1;             // where the next forward search or count begins
    qsizetype FoundAt = 0;                 // the last match; 0 when the last search found nothing
    int OnceClicks = 0;                    // clicks on Once since the last search began
    std::optional<qsizetype> ResultStart;  // 0-based selection handed back on Cancel
    std::optional<qsizetype> ResultLength; // its length
    qsizetype LastReplaceEnd = 0;          // position after the last replacement

    // The line of the document's selection start, from 1.
    static qsizetype currentLine(const KeyTextDocument& doc);

    // Every showing of the window: the search starts at the editor's selection.
    // Returns the current line.
    qsizetype activate(const KeyTextDocument& doc);

    SearchReport findNext(KeyTextDocument& doc, QByteArrayView find);
    SearchReport findPrevious(KeyTextDocument& doc, QByteArrayView find);

    // One click on Once: the first after a search asks for the replacement, the next
    // replaces the match found.
    OnceReport pressOnce(KeyTextDocument& doc, QByteArrayView find, QByteArrayView with);

    // Every match from the start of the document, in one edit that Undo takes back
    // whole.
    ReplaceAllReport replaceAll(KeyTextDocument& doc, QByteArrayView find, QByteArrayView with);

    // The counts leave SearchStart as it was.
    CountReport upCount(const KeyTextDocument& doc, QByteArrayView find) const;
    CountReport downCount(const KeyTextDocument& doc, QByteArrayView find) const;
    CountReport allCount(const KeyTextDocument& doc, QByteArrayView find) const;

    // The current-line slider gave line (from 1): the next search starts at the
    // line's first character and the editor's caret goes there. A line past the last
    // one stands for the end of the document. Returns the line taken.
    qsizetype takeLine(KeyTextDocument& doc, qsizetype line);

    // Cancel: the document selects the last match or replacement (the start of the
    // document before any).
    void handBack(KeyTextDocument& doc) const;

private:
    void selectResult(KeyTextDocument& doc, qsizetype start, qsizetype length);
    SearchReport report(KeyTextDocument& doc, QByteArrayView find);
    void changeOnce(KeyTextDocument& doc, QByteArrayView find, QByteArrayView with);
};
