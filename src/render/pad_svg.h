#pragma once

class CellDrawing;
class PadCells;
class QIODevice;

// Writes the SVG picture of the cells to `out` as it is made, a run of rows at a
// time; false when a write failed (nothing more is written then).
bool writePadSvg(QIODevice& out, const PadCells& cells, const CellDrawing& drawing);
