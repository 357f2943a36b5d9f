// Drawing a line again copies only the cells that change. Against a reference that
// clears the row and copies every cell, random drawings, marks, highlights, scrolls
// and sheet changes must leave the same pictures, the same mark and the same beeps.

#include "document/glyph_code.h"
#include "support/test_support.h"
#include "test_write_pads_fixture.h"

#include <gtest/gtest.h>
#include <random>

using namespace pads_test;

namespace {

// The drawing as the pads did it before they kept a record of their cells.
void referenceBlock(WritePads& pads, QByteArrayView text, int row) {
    // Nothing is compared with what the row already shows, so the result can't depend on the
    // record of cells. Characters past the last column and rows outside the pad are passed on as
    // they are and must be clipped by the calls below.
    pads.blankRow(row);
    for (qsizetype i = 0; i < text.size(); ++i)
        pads.drawGlyphCell(row, pads.padColumn(int(i)), static_cast<unsigned char>(text[i]));
}

// Counts the whole text, including characters that fall beyond the last column, because
// DrawOneBlock is expected to beep for those too.
int unmappedIn(QByteArrayView text) {
    int n = 0;
    for (char c : text)
        n += glyphCell(static_cast<unsigned char>(c)).mapped ? 0 : 1;
    return n;
}

GlyphSheets otherSheets(int cell) {
    GlyphSheets s = syntheticSheets(cell);
    // Mirroring the sheet reverses each row of ten, so code 0 takes the colour of code 9. The same
    // character then has a different picture, which a record holding only glyph codes would miss.
    s.picRuLensLTR = s.picRuLensLTR.mirrored(true, false);
    s.picHuNotAlphaHu.invertPixels();
    return s;
}

// Both pads share one box, so text and caret are the same for each, and one beep counter, so a
// count has to be read before the other pads draw. The counter and the box are declared first
// because the pads are built from them.
struct Pair {
    testing_support::BeepCounter beeps; // of both
    KeyTextBox box;
    WritePads pads{box, beeps.sink()};
    WritePads reference{box, beeps.sink()};
    std::mt19937 rng;

