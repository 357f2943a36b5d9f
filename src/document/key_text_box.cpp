#include "document/key_text_box.h"

#include "document/key_text_lines.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

// Oldest steps are forgotten beyond this many, so a long session cannot hold every
// text it ever replaced.
constexpr size_t MaxUndoSteps = 1000;

// One edit as undo needs it: at pos, `insertedLength` characters replaced `removed`;
// the selection before the edit is given back with the old text. Only the removed
// text is kept: undo needs no more of the new one than its length.
struct UndoStep {
    qsizetype pos = 0;
    QByteArray removed;
    qsizetype insertedLength = 0;
    qsizetype anchor = 0;
    qsizetype caret = 0;
};

// An undone edit as redo needs it: at pos, `removedLength` characters are to be
// replaced by `inserted` again; the selection before the edit goes back to undo.
struct RedoStep {
    qsizetype pos = 0;
    QByteArray inserted;
    qsizetype removedLength = 0;
    qsizetype anchor = 0;
    qsizetype caret = 0;
};

} // namespace

void KeyTextChange::merge(const KeyTextChange& later) {
    if (later.text && !text) {
        position = later.position;
        removed = later.removed;
        inserted = later.inserted;
    } else if (later.text) {
        // In the text between the two changes, everything from `end` on was left
        // alone by both: it maps back to the text before and on to the text after.
        const qsizetype start = std::min(position, later.position);
        const qsizetype end = std::max(position + inserted, later.position + later.removed);
        const qsizetype endBefore = end - inserted + removed;
        const qsizetype endAfter = end + later.inserted - later.removed;
        position = start;
        removed = endBefore - start;
        inserted = endAfter - start;
    }
    text = text || later.text;
    rewrap = rewrap || later.rewrap;
    caret = caret || later.caret;
    view = view || later.view;
    lineCountDelta += later.lineCountDelta;
}

struct KeyTextBox::Impl {
    KeyTextLines doc;
    int visible = 1;
    qsizetype first = 0;
    qsizetype anchor = 0;
    qsizetype caret = 0;
    std::deque<UndoStep> undo;
    qsizetype undoBytes = 0;    // the removed texts the history holds
    std::vector<RedoStep> redo; // the newest undone edit last; any new edit clears it
    bool typing = false;        // the last call was typeChar, so the next one joins its step
    quint64 revision = 0;
    quint64 changeCount = 0;

    std::vector<KeyTextListener*> listeners;
    int batchDepth = 0;
    std::optional<KeyTextChange> held;  // the changes of an open batch
    KeyTextChange* recording = nullptr; // the notice of the call under way

    // Text [pos, pos + removed) gave way to `inserted` characters.
    void noteText(qsizetype pos, qsizetype removed, qsizetype inserted) {
        ++revision;
        if (!recording)
            return;
        KeyTextChange edit;
        edit.text = true;
        edit.position = pos;
        edit.removed = removed;
        edit.inserted = inserted;
        recording->merge(edit);
    }

    void deliver(const KeyTextChange& change) {
        if (batchDepth > 0) {
            if (held)
                held->merge(change);
            else
                held = change;
            return;
        }
        // A copy: a listener may remove itself while it is told.
        const std::vector<KeyTextListener*> told = listeners;
        for (KeyTextListener* listener : told)
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
                listener->keyTextChanged(change);
    }

    qsizetype selStart() const { return std::min(anchor, caret); }
    qsizetype selEnd() const { return std::max(anchor, caret); }

    // A position never splits a CR LF: one inside moves to the break's start.
    qsizetype settle(qsizetype pos) const {
        pos = std::clamp<qsizetype>(pos, 0, doc.length());
        return pos > 0 && doc.breakAt(pos - 1) ? pos - 1 : pos;
    }

    void clampFirst() { first = std::clamp<qsizetype>(first, 0, doc.lineCount() - 1); }

