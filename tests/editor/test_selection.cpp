#include "document/key_text_box.h"
#include "editor/selection.h"

#include <gtest/gtest.h>

namespace {

using selection::Grid;
using selection::PadCell;
using selection::Range;

// A pad of 8 columns (lastColumn 7) and 4 rows, cells of 10 pixels; the box wraps at
// 8 characters and shows 4 lines, as the layout makes it.
constexpr Grid kGrid{7, 3, 10};

struct Box {
    explicit Box(const char* text, qsizetype firstVisible = 0) {
        box.setWrapWidth(kGrid.lastColumn + 1);
        box.setVisibleLines(kGrid.lastRow + 1);
        box.setText(text);
        box.setFirstVisibleLine(firstVisible);
    }
    // A press at one cell and a release at another, as the window does it.
    Range drag(PadCell press, PadCell release) const {
        const qsizetype anchor = selection::indexOf(box, selection::landingCell(box, press));
        const qsizetype end = selection::indexOf(box, selection::landingCell(box, release));
        return selection::dragRange(box, anchor, end);
    }
    QByteArray text(Range r) const { return box.text().mid(r.start, r.length); }
    KeyTextBox box;
};

TEST(Selection, DragSelectsBothEndsWhicheverWayItGoes) {
    struct Case {
        const char* name;
        const char* text;
        qsizetype firstVisible;
        PadCell press, release;
        const char* selected;
    };
    const Case cases[] = {
        {"2 to 5", "abcdefg", 0, {0, 2}, {0, 5}, "cdef"},
        {"5 to 2", "abcdefg", 0, {0, 5}, {0, 2}, "cdef"},
        {"down a row", "abc\r\ndefg", 0, {0, 1}, {1, 2}, "bc\r\ndef"},
        {"up a row", "abc\r\ndefg", 0, {1, 2}, {0, 1}, "bc\r\ndef"},
        {"scrolled view", "l0\r\nl1\r\nl2\r\nxyzw", 3, {0, 1}, {0, 2}, "yz"},
        // "abcd " wraps before "efgh ij": the wrap is no character of its own.
        {"across a wrap", "abcd efgh ij", 0, {0, 3}, {1, 1}, "d ef"},
        {"to a wrapped line's end", "abcd efgh ij", 0, {0, 1}, {0, 5}, "bcd e"},
        // One cell past the end of a line ends on its line break, which goes whole.
        {"to a line's end", "abc\r\nde", 0, {0, 1}, {0, 3}, "bc\r\n"},
        {"past the text's end", "abc", 0, {0, 0}, {0, 3}, "abc"},
        {"below the text", "abc\r\nde", 0, {0, 2}, {3, 0}, "c\r\nd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box b(c.text, c.firstVisible);
        EXPECT_EQ(b.text(b.drag(c.press, c.release)), QByteArray(c.selected));
    }
}

TEST(Selection, PressAndReleaseInOneCellSelectNothing) {
    const Box b("abcdef");
    EXPECT_EQ(b.drag({0, 4}, {0, 4}), (Range{4, 0}));
    // Past the end of a line both land on its last character: still one cell.
    EXPECT_EQ(b.drag({0, 7}, {2, 7}), (Range{5, 0}));
}

TEST(Selection, PressesLandWithinTheLine) {
    const Box b("abc\r\n\r\nabcdefgh\r\nxy");
    struct Case {
        const char* name;
        PadCell pointer, landed;
    };
    const Case cases[] = {
        {"inside", {0, 1}, {0, 1}},
        {"exactly one past the end stays", {0, 3}, {0, 3}},
        {"further past lands on the last character", {0, 6}, {0, 2}},
        {"empty line", {1, 5}, {1, 0}},
        {"full line", {2, 7}, {2, 7}},
        {"past a short last line", {3, 6}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selection::landingCell(b.box, c.pointer), c.landed);
    }
    // Below the last line of a short text: the last line, not index 0.
    const Box shortText("ab\r\ncd");
    EXPECT_EQ(selection::landingCell(shortText.box, {3, 1}), (PadCell{1, 1}));
    EXPECT_EQ(selection::indexOf(shortText.box, {3, 1}), 5);
}

TEST(Selection, PixelsGiveCellsInsideThePad) {
    const Box b("abc");
    struct Case {
        QPoint pixel;
        PadCell cell;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},    {{29, 19}, {1, 2}},   {{30, 20}, {2, 3}},
        {{-1, -25}, {0, 0}}, {{500, 500}, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x() << "," << c.pixel.y());
        EXPECT_EQ(selection::cellAt(b.box, kGrid, c.pixel), c.cell);
    }
    const Box empty("");
    EXPECT_EQ(selection::cellAt(empty.box, kGrid, {55, 25}), (PadCell{0, 0}));
}

TEST(Selection, DragSketchInvertsTheCellsTheMovementCrosses) {
    // Line 0 "abcde" (5), line 1 "fg" (2), line 2 a full row.
    const Box b("abcde\r\nfg\r\nhijklmno");
    struct Case {
        const char* name;
        PadCell from, to;
        std::vector<PadCell> cells;
    };
    const Case cases[] = {
        {"along a row", {0, 1}, {0, 4}, {{0, 1}}},
        {"not moved", {0, 1}, {0, 1}, {}},
        {"down: rest of the row, then the new row up to the pointer",
         {0, 3},
         {1, 2},
         {{0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}}},
        {"up: row start, then the new row from its end",
         {1, 1},
         {0, 3},
         {{1, 1}, {1, 0}, {0, 5}, {0, 4}, {0, 3}}},
        // A full row's end cell lies outside the pad and is left out.
        {"down from a full row", {2, 6}, {3, 0}, {{2, 6}, {2, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selection::dragSketch(b.box, kGrid, c.from, c.to), c.cells);
    }
}

TEST(Selection, RightToLeftPressPutsTheCaretOnTheMirroredCharacter) {
    const Box b("abcdef\r\nxy");
    // Column 7 is the first character, column 4 the fourth.
    auto press = selection::rightToLeftPress(b.box, kGrid, {0, 4});
    EXPECT_EQ(press.caret, (PadCell{0, 3}));
    EXPECT_EQ(press.index, 3);
    // Left of a short line's end: after its last character, not into the next line.
    press = selection::rightToLeftPress(b.box, kGrid, {1, 0});
    EXPECT_EQ(press.caret, (PadCell{1, 2}));
    EXPECT_EQ(press.index, 10);
}

TEST(Selection, SelectScreenTakesEveryVisibleLineToItsEnd) {
    // Three display lines on a pad of four rows: three rows highlighted, one cell
    // more than each line has characters, and the whole text selected.
    const Box b("ab\r\ncde\r\nf");
    auto screen = selection::selectScreen(b.box, kGrid, true);
    EXPECT_EQ(screen.range, (Range{0, 10}));
    const std::vector<PadCell> ltr{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                   {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    EXPECT_EQ(screen.cells, ltr);

    screen = selection::selectScreen(b.box, kGrid, false);
    std::vector<PadCell> rtl = ltr;
    for (PadCell& cell : rtl)
        cell.column = kGrid.lastColumn - cell.column;
    EXPECT_EQ(screen.cells, rtl);
}

TEST(Selection, SelectScreenOfAScrolledLongTextTakesOnlyThePage) {
    const Box b("l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nl5\r\nabcdefgh", 1);
    const auto screen = selection::selectScreen(b.box, kGrid, true);
    EXPECT_EQ(b.text(screen.range), "l1\r\nl2\r\nl3\r\nl4");
    EXPECT_EQ(screen.cells.size(), 4u * 3u);
    EXPECT_EQ(screen.cells.back(), (PadCell{3, 2}));

    // The full last row's extra cell would fall off the pad.
    const Box full("abcdefgh");
    EXPECT_EQ(selection::selectScreen(full.box, kGrid, true).cells.size(), 8u);
    EXPECT_EQ(selection::selectScreen(full.box, kGrid, false).cells.back(), (PadCell{0, 0}));
}

TEST(Selection, CaretIndexStaysWithinTheText) {
    const Box b("abc\r\nde");
    EXPECT_EQ(selection::caretIndex(b.box, {1, 1}), 6);
    EXPECT_EQ(selection::caretIndex(b.box, {0, 7}), 3);
    EXPECT_EQ(selection::caretIndex(b.box, {3, 7}), 7);
}

TEST(Selection, CaretCellFollowsTheSelectionStartInTheView) {
    Box b("l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nabc", 2);
    b.box.select(21, 1); // "b" of the last line
    b.box.setFirstVisibleLine(2);
    EXPECT_EQ(selection::caretCell(b.box), (PadCell{3, 1}));
}

TEST(Selection, PastedTextBecomesKeyTextWithCrLfBreaks) {
    struct Case {
        const char* name;
        QString text;
        QByteArray key;
    };
    const Case cases[] = {
        {"lf", QStringLiteral("ab\ncd\n"), "ab\r\ncd\r\n"},
        {"crlf kept", QStringLiteral("ab\r\ncd"), "ab\r\ncd"},
        {"lone cr and lf cr", QStringLiteral("a\rb\n\rc"), "a\r\nb\r\n\r\nc"},
        {"hungarian letters in code page 1250", QString::fromUtf8("\u0150\u0171"), "\xd5\xfb"},
        {"nul and other controls dropped",
         QString::fromUtf8("a\0b\x1b"
                           "c\x7f"
                           "d\x01",
                           8),
         "abcd"},
        {"tab as a blank", QStringLiteral("a\tb"), "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selection::keyTextFromClipboard(c.text), c.key);
    }
    EXPECT_EQ(selection::clipboardText("\xd5z\r\n"), QString::fromUtf8("\u0150z\r\n"));
}

} // namespace
