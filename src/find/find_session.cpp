/*
 * Runs searches, replacements and counts over the document's text and hands the outcome back as a
 * selection and a report. A search leaves its match in FoundAt, which a later Once click uses up,
 * and moves SearchStart so that the next search in the same direction goes on beyond the match.
 * SearchStart and FoundAt are 1-based while the search functions are 0-based, hence the - 1 and +
 * 1 around their calls; a miss of -1 thus becomes FoundAt 0. ResultStart and ResultLength are a
 * 0-based selection kept for handBack.
 */
#include "find/find_session.h"

#include "document/key_text_document.h"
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

qsizetype FindSession::currentLine(const KeyTextDocument& doc) {
    return doc.lineFromChar(doc.selStart()) + 1;
}

qsizetype FindSession::activate(const KeyTextDocument& doc) {
    SearchStart = doc.selStart() + 1;
    return currentLine(doc);
}

void FindSession::selectResult(KeyTextDocument& doc, qsizetype start, qsizetype length) {
    ResultStart = start;
    ResultLength = length;
    doc.select(start, length);
}

// Selects a match and reports where it is, or reports that there was none.
SearchReport FindSession::report(KeyTextDocument& doc, QByteArrayView find) {
    SearchReport r;
    r.found = FoundAt != 0;
    // The match is selected before the line is read, so line and status describe the match. After
    // a miss the selection is untouched and line is that of the old selection.
    if (r.found)
        selectResult(doc, FoundAt - 1, find.size());
    r.line = currentLine(doc);
    r.status = r.found ? find_texts::foundAtLine(r.line) : find_texts::notFound();
    return r;
}

SearchReport FindSession::findNext(KeyTextDocument& doc, QByteArrayView find) {
    OnceClicks = 0;
    // An empty find text leaves FoundAt, SearchStart and the selection alone, though OnceClicks is
    // already back at 0.
    if (find.isEmpty())
        return emptyFindText();
    const QByteArray text = doc.text();
    const qsizetype at = ks::findForward(text, SearchStart - 1, find);
    FoundAt = at + 1;
    SearchReport r = report(doc, find);
    r.progressMaximum = text.size() + 1;
    r.progressValue = FoundAt;
    // With text abcabc and find abc, the first call gives FoundAt 1 and SearchStart 4. The second
    // gives FoundAt 4, and 4 + 3 exceeds 6: the match touches the end of the text, so SearchStart
    // stays at 4.
    if (FoundAt > 0 && FoundAt + find.size() <= text.size()) {
        SearchStart = FoundAt + find.size();
        r.commands.findNext = true;
    } else {
        r.commands.findNext = false;
        r.commands.replaceNext = true;
    }
    return r;
}

SearchReport FindSession::findPrevious(KeyTextDocument& doc, QByteArrayView find) {
    OnceClicks = 0;
    if (find.isEmpty())
        return emptyFindText();
    const QByteArray text = doc.text();
    const qsizetype at = ks::findBackward(text, SearchStart - 1, find);
    FoundAt = at + 1;
    SearchReport r = report(doc, find);
    r.progressMaximum = SearchStart + 1;
    // The distance covered, taken before SearchStart moves below: a search from 10 that hits at 4
    // shows 6 out of 11.
    r.progressValue = FoundAt > 0 ? SearchStart - FoundAt : SearchStart - 1;
    // The next match must start earlier than this one but may overlap it. A match at 1 has nothing
    // before it, so SearchStart stays.
    if (FoundAt >= 2) {
        SearchStart = FoundAt - 1;
        r.commands.findPrevious = true;
    } else {
        r.commands.findPrevious = false;
    }
    return r;
}

// Needs a FoundAt other than 0, which pressOnce checks first. The batch object lives to the end of
// the function, so it spans both the replacement and the selection of the new text.
void FindSession::changeOnce(KeyTextDocument& doc, QByteArrayView find, QByteArrayView with) {
    const KeyTextDocument::ChangeBatch oneChange(doc);
    doc.select(FoundAt - 1, find.size());
    doc.replaceSelection(with);
    selectResult(doc, FoundAt - 1, with.size());
}