    void scrollCaretIntoView() {
        clampFirst();
        const qsizetype line = doc.lineFromChar(caret);
        if (line < first)
            first = line;
        else if (line >= first + visible)
            first = line - visible + 1;
    }

    // With extend the anchor stays where it is.
    void moveCaret(qsizetype pos, bool extend = false) {
        typing = false;
        caret = settle(pos);
        if (!extend)
            anchor = caret;
        scrollCaretIntoView();
    }

    char charAt(qsizetype pos) const {
        const QByteArray c = doc.mid(pos, 1);
        return c.isEmpty() ? '\0' : c.front();
    }

    bool isBlank(qsizetype pos) const {
        const char c = charAt(pos);
        return c == ' ' || c == '\r' || c == '\n';
    }

    // The start of the next word: past the rest of this one and the blanks after it.
    // A line break ends a word too, but the caret stops at the start of each line.
    qsizetype nextWordStart(qsizetype pos) const {
        const qsizetype end = doc.length();
        if (pos < end && doc.breakAt(pos))
            pos += 2;
        else
            while (pos < end && !isBlank(pos))
                ++pos;
        while (pos < end && charAt(pos) == ' ')
            ++pos;
        return pos;
    }

    // The start of the word the caret is in or, at a word's start, of the one before;
    // at the start of a line, the end of the line above.
    qsizetype previousWordStart(qsizetype pos) const {
        if (pos >= 2 && doc.breakAt(pos - 2))
            return pos - 2;
        while (pos > 0 && charAt(pos - 1) == ' ')
            --pos;
        while (pos > 0 && !isBlank(pos - 1))
            --pos;
        return pos;
    }

    // The last column the caret may take on a display line: the character after the
    // line's end belongs to the next line when the line is cut by wrapping.
    qsizetype lastColumn(qsizetype line) const {
        return doc.lineLength(line) - (doc.lineWraps(line) ? 1 : 0);
    }

    qsizetype caretLine() const { return doc.lineFromChar(caret); }

    // Moves the caret `delta` display lines, keeping its column where the line allows.
    void moveLines(qsizetype delta, bool extend) {
        const qsizetype line = caretLine();
        const qsizetype column = caret - doc.lineIndex(line);
        const qsizetype target = std::clamp<qsizetype>(line + delta, 0, doc.lineCount() - 1);
        moveCaret(doc.lineIndex(target) + std::min(column, lastColumn(target)), extend);
    }

    void pageMove(qsizetype delta, bool extend) {
        first += delta;
        clampFirst();
        moveLines(delta, extend);
    }

    // The text of [start, end) for the history. The whole text is kept as the buffer
    // the document then shares, so replacing all of it makes no second copy.
    QByteArray keep(qsizetype start, qsizetype end) {
        if (start == end) // a typed character replaces nothing
            return {};
        return start == 0 && end == doc.length() ? doc.sharedText() : doc.mid(start, end - start);
    }

    // Puts a text from the history in place of [pos, pos + count); in place of the
    // whole text it is taken as it is, uncopied.
    void put(qsizetype pos, qsizetype count, const QByteArray& text) {
        if (pos == 0 && count == doc.length())
            doc.setSharedText(text);
        else
            doc.replace(pos, count, text);
    }

    // Replaces [start, end) by text as one undo step (or as part of the typing run),
    // leaving the caret after the new text.
    void edit(qsizetype start, qsizetype end, QByteArrayView text, bool typed) {
        if (start == end && text.isEmpty()) {
            typing = false;
            return;
        }
        const bool joins = typed && typing && !undo.empty() && start == end &&
                           undo.back().pos + undo.back().insertedLength == start;
        redo.clear();
        if (joins) {
            undo.back().insertedLength += text.size();
        } else {
            undo.push_back({start, keep(start, end), text.size(), anchor, caret});
            undoBytes += undo.back().removed.size();
        }
        doc.replace(start, end - start, text);
        noteText(start, end - start, text.size());
        trimUndo();
        anchor = caret = start + text.size();
        typing = typed;
        scrollCaretIntoView();
    }

