// Typing around the key-text box: the fast path, the row redraws and one-row
// scrolls, Enter on the bottom row, type-over, the refusals and what the window is
// told to show.

#include "support/test_support.h"
#include "test_write_pads_fixture.h"

#include <gtest/gtest.h>

using namespace pads_test;

namespace {

// Row gives y and column gives x, and the column is a place on the pad rather than a character
// index, so a right-to-left caller mirrors it first. With 8-pixel cells, cell (1, 5) becomes the
// square at x 40, y 8.
QRect cellRect(int row, int column) {
    const int cell = padGrid().CellPixels;
    return QRect(column * cell, row * cell, cell, cell);
}

} // namespace

TEST(Typing, FirstLetterTakesTheFastPathInBothDirections) {
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        Editor ed(7, 3, 8);
        ed.pads.setLeftToRight(leftToRight);
        ed.pads.RefreshWritePads();
        // Called for its effect: it empties the region left by the full redraw, so that
        // out.repaint below holds just what the key changed.
        ed.pads.takeRepaintRegion();
        const KeyOutcome out = ed.type('a');
        // Right to left, character i stands in column 7 - i, so the letter at index 0 is in column
        // 7 and the mark at caret index 1 is in column 6.
        const int glyph = leftToRight ? 0 : 7;
        const int mark = leftToRight ? 1 : 6;
        EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, glyph, leftToRight ? RuLTR : RuRTL, 0));
        EXPECT_TRUE(cellIs(ed.pads.hungarianPad(), 0, glyph, HuLetters, 0));
        EXPECT_TRUE(hasMark(ed.pads.runicPad(), 0, mark));
        EXPECT_TRUE(hasMark(ed.pads.hungarianPad(), 0, mark));
        EXPECT_EQ(markCount(ed.pads.runicPad()), 1);
        // One cell copied and the mark moved: only those two cells change.
        EXPECT_EQ(out.repaint, cellRect(0, glyph) | cellRect(0, mark));
        EXPECT_EQ(out.linePanel, "Line: 1/1");
        // The panels count from 1 while the box counts from 0: after one letter the caret index is
        // 1, shown as column 2.
        EXPECT_EQ(out.columnPanel, "Column: 2");
        EXPECT_EQ(out.modePanel, "Insert");
        EXPECT_EQ(out.commands, KeyOutcome::Commands::TurnOn);
        // The maximum follows the number of display lines, here one. No scroll value is given
        // because the view has not moved.
        EXPECT_EQ(out.scrollMaximum, 1);
        EXPECT_FALSE(out.scrollValue.has_value());
        EXPECT_TRUE(ed.matchesFreshPicture());
    }
}