OnceReport FindSession::pressOnce(KeyTextDocument& doc, QByteArrayView find, QByteArrayView with) {
    OnceReport r;
    if (++OnceClicks == 1) {
        r.step = OnceReport::Step::AskForReplacement;
        return r;
    }
    // Only a match that still stands is replaced, and only once: a replacement
    // that holds the find text is not replaced again by a further click.
    const QByteArray text = doc.text();
    if (FoundAt == 0 || !ks::matchesAt(text, FoundAt - 1, find)) {
        r.step = OnceReport::Step::NothingToReplace;
        r.commands.replaceNext = false;
        return r;
    }
    changeOnce(doc, find, with);
    // Cleared only now because changeOnce reads it. The 0 makes a further click end in
    // NothingToReplace until a search finds a match again.
    FoundAt = 0;
    r.step = OnceReport::Step::Replaced;
    r.line = currentLine(doc);
    r.lineCount = doc.lineCount();
    r.status = find_texts::replacedOnceAtLine(r.line);
    r.commands.replaceNext = true;
    return r;
}

ReplaceAllReport FindSession::replaceAll(KeyTextDocument& doc, QByteArrayView find,
                                         QByteArrayView with) {
    ReplaceAllReport r;
    const QByteArray text = doc.text();
    ks::Replaced done = ks::replaceAll(text, find, with);
    r.count = done.count;
    r.status = find_texts::replacedAll(r.count);
    FoundAt = 0; // nothing is left for Once to replace
    if (done.count > 0) {
        // One edit over the whole text: the result is built once, and Undo brings
        // the old text back.
        const KeyTextDocument::ChangeBatch oneChange(doc);
        doc.select(0, text.size());
        doc.replaceSelection(done.text);
        // Replacing abc by x in abcabc gives xx with lastStart 1, so LastReplaceEnd is 2 and
        // SearchStart 3, both just behind the last replacement. The caret goes there too, while
        // the result fields keep the replacement itself.
        LastReplaceEnd = done.lastStart + with.size();
        SearchStart = LastReplaceEnd + 1;
        ResultStart = done.lastStart;
        ResultLength = with.size();
        doc.select(LastReplaceEnd, 0);
    }
    r.line = currentLine(doc);
    r.lineCount = doc.lineCount();
    return r;
}

CountReport FindSession::upCount(const KeyTextDocument& doc, QByteArrayView find) const {
    CountReport r;
    // Overlapping matches count here but not in countForward: aa in aaaa gives 3 going up from the
    // last character and 2 going down from the first. A match starting right at SearchStart is in
    // both counts, so Up and Down need not add up to All.
    r.count = ks::countBackward(doc.text(), SearchStart - 1, find);
    r.status = find_texts::upCount(r.count);
    r.progressMaximum = SearchStart;
    r.progressValue = SearchStart - 1;
    return r;
}

CountReport FindSession::downCount(const KeyTextDocument& doc, QByteArrayView find) const {
    CountReport r;
    const QByteArray text = doc.text();
    r.count = ks::countForward(text, SearchStart - 1, find);
    r.status = find_texts::downCount(r.count);
    r.progressMaximum = text.size();
    r.progressValue = text.size();
    return r;
}

CountReport FindSession::allCount(const KeyTextDocument& doc, QByteArrayView find) const {
    CountReport r;
    const QByteArray text = doc.text();
    r.count = ks::countForward(text, 0, find);
    r.status = find_texts::allCount(r.count);
    r.progressMaximum = text.size();
    r.progressValue = text.size();
    return r;
}

qsizetype FindSession::takeLine(KeyTextDocument& doc, qsizetype line) {
    // One number past the last line is let through to mean the end: with 3 lines, 9 becomes 4 and
    // start becomes doc.length(), so lineIndex is not asked for a line beyond the last.
    line = std::clamp<qsizetype>(line, 1, doc.lineCount() + 1);
    const qsizetype start = line <= doc.lineCount() ? doc.lineIndex(line - 1) : doc.length();
    SearchStart = start + 1;
    doc.select(start, 0);
    return line;
}

void FindSession::handBack(KeyTextDocument& doc) const {
    doc.select(ResultStart.value_or(0), ResultLength.value_or(0));
}
