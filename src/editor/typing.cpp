#include "editor/typing.h"

#include "document/key_text_box.h"
#include "editor/mouse_selection.h"
#include "editor/write_pads.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <utility>

namespace {

bool isMovementKey(PadKey key) {
    switch (key) {
    case PadKey::End:
    case PadKey::Home:
    case PadKey::Left:
    case PadKey::Up:
    case PadKey::Right:
    case PadKey::Down:
        return true;
    default:
        return false;
    }
}

// Characters the box takes into the key text: Enter and printable ASCII. Control
// characters (Tab, Escape, Ctrl+letter) and letters typed with accents are refused.
bool isTypeable(int c) {
    return c == 13 || (c >= 32 && c <= 126);
}

bool isPageKey(PadKey key) {
    return key == PadKey::PageUp || key == PadKey::PageDown;
}

// Shift with a movement or page key: the caret moves and the anchor stays.
bool extendsSelection(const Keystroke& k) {
    return k.shift && (isMovementKey(k.key) || isPageKey(k.key));
}

bool isWordMove(const Keystroke& k) {
    return k.ctrl && (k.key == PadKey::Left || k.key == PadKey::Right);
}

// A key the box does nothing with and that types nothing (Shift, Ctrl, a function
// key, a refused character).
bool changesNothing(const Keystroke& k) {
    return k.key == PadKey::Other && k.character < 0;
}

PadKey padKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return PadKey::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PadKey::Enter;
    case Qt::Key_CapsLock:
        return PadKey::CapsLock;
    case Qt::Key_PageUp:
        return PadKey::PageUp;
    case Qt::Key_PageDown:
        return PadKey::PageDown;
    case Qt::Key_End:
        return PadKey::End;
    case Qt::Key_Home:
        return PadKey::Home;
    case Qt::Key_Left:
        return PadKey::Left;
    case Qt::Key_Up:
        return PadKey::Up;
    case Qt::Key_Right:
        return PadKey::Right;
    case Qt::Key_Down:
        return PadKey::Down;
    case Qt::Key_Insert:
        return PadKey::Insert;
    case Qt::Key_Delete:
        return PadKey::Delete;
    default:
        return PadKey::Other;
    }
}

} // namespace

Keystroke keystrokeFromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    Keystroke k;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return k;
    k.key = padKeyOf(qtKey);
    k.ctrl = modifiers.testFlag(Qt::ControlModifier);
    k.shift = modifiers.testFlag(Qt::ShiftModifier);
    if (k.key == PadKey::Enter)
        k.character = 13;
    else if (k.key == PadKey::Other && text.size() == 1)
        k.character = text.at(0).unicode();
    return k;
}

TypingController::TypingController(KeyTextBox& text1, WritePads& pads, Beep beep)
    : text1_(text1), pads_(pads), beep_(std::move(beep)) {}

void TypingController::beep() const {
    if (!refuseQuietly_)
        sound(beep_);
}

int TypingController::caretRow() const {
    return int(
        std::clamp<qsizetype>(text1_.selStartLine() - text1_.firstVisibleLine(), INT_MIN, INT_MAX));
}

void TypingController::resetForLayout() {
    typeOver_ = false;
    atTextEnd_ = false;
    rowRedrawNeeded_ = false;
    prevFirstVisibleLine_ = text1_.firstVisibleLine();
    seenChanges_ = text1_.changeCount(); // the layout draws the pads afresh
}

KeyOutcome TypingController::keystroke(const Keystroke& key, bool commandsOn) {
    Keystroke k = key;
    keyDown(k);
    if (k.character >= 0 && !isTypeable(k.character)) {
        // Not part of the key text: refused with the beep an unmapped character gives.
        beep();
        k.character = -1;
    }
    if (k.character >= 0) {
        character(k.character);
        if (k.character == 13)
            text1_.pressKey(KeyTextBox::Key::Enter);
        else
            text1_.typeChar(char(k.character));
    } else {
        boxAction(k);
    }
    return keyUp(k, commandsOn);
}

KeyOutcome TypingController::sendUp(bool commandsOn) {
    refuseQuietly_ = true;
    KeyOutcome out = keystroke(Keystroke{PadKey::Up, false, -1}, commandsOn);
    refuseQuietly_ = false;
    return out;
}