    // Forgets the oldest steps while the history holds too many or, beyond the
    // byte budget, too much; the newest step always stays.
    void trimUndo() {
        const qsizetype budget = KeyTextBox::UndoByteBudget + doc.length();
        while (undo.size() > 1 && (undo.size() > MaxUndoSteps || undoBytes > budget))
            popOldestUndo();
    }
    void popOldestUndo() {
        undoBytes -= undo.front().removed.size();
        undo.pop_front();
    }
    void clearUndo() {
        undo.clear();
        undoBytes = 0;
        redo.clear();
    }

    // After a new text: no history, the caret at its start and its first line in view.
    // The whole text, `removed` characters long before, was replaced.
    void textReplaced(qsizetype removed) {
        noteText(0, removed, doc.length());
        clearUndo();
        typing = false;
        anchor = caret = 0;
        first = 0;
    }

    void removeAroundCaret(bool forward) {
        if (anchor != caret) {
            edit(selStart(), selEnd(), {}, false);
            return;
        }
        typing = false;
        if (forward && caret < doc.length())
            edit(caret, caret + (doc.breakAt(caret) ? 2 : 1), {}, false);
        else if (!forward && caret > 0)
            edit(caret - (caret >= 2 && doc.breakAt(caret - 2) ? 2 : 1), caret, {}, false);
    }
};

// Watches one call that may change the box: what moved is compared after it, and
// the edits it makes record their text while someone listens.
class KeyTextBox::Notice {
public:
    explicit Notice(Impl& d)
        : d_(d), told_(!d.listeners.empty() || d.batchDepth > 0), outer_(d.recording),
          anchor_(d.anchor), caret_(d.caret), first_(d.first), revision_(d.revision) {
        if (!told_)
            return;
        lines_ = d.doc.lineCount();
        d.recording = &change_;
    }
    ~Notice() {
        change_.caret = anchor_ != d_.anchor || caret_ != d_.caret;
        change_.view = first_ != d_.first;
        const bool changed =
            revision_ != d_.revision || change_.rewrap || change_.caret || change_.view;
        if (!told_) {
            // Nobody listens: only the count moves on.
            if (changed)
                ++d_.changeCount;
            return;
        }
        d_.recording = outer_;
        change_.lineCountDelta = d_.doc.lineCount() - lines_;
        if (!changed && change_.lineCountDelta == 0)
            return;
        ++d_.changeCount;
        d_.deliver(change_);
    }
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    void rewrapped() { change_.rewrap = true; }

private:
    Impl& d_;
    bool told_; // someone listens, or a batch holds the changes
    KeyTextChange* outer_;
    KeyTextChange change_;
    qsizetype anchor_;
    qsizetype caret_;
    qsizetype first_;
    quint64 revision_;
    qsizetype lines_ = 0;
};

// Until the layout sets them: a common terminal's 80 columns and 25 rows.
KeyTextBox::KeyTextBox() : d(std::make_unique<Impl>()) {
    d->doc.setWidth(80);
    d->visible = 25;
}
KeyTextBox::~KeyTextBox() = default;

void KeyTextBox::setWrapWidth(int width) {
    Notice notice(*d);
    if (width != d->doc.width())
        notice.rewrapped();
    d->doc.setWidth(width);
    d->scrollCaretIntoView();
}

int KeyTextBox::wrapWidth() const {
    return d->doc.width();
}

void KeyTextBox::setVisibleLines(int count) {
    const Notice notice(*d);
    d->visible = std::max(1, count);
    d->scrollCaretIntoView();
}

int KeyTextBox::visibleLines() const {
    return d->visible;
}

void KeyTextBox::setText(QByteArrayView text) {
    const Notice notice(*d);
    const qsizetype removed = d->doc.length();
    d->doc.setText(text);
    d->textReplaced(removed);
}

