#pragma once

#include "document/glyph_code.h"
#include "render/pad_layout.h"
#include "render/pad_picture.h"

#include <QFont>
#include <QPainterPath>
#include <array>
#include <optional>

class QPainter;

// The cell edge a style draws with, in pixels (4 to 2000).
int pictureCellEdge(const PadPictureStyle& style);

// How the cells of one picture are drawn: the cell's edge, the letters' font, and
// each key's runic outline, made once for the picture rather than once a cell.
class CellDrawing {
public:
    explicit CellDrawing(const PadPictureStyle& style);

    const PadPictureStyle& style() const { return style_; }
    int cell() const { return cell_; }
    const QFont& font() const { return font_; }
    int textTop() const { return textTop_; }
    int baseline() const { return baseline_; } // from the cell's top
    qreal stretch() const { return stretch_; } // horizontal scale of the letters

    // True when the key's cell shows its runic outline; else it shows its text.
    bool outlined(char key) const;
    // The outline of an outlined key's glyph in a cell at the origin.
    const QPainterPath& outline(char key) const;
    // How many rows above and below its own a cell's drawing may reach: the
    // strokes of a small cell drawn with a wide pen go past its edges.
    int reachRows() const;
    // What a cell of the key shows as text: its Hungarian spelling, or itself.
    const QString& letterText(char key) const { return glyphOf(key).letterText; }

    // Fills rows first .. end - 1 with the background and draws their cells, row
    // `first` at `top` pixels below the painter's origin. (A band of a picture is
    // drawn so rather than with a translated painter: antialiasing then comes out
    // as in the whole picture, to the bit.)
    void paintRows(QPainter& painter, const PadCells& cells, qsizetype first, qsizetype end,
                   int top = 0) const;

private:
    const GlyphMapping& glyphOf(char key) const { return glyphs_[static_cast<unsigned char>(key)]; }

    PadPictureStyle style_;
    int cell_;
    QFont font_;
    int textTop_ = 0;
    int baseline_ = 0;
    qreal stretch_ = 1;
    std::array<GlyphMapping, 256> glyphs_;
    mutable std::array<std::optional<QPainterPath>, 256> outlines_;
};