TEST(Typing, TheLastTwoCellsOfARowRedrawFromTheRowAbove) {
    Editor ed(7, 3, 8);
    ed.typeText("ab\rabcde"); // caret at column 5 of line 1, LastColumn 7
    ed.pads.takeRepaintRegion();
    KeyOutcome out = ed.type('f'); // column 5: still the fast path
    // For two QRects, | gives the bounding rectangle. That equals the two cells here because they
    // are neighbours in one row; cells in different rows and columns would also take in the area
    // between them.
    EXPECT_EQ(out.repaint, cellRect(1, 5) | cellRect(1, 6));
    out = ed.type('g'); // column 6 = LastColumn - 1: rows 0.. redrawn
    // Only the cells that change are copied: the new glyph, and the mark moved on.
    EXPECT_EQ(out.repaint, cellRect(1, 6) | cellRect(1, 7));
    EXPECT_TRUE(ed.matchesFreshPicture());
    // "h" takes column 7, the last of eight. The blank after it no longer fits and opens a third
    // display line without any line break in the text.
    ed.typeText("h "); // fills the row, then wraps onto a new line
    EXPECT_EQ(ed.box.lineCount(), 3);
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, AWordPushedDownRedrawsTheLineItLeft) {
    // Typed at a wrap boundary, "d" joins the word on the line above, which no longer
    // fits there and moves down; the caret ends up two lines below that line.
    Editor ed(7, 3, 8);
    ed.load("SKe,dSGa cdO1eWb be1GG.1");
    ed.box.select(16, 0);
    // The selection was set on the box directly, behind the typing code, so follow has to bring
    // the pads to that caret before a key is typed.
    ed.apply(ed.typing.follow(ed.commandsOn));
    ASSERT_EQ(ed.box.getLine(1), QByteArray(" cdO1eWb"));
    ed.type('d');
    ASSERT_EQ(ed.box.getLine(1), QByteArray(" "));
    ASSERT_EQ(ed.pads.caretCell().row, 3);
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, EnterAtTheEndOnTheBottomRowScrollsOneRow) {
    Editor ed(7, 3, 8);
    ed.typeText("a\rb\rc\rd");
    EXPECT_EQ(ed.pads.caretCell().row, 3);
    const KeyOutcome out = ed.type('\r');
    EXPECT_EQ(out.scrollValue, 1);
    EXPECT_EQ(out.linePanel, "Line: 5/5");
    EXPECT_EQ(out.scrollMaximum, 5);
    // The new line is empty, so the whole bottom row must be blank; a scroll that did not clear it
    // would leave the old "d" there.
    for (int c = 0; c <= 7; ++c)
        EXPECT_TRUE(cellIsBlank(ed.pads.runicPad(), 3, c, RuBack));
    EXPECT_TRUE(hasMark(ed.pads.runicPad(), 3, 0));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 2, 0, RuLTR, 3)); // "d" moved up
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, EnterInTheMiddleOfTheBottomRowSplitsTheLine) {
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        Editor ed(7, 3, 8);
        ed.pads.setLeftToRight(leftToRight);
        ed.load("a\r\nb\r\nc\r\nabcdef\r\nz");
        for (int i = 0; i < 3; ++i)
            ed.press(PadKey::Down);
        ed.press(PadKey::Right);
        ed.press(PadKey::Right);
        ASSERT_EQ(ed.pads.caretCell().row, 3);
        const KeyOutcome out = ed.type('\r');
        EXPECT_EQ(out.scrollValue, 1);
        const auto col = [&](int i) { return leftToRight ? i : 7 - i; };
        const QImage& ru = ed.pads.runicPad();
        EXPECT_TRUE(cellIs(ru, 2, col(1), leftToRight ? RuLTR : RuRTL, 1)); // head "ab"
        // The first cell after the head held "c" before the split, so it shows whether the moved
        // tail was wiped from the old line.
        EXPECT_TRUE(cellIsBlank(ru, 2, col(2), RuBack));
        EXPECT_TRUE(cellIs(ru, 3, col(0), leftToRight ? RuLTR : RuRTL, 2)); // tail "cdef"
        // The mark shares this cell with the glyph of "c", and the glyph check above must still
        // hold with the mark drawn.
        EXPECT_TRUE(hasMark(ru, 3, col(0)));
        EXPECT_TRUE(ed.matchesFreshPicture());
    }
}

TEST(Typing, InsertTogglesTypeOverExceptAtTheEnd) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.typeText("ab");
    // The caret is behind "b", at the end of the text, where there is nothing to type over: the
    // key beeps and the mode stays Insert.
    EXPECT_EQ(ed.press(PadKey::Insert).modePanel, "Insert");
    EXPECT_EQ(beeps.count(), 1);
    ed.press(PadKey::Left);
    EXPECT_EQ(ed.press(PadKey::Insert).modePanel, "Type-Over");
    EXPECT_EQ(ed.press(PadKey::Insert).modePanel, "Insert");
    // Still the one beep from the refusal, since toggling the mode is silent.
    EXPECT_EQ(beeps.count(), 1);
}

