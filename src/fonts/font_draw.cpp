/*
 * Fills one glyph's outline into a pad image, in device pixels. For left-to-right letters the pad
 * is flipped before and after drawing, so its earlier content keeps its orientation and just the
 * new glyph comes out mirrored. The pad's pixel ratio is restored at the end.
 */
#include "fonts/font_draw.h"

#include "fonts/runic_path.h"

#include <QPainter>

void FontDraw1(QImage& pad, int glyphNumber, const PadPen& pen) {
    if (glyphNumber < FirstGlyphNumber || glyphNumber > LastGlyphNumber || pad.isNull())
        return;
    const bool mirrored = pen.direction == Direction::LeftToRight;
    const qreal ratio = pad.devicePixelRatio();
    pad.setDevicePixelRatio(1);
    if (mirrored)
        pad.mirror(true, false);
    {
        // The inner block ends the painter before the image is flipped back.
        QPainter painter(&pad);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(
            glyphOutlineUnmirrored(glyphNumber, pen.direction, pen.grid, pad.width(), pen.width),
            pen.color);
    }
    if (mirrored)
        pad.mirror(true, false);
    pad.setDevicePixelRatio(ratio);
}
