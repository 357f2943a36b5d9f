#pragma once

#include "fonts/runic_strokes.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

// The runic letters as vector paths, from the same strokes as the bitmap cells,
// for drawing at any size (SVG and PDF export). A path covers a cell whose edge
// is `cellEdge` units, origin top-left, y growing downward; the grid (the pad in
// twips) fixes the letter's proportions, so the same grid gives the same letter
// at every cellEdge.

// The strokes' centre lines: polylines as open subpaths, circles and arcs as
// curves. Empty for numbers outside 1..39.
QPainterPath glyphPath(int glyphNumber, Direction direction, const GridValues& grid,
                       qreal cellEdge);

// The centre lines in the table's unmirrored frame (see glyphStrokesUnmirrored):
// the left-to-right bitmap cells are rasterized from this and then flipped, so
// they are exact pixel mirrors of the right-to-left ones.
QPainterPath glyphPathUnmirrored(int glyphNumber, Direction direction, const GridValues& grid,
                                 qreal cellEdge);

// The filled outline of the strokes drawn `penWidth` units wide with round ends
// and joins, as the bitmap cells draw them.
QPainterPath glyphOutline(int glyphNumber, Direction direction, const GridValues& grid,
                          qreal cellEdge, qreal penWidth);

// The outline of glyphPathUnmirrored(), which the bitmap cells are filled from.
QPainterPath glyphOutlineUnmirrored(int glyphNumber, Direction direction, const GridValues& grid,
                                    qreal cellEdge, qreal penWidth);

// The pen the cells are drawn with: solid, round ends and joins.
QPen runicPen(const QColor& color, qreal width);