TEST(Typing, TypeOverReplacesButNeverJoinsTheNextLine) {
    Editor ed(7, 3, 8);
    ed.load("abc\r\nde");
    ed.press(PadKey::Right);
    // Right has moved the caret to index 1, before "b". Insert is accepted here because this is
    // not the end of the text.
    ed.press(PadKey::Insert);
    ed.typeText("xyz"); // x, y replace b, c; z goes before the line break
    // Once "b" and "c" are replaced, the caret stands before the line break. "z" is inserted
    // there, so both bytes of the break survive and "de" stays on its own line.
    EXPECT_EQ(ed.box.text(), QByteArray("axyz\r\nde"));
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, BackspaceIsRefusedOnlyWhenThereIsNothingToDelete) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.load("ab");
    KeyOutcome out = ed.press(PadKey::Backspace);
    EXPECT_EQ(beeps.count(), 1);
    // A refused key must leave nothing to repaint, not even the caret's cell.
    EXPECT_TRUE(out.repaint.isEmpty());

    ed.press(PadKey::Right);
    out = ed.press(PadKey::Backspace);
    EXPECT_EQ(ed.box.text(), QByteArray("b"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(out.repaint.isEmpty());
    EXPECT_TRUE(ed.matchesFreshPicture());

    // A selection at the very start is deleted, not refused.
    ed.box.select(0, 1);
    // The caret position alone would mean a refusal, as in the first press, so the selection has
    // to be looked at before the start of the text is.
    out = ed.press(PadKey::Backspace);
    EXPECT_EQ(ed.box.length(), 0);
    EXPECT_EQ(beeps.count(), 1);
    // Deleting the last character empties the text, and that is when the commands are switched
    // off.
    EXPECT_EQ(out.commands, KeyOutcome::Commands::TurnOff);
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, DownOnTheLastLineIsRefusedAndOnTheBottomRowScrolls) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.load("a\r\nb\r\nc\r\nd\r\ne");
    for (int i = 0; i < 3; ++i)
        ed.press(PadKey::Down);
    ed.pads.takeRepaintRegion();
    KeyOutcome out = ed.press(PadKey::Down); // bottom row, not the last line
    EXPECT_EQ(out.scrollValue, 1);
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 3, 0, RuLTR, 4));
    EXPECT_TRUE(hasMark(ed.pads.runicPad(), 3, 0));
    // A count of zero shows that the one-row scroll was drawn step by step, without falling back
    // on the page redraw that catches up with an unexpected view.
    EXPECT_EQ(ed.typing.viewCatchUps(), 0);
    EXPECT_TRUE(ed.matchesFreshPicture());

    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // even if the pad is drawn on afterwards.
    const QImage before = ed.pads.runicPad();
    out = ed.press(PadKey::Down);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(ed.pads.runicPad(), before);
    EXPECT_EQ(out.linePanel, "Line: 5/5");
}

TEST(Typing, RefusedMovesAndPagesBeep) {
    struct Case {
        const char* name;
        PadKey key;
        int beeps;
    };
    // A 10-line text with the caret on its first line.
    const Case cases[] = {
        {"Left at the start", PadKey::Left, 1},
        {"Up on the first line", PadKey::Up, 1},
        {"Page Up with less than a page above", PadKey::PageUp, 1},
        {"Page Down with a page below", PadKey::PageDown, 0},
        {"Right inside the text", PadKey::Right, 0},
    };
    // Each case gets its own editor, so the caret starts on the first line whatever key the case
    // before it pressed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor ed(7, 3, 8);
        ed.load("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj");
        testing_support::BeepCounter& beeps = ed.beeps;
        // Reset after loading, so that the count covers the one key under test.
        beeps.reset();
        ed.press(c.key);
        EXPECT_EQ(beeps.count(), c.beeps);
        EXPECT_TRUE(ed.matchesFreshPicture());
    }
    Editor ed(7, 3, 8);
    ed.load("ab");
    // The text has a single line, so End also reaches the end of the text, and the Right that
    // follows has nowhere to go.
    ed.press(PadKey::End);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.press(PadKey::Right);
    EXPECT_EQ(beeps.count(), 1); // end of the text
}

TEST(Typing, CharactersOutsideTheKeyTextAreRefused) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.type('x'); // in the key text's range, but unmapped: kept, drawn blank
    EXPECT_EQ(ed.box.text(), QByteArray("x"));
    EXPECT_EQ(beeps.count(), 1);
    ed.type('\t');
    ed.apply(ed.typing.keystroke(Keystroke{PadKey::Other, false, 0x151}, ed.commandsOn)); // ő
    EXPECT_EQ(ed.box.text(), QByteArray("x"));
    // One beep for the unmapped "x" and one for each of the two refused characters. "x" beeps
    // although it is kept, so a beep does not by itself mean that the text is unchanged.
    EXPECT_EQ(beeps.count(), 3);
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, UpKeySentByTheEditorIsQuietAndSetsTheStatus) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.box.setText("ab\r\ncd\r\nef");
    // The caret is on the first line, where an Up pressed by the user beeps. This call must stay
    // silent and still return the full status for the new text.
    const KeyOutcome out = ed.typing.sendUp(false);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(out.linePanel, "Line: 1/3");
    EXPECT_EQ(out.columnPanel, "Column: 1");
    EXPECT_EQ(out.commands, KeyOutcome::Commands::TurnOn);
    EXPECT_EQ(out.scrollMaximum, 3);
}