    // The grid is read from padGrid(), so setGrid must be called before a Pair is made.
    Pair(unsigned seed, QSize client) : rng(seed) {
        box.setWrapWidth(padGrid().LastColumn + 1);
        box.setText("abc x1\r\nSGKQWO\r\n\r\nz.,x ab\r\nlong line of text");
        for (WritePads* p : {&pads, &reference}) {
            p->setGrid(padGrid());
            p->setSheets(syntheticSheets(padGrid().CellPixels));
            p->setBackgrounds(RuBack, HuBack);
            p->resize(client);
            p->RefreshWritePads();
        }
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    QByteArray randomLine() {
        static const char chars[] = "abcdeSGKQWO  ,.1xX~";
        QByteArray line;
        // Up to two characters more than a row holds: with LastColumn 7, lines of 0 to 10
        // characters on 8 columns.
        const int length = pick(0, padGrid().LastColumn + 3);
        // sizeof counts the closing NUL, so the last index picked is sizeof - 2, the '~'.
        for (int i = 0; i < length; ++i)
            line += chars[pick(0, int(sizeof(chars)) - 2)];
        return line;
    }

    // One random step on both; returns its name.
    std::string step() {
        const PadGrid& g = padGrid();
        const int row = pick(-1, g.LastRow + 1);
        const int column = pick(-1, g.LastColumn + 1);
        switch (pick(0, 14)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const QByteArray line = randomLine();
            beeps.reset();
            pads.DrawOneBlock(line, row);
            // Checked before the reference draws, which would add its own beeps. It holds for rows
            // -1 and LastRow + 1 as well: a clipped row still beeps.
            EXPECT_EQ(beeps.count(), unmappedIn(line)) << line.toStdString();
            referenceBlock(reference, line, row);
            return "DrawOneBlock(" + line.toStdString() + ", " + std::to_string(row) + ")";
        }
        case 4:
            pads.invertCell(row, column);
            reference.invertCell(row, column);
            return "invertCell";
        case 5:
            pads.showCaretAtCell(row, column);
            reference.showCaretAtCell(row, column);
            return "showCaretAtCell";
        case 6:
            pads.hideCaret();
            reference.hideCaret();
            return "hideCaret";
        case 7:
            pads.scrollUpOneRow();
            reference.scrollUpOneRow();
            return "scrollUpOneRow";
        case 8: {
            box.select(box.lineIndex(pick(0, int(box.lineCount()) - 1)), 0);
            const qsizetype line = box.selStartLine();
            pads.ShifDown();
            reference.ShifDown();
            // The reference's own ShifDown has already drawn this row; drawing it again in full
            // makes the bottom row independent of the cell comparison.
            referenceBlock(reference, box.getLine(line + 1), g.LastRow);
            return "ShifDown";
        }
        case 9: {
            box.select(box.lineIndex(pick(0, int(box.lineCount()) - 1)), 0);
            const qsizetype line = box.selStartLine();
            pads.ShiftUp();
            reference.ShiftUp();
            referenceBlock(reference, line > 0 ? box.getLine(line - 1) : "", 0);
            return "ShiftUp";
        }
        // The last column is picked apart from the first, so it may lie before it, as in 5 to 2.
        case 10: {
            const int last = pick(-1, g.LastColumn + 1);
            pads.blankCells(row, column, last);
            reference.blankCells(row, column, last);
            return "blankCells";
        }
        case 11: {
            const char c = "aQ1x"[pick(0, 3)];
            pads.drawGlyphCell(row, column, c);
            reference.drawGlyphCell(row, column, c);
            return "drawGlyphCell";
        }
        // From here on, lines are laid over cells drawn in the other direction.
        case 12: {
            const bool leftToRight = !pads.leftToRight();
            pads.setLeftToRight(leftToRight);
            reference.setLeftToRight(leftToRight);
            return "direction";
        }
        case 13: {
            const GlyphSheets sheets =
                pick(0, 1) ? otherSheets(g.CellPixels) : syntheticSheets(g.CellPixels);
            pads.setSheets(sheets);
            reference.setSheets(sheets);
            return "new sheets";
        }
        default: {
            const QColor back = pick(0, 1) ? QColor(10, 20, 30) : RuBack;
            pads.setBackgrounds(back, HuBack);
            reference.setBackgrounds(back, HuBack);
            return "new backgrounds";
        }
        }
    }
};

void run(unsigned seed, QSize client, int steps) {
    Pair pair(seed, client);
    std::vector<std::string> history;
    for (int i = 0; i < steps; ++i) {
        // The steps follow from the seed alone, so the seed and step number in the message are
        // enough to repeat a failure; the last 8 step names show what led to it.
        history.push_back(pair.step());
        if (history.size() > 8)
            history.erase(history.begin());
        std::string context = "seed " + std::to_string(seed) + ", step " + std::to_string(i) + ":";
        for (const std::string& h : history)
            context += " " + h;
        // ASSERT leaves run at the first difference, since later steps would only carry it on. The
        // caller's loop still goes on to its next seed.
        ASSERT_EQ(pair.pads.runicPad(), pair.reference.runicPad()) << context;
        ASSERT_EQ(pair.pads.hungarianPad(), pair.reference.hungarianPad()) << context;
        ASSERT_EQ(pair.pads.caretShown(), pair.reference.caretShown()) << context;
    }
}

} // namespace

TEST(WritePadsRedraw, ChangedCellsOnlyGiveTheClearedRowsPicture) {
    setGrid(7, 3, 8);
    for (unsigned seed : {1u, 2u, 3u})
        run(seed, {}, 3000);
}

TEST(WritePadsRedraw, HoldsWithPixelsBeyondTheGridAndPartCells) {
    setGrid(7, 3, 8);
    run(4u, QSize(8 * 8 + 5, 4 * 8 + 3), 3000); // part of a column and of a row beyond
    setGrid(5, 0, 8);
    // One row of 6 columns on 56 by 20 pixels: a full extra column at the right and a row and a
    // half below.
    run(5u, QSize(6 * 8 + 8, 8 + 12), 3000); // a whole cell and more beyond the grid
}

TEST(WritePadsRedraw, ARowRedrawnUnchangedCopiesNothingButStillBeeps) {
    Editor ed(7, 3, 8);
    testing_support::BeepCounter& beeps = ed.beeps;
    ed.pads.DrawOneBlock("abxd", 1);
    ed.pads.showCaretAtCell(2, 3);
    // Taking the region also empties it, so each check below sees just the drawing before it.
    ed.pads.takeRepaintRegion();
    beeps.reset();
    ed.pads.DrawOneBlock("abxd", 1);
    EXPECT_TRUE(ed.pads.takeRepaintRegion().isEmpty());
    EXPECT_EQ(beeps.count(), 1);
    ed.pads.DrawOneBlock("abyd", 1); // one cell changes: y is as blank as x, b stays
    EXPECT_TRUE(ed.pads.takeRepaintRegion().isEmpty());
    // Only index 1 changes, from 'b' to 'Q', so the region is the single cell at row 1, column 1:
    // 8 by 8 pixels from (8, 8).
    ed.pads.DrawOneBlock("aQxd", 1);
    EXPECT_EQ(ed.pads.takeRepaintRegion(), QRect(8, 8, 8, 8));
    EXPECT_TRUE(ed.pads.caretShown()); // the mark on another row stays
}
