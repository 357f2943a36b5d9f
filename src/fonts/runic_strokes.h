#pragma once

#include "fonts/runic_grid.h"

#include <QList>
#include <QPointF>
#include <vector>

// The runic letters as strokes: straight polylines, full circles and circular
// arcs on the pad's grid. Glyph number n (1..39) is the letter of glyph code
// n - 1; code 39, the space, has no glyph number and no strokes.

constexpr int FirstGlyphNumber = 1;
constexpr int LastGlyphNumber = 39;

// Which shapes: the traditional right-to-left letters, or the mirrored ones used
// when writing left to right.
enum class Direction { RightToLeft, LeftToRight };

// The quarter turn of the stroke table: pi taken as 3.14, as the letters were
// designed with it. Every arc angle is a multiple of it.
constexpr double QuarterTurn = 3.14 / 2;

// One stroke in pad twips, origin top-left, y growing downward.
struct Stroke {
    enum class Kind { Polyline, Circle, Arc };
    Kind kind = Kind::Polyline;
    QList<QPointF> points; // Polyline: each segment starts where the last ended
    QPointF centre;        // Circle, Arc
    double radius = 0;     // Circle, Arc
    // Arc only: radians from 3 o'clock, counter-clockwise as seen on the screen;
    // the arc runs counter-clockwise from startAngle to endAngle.
    double startAngle = 0;
    double endAngle = 0;
};

// Counter-clockwise sweep from a to b, in (0, 2 pi] radians.
double arcSweep(double startAngle, double endAngle);

// The strokes of a glyph as they appear on the pad: in the right-to-left frame
// the table's coordinates as they are; in the left-to-right frame lines, circles
// and arc centres mirrored (x -> W - x) while arcs keep their screen angles, and
// the arc-bearing letters use their own left-to-right arcs. Empty for numbers
// outside 1..39. Every coordinate passes through single precision, as drawn.
std::vector<Stroke> glyphStrokes(int glyphNumber, const GridValues& grid, Direction direction);

// The same strokes in the table's own (unmirrored) frame: identical to
// glyphStrokes() for right to left; for left to right every stroke is the mirror
// image of what appears on the pad. Mirroring these back gives the pad.
std::vector<Stroke> glyphStrokesUnmirrored(int glyphNumber, const GridValues& grid,
                                           Direction direction);