void KeyTextBox::setSharedText(const QByteArray& text) {
    const Notice notice(*d);
    const qsizetype removed = d->doc.length();
    d->doc.setSharedText(text);
    d->textReplaced(removed);
}

QByteArray KeyTextBox::text() const {
    return d->doc.text();
}
quint64 KeyTextBox::revision() const {
    return d->revision;
}
quint64 KeyTextBox::changeCount() const {
    return d->changeCount;
}
qsizetype KeyTextBox::length() const {
    return d->doc.length();
}
qsizetype KeyTextBox::lineCount() const {
    return d->doc.lineCount();
}
qsizetype KeyTextBox::lineIndex(qsizetype line) const {
    return d->doc.lineIndex(line);
}
qsizetype KeyTextBox::lineLength(qsizetype line) const {
    return d->doc.lineLength(line);
}
qsizetype KeyTextBox::lineFromChar(qsizetype index) const {
    return d->doc.lineFromChar(index);
}
QByteArray KeyTextBox::getLine(qsizetype line) const {
    return d->doc.line(line);
}

void KeyTextBox::forEachLine(qsizetype first, qsizetype last,
                             const std::function<void(QByteArrayView)>& visit) const {
    d->doc.forEachLine(first, last, visit);
}

qsizetype KeyTextBox::firstVisibleLine() const {
    return d->first;
}

void KeyTextBox::lineScroll(qsizetype lines) {
    const Notice notice(*d);
    d->first += lines;
    d->clampFirst();
}

void KeyTextBox::setFirstVisibleLine(qsizetype line) {
    const Notice notice(*d);
    d->first = line;
    d->clampFirst();
}

qsizetype KeyTextBox::selStart() const {
    return d->selStart();
}
qsizetype KeyTextBox::selLength() const {
    return d->selEnd() - d->selStart();
}
qsizetype KeyTextBox::caret() const {
    return d->caret;
}

void KeyTextBox::select(qsizetype start, qsizetype length) {
    const Notice notice(*d);
    d->typing = false;
    d->anchor = d->settle(start);
    d->caret = d->settle(start + length);
    d->scrollCaretIntoView();
}

qsizetype KeyTextBox::selStartLine() const {
    return d->doc.lineFromChar(d->selStart());
}

qsizetype KeyTextBox::selStartColumn() const {
    return d->selStart() - d->doc.lineIndex(selStartLine());
}

QByteArray KeyTextBox::selectedText() const {
    return d->doc.mid(d->selStart(), d->selEnd() - d->selStart());
}

void KeyTextBox::replaceSelection(QByteArrayView text) {
    const Notice notice(*d);
    d->edit(d->selStart(), d->selEnd(), text, false);
}

void KeyTextBox::typeChar(char ch) {
    const Notice notice(*d);
    d->edit(d->selStart(), d->selEnd(), QByteArrayView(&ch, 1), true);
}

void KeyTextBox::pressKey(Key key, bool extend) {
    const Notice notice(*d);
    const qsizetype caret = d->caret;
    // A plain Left or Right on a selection goes to its start or end.
    const bool collapses = !extend && d->anchor != caret;
    switch (key) {
    case Key::Left:
        if (collapses)
            d->moveCaret(d->selStart());
        else
            d->moveCaret(caret - (caret >= 2 && d->doc.breakAt(caret - 2) ? 2 : 1), extend);
        break;
    case Key::Right:
        if (collapses)
            d->moveCaret(d->selEnd());
        else
            d->moveCaret(caret + (d->doc.breakAt(caret) ? 2 : 1), extend);
        break;
    case Key::Up:
        d->moveLines(-1, extend);
        break;
    case Key::Down:
        d->moveLines(1, extend);
        break;
    case Key::Home:
        d->moveCaret(d->doc.lineIndex(d->caretLine()), extend);
        break;
    case Key::End: {
        const qsizetype line = d->caretLine();
        d->moveCaret(d->doc.lineIndex(line) + d->lastColumn(line), extend);
        break;
    }
    case Key::PageUp:
        d->pageMove(-d->visible, extend);
        break;
    case Key::PageDown:
        d->pageMove(d->visible, extend);
        break;
    case Key::CtrlHome:
        d->moveCaret(0, extend);
        break;
    case Key::CtrlEnd:
        d->moveCaret(d->doc.length(), extend);
        break;
    case Key::WordLeft:
        d->moveCaret(d->previousWordStart(caret), extend);
        break;
    case Key::WordRight:
        d->moveCaret(d->nextWordStart(caret), extend);
        break;
    case Key::Backspace:
        d->removeAroundCaret(false);
        break;
    case Key::Delete:
        d->removeAroundCaret(true);
        break;
    case Key::Enter:
        d->edit(d->selStart(), d->selEnd(), "\r\n", false);
        break;
    }
}