void TypingController::boxAction(const Keystroke& k) {
    using Key = KeyTextBox::Key;
    static const std::pair<PadKey, Key> plain[] = {
        {PadKey::Left, Key::Left},
        {PadKey::Right, Key::Right},
        {PadKey::Up, Key::Up},
        {PadKey::Down, Key::Down},
        {PadKey::PageUp, Key::PageUp},
        {PadKey::PageDown, Key::PageDown},
        {PadKey::Backspace, Key::Backspace},
        {PadKey::Delete, Key::Delete},
    };
    static const std::pair<PadKey, Key> withCtrl[] = {
        {PadKey::Home, Key::CtrlHome},
        {PadKey::End, Key::CtrlEnd},
        {PadKey::Left, Key::WordLeft},
        {PadKey::Right, Key::WordRight},
    };
    const bool extend = extendsSelection(k);
    if (k.ctrl) {
        for (const auto& [padKey, boxKey] : withCtrl) {
            if (padKey == k.key) {
                text1_.pressKey(boxKey, extend);
                return;
            }
        }
    }
    if (k.key == PadKey::Home || k.key == PadKey::End) {
        text1_.pressKey(k.key == PadKey::Home ? Key::Home : Key::End, extend);
        return;
    }
    for (const auto& [padKey, boxKey] : plain) {
        if (padKey == k.key) {
            text1_.pressKey(boxKey, extend);
            return;
        }
    }
}

// The incremental drawing may only build on the pads when they show the box's view
// and nobody else has changed the box (a find, a paste, the scroll bar), nor the
// mouse placed the mark, since the pads last followed it.
bool TypingController::padsInStep() const {
    return !viewLeftPads_ && text1_.changeCount() == seenChanges_ && !pads_.caretPinned();
}

bool TypingController::wraps(qsizetype line) const {
    return line + 1 < text1_.lineCount() &&
           text1_.lineIndex(line + 1) == text1_.lineIndex(line) + text1_.lineLength(line);
}

void TypingController::keyDown(const Keystroke& k) {
    const qsizetype start = text1_.selStart();
    const qsizetype line = downLine_ = text1_.lineFromChar(start);
    keyColumn_ = start - text1_.lineIndex(line);
    keyFirstLine_ = text1_.firstVisibleLine();
    const qsizetype lineCount = text1_.lineCount();
    keySelLength_ = text1_.selLength();
    viewLeftPads_ = pads_.shownFirstLine() != keyFirstLine_;
    outOfStep_ = !padsInStep();
    // Where the pads are in step, the mark stands on this row.
    const qsizetype row = line - keyFirstLine_;

    if (isMovementKey(k.key))
        pads_.hideCaret();
    if (extendsSelection(k) || isWordMove(k)) {
        refuseJump(k);
        return;
    }

    switch (k.key) {
    case PadKey::Left:
        if (line <= 0 && keyColumn_ == 0)
            beep(); // start of the text
        else if (row == 0 && keyColumn_ == 0 && !outOfStep_)
            pads_.ShiftUp();
        break;
    case PadKey::Up:
        if (line <= 0)
            beep();
        else if (row == 0 && !outOfStep_)
            pads_.ShiftUp();
        break;
    case PadKey::Right: {
        const qsizetype length = text1_.lineLength(line);
        const bool atLineEnd = length == keyColumn_;
        // On a line cut by wrapping the caret's last place is before the last
        // character: one more step also goes down to the next line.
        const bool leavesLine = atLineEnd || (wraps(line) && keyColumn_ == length - 1);
        if (atLineEnd && line + 1 == lineCount)
            beep(); // end of the text
        else if (leavesLine && row == pads_.grid().LastRow && !outOfStep_)
            pads_.ShifDown();
        break;
    }
    case PadKey::Down:
        if (line + 1 == lineCount)
            beep();
        else if (row == pads_.grid().LastRow && !outOfStep_)
            pads_.ShifDown();
        break;
    case PadKey::Insert:
        if (start == text1_.length()) {
            beep();
            typeOver_ = false;
        } else {
            typeOver_ = !typeOver_;
        }
        break;
    default:
        break;
    }
}

// A move by words or with Shift starts from the caret, the end of the selection that
// moves, and is refused where the caret cannot go further.
void TypingController::refuseJump(const Keystroke& k) {
    const qsizetype caret = text1_.caret();
    const qsizetype line = text1_.lineFromChar(caret);
    const bool refused = ((k.key == PadKey::Left || k.key == PadKey::Up) && line == 0 &&
                          (k.key == PadKey::Up || caret == 0)) ||
                         (k.key == PadKey::Right && caret == text1_.length()) ||
                         (k.key == PadKey::Down && line + 1 == text1_.lineCount());
    if (refused)
        beep();
}

