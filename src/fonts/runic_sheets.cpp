/*
 * Renders runic letters into single cells or whole sheets. A sheet is built by clearing one pad,
 * drawing a glyph on it and copying it to its place, over and over. This work is done in device
 * pixels, and the device pixel ratio is attached to the images only once the sheet is complete.
 */
#include "fonts/runic_sheets.h"

#include "fonts/font_draw.h"

#include <QPainter>

int cellDevicePixels(const RunicStyle& style) {
    // Rounding gives whole-pixel cells that meet without gaps: 18 at 1.25 is 22.5 and becomes 23.
    return qMax(1, qRound(style.cellPixels * style.devicePixelRatio));
}

GridValues gridFor(const RunicStyle& style) {
    return GridValues::forCell(style.cellPixels, style.twipsPerPixel);
}

namespace {

QImage blankImage(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

PadPen penFor(const RunicStyle& style, Direction direction) {
    // The stroke width is in device pixels too: weight 2 at a ratio of 1.5 gives 3.
    return {gridFor(style), direction, style.fore, style.weight * style.devicePixelRatio};
}

} // namespace

QImage blankPad(const RunicStyle& style) {
    const int edge = cellDevicePixels(style);
    QImage pad = blankImage(edge, edge, style.back);
    pad.setDevicePixelRatio(style.devicePixelRatio);
    return pad;
}

QImage drawRunicCell(int glyphNumber, const RunicStyle& style, Direction direction) {
    QImage pad = blankPad(style);
    FontDraw1(pad, glyphNumber, penFor(style, direction));
    return pad;
}

QImage drawRunicSheet(const RunicStyle& style, Direction direction, QImage* lastPad) {
    const int edge = cellDevicePixels(style);
    QImage sheet = blankImage(SheetColumns * edge, SheetRows * edge, style.back);
    const PadPen pen = penFor(style, direction);
    // The pad keeps a ratio of 1 here; with a higher one drawImage would shrink it and leave part
    // of the cell uncovered.
    QImage pad = blankImage(edge, edge, style.back);
    {
        QPainter painter(&sheet);
        for (int glyph = FirstGlyphNumber; glyph <= LastGlyphNumber; ++glyph) {
            pad.fill(style.back);
            FontDraw1(pad, glyph, pen);
            // Glyph numbers run one ahead of codes: glyph 11 is code 10, column 0 of row 1.
            const int code = glyph - 1;
            painter.drawImage(QPoint(code % SheetColumns * edge, code / SheetColumns * edge), pad);
        }
    }
    sheet.setDevicePixelRatio(style.devicePixelRatio);
    if (lastPad) {
        pad.setDevicePixelRatio(style.devicePixelRatio);
        *lastPad = pad;
    }
    return sheet;
}

RunicSheets drawRunicSheets(const RunicStyle& style) {
    return {drawRunicSheet(style, Direction::RightToLeft),
            drawRunicSheet(style, Direction::LeftToRight)};
}
