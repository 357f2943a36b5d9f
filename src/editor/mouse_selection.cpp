/*
 * Follows one drag from press through moves to release. press records the anchor index and the
 * starting cell, move advances the last cell and returns what to invert, and release turns anchor
 * and end into the box's selection. Without a drag in progress, move and release return empty
 * results. The box's selection changes in release alone; until then a drag exists just as inverted
 * cells.
 */
#include "editor/mouse_selection.h"

#include "document/key_text_box.h"

#include <QCoreApplication>
#include <algorithm>

using selection::PadCell;

MouseSelection::MouseSelection(KeyTextBox& text1) : text1_(text1) {}

MouseSelection::Press MouseSelection::press(const selection::Grid& grid, bool leftToRight,
                                            QPoint pixel) {
    const PadCell pointer = selection::cellAt(text1_, grid, pixel);
    Press out;
    if (!leftToRight) {
        // The press puts the caret on the character pressed; it starts no selection.
        const selection::MirroredPress press = selection::rightToLeftPress(text1_, grid, pointer);
        // Also drops a drag that was under way, so the moves and release that follow do nothing.
        dragging_ = false;
        out.mirrored = true;
        out.caret = press.caret;
        out.caretIndex = press.index;
        return out;
    }
    // The drag starts on a cell moved onto the text, so that anchor_ and last_ describe the same
    // place.
    out.caret = selection::landingCell(text1_, pointer);
    out.caretIndex = selection::indexOf(text1_, out.caret);
    dragging_ = true;
    last_ = out.caret;
    anchor_ = out.caretIndex;
    return out;
}

std::vector<PadCell> MouseSelection::move(const selection::Grid& grid, QPoint pixel) {
    if (!dragging_)
        return {};
    // The raw pointer cell is used here, not its landing cell, so the sketch may run past a line's
    // text.
    const PadCell to = selection::cellAt(text1_, grid, pixel);
    std::vector<PadCell> cells = selection::dragSketch(text1_, grid, last_, to);
    last_ = to;
    return cells;
}

MouseSelection::Release MouseSelection::release(const selection::Grid& grid, QPoint pixel) {
    Release out;
    if (!dragging_)
        return out;
    dragging_ = false;
    out.ended = true;
    const PadCell landed = selection::landingCell(text1_, selection::cellAt(text1_, grid, pixel));
    const qsizetype end = selection::indexOf(text1_, landed);
    // Both end characters are included. Dragging back from index 10 to 4 gives start 4 and length
    // 7, which becomes select(11, -7).
    const selection::Range range = selection::dragRange(text1_, anchor_, end);
    if (range.length == 0)
        text1_.select(range.start, 0);
    else if (end < anchor_)
        text1_.select(range.start + range.length, -range.length); // caret where the drag ended
    else
        text1_.select(range.start, range.length);

    out.selected = range.length > 0;
    out.caret = landed;
    // A sketch along a row or downwards leaves out the cell it reached, so the release adds the
    // landing cell.
    if (out.selected)
        out.invert.push_back(landed);
    // Rows and columns count from 0 within the pad; the panel shows the line's number in the whole
    // text, from 1.
    out.linePanel = QCoreApplication::translate("StatusBar", "Line: %1/%2")
                        .arg(text1_.firstVisibleLine() + landed.row + 1)
                        .arg(text1_.lineCount());
    out.columnPanel = QCoreApplication::translate("StatusBar", "Column: %1").arg(landed.column + 1);
    return out;
}

std::vector<PadCell> MouseSelection::selectedCells(const KeyTextBox& box,
                                                   const selection::Grid& grid, bool leftToRight) {
    std::vector<PadCell> cells;
    const qsizetype start = box.selStart();
    const qsizetype end = start + box.selLength();
    if (box.selLength() <= 0)
        return cells;
    const qsizetype first = box.firstVisibleLine();
    for (int row = 0; row <= grid.lastRow; ++row) {
        const qsizetype line = first + row;
        if (line >= box.lineCount())
            break;
        const qsizetype lineStart = box.lineIndex(line);
        // lineEnd leaves out the CR LF, so a selected line break gets no cell here.
        const qsizetype lineEnd = lineStart + box.lineLength(line);
        for (qsizetype i = std::max(start, lineStart); i < std::min(end, lineEnd); ++i) {
            const int column = int(i - lineStart);
            if (column > grid.lastColumn)
                break;
            // With lastColumn 54, a line's first character sits in column 54 on a right-to-left
            // pad.
            cells.push_back({row, leftToRight ? column : grid.lastColumn - column});
        }
    }
    return cells;
}
