#include "find/find_session.h"

#include "document/key_text_box.h"
#include "find/find_texts.h"
#include "find/key_text_search.h"

#include <algorithm>

namespace ks = key_text_search;

namespace {

SearchReport emptyFindText() {
    SearchReport r;
    r.emptyFindText = true;
    return r;
}

} // namespace

qsizetype FindSession::currentLine(const KeyTextBox& box) {
    return box.lineFromChar(box.selStart()) + 1;
}

qsizetype FindSession::activate(const KeyTextBox& box) {
    SearchStart = box.selStart() + 1;
    return currentLine(box);
}

void FindSession::selectResult(KeyTextBox& box, qsizetype start, qsizetype length) {
    ResultStart = start;
    ResultLength = length;
    box.select(start, length);
}

// Selects a match and reports where it is, or reports that there was none.
SearchReport FindSession::report(KeyTextBox& box, QByteArrayView find) {
    SearchReport r;
    r.found = FoundAt != 0;
    if (r.found)
        selectResult(box, FoundAt - 1, find.size());
    r.line = currentLine(box);
    r.status = r.found ? find_texts::foundAtLine(r.line) : find_texts::notFound();
    return r;
}

SearchReport FindSession::findNext(KeyTextBox& box, QByteArrayView find) {
    OnceClicks = 0;
    if (find.isEmpty())
        return emptyFindText();
    const QByteArray text = box.text();
    const qsizetype at = ks::findForward(text, SearchStart - 1, find);
    FoundAt = at + 1;
    SearchReport r = report(box, find);
    r.progressMaximum = text.size() + 1;
    r.progressValue = FoundAt;
    if (FoundAt > 0 && FoundAt + find.size() <= text.size()) {
        SearchStart = FoundAt + find.size();
        r.commands.findNext = true;
    } else {
        r.commands.findNext = false;
        r.commands.replaceNext = true;
    }
    return r;
}

SearchReport FindSession::findPrevious(KeyTextBox& box, QByteArrayView find) {
    OnceClicks = 0;
    if (find.isEmpty())
        return emptyFindText();
    const QByteArray text = box.text();
    const qsizetype at = ks::findBackward(text, SearchStart - 1, find);
    FoundAt = at + 1;
    SearchReport r = report(box, find);
    r.progressMaximum = SearchStart + 1;
    r.progressValue = FoundAt > 0 ? SearchStart - FoundAt : SearchStart - 1;
    if (FoundAt >= 2) {
        SearchStart = FoundAt - 1;
        r.commands.findPrevious = true;
    } else {
        r.commands.findPrevious = false;
    }
    return r;
}

void FindSession::changeOnce(KeyTextBox& box, QByteArrayView find, QByteArrayView with) {
    const KeyTextBox::ChangeBatch oneChange(box);
    box.select(FoundAt - 1, find.size());
    box.replaceSelection(with);
    selectResult(box, FoundAt - 1, with.size());
}

OnceReport FindSession::pressOnce(KeyTextBox& box, QByteArrayView find, QByteArrayView with) {
    OnceReport r;
    if (++OnceClicks == 1) {
        r.step = OnceReport::Step::AskForReplacement;
        return r;
    }
    // Only a match that still stands is replaced, and only once: a replacement
    // that holds the find text is not replaced again by a further click.
    const QByteArray text = box.text();
    if (FoundAt == 0 || !ks::matchesAt(text, FoundAt - 1, find)) {
        r.step = OnceReport::Step::NothingToReplace;
        r.commands.replaceNext = false;
        return r;
    }
    changeOnce(box, find, with);
    FoundAt = 0;
    r.step = OnceReport::Step::Replaced;
    r.line = currentLine(box);
    r.lineCount = box.lineCount();
    r.status = find_texts::replacedOnceAtLine(r.line);
    r.commands.replaceNext = true;
    return r;
}

ReplaceAllReport FindSession::replaceAll(KeyTextBox& box, QByteArrayView find,
                                         QByteArrayView with) {
    ReplaceAllReport r;
    const QByteArray text = box.text();
    ks::Replaced done = ks::replaceAll(text, find, with);
    r.count = done.count;
    r.status = find_texts::replacedAll(r.count);
    FoundAt = 0; // nothing is left for Once to replace
    if (done.count > 0) {
        // One edit over the whole text: the result is built once, and Undo brings
        // the old text back.
        const KeyTextBox::ChangeBatch oneChange(box);
        box.select(0, text.size());
        box.replaceSelection(done.text);
        LastReplaceEnd = done.lastStart + with.size();
        SearchStart = LastReplaceEnd + 1;
        ResultStart = done.lastStart;
        ResultLength = with.size();
        box.select(LastReplaceEnd, 0);
    }
    r.line = currentLine(box);
    r.lineCount = box.lineCount();
    return r;
}

CountReport FindSession::upCount(const KeyTextBox& box, QByteArrayView find) const {
    CountReport r;
    r.count = ks::countBackward(box.text(), SearchStart - 1, find);
    r.status = find_texts::upCount(r.count);
    r.progressMaximum = SearchStart;
    r.progressValue = SearchStart - 1;
    return r;
}

CountReport FindSession::downCount(const KeyTextBox& box, QByteArrayView find) const {
    CountReport r;
    const QByteArray text = box.text();
    r.count = ks::countForward(text, SearchStart - 1, find);
    r.status = find_texts::downCount(r.count);
    r.progressMaximum = text.size();
    r.progressValue = text.size();
    return r;
}

CountReport FindSession::allCount(const KeyTextBox& box, QByteArrayView find) const {
    CountReport r;
    const QByteArray text = box.text();
    r.count = ks::countForward(text, 0, find);
    r.status = find_texts::allCount(r.count);
    r.progressMaximum = text.size();
    r.progressValue = text.size();
    return r;
}

qsizetype FindSession::takeLine(KeyTextBox& box, qsizetype line) {
    line = std::clamp<qsizetype>(line, 1, box.lineCount() + 1);
    const qsizetype start = line <= box.lineCount() ? box.lineIndex(line - 1) : box.length();
    SearchStart = start + 1;
    box.select(start, 0);
    return line;
}

void FindSession::handBack(KeyTextBox& box) const {
    box.select(ResultStart.value_or(0), ResultLength.value_or(0));
}
