#pragma once

#include "document/glyph_code.h"
#include "editor/glyph_sheets.h"
#include "editor/layout_math.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class KeyTextBox;

// The two write pads: the runic pad `picRuWritePad` and the Hungarian pad
// `picHuWritePad`, each a back buffer the window only copies to the screen.
//
// Every drawing is a block copy: one cell out of a glyph sheet, a blank row strip
// onto a row, or one overlapping move of the pad onto itself for a one-row scroll.
// Pad row r shows display line shownFirstLine() + r of the key-text box; cell
// (row r, column k) is the CellPixels square at x = k * CellPixels, y = r * CellPixels.
// Character i of a display line goes to column i left to right, LastColumn - i right
// to left. The grid and the direction are the pads' own, set by the editor; the
// caret and the view are read from the key-text box, their one holder.
//
// The pads keep track of the one caret mark they show (an XOR circle), so that
// removing it never draws a second one, of the pixels changed since the window
// last asked (repaint region), and of the glyph every cell shows, so that drawing
// a line again copies only the cells that change: typing in the middle of a page
// redraws the rows below the caret, and most of them stay as they were.
class WritePads {
public:
    // beep sounds for every unmapped character drawn.
    explicit WritePads(const KeyTextBox& text1, Beep beep = {});

    // The glyph sheets the cells are copied from (converted once to the pads' pixel
    // format) and the pads' backgrounds, which also fill the blank row strips.
    void setSheets(const GlyphSheets& sheets);
    void setBackgrounds(const QColor& runic, const QColor& hungarian);

    // The grid the pads are cut into (CellPixels, LastColumn, LastRow) and the
    // writing direction. A new grid takes effect with the next resize.
    void setGrid(const PadGrid& grid);
    const PadGrid& grid() const { return grid_; }
    void setLeftToRight(bool leftToRight);
    bool leftToRight() const { return leftToRight_; }

    // Sizes both back buffers to the pad client area (pixels; an empty size means
    // exactly the grid) and clears them. Pixels beyond the grid stay background.
    void resize(QSize clientPixels = {});

    const QImage& runicPad() const { return ru_; }     // picRuWritePad
    const QImage& hungarianPad() const { return hu_; } // picHuWritePad

    // Both pads to their background; no caret mark.
    void clear();

    // Display line `text` into pad row `row` on both pads, as if the row were
    // cleared first (cells already showing their glyph are left as they are; the
    // beep of an unmapped character sounds all the same). Rows outside the pad are
    // clipped.
    void DrawOneBlock(QByteArrayView text, int row);
    // Display lines start..end into rows row, row + 1, ...; row is advanced past the
    // last row drawn. Lines that do not exist draw blank rows.
    void PageScroll(int& row, qsizetype start, qsizetype end);
    // Clears both pads, draws the screen page from the box's first visible line and
    // the caret mark.
    void RefreshWritePads();
    // Clears both pads and draws the screen page from `firstLine`, without a mark.
    void drawPage(qsizetype firstLine);
    // The same picture reached with the least drawing: a view one line away moves
    // the picture one row, and then only the cells whose glyph differs are copied
    // (the scroll bar's redraw).
    void drawPageOver(qsizetype firstLine);
    // RefreshWritePads's picture the same way (after Backspace and Delete).
    void updateWritePads();

    // The cell of the caret mark: row CaretRow of the pad (the selection start's
    // display line less the first visible line) and character CaretColumn of that
    // line, unless a mouse click pinned the mark into the cell it pressed.
    struct CaretCell {
        int row = 0;
        int column = 0; // character index on the display line, not the pad column
    };
    CaretCell caretCell() const;
    // The mouse puts the mark into the cell it pressed or released, which may lie
    // beyond the text; it stays there until unpinned (by the next key's reading of
    // the box, or a redraw that follows the box).
    void pinCaret(CaretCell cell);
    void unpinCaret();
    bool caretPinned() const { return pinned_.has_value(); }

