// The write pads: cell placement and sheet choice, blank rows, the caret mark and
// the one-row scrolls.

#include "support/test_support.h"
#include "test_write_pads_fixture.h"

#include <gtest/gtest.h>

using namespace pads_test;

// Draws lines, scrolls and caret marks on the runic and Hungarian pads and reads the pictures back
// as pixels. A cell's corner pixel tells which glyph was copied there and a pixel on the ring
// tells whether the mark is drawn, so glyphs and marks are checked apart. The box holds the text,
// the selection and the first visible line; the tests set these first and then call the pads to
// draw from them. Scrolls are checked against known glyph codes or against a second pair of pads
// drawn afresh from the same box.
TEST(WritePads, SheetChoiceAndPlacementFollowTheWritingDirection) {
    struct Case {
        const char* name;
        bool leftToRight;
        char character;
        int code;
        Sheet runic;
        Sheet hungarian;
    };
    const Case cases[] = {
        {"letter, left to right", true, 'a', 0, RuLTR, HuLetters},
        {"letter, right to left", false, 'a', 0, RuRTL, HuLetters},
        {"double letter SZ", true, 'S', 36, RuLTR, HuLetters},
        {"non-letter, left to right", true, '1', 16, RuNotAlpha, HuNotAlpha},
        {"non-letter, right to left", false, '~', 41, RuNotAlpha, HuNotAlpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor ed(9, 2, 8);
        ed.pads.setLeftToRight(c.leftToRight);
        // The leading 'b' fills index 0, so the character under test lands in column 1, or in 9 -
        // 1 = 8 when the row runs from the right.
        const char line[] = {'b', c.character, 0};
        ed.pads.DrawOneBlock(line, 1);
        const int column = c.leftToRight ? 1 : 9 - 1; // character index 1
        EXPECT_TRUE(cellIs(ed.pads.runicPad(), 1, column, c.runic, c.code));
        EXPECT_TRUE(cellIs(ed.pads.hungarianPad(), 1, column, c.hungarian, c.code));
        const int first = c.leftToRight ? 0 : 9;
        EXPECT_TRUE(cellIs(ed.pads.runicPad(), 1, first, c.leftToRight ? RuLTR : RuRTL, 1));
        // The rest of the row is blank, rows around it untouched.
        EXPECT_TRUE(cellIsBlank(ed.pads.runicPad(), 1, c.leftToRight ? 2 : 7, RuBack));
        EXPECT_TRUE(cellIsBlank(ed.pads.hungarianPad(), 1, c.leftToRight ? 9 : 0, HuBack));
    }
}

TEST(WritePads, DrawOneBlockClearsTheRowFirstAndClipsRowsOutsideThePad) {
    Editor ed(5, 2, 8);
    ed.pads.DrawOneBlock("abcdef", 0);
    ed.pads.DrawOneBlock("z", 0);
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 0, RuLTR, 21));
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(cellIsBlank(ed.pads.runicPad(), 0, c, RuBack)) << c;

    // A QImage copied by value keeps its pixels when the pad is painted later. Rows run from 0 to
    // 2 here, so -1 and 3 lie just outside on either side.
    const QImage before = ed.pads.runicPad();
    ed.pads.DrawOneBlock("abc", -1);
    ed.pads.DrawOneBlock("abc", 3);
    EXPECT_EQ(ed.pads.runicPad(), before);
}

TEST(WritePads, AnUnmappedCharacterDrawsBlankAndBeepsEveryTimeItIsDrawn) {
    Editor ed(5, 2, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    beeps.reset();
    ed.pads.DrawOneBlock("axb", 0);
    // 'x' has no glyph and is drawn from code 39, the last cell of a sheet of 4 rows by 10.
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 1, RuLTR, 39));
    EXPECT_TRUE(cellIs(ed.pads.hungarianPad(), 0, 1, HuLetters, 39));
    // The same line again changes no cell, yet its 'x' must beep a second time, so the beep can't
    // hang on a cell being copied.
    ed.pads.DrawOneBlock("axb", 0);
    EXPECT_EQ(beeps.count(), 2);
}

TEST(WritePads, PageScrollAdvancesTheRowAndDrawsMissingLinesBlank) {
    Editor ed(5, 3, 8);
    ed.box.setText("ab\r\ncd");
    ed.pads.DrawOneBlock("eeeeee", 3); // must be cleared by the blank line
    int row = 1;
    ed.pads.PageScroll(row, 0, 2);
    EXPECT_EQ(row, 4);
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 1, 0, RuLTR, 0));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 2, 1, RuLTR, 3));
    for (int c = 0; c <= 5; ++c)
        EXPECT_TRUE(cellIsBlank(ed.pads.runicPad(), 3, c, RuBack));
}