bool KeyTextBox::canUndo() const {
    return !d->undo.empty();
}

void KeyTextBox::undo() {
    const Notice notice(*d);
    d->typing = false;
    if (d->undo.empty())
        return;
    UndoStep step = std::move(d->undo.back());
    d->undo.pop_back();
    d->undoBytes -= step.removed.size();
    d->redo.push_back({step.pos, d->keep(step.pos, step.pos + step.insertedLength),
                       step.removed.size(), step.anchor, step.caret});
    d->put(step.pos, step.insertedLength, step.removed);
    d->noteText(step.pos, step.insertedLength, step.removed.size());
    d->anchor = step.anchor;
    d->caret = step.caret;
    d->scrollCaretIntoView();
}

bool KeyTextBox::canRedo() const {
    return !d->redo.empty();
}

void KeyTextBox::redo() {
    const Notice notice(*d);
    d->typing = false;
    if (d->redo.empty())
        return;
    RedoStep step = std::move(d->redo.back());
    d->redo.pop_back();
    d->undo.push_back({step.pos, d->keep(step.pos, step.pos + step.removedLength),
                       step.inserted.size(), step.anchor, step.caret});
    d->undoBytes += d->undo.back().removed.size();
    d->put(step.pos, step.removedLength, step.inserted);
    d->noteText(step.pos, step.removedLength, step.inserted.size());
    d->trimUndo();
    d->anchor = d->caret = step.pos + step.inserted.size();
    d->scrollCaretIntoView();
}

qsizetype KeyTextBox::undoSteps() const {
    return qsizetype(d->undo.size());
}

void KeyTextBox::clearUndo() {
    d->clearUndo();
    d->typing = false;
}

void KeyTextBox::scrollCaretIntoView() {
    const Notice notice(*d);
    d->scrollCaretIntoView();
}

void KeyTextBox::addListener(KeyTextListener* listener) {
    if (std::find(d->listeners.begin(), d->listeners.end(), listener) == d->listeners.end())
        d->listeners.push_back(listener);
}

void KeyTextBox::removeListener(KeyTextListener* listener) {
    std::erase(d->listeners, listener);
}

void KeyTextBox::holdChanges() {
    ++d->batchDepth;
}

void KeyTextBox::releaseChanges() {
    if (--d->batchDepth > 0 || !d->held)
        return;
    const KeyTextChange change = *d->held;
    d->held.reset();
    d->deliver(change);
}

KeyTextBox::LineRange KeyTextBox::changedLines(const KeyTextChange& change) const {
    const KeyTextLines& doc = d->doc;
    if (change.rewrap)
        return {0, doc.lineCount() - 1};
    LineRange range{doc.lineFromChar(change.position),
                    doc.lineFromChar(change.position + change.inserted)};
    while (range.first > 0 && doc.lineWraps(range.first - 1))
        --range.first;
    while (range.last + 1 < doc.lineCount() && doc.lineWraps(range.last))
        ++range.last;
    return range;
}