    // The caret mark in caretCell(): CaretDrawer toggles it; hideCaret and
    // showCaret put it into a known state.
    void CaretDrawer();
    void hideCaret();
    void showCaret();
    // The mark into pad cell (row, padColumn), removing a mark shown elsewhere.
    void showCaretAtCell(int row, int padColumn);
    bool caretShown() const { return mark_.has_value(); }

    // One-row scrolls around the caret's display line CaretLine (the box's selection
    // start): ShifDown moves the picture up one row and draws line CaretLine + 1 into
    // the bottom row; ShiftUp moves it down one row and draws line CaretLine - 1 into
    // the top row.
    void ShifDown();
    void ShiftUp();
    // The picture moved up one row with a blank bottom row (typing's scroll).
    void scrollUpOneRow();

    // Blank strip onto one row; blank cells padColumn first..last of one row.
    void blankRow(int row);
    void blankCells(int row, int firstPadColumn, int lastPadColumn);
    // The glyph of one key-text character into pad cell (row, padColumn) of both pads.
    void drawGlyphCell(int row, int padColumn, int charCode);

    // Inverts the colours of one cell on both pads (the selection highlight); a
    // second inversion restores it, and the caret mark stays removable under it.
    void invertCell(int row, int padColumn);

    // Pad column of character index i of a display line (the writing direction).
    int padColumn(int index) const;

    // The display line shown on row 0, kept up to date by every drawing that moves
    // the picture, so the editor can tell when the box's view has left the pads.
    qsizetype shownFirstLine() const { return shownFirst_; }

    // Pixels of the pads changed since the last call (the same region on both).
    QRect takeRepaintRegion();

    // The blank row strips, as wide as a pad and one cell high.
    const QImage& picBlankLineRu() const { return blankRu_; }
    const QImage& picBlankLineHu() const { return blankHu_; }

private:
    struct Mark {
        int row;
        int column;
    };

    int cell() const { return cell_; }
    int gridWidth() const;  // pixels of LastColumn + 1 cells
    int gridHeight() const; // pixels of LastRow + 1 cells
    QByteArray lineText(qsizetype line) const;
    void copyToBoth(const QImage& ruSrc, const QImage& huSrc, QRect srcRect, QPoint dst);
    void moveRows(int fromRow, int toRow, int rowCount);
    void toggleMarkAt(int row, int padColumn);
    void drawChangedCells(QByteArrayView text, int row);
    void copyGlyph(int row, int padColumn, const GlyphCell& glyph);
    // The record of what the cells show (see shown_).
    void resetShown();
    void forgetShown();
    void moveShown(int fromRow, int toRow, int rowCount);
    int* shownRow(int row);   // null for a row outside the pads
    void written(QRect rect); // a drawing covered rect: drops a covered mark
    void buildBlankStrips();
    void buildMarkMask();

    const KeyTextBox& text1_;
    Beep beep_;
    PadGrid grid_{18, 0, 0, 0};
    bool leftToRight_ = true;
    GlyphSheets sheets_; // in the pads' pixel format
    QColor ruBack_ = Qt::white;
    QColor huBack_ = Qt::white;
    QImage ru_;
    QImage hu_;
    QImage blankRu_;
    QImage blankHu_;
    qreal dpr_ = 1;
    int cell_ = 0;
    QList<QPoint> markMask_; // pixels of the circle, relative to its cell
    std::optional<Mark> mark_;
    std::optional<CaretCell> pinned_;
    // What each cell of the pads shows: BlankCell (the row strip's background) or
    // the sheet and code it was copied from, row after row, shownColumns_ cells a
    // row, every cell that reaches into the pads. A row is exact while its pixels
    // are nothing but those cells and the caret mark; an inverted cell or a drawing
    // the record cannot follow makes it inexact, and its next line drawing clears
    // the whole row as before.
    std::vector<int> shown_;
    std::vector<char> rowExact_;
    std::vector<int> wanted_; // scratch: the cells of the line being drawn
    int shownColumns_ = 0;
    int shownRows_ = 0;
    qsizetype shownFirst_ = 0;
    QRect dirty_;
};