TEST(WritePads, RefreshShowsBlankRowsBelowAShortTextAndOneMark) {
    Editor ed(5, 3, 8);
    ed.box.setText("abc");
    ed.box.select(3, 0);
    ed.pads.RefreshWritePads();
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 5; ++c)
            EXPECT_TRUE(cellIsBlank(ed.pads.hungarianPad(), r, c, HuBack));
    // cellIsBlank reads a corner the mark never touches, so stray marks have to be counted
    // separately.
    EXPECT_EQ(markCount(ed.pads.runicPad()), 1);
    EXPECT_EQ(markCount(ed.pads.hungarianPad()), 1);
    EXPECT_TRUE(hasMark(ed.pads.runicPad(), 0, 3));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 2, RuLTR, 2));
}

TEST(WritePads, TheCaretMarkIsAnXorCircleThatASecondDrawingRemoves) {
    Editor ed(5, 2, 8);
    ed.box.setText("ab");
    ed.pads.RefreshWritePads();
    ed.pads.hideCaret();
    const QImage ru = ed.pads.runicPad();
    const QImage hu = ed.pads.hungarianPad();
    // Changing the direction repaints nothing by itself: the glyphs stay in columns 0 and 1, while
    // the mark for index 1 goes to 5 - 1 = 4, over a background cell.
    for (bool leftToRight : {true, false}) {
        ed.pads.setLeftToRight(leftToRight);
        ed.box.select(1, 0);
        ed.pads.CaretDrawer();
        const int column = leftToRight ? 1 : 4;
        EXPECT_TRUE(hasMark(ed.pads.runicPad(), 0, column));
        EXPECT_TRUE(hasMark(ed.pads.hungarianPad(), 0, column));
        // XOR in white: a ring pixel is the complement of the glyph's colour.
        const int cell = padGrid().CellPixels;
        const QPoint ring(column * cell + cell / 2 + cell / 4, cell / 2);
        EXPECT_EQ(ed.pads.runicPad().pixel(ring) & 0xFFFFFF, ~ru.pixel(ring) & 0xFFFFFF);
        ed.pads.CaretDrawer();
        EXPECT_EQ(ed.pads.runicPad(), ru);
        EXPECT_EQ(ed.pads.hungarianPad(), hu);
    }
}

TEST(WritePads, ShowingTheMarkElsewhereRemovesTheOldOneAndACellCopyCoversIt) {
    Editor ed(5, 2, 8);
    ed.pads.showCaretAtCell(0, 0);
    ed.pads.showCaretAtCell(1, 2);
    EXPECT_EQ(markCount(ed.pads.runicPad()), 1);
    EXPECT_TRUE(hasMark(ed.pads.runicPad(), 1, 2));
    // Copying a glyph over the marked cell wipes the circle, so the pads must also forget the
    // mark, or the next XOR would draw a new one.
    ed.pads.drawGlyphCell(1, 2, 'a');
    EXPECT_FALSE(ed.pads.caretShown());
    EXPECT_EQ(markCount(ed.pads.runicPad()), 0);
    ed.pads.hideCaret(); // nothing left to remove: must not draw one
    EXPECT_EQ(markCount(ed.pads.runicPad()), 0);
}

TEST(WritePads, OneRowScrollsMoveThePictureAndDrawOneLine) {
    Editor ed(5, 3, 8);
    ed.box.setText("aa\r\nbb\r\ncc\r\ndd\r\nee\r\nff");
    KeyTextBox& box = ed.box;
    box.select(box.lineIndex(1), 0);
    box.setFirstVisibleLine(1);
    ed.pads.RefreshWritePads(); // lines 1..4 (bb..ee) with the mark at (0, 0)
    ed.pads.hideCaret();

    box.select(box.lineIndex(4), 0);
    ed.pads.ShifDown();
    box.setFirstVisibleLine(2);
    box.select(box.lineIndex(2), 0);
    auto [ru, hu] = ed.freshPicture();
    ed.pads.CaretDrawer();
    EXPECT_EQ(ed.pads.runicPad(), ru);
    EXPECT_EQ(ed.pads.hungarianPad(), hu);
    EXPECT_EQ(ed.pads.shownFirstLine(), 2);

    ed.pads.CaretDrawer();
    // The first call gives bb cc dd ee; the second pushes these down and gives bb bb cc dd, hence
    // codes 1, 1, 2, 3.
    ed.pads.ShiftUp();
    ed.pads.ShiftUp(); // CaretLine is still 2: line 1 drawn on top again
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 0, RuLTR, 1));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 1, 0, RuLTR, 1));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 2, 0, RuLTR, 2));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 3, 0, RuLTR, 3));
}

TEST(WritePads, ShiftsOnASingleRowPadOnlyRedrawThatRow) {
    Editor ed(5, 0, 8);
    ed.box.setText("ab\r\ncd");
    ed.pads.RefreshWritePads();
    ed.pads.ShifDown(); // the caret on line 0
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 0, RuLTR, 2));
    EXPECT_TRUE(cellIs(ed.pads.runicPad(), 0, 1, RuLTR, 3));
    EXPECT_EQ(markCount(ed.pads.runicPad()), 0); // the mark went with the old row
}

