/*
 * Checks how a press, moves and a release on a grid of cells become a selection and a caret in a
 * text box. A drag starts with a press on a left-to-right pad; the moves answer with cells to
 * invert as a rough sketch, and the release reports the final caret, the panel texts and whether
 * something was selected. selectedCells goes the other way, from the box's selection to the cells
 * in view. Box and grid have to agree in width and height, which Pad sees to.
 */
#include "document/key_text_box.h"
#include "editor/mouse_selection.h"

#include <gtest/gtest.h>

namespace {

using selection::Grid;
using selection::PadCell;

// 8 columns and 4 rows of 10-pixel cells; the box wraps and shows lines to match.
constexpr Grid kGrid{7, 3, 10};

// The middle of the cell. A cell names its row first, a point its x, so {0, 2} is at (25, 5).
QPoint pixelOf(PadCell cell) {
    return {cell.column * 10 + 5, cell.row * 10 + 5};
}

struct Pad {
    explicit Pad(const char* text, qsizetype firstVisible = 0) {
        box.setWrapWidth(kGrid.lastColumn + 1);
        box.setVisibleLines(kGrid.lastRow + 1);
        box.setText(text);
        // Set last: it counts display lines, which depend on the width and the text.
        box.setFirstVisibleLine(firstVisible);
    }
    MouseSelection::Release drag(PadCell from, PadCell to) {
        mouse.press(kGrid, true, pixelOf(from));
        mouse.move(kGrid, pixelOf(to));
        return mouse.release(kGrid, pixelOf(to));
    }
    // Stands before mouse because members are built in this order and mouse is given the box.
    KeyTextBox box;
    MouseSelection mouse{box};
};

TEST(MouseSelection, ADragSelectsIntoTheBoxWithTheCaretWhereItEnded) {
    struct Case {
        const char* name;
        const char* text;
        qsizetype firstVisible;
        PadCell from, to;
        const char* selected;
        qsizetype caret;
        const char* linePanel;
    };
    // Both end cells belong to the selection: forwards the caret stands after f at 6, backwards
    // before c at 2. Down a row, the second line starts at 5 because the break counts as two
    // characters, so the caret after f is 8.
    const Case cases[] = {
        {"forwards", "abcdefg", 0, {0, 2}, {0, 5}, "cdef", 6, "Line: 1/1"},
        {"backwards", "abcdefg", 0, {0, 5}, {0, 2}, "cdef", 2, "Line: 1/1"},
        {"down a row", "abc\r\ndefg", 0, {0, 1}, {1, 2}, "bc\r\ndef", 8, "Line: 2/2"},
        {"scrolled view", "l0\r\nl1\r\nl2\r\nxyzw", 3, {0, 1}, {0, 2}, "yz", 15, "Line: 4/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pad pad(c.text, c.firstVisible);
        const MouseSelection::Release r = pad.drag(c.from, c.to);
        EXPECT_TRUE(r.ended);
        EXPECT_TRUE(r.selected);
        EXPECT_EQ(pad.box.selectedText(), QByteArray(c.selected));
        EXPECT_EQ(pad.box.caret(), c.caret);
        EXPECT_EQ(r.caret, c.to);
        // The moves inverted the cells they left, so the one where the drag ends is still to do.
        EXPECT_EQ(r.invert, std::vector<PadCell>{c.to});
        EXPECT_EQ(r.linePanel, QString::fromLatin1(c.linePanel));
        EXPECT_EQ(r.columnPanel, QStringLiteral("Column: %1").arg(c.to.column + 1));
        EXPECT_FALSE(pad.mouse.dragging());
    }
}

TEST(MouseSelection, AClickPutsTheCaretWithoutSelecting) {
    Pad pad("abc\r\nde");
    // Far past the end of the second line: the press lands on its last character.
    const MouseSelection::Press p = pad.mouse.press(kGrid, true, pixelOf({1, 6}));
    EXPECT_FALSE(p.mirrored);
    EXPECT_EQ(p.caret, (PadCell{1, 1}));
    EXPECT_TRUE(pad.mouse.dragging());
    const MouseSelection::Release r = pad.mouse.release(kGrid, pixelOf({1, 6}));
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.selected);
    EXPECT_TRUE(r.invert.empty());
    EXPECT_EQ(pad.box.selLength(), 0);
    EXPECT_EQ(pad.box.caret(), 6);
    EXPECT_EQ(r.linePanel, QStringLiteral("Line: 2/2"));
    EXPECT_EQ(r.columnPanel, QStringLiteral("Column: 2"));
}

TEST(MouseSelection, MovesSketchFromTheLastCellReached) {
    Pad pad("abcdefg");
    pad.mouse.press(kGrid, true, pixelOf({0, 1}));
    // Each move inverts the cell it leaves on the same row.
    EXPECT_EQ(pad.mouse.move(kGrid, pixelOf({0, 2})), (std::vector<PadCell>{{0, 1}}));
    EXPECT_EQ(pad.mouse.move(kGrid, pixelOf({0, 3})), (std::vector<PadCell>{{0, 2}}));
    // Inverting the same cell twice would undo it, so staying in a cell gives nothing.
    EXPECT_TRUE(pad.mouse.move(kGrid, pixelOf({0, 3})).empty());
    // A pointer far outside the pad stays on its edge.
    EXPECT_EQ(pad.mouse.move(kGrid, QPoint(-500, 5)), (std::vector<PadCell>{{0, 3}}));
}

TEST(MouseSelection, WithoutAPressMovesAndReleasesDoNothing) {
    Pad pad("abcdefg");
    // A selection made beforehand shows that a stray move or release leaves it alone.
    pad.box.select(2, 3);
    EXPECT_TRUE(pad.mouse.move(kGrid, pixelOf({0, 4})).empty());
    EXPECT_FALSE(pad.mouse.release(kGrid, pixelOf({0, 4})).ended);
    EXPECT_EQ(pad.box.selectedText(), QByteArray("cde"));

    pad.mouse.press(kGrid, true, pixelOf({0, 1}));
    pad.mouse.reset();
    EXPECT_FALSE(pad.mouse.release(kGrid, pixelOf({0, 4})).ended);
}

TEST(MouseSelection, APressOnARightToLeftPadStartsNoDrag) {
    Pad pad("abc\r\nde");
    // Column 6 of a right-to-left pad shows character 1 of the line.
    const MouseSelection::Press p = pad.mouse.press(kGrid, false, pixelOf({1, 6}));
    EXPECT_TRUE(p.mirrored);
    EXPECT_EQ(p.caret, (PadCell{1, 1}));
    // The second line starts at index 5, and the mirrored column 6 is character 7 - 6 = 1.
    EXPECT_EQ(p.caretIndex, 6);
    EXPECT_FALSE(pad.mouse.dragging());
    EXPECT_TRUE(pad.mouse.move(kGrid, pixelOf({1, 0})).empty());
    EXPECT_FALSE(pad.mouse.release(kGrid, pixelOf({1, 0})).ended);
}

TEST(MouseSelection, SelectedCellsAreTheSelectionInView) {
    struct Case {
        const char* name;
        qsizetype firstVisible;
        qsizetype start, length;
        bool leftToRight;
        std::vector<PadCell> cells;
    };
    // Lines "abc", "de", "f", "gh", "ij": five lines, four in view.
    const Case cases[] = {
        {"one line", 0, 1, 2, true, {{0, 1}, {0, 2}}},
        {"across a break", 0, 2, 4, true, {{0, 2}, {1, 0}}},
        {"mirrored", 0, 1, 2, false, {{0, 6}, {0, 5}}},
        {"scrolled off the top", 1, 0, 6, true, {{0, 0}}},
        {"below the view", 0, 16, 2, true, {}},
        {"nothing selected", 0, 3, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pad pad("abc\r\nde\r\nf\r\ngh\r\nij");
        pad.box.select(c.start, c.length);
        pad.box.setFirstVisibleLine(c.firstVisible); // the selection scrolled to its caret
        // The two characters of a break have no cell: four from index 2 are c, the break and d,
        // thus two cells. Mirrored, character 1 is in column 7 - 1 = 6.
        EXPECT_EQ(MouseSelection::selectedCells(pad.box, kGrid, c.leftToRight), c.cells);
    }
}

} // namespace
