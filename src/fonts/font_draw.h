#pragma once

#include "fonts/runic_strokes.h"

#include <QColor>
#include <QImage>

// How FontDraw1 draws on the pad.
struct PadPen {
    GridValues grid; // the pad's grid in twips
    Direction direction = Direction::RightToLeft;
    QColor color = Qt::black; // RuForeColor
    qreal width = 1;          // stroke width in the pad's device pixels
};

// Draws glyph number 1..39 onto `pad` (the whole image is the pad; its width in
// device pixels spans grid.W twips), without clearing it first; any other number
// draws nothing. Strokes are drawn aliased, so the cell holds only the pad's
// colours. Left-to-right letters are rasterized unmirrored and flipped, so a
// letter whose strokes mirror exactly gives a pixel-exact mirror image.
void FontDraw1(QImage& pad, int glyphNumber, const PadPen& pen);