TEST(WritePads, PixelsBeyondTheGridStayBackgroundThroughScrolls) {
    setGrid(3, 2, 8);
    KeyTextBox box;
    box.setWrapWidth(4);
    box.setText("abcd\r\nabcd\r\nabcd\r\nabcd");
    WritePads pads(box);
    pads.setGrid(padGrid());
    pads.setSheets(syntheticSheets(8));
    pads.setBackgrounds(RuBack, HuBack);
    // The grid covers 32 by 24 of these 37 by 27 pixels, leaving a strip of 5 at the right and 3
    // at the bottom.
    pads.resize(QSize(4 * 8 + 5, 3 * 8 + 3));
    ASSERT_EQ(pads.runicPad().size(), QSize(37, 27));
    box.select(4, 0); // caret after a full row: its mark falls beyond the grid
    pads.RefreshWritePads();
    box.select(box.lineIndex(1) + 4, 0);
    pads.ShifDown();
    pads.ShiftUp();
    pads.hideCaret(); // off the grid the mark is not moved: removing it leaves no trace
    for (int y = 0; y < 27; ++y) {
        EXPECT_EQ(pads.runicPad().pixel(36, y) & 0xFFFFFF, RuBack.rgb() & 0xFFFFFF) << y;
        EXPECT_EQ(pads.hungarianPad().pixel(33, y) & 0xFFFFFF, HuBack.rgb() & 0xFFFFFF) << y;
    }
    for (int x = 0; x < 37; ++x)
        EXPECT_EQ(pads.runicPad().pixel(x, 25) & 0xFFFFFF, RuBack.rgb() & 0xFFFFFF) << x;
}

TEST(WritePads, AnInvertedCellKeepsTheMarkRemovable) {
    Editor ed(5, 2, 8);
    ed.box.setText("ab");
    ed.pads.RefreshWritePads();
    ed.pads.hideCaret();
    const QImage plain = ed.pads.hungarianPad();
    ed.pads.showCaretAtCell(0, 1);
    // Inverting the cell and XORing the circle both flip bits, so the order doesn't matter: mark,
    // invert, unmark, invert ends at the plain picture.
    ed.pads.invertCell(0, 1);
    EXPECT_EQ(cellColour(ed.pads.hungarianPad(), 0, 1), ~sheetColour(HuLetters, 1) & 0xFFFFFF);
    ed.pads.hideCaret();
    ed.pads.invertCell(0, 1);
    EXPECT_EQ(ed.pads.hungarianPad(), plain);
}

// Backspace and Delete redraw only the cells that change: nothing above the row the
// edit rewraps from is repainted, and the pads still show what a fresh redraw does.
TEST(WritePads, BackspaceAndDeleteRepaintOnlyFromTheChangedRowDown) {
    Editor ed(7, 5, 8);
    ed.load("row one\r\nrow two\r\nrow three is long\r\nrow four\r\nrow five\r\nrow six");
    const struct {
        const char* name;
        PadKey key;
        int downs; // to the caret's line
        int lefts; // then from the line's end
    } cases[] = {
        {"Backspace in a line", PadKey::Backspace, 3, 2},
        {"Delete in a line", PadKey::Delete, 3, 3},
        {"Backspace joining two lines", PadKey::Backspace, 4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is not loaded again, so each case edits what the one before it left.
        ed.press(PadKey::Home, true);
        for (int i = 0; i < c.downs; ++i)
            ed.press(PadKey::Down);
        ed.press(PadKey::End);
        for (int i = 0; i < c.lefts; ++i)
            ed.press(PadKey::Left);
        const int row = int(ed.box.lineFromChar(ed.box.caret()) - ed.box.firstVisibleLine());
        const QRect repainted = ed.press(c.key).repaint;
        EXPECT_TRUE(ed.matchesFreshPicture());
        EXPECT_FALSE(repainted.isEmpty());
        // One row above the caret's is allowed, since an edit can let a word move back up to the
        // line before.
        EXPECT_GE(repainted.top(), (row - 1) * padGrid().CellPixels);
    }
}

// The scroll bar's redraw moves the picture when it moves one line and copies only
// changed cells, with the picture of a page drawn afresh (no mark) at every value.
TEST(WritePads, TheScrollBarsRedrawEqualsAFreshPage) {
    Editor ed(7, 2, 8);
    ed.load("a1\r\nbb2\r\nccc3\r\ndddd4\r\neeeee5\r\nf6\r\ngg7\r\nhhh8");
    // The values mix single steps (1, 2, 1, 0, then 4 to 5) with jumps (0 to 4, 5 to 3, 3 to 7),
    // all on the same pads.
    for (const qsizetype value : {1, 2, 1, 0, 4, 5, 3, 7, 6}) {
        SCOPED_TRACE(value);
        ed.typing.scrollBarChanged(value, true);
        WritePads fresh(ed.box);
        ed.setupPads(fresh);
        // Drawn from the line the box reports, not from value, so the check holds whichever line
        // the box settles on for 6 and 7, where fewer than 3 lines remain.
        fresh.drawPage(ed.box.firstVisibleLine());
        EXPECT_TRUE(ed.pads.runicPad() == fresh.runicPad());
        EXPECT_TRUE(ed.pads.hungarianPad() == fresh.hungarianPad());
        EXPECT_EQ(ed.pads.shownFirstLine(), ed.box.firstVisibleLine());
    }
}