void TypingController::character(int charCode) {
    if (typeOver_) {
        // The typed character replaces the one after the caret, but never a line break.
        const qsizetype start = text1_.selStart();
        const qsizetype length = text1_.selLength();
        if (start + length < text1_.length()) {
            text1_.select(start, length + 1);
            if (text1_.selectedText().endsWith('\r') || text1_.selLength() == length)
                text1_.select(start, length);
        }
    }
    const qsizetype start = text1_.selStart();
    // Replacing (a selection, or in type-over the next character) can reflow more
    // than a plain insertion.
    typedOnSelection_ = text1_.selLength() > 0;
    keyLine_ = text1_.lineFromChar(start);
    keyColumn_ = start - text1_.lineIndex(keyLine_);
    keyFirstLine_ = text1_.firstVisibleLine();
    atTextEnd_ = start == text1_.length();
    const int row = int(keyLine_ - keyFirstLine_); // the mark's, where in step

    if (charCode == 13) {
        rowRedrawNeeded_ = false;
        pads_.hideCaret();
        if (row < pads_.grid().LastRow && !outOfStep_)
            pads_.showCaretAtCell(row + 1, pads_.leftToRight() ? 0 : pads_.grid().LastColumn);
        return;
    }
    // Away from the end, or in the last two cells of a row, the release redraws: the
    // character may rewrap the line or the ones below it.
    if (!atTextEnd_ || keyColumn_ >= pads_.grid().LastColumn - 1 || outOfStep_) {
        rowRedrawNeeded_ = true;
        return;
    }
    rowRedrawNeeded_ = false;
    const int column = int(keyColumn_);
    pads_.drawGlyphCell(row, pads_.padColumn(column), charCode);
    pads_.showCaretAtCell(row, pads_.padColumn(column + 1));
}

// What every key release reads first: command switches, caret column, status
// panels, scroll bar and caret row, from the box as it stands. Gives the caret's
// display line.
KeyOutcome TypingController::readCaretState(bool commandsOn, qsizetype& line) {
    KeyOutcome out;
    const bool empty = text1_.length() == 0;
    if (empty && commandsOn)
        out.commands = KeyOutcome::Commands::TurnOff;
    else if (!empty && !commandsOn)
        out.commands = KeyOutcome::Commands::TurnOn;

    const qsizetype start = text1_.selStart();
    line = text1_.lineFromChar(start);
    const qsizetype lineCount = text1_.lineCount();
    out.modePanel = typeOver_ ? QCoreApplication::translate("StatusBar", "Type-Over")
                              : QCoreApplication::translate("StatusBar", "Insert");
    out.linePanel =
        QCoreApplication::translate("StatusBar", "Line: %1/%2").arg(line + 1).arg(lineCount);
    out.columnPanel = QCoreApplication::translate("StatusBar", "Column: %1")
                          .arg(start - text1_.lineIndex(line) + 1);

    const qsizetype first = text1_.firstVisibleLine();
    out.scrollMaximum = lineCount;
    if (first != prevFirstVisibleLine_)
        out.scrollValue = first;
    // From here on the mark follows the box again, wherever a click had put it.
    pads_.unpinCaret();
    return out;
}

KeyOutcome TypingController::follow(bool commandsOn) {
    qsizetype line = 0;
    KeyOutcome out = readCaretState(commandsOn, line);
    // The box may have changed under a scroll bar left elsewhere (a fresh layout
    // empties the text): it takes the view's place whether or not the view moved.
    out.scrollValue = prevFirstVisibleLine_ = text1_.firstVisibleLine();
    refresh();
    seenChanges_ = text1_.changeCount();
    out.repaint = pads_.takeRepaintRegion();
    return out;
}

