/*
 * Converts between pixels, pad cells and character indexes, and between key text and clipboard
 * text. Cell rows count from the box's first visible line, so a cell is meaningful just until the
 * box scrolls. A drag's end passes through cellAt, landingCell and indexOf before dragRange joins
 * it to the anchor. The box is read and not changed; callers apply the ranges and cells they get
 * back.
 */
#include "editor/selection.h"

#include "document/key_text_box.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace selection {

namespace {

// floor(a / b) for b > 0, also for negative a (a drag above or left of the pad).
int floorDiv(int a, int b) {
    // Plain division rounds toward zero: -5 / 18 would give 0, while this gives -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

qsizetype lastLine(const KeyTextBox& box) {
    return std::max<qsizetype>(0, box.lineCount() - 1);
}

// A line past the end counts as empty, so callers need not check for it.
qsizetype lengthOfLine(const KeyTextBox& box, qsizetype line) {
    return line <= lastLine(box) ? box.lineLength(line) : 0;
}

// The pad row of a cell moved up onto the last display line when it lies below it.
int rowWithinText(const KeyTextBox& box, int row) {
    const qsizetype first = box.firstVisibleLine();
    if (first + row > lastLine(box))
        return int(std::max<qsizetype>(0, lastLine(box) - first));
    return row;
}

// True when the character at index is the CR of a CR LF between two display lines.
bool isHardBreakAt(const KeyTextBox& box, qsizetype index) {
    const qsizetype line = box.lineFromChar(index);
    const qsizetype end = box.lineIndex(line) + box.lineLength(line);
    // The gap of two characters tells a CR LF from a wrap, where the next line starts right at
    // end.
    return index == end && line < lastLine(box) && box.lineIndex(line + 1) == end + 2;
}

// Dropping cells outside the pad lets callers run to a line's full length without checking the
// edges.
void addIfOnPad(std::vector<PadCell>& cells, const Grid& grid, int row, qsizetype column) {
    if (column >= 0 && column <= grid.lastColumn && row >= 0 && row <= grid.lastRow)
        cells.push_back({row, int(column)});
}

} // namespace

PadCell cellAt(const KeyTextBox& box, const Grid& grid, QPoint pixel) {
    if (box.length() == 0)
        return {0, 0};
    // Clamping keeps a pointer outside the pad on its nearest edge cell.
    const int edge = std::max(1, grid.cellPixels);
    return {std::clamp(floorDiv(pixel.y(), edge), 0, std::max(0, grid.lastRow)),
            std::clamp(floorDiv(pixel.x(), edge), 0, std::max(0, grid.lastColumn))};
}

// Column length, just after the last character, is allowed, but anything farther right goes back
// to the last character. On a line of 5 characters, column 5 stays and column 9 becomes 4.
PadCell landingCell(const KeyTextBox& box, PadCell cell) {
    cell.row = rowWithinText(box, cell.row);
    const qsizetype length = lengthOfLine(box, box.firstVisibleLine() + cell.row);
    if (length == 0)
        cell.column = 0;
    else if (length < cell.column)
        cell.column = int(length - 1);
    return cell;
}

qsizetype indexOf(const KeyTextBox& box, PadCell cell) {
    const qsizetype line = box.firstVisibleLine() + rowWithinText(box, cell.row);
    // The column is not checked against the line, just the sum against the text, so a column past
    // the line's end would reach into the next line. Callers that need the right line limit the
    // column first.
    return std::clamp(box.lineIndex(line) + cell.column, qsizetype(0), box.length());
}

Range dragRange(const KeyTextBox& box, qsizetype anchor, qsizetype end) {
    // A drag that ends where it began is a click and selects nothing, not one character.
    if (anchor == end || box.length() == 0)
        return {std::clamp(end, qsizetype(0), box.length()), 0};
    const qsizetype start = std::max<qsizetype>(0, std::min(anchor, end));
    // An end after the last character is pulled back onto it: in a text of 10, anchor 7 and end 10
    // give start 7 and length 3.
    const qsizetype last = std::min(std::max(anchor, end), box.length() - 1);
    qsizetype length = last - start + 1;
    if (isHardBreakAt(box, last))
        ++length; // take the LF with its CR
    return {start, length};
}

// The cells continue from where the previous sketch stopped, so the cell left behind is included.
// Moving from row 0, column 3 to row 1, column 2, with 5 characters in row 0, gives columns 3 to 5
// of row 0 and columns 0 and 1 of row 1.
std::vector<PadCell> dragSketch(const KeyTextBox& box, const Grid& grid, PadCell from, PadCell to) {
    const qsizetype first = box.firstVisibleLine();
    std::vector<PadCell> cells;
    const int e = from.row, f = from.column, d = to.row, b = to.column;
    if (d > e) {
        // The loop includes end itself, the cell just after the text, which stands for the line
        // break.
        const qsizetype end = lengthOfLine(box, first + e);
        for (qsizetype k = f; k <= end; ++k)
            addIfOnPad(cells, grid, e, k);
        for (int k = 0; k < b; ++k)
            addIfOnPad(cells, grid, d, k);
    } else if (d == e) {
        if (b != f)
            addIfOnPad(cells, grid, d, f);
    } else {
        for (int k = f; k >= 0; --k)
            addIfOnPad(cells, grid, e, k);
        for (qsizetype k = lengthOfLine(box, first + d); k >= b; --k)
            addIfOnPad(cells, grid, d, k);
    }
    return cells;
}

MirroredPress rightToLeftPress(const KeyTextBox& box, const Grid& grid, PadCell cell) {
    MirroredPress press;
    press.caret.row = rowWithinText(box, cell.row);
    const qsizetype line = box.firstVisibleLine() + press.caret.row;
    // Counts the column from the right edge: with lastColumn 54, a press in column 50 is character
    // 4. A press beyond the text puts the caret at the line's end.
    press.caret.column =
        int(std::min<qsizetype>(grid.lastColumn - cell.column, lengthOfLine(box, line)));
    press.caret.column = std::max(0, press.caret.column);
    press.index = indexOf(box, press.caret);
    return press;
}

// Gives the cells to invert and the matching character range. Each line's cells include the one
// after its text, while the range stops before the last line's own CR LF.
ScreenSelection selectScreen(const KeyTextBox& box, const Grid& grid, bool leftToRight) {
    ScreenSelection screen;
    const qsizetype first = box.firstVisibleLine();
    const qsizetype last = std::min<qsizetype>(first + grid.lastRow, box.lineCount() - 1);
    for (qsizetype line = first; line <= last; ++line) {
        const int row = int(line - first);
        const qsizetype length = box.lineLength(line);
        for (qsizetype i = 0; i <= length; ++i)
            addIfOnPad(screen.cells, grid, row, leftToRight ? i : grid.lastColumn - i);
    }
    // No line is in view, so the range stays as constructed and lineIndex is not asked.
    if (last < first)
        return screen;
    screen.range.start = box.lineIndex(first);
    const qsizetype end = box.lineIndex(last) + box.lineLength(last);
    screen.range.length = std::max<qsizetype>(0, end - screen.range.start);
    return screen;
}

// Unlike landingCell, a column too far right stops after the last character: on a line of 5,
// column 9 becomes 5.
qsizetype caretIndex(const KeyTextBox& box, PadCell caret) {
    caret.row = rowWithinText(box, caret.row);
    const qsizetype line = box.firstVisibleLine() + caret.row;
    caret.column = int(std::clamp<qsizetype>(caret.column, 0, lengthOfLine(box, line)));
    return indexOf(box, caret);
}

// The cell is not limited to the pad: the row is negative when the caret lies above the view, and
// row or column may exceed the grid, so check before drawing.
PadCell caretCell(const KeyTextBox& box) {
    const qsizetype start = box.selStart();
    const qsizetype line = box.lineFromChar(start);
    return {int(line - box.firstVisibleLine()), int(start - box.lineIndex(line))};
}

// Qt may lack this codec on some builds; the Latin-1 fallback then shows some letters differently,
// such as byte 0xF5 as õ instead of ő.
QString clipboardText(QByteArrayView keyText) {
    QStringDecoder decode("windows-1250");
    return decode.isValid() ? QString(decode(keyText)) : QString::fromLatin1(keyText);
}

// CR LF, a lone CR and a lone LF each become one CR LF, the only break the line splitting
// recognizes.
QByteArray keyTextFromClipboard(const QString& text) {
    QStringEncoder encode("windows-1250");
    const QByteArray bytes = encode.isValid() ? QByteArray(encode(text)) : text.toLatin1();
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.append("\r\n");
            // Skips the LF of a pair, which would otherwise add a second break.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (c == '\t') {
            out.append(' '); // words a tab kept apart stay apart
        } else if (uchar(c) >= 0x20 && c != 0x7F) {
            // The uchar cast matters where char is signed: accented letters from 0x80 up would
            // compare as negative and be dropped.
            out.append(c);
        }
        // Other control characters (NUL among them) are not key text: typing refuses
        // them, and a saved NUL would make the editor's own file unreadable.
    }
    return out;
}

QString capturePicturePath() {
    return QDir(QDir::tempPath()).filePath(QStringLiteral("PrintHld.bmp"));
}

} // namespace selection