TEST(Typing, ScrollBarRedrawsWithoutAMarkOnlyWhenInSync) {
    Editor ed(7, 3, 8);
    ed.load("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng");

    const QImage before = ed.pads.runicPad();
    EXPECT_TRUE(ed.typing.scrollBarChanged(2, false).isEmpty());
    EXPECT_EQ(ed.box.firstVisibleLine(), 2);
    EXPECT_EQ(ed.pads.runicPad(), before);

    EXPECT_FALSE(ed.typing.scrollBarChanged(3, true).isEmpty());
    EXPECT_EQ(ed.box.firstVisibleLine(), 3);
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 0, RuLTR, 3));
    EXPECT_EQ(markCount(ed.pads.runicPad()), 0);

    // The caret (line 0) is out of view now; the next key brings the pads back to it.
    ed.press(PadKey::Right);
    EXPECT_EQ(ed.box.firstVisibleLine(), 0);
    EXPECT_TRUE(ed.matchesFreshPicture());
    ed.typing.scrollBarChanged(3, true);
    // The same return to the caret's line, this time by a typed letter instead of a movement key.
    ed.type('q');
    EXPECT_TRUE(ed.matchesFreshPicture());
}

TEST(Typing, KeystrokesFromQtKeyEvents) {
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        PadKey key;
        bool ctrl;
        // The code the key types, or -1 for none. Enter and Tab carry 13 and 9, while Backspace
        // and Delete carry -1 although Qt supplies a control character as their text.
        int character;
    };
    // With Alt or Meta held, the key becomes Other and its text is dropped, so such combinations
    // neither type nor move. Ctrl keeps the key and sets the flag.
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a", PadKey::Other, false, 'a'},
        {"shifted letter", Qt::Key_S, Qt::ShiftModifier, "S", PadKey::Other, false, 'S'},
        {"return", Qt::Key_Return, Qt::NoModifier, "\r", PadKey::Enter, false, 13},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", PadKey::Enter, false, 13},
        {"backspace types nothing", Qt::Key_Backspace, Qt::NoModifier, "\b", PadKey::Backspace,
         false, -1},
        {"delete types nothing", Qt::Key_Delete, Qt::NoModifier, "\x7f", PadKey::Delete, false, -1},
        {"ctrl+home", Qt::Key_Home, Qt::ControlModifier, "", PadKey::Home, true, -1},
        {"shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", PadKey::Other, false, -1},
        {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", PadKey::Other, false, 9},
        {"alt+letter types nothing", Qt::Key_A, Qt::AltModifier, "a", PadKey::Other, false, -1},
        {"meta+letter types nothing", Qt::Key_A, Qt::MetaModifier, "a", PadKey::Other, false, -1},
        {"alt+left moves nothing", Qt::Key_Left, Qt::AltModifier, "", PadKey::Other, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Keystroke k = keystrokeFromQt(c.qtKey, c.modifiers, c.text);
        EXPECT_EQ(k.key, c.key);
        EXPECT_EQ(k.ctrl, c.ctrl);
        EXPECT_EQ(k.character, c.character);
    }
    // The table has no column for Shift, so the flag is checked here both ways.
    EXPECT_TRUE(keystrokeFromQt(Qt::Key_Left, Qt::ShiftModifier, "").shift);
    EXPECT_FALSE(keystrokeFromQt(Qt::Key_Left, Qt::NoModifier, "").shift);
}

namespace {

KeyOutcome pressShifted(Editor& ed, PadKey key, bool ctrl = false) {
    // The fields are key, Ctrl, character and Shift: -1 says that no character is typed, and the
    // last true holds Shift down.
    return ed.apply(ed.typing.keystroke(Keystroke{key, ctrl, -1, true}, ed.commandsOn));
}

// Both pads show cell (row, column) inverted from the fresh picture's, or not.
bool inverted(const Editor& ed, int row, int column) {
    const auto [ru, hu] = ed.freshPicture();
    // The complement also flips the bits above the 24 colour bits, and the mask removes them
    // again: white, 0xFFFFFF, gives 0x000000 and not 0xFF000000.
    return cellColour(ed.pads.runicPad(), row, column) ==
               (~cellColour(ru, row, column) & 0xFFFFFF) &&
           cellColour(ed.pads.hungarianPad(), row, column) ==
               (~cellColour(hu, row, column) & 0xFFFFFF);
}

} // namespace

