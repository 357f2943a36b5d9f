#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <vector>

class KeyTextBox;

// The arithmetic of the editor's selection: from pad cells to character indices of
// the key-text box and back to the cells the pads invert. Pad row r shows display
// line firstVisibleLine() + r; character i of a display line stands in column i
// (left to right) or lastColumn - i (right to left).
namespace selection {

struct PadCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const PadCell&, const PadCell&) = default;
};

struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Range&, const Range&) = default;
};

// The pad's grid: indices of the last column and row, and the cell edge in pixels.
struct Grid {
    int lastColumn = 0;
    int lastRow = 0;
    int cellPixels = 1;
};

// The cell under a pixel position of the pad, kept inside the pad (a drag may leave
// it). An empty text takes every position as the top-left cell.
PadCell cellAt(const KeyTextBox& box, const Grid& grid, QPoint pixel);

// Where a press or release in a left-to-right pad lands: below the last display line
// it lands on the last one; on an empty line in column 0; past the end of a line on
// its last character, except exactly one cell past the end, which stays there.
PadCell landingCell(const KeyTextBox& box, PadCell cell);

// The character index of a landing cell (at most the text's length).
qsizetype indexOf(const KeyTextBox& box, PadCell cell);

// The selection a drag from anchor to end makes: nothing (caret at end) when they
// are equal, else both end characters included, whatever the direction. A CR LF is
// never cut in two.
Range dragRange(const KeyTextBox& box, qsizetype anchor, qsizetype end);

// The cells a drag movement from one cell to another inverts, as a running sketch of
// the movement (left to right). Cells outside the pad are left out.
std::vector<PadCell> dragSketch(const KeyTextBox& box, const Grid& grid, PadCell from, PadCell to);

// A press in a right-to-left pad: the caret cell it gives, counted left to right
// after the switch of direction (row below the text and column past the line's end
// kept within the text), and the caret's index.
struct MirroredPress {
    PadCell caret;
    qsizetype index = 0;
};
MirroredPress rightToLeftPress(const KeyTextBox& box, const Grid& grid, PadCell cell);

// Select Screen: the visible display lines, each up to its end, and the cells that
// show it (one cell more than each line has characters).
struct ScreenSelection {
    Range range;
    std::vector<PadCell> cells;
};
ScreenSelection selectScreen(const KeyTextBox& box, const Grid& grid, bool leftToRight);

// The index of the caret cell (CaretRow, CaretColumn), kept within the text.
qsizetype caretIndex(const KeyTextBox& box, PadCell caret);

// The cell of the box's selection start (its display line less the first visible
// line, and its column in that line): where the caret state follows an edit.
PadCell caretCell(const KeyTextBox& box);

// Key text on the clipboard and back. Key text is 8-bit code page 1250; text pasted
// from elsewhere gets CR LF for each of its line breaks (LF, CR or CR LF), so the
// key text never holds a lone CR or LF. A tab becomes a blank; other control
// characters (NUL, Escape, DEL...) are dropped, as typing refuses them.
QString clipboardText(QByteArrayView keyText);
QByteArray keyTextFromClipboard(const QString& text);

// The scratch picture of Capture and printing, "PrintHld.bmp" in the user's
// temporary folder (the program's folder is not writable once installed).
QString capturePicturePath();

} // namespace selection