KeyOutcome TypingController::keyUp(const Keystroke& k, bool commandsOn) {
    if (changesNothing(k)) {
        KeyOutcome out;
        out.nothingChanged = true;
        return out;
    }
    qsizetype line = 0;
    KeyOutcome out = readCaretState(commandsOn, line);
    const qsizetype first = text1_.firstVisibleLine();

    switch (k.key) {
    case PadKey::Backspace:
        // Refused only when nothing was there to delete.
        if (downLine_ == 0 && keyColumn_ == 0 && keySelLength_ == 0)
            beep();
        else
            pads_.updateWritePads();
        prevFirstVisibleLine_ = first;
        break;
    case PadKey::PageUp:
        if (keyFirstLine_ < pads_.grid().LastRow)
            beep(); // less than a page above
        refresh();
        prevFirstVisibleLine_ = first;
        break;
    case PadKey::PageDown:
        if (text1_.lineCount() < downLine_ + pads_.grid().LastRow + 2)
            beep(); // less than a page below
        refresh();
        prevFirstVisibleLine_ = first;
        break;
    case PadKey::Delete:
        pads_.updateWritePads();
        prevFirstVisibleLine_ = first;
        break;
    case PadKey::CapsLock:
    case PadKey::Insert:
        break;
    default:
        if (isMovementKey(k.key)) {
            pads_.showCaret();
            prevFirstVisibleLine_ = first;
        } else {
            redrawSteps(k.key == PadKey::Enter, line);
        }
        break;
    }
    // The box's view went where the drawing above did not follow.
    const bool jumped = extendsSelection(k) || isWordMove(k);
    if (outOfStep_ || pads_.shownFirstLine() != first) {
        if (viewLeftPads_ || pads_.shownFirstLine() != first)
            ++viewCatchUps_;
        refresh();
    } else if (jumped ||
               (keySelLength_ > 0 && k.key != PadKey::CapsLock && k.key != PadKey::Insert)) {
        refresh(); // also takes away the highlight of the selection the key ended
    }
    if (jumped && text1_.selLength() > 0) {
        pads_.hideCaret();
        const PadGrid& grid = pads_.grid();
        for (const selection::PadCell& cell : MouseSelection::selectedCells(
                 text1_, {grid.LastColumn, grid.LastRow, grid.CellPixels}, pads_.leftToRight()))
            pads_.invertCell(cell.row, cell.column);
        out.selectionMade = true;
    }
    seenChanges_ = text1_.changeCount(); // the pads show the box as it stands
    out.repaint = pads_.takeRepaintRegion();
    return out;
}

// The pads after a typed character or Enter, drawn with the least work: a one-row
// shift when the box scrolled by this key, then the rows from the one above the
// caret when the character rewrapped them.
void TypingController::redrawSteps(bool enter, qsizetype line) {
    const qsizetype first = text1_.firstVisibleLine();
    const bool scrolled = first != prevFirstVisibleLine_;

    if (enter && atTextEnd_ && scrolled) {
        pads_.scrollUpOneRow();
        pads_.showCaret();
        prevFirstVisibleLine_ = first;
        return;
    }
    if (atTextEnd_ && scrolled) {
        // A typed character wrapped onto a new line below the pad.
        pads_.scrollUpOneRow();
        pads_.showCaret();
    }
    if (enter && !atTextEnd_ && scrolled && !typedOnSelection_) {
        // A line split on the bottom row: its head stays one row up, its tail below.
        pads_.scrollUpOneRow();
        const int tail = int(keyColumn_);
        if (pads_.leftToRight())
            pads_.blankCells(pads_.grid().LastRow - 1, tail, pads_.grid().LastColumn);
        else
            pads_.blankCells(pads_.grid().LastRow - 1, 0, pads_.grid().LastColumn - tail);
        pads_.DrawOneBlock(text1_.getLine(line), pads_.grid().LastRow);
        pads_.showCaret();
        prevFirstVisibleLine_ = first;
        return;
    }
    // (An Enter that replaced a selection is no plain split: it goes this way too.)
    if ((!enter || typedOnSelection_) && !atTextEnd_ && scrolled)
        pads_.scrollUpOneRow();

    prevFirstVisibleLine_ = first;
    if (!atTextEnd_ || rowRedrawNeeded_) {
        // From the row above the caret, and above the line the character went into
        // when the caret ended further down (on a wrap boundary two lines below):
        // rewrapping can pull a word back onto the line above the changed one.
        const int caret = caretRow();
        const int top = int(std::min<qsizetype>(caret, keyLine_ - first)) - 1;
        if (caret > pads_.grid().LastRow)
            pads_.blankRow(caret); // a caret row the redraw below does not reach
        int row = top;
        pads_.PageScroll(row, first + top, first + pads_.grid().LastRow);
        pads_.showCaret();
    }
}

void TypingController::refresh() {
    pads_.RefreshWritePads();
}

QRect TypingController::scrollBarChanged(qsizetype value, bool scrollSync) {
    text1_.lineScroll(value - text1_.firstVisibleLine());
    if (!scrollSync)
        return {};
    pads_.drawPage(text1_.firstVisibleLine());
    return pads_.takeRepaintRegion();
}