TEST(Typing, ShiftedMovesSelectAndShowTheSelectionAsADragDoes) {
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        Editor ed(7, 3, 8);
        ed.pads.setLeftToRight(leftToRight);
        ed.load("abcd\r\nefgh");
        ed.press(PadKey::Right);
        pressShifted(ed, PadKey::Right);
        const KeyOutcome out = pressShifted(ed, PadKey::Down);
        EXPECT_TRUE(out.selectionMade);
        // The anchor stays at index 1, where the plain Right left the caret. Shift+Right goes to 2
        // and Shift+Down to column 2 of the next line, index 8, so characters 1 to 7 are selected,
        // line break included.
        EXPECT_EQ(ed.box.selectedText(), QByteArray("bcd\r\nef"));
        auto column = [&](int i) { return leftToRight ? i : 7 - i; };
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(inverted(ed, 0, column(i)), i >= 1) << "row 0, character " << i;
            EXPECT_EQ(inverted(ed, 1, column(i)), i < 2) << "row 1, character " << i;
        }
        // While a selection is shown, the highlight stands in for the caret mark.
        EXPECT_EQ(markCount(ed.pads.runicPad()), 0);

        // Shift or Ctrl alone (the Ctrl of Ctrl+C) leaves the highlight as it is.
        const QImage before = ed.pads.runicPad();
        EXPECT_TRUE(ed.press(PadKey::Other).nothingChanged);
        EXPECT_TRUE(ed.press(PadKey::Other, true).nothingChanged);
        EXPECT_EQ(ed.pads.runicPad(), before);

        // Shrunk back to nothing, or ended by a plain key, the highlight goes.
        pressShifted(ed, PadKey::Up);
        // Up has brought the caret back to index 2, one past the anchor. Left reaches the anchor
        // itself, and an empty selection is reported as none made.
        EXPECT_FALSE(pressShifted(ed, PadKey::Left).selectionMade);
        EXPECT_EQ(ed.box.selLength(), 0);
        EXPECT_TRUE(ed.matchesFreshPicture());
        // Selects "bcd" afresh from index 1, so that the plain Left after it has a highlight to
        // remove.
        pressShifted(ed, PadKey::End);
        ed.press(PadKey::Left);
        EXPECT_TRUE(ed.matchesFreshPicture());
    }
}

TEST(Typing, WordMovesAndSelectionsFollowTheViewAndRefuseAtTheEnds) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.load("ab cd\r\nef\r\ngh\r\nij\r\nkl mn");
    ed.press(PadKey::Left, true);
    EXPECT_EQ(beeps.count(), 1); // start of the text
    for (int i = 0; i < 10; ++i)
        ed.press(PadKey::Right, true);
    // Ten moves end here because a line break is a stop of its own: 3, 5, 7, 9, 11, 13, 15, 17,
    // 19, 22.
    EXPECT_EQ(ed.box.caret(), 22); // "mn" on the fifth line, below the pad
    EXPECT_EQ(ed.box.firstVisibleLine(), 1);
    EXPECT_TRUE(ed.matchesFreshPicture());
    pressShifted(ed, PadKey::Right, true);
    pressShifted(ed, PadKey::Right); // at the end of the text
    // The word move selects "mn" up to index 24, the end of the text. The next Shift+Right is
    // refused with a beep and must leave the selection as it is.
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(ed.box.selectedText(), QByteArray("mn"));
    pressShifted(ed, PadKey::Home, true);
    EXPECT_EQ(ed.box.firstVisibleLine(), 0);
    // The anchor is still 22, so moving the caret to 0 turns the selection round: it now covers
    // indexes 0 to 21 and "mn" is no longer in it.
    EXPECT_EQ(ed.box.selLength(), 22);
    EXPECT_TRUE(inverted(ed, 0, 0));
    EXPECT_EQ(beeps.count(), 2);
}
