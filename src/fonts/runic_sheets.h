#pragma once

#include "fonts/runic_strokes.h"

#include <QColor>
#include <QImage>

// The runic letter sheets: 10 x 4 square cells, glyph code c at column c % 10,
// row c / 10; the cell of code 39 (the space) is plain background.

constexpr int SheetColumns = 10;
constexpr int SheetRows = 4;

struct RunicStyle {
    int cellPixels = 18;        // CellPixels: cell edge in logical pixels
    int twipsPerPixel = 15;     // the screen's; the pad spans cellPixels x this twips
    int weight = 1;             // FontWeight: stroke width in logical pixels, 1..10
    QColor fore = Qt::black;    // RuForeColor
    QColor back = Qt::white;    // RuBackColor
    qreal devicePixelRatio = 1; // cells are drawn this many device pixels per pixel
};

// Edge of one cell in device pixels: cellPixels x devicePixelRatio, rounded.
int cellDevicePixels(const RunicStyle& style);

// The pad's grid for this style, in twips.
GridValues gridFor(const RunicStyle& style);

// A pad of one cell in the background colour, at the style's device pixel ratio.
QImage blankPad(const RunicStyle& style);

// One letter's cell: the pad cleared and glyph number `glyphNumber` drawn on it.
QImage drawRunicCell(int glyphNumber, const RunicStyle& style, Direction direction);

// The whole sheet of one direction. The image carries the style's device pixel
// ratio, so it paints at 10 x 4 cells of cellPixels logical pixels. When `lastPad`
// is given it receives the pad as the last letter (code 38) left it.
QImage drawRunicSheet(const RunicStyle& style, Direction direction, QImage* lastPad = nullptr);

struct RunicSheets {
    QImage rightToLeft; // picRuLensRTL
    QImage leftToRight; // picRuLensLTR
};
RunicSheets drawRunicSheets(const RunicStyle& style);
