/*
 * Draws the glyph cells of a pad picture, each as a filled runic outline or as text in a font made
 * for the cell. The constructor settles the cell edge, the font and the mapping of all 256 keys;
 * outlines are made at first use and kept. That cache changes inside const methods, so one object
 * must not be used by two threads at once. paintRows() draws a band of rows, and reachRows() tells
 * how far strokes may cross into neighbouring rows.
 */
#include "render/cell_drawing.h"

#include "fonts/hungarian_font.h"
#include "fonts/hungarian_sheets.h"
#include "fonts/runic_path.h"
#include "fonts/runic_sheets.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

qreal strokeWidth(const PadPictureStyle& style) {
    return std::clamp(style.weight, 1, 10);
}

QString familyOf(const PadPictureStyle& style) {
    if (!style.fontFamily.isEmpty())
        return style.fontFamily;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

int pictureCellEdge(const PadPictureStyle& style) {
    return std::clamp(style.cellPixels, 4, 2000);
}

CellDrawing::CellDrawing(const PadPictureStyle& style)
    : style_(style), cell_(pictureCellEdge(style)) {
    // The font the Hungarian font maker would make for this cell.
    font_ = hungarianCellFont(familyOf(style), cell_, cell_ / 2);
    textTop_ = sheetGlyphOverhang(font_).above;
    baseline_ = textTop_ + QFontMetrics(font_).ascent();
    // QFont gives the stretch in percent, so 150 becomes 1.5; 0 means none was set and leaves the
    // scale at 1.
    if (font_.stretch() > 0)
        stretch_ = font_.stretch() / 100.0;
    for (int c = 0; c < 256; ++c)
        glyphs_[size_t(c)] = mapGlyph(c);
}

bool CellDrawing::outlined(char key) const {
    return style_.script == PadScript::Runic && glyphOf(key).isLetter;
}

const QPainterPath& CellDrawing::outline(char key) const {
    // char may be signed: key -1 has to find entry 255, not one before the array.
    std::optional<QPainterPath>& made = outlines_[static_cast<unsigned char>(key)];
    if (!made) {
        RunicStyle runic;
        runic.cellPixels = cell_;
        runic.weight = int(strokeWidth(style_));
        const Direction direction =
            style_.leftToRight ? Direction::LeftToRight : Direction::RightToLeft;
        made = glyphOutline(glyphOf(key).code + 1, direction, gridFor(runic), cell_,
                            strokeWidth(style_));
    }
    return *made;
}

int CellDrawing::reachRows() const {
    qreal beyond = 0; // pixels past the cell's top or bottom edge
    for (int key = 0; key < 256; ++key) {
        if (!outlined(char(key)))
            continue;
        // With a cell of 4 pixels and an outline from -3 to 5, the larger overshoot is 3, and 3 /
        // 4 rounds up to 1 row.
        const QRectF bounds = outline(char(key)).boundingRect();
        beyond = std::max({beyond, -bounds.top(), bounds.bottom() - cell_});
    }
    return int(std::ceil(beyond / cell_));
}

void CellDrawing::paintRows(QPainter& painter, const PadCells& cells, qsizetype first,
                            qsizetype end, int top) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The whole band is filled before any cell is drawn; filling cell by cell would wipe strokes
    // reaching in from a neighbour.
    painter.fillRect(QRect(0, top, cells.columnCount() * cell_, int(end - first) * cell_),
                     style_.back);
    cells.forEachCell(first, end, [&](const PadCell& c) {
        const QPoint origin(c.column * cell_, top + int(c.row - first) * cell_);
        if (outlined(c.key)) {
            painter.fillPath(outline(c.key).translated(origin), style_.fore);
        } else {
            DrawCellText(painter, QRect(origin, QSize(cell_, cell_)), letterText(c.key), font_,
                         style_.fore, style_.back, textTop_);
        }
    });
}
