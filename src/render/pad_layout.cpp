/*
 * Turns wrapped key text into the grid cells a picture is drawn from. DocumentCells works them out
 * from the lines at each request, while PadLayout hands them out from a stored vector;
 * layOutOnPad() fills the second from the first. DocumentCells holds only a reference, so its
 * lines must outlive it.
 */
#include "render/pad_layout.h"

#include "document/glyph_code.h"
#include "document/key_text_lines.h"

#include <algorithm>

void PadLayout::forEachCell(qsizetype first, qsizetype end,
                            const std::function<void(const PadCell&)>& visit) const {
    // The binary search relies on the cells being in row order.
    const auto from = std::lower_bound(cells.begin(), cells.end(), first,
                                       [](const PadCell& c, qsizetype row) { return c.row < row; });
    for (auto c = from; c != cells.end() && c->row < end; ++c)
        visit(*c);
}

DocumentCells::DocumentCells(const KeyTextLines& lines, bool leftToRight)
    : lines_(lines), leftToRight_(leftToRight) {}

int DocumentCells::columnCount() const {
    return lines_.width();
}

qsizetype DocumentCells::rowCount() const {
    // The empty line after a document's last line break holds only the caret
    // in the editor; a picture ends with the last written line.
    qsizetype rows = lines_.lineCount();
    // Two written lines and a closing line break count as 3 lines and give 2 rows. Only one empty
    // line is dropped, and an empty document keeps its single row.
    if (rows > 1 && lines_.lineLength(rows - 1) == 0)
        --rows;
    return std::max<qsizetype>(1, rows);
}

void DocumentCells::forEachCell(qsizetype first, qsizetype end,
                                const std::function<void(const PadCell&)>& visit) const {
    const int columns = columnCount();
    qsizetype row = std::max<qsizetype>(first, 0);
    lines_.forEachLine(row, std::min(end, rowCount()), [&](QByteArrayView text) {
        // Characters past the grid's width get no cell; right to left, their column would be
        // negative.
        const qsizetype shown = std::min<qsizetype>(text.size(), columns);
        for (qsizetype i = 0; i < shown; ++i) {
            const GlyphCell glyph = glyphCell(static_cast<unsigned char>(text[i]));
            // A skipped character still uses up its column, since the column comes from i.
            if (!glyph.mapped || (glyph.isLetter && glyph.code == BlankGlyph))
                continue;
            // In 10 columns, character 0 goes to column 0 left to right and to column 9 right to
            // left.
            const int column = leftToRight_ ? int(i) : columns - 1 - int(i);
            visit({row, column, text[i]});
        }
        ++row;
    });
}

PadLayout layOutOnPad(QByteArrayView keyText, int columns, bool leftToRight) {
    KeyTextLines lines;
    lines.setWidth(std::max(1, columns));
    lines.setText(keyText);
    const DocumentCells document(lines, leftToRight);
    PadLayout layout;
    layout.columns = document.columnCount();
    layout.rows = document.rowCount();
    document.forEachCell(0, layout.rows, [&](const PadCell& c) { layout.cells.push_back(c); });
    return layout;
}
