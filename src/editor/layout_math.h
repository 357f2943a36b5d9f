#pragma once

#include "app/twips.h"

#include <QString>
#include <vector>

// Arithmetic of the editor's layout: how the pads are cut into glyph cells.

// Rounds to the nearest integer, halves to the even one.
int roundHalfEven(double value);

struct PadGrid {
    int CellPixels = 0; // cell edge in pixels
    int LastColumn = 0; // index of the last column
    int LastRow = 0;    // index of the last row
    int HalfCell = 0;   // FontSize / 2 in twips
};

// The grid of a pad whose client area is padWidth x padHeight pixels, for glyph
// cells of fontSize twips. Pixels left over at the right and bottom stay
// background. A pad too small for one cell still gets one row and one column, so
// the editor never works on an empty grid.
PadGrid computePadGrid(int padWidth, int padHeight, int fontSize, double twipsPerPixel);

// " Write-pad Size: 55 X 16 " and "Font Size: 270", the layout's status texts.
QString writePadSizeText(const PadGrid& grid);
QString fontSizeText(const PadGrid& grid);

// The widths of side-by-side panels sharing `available` pixels, so that they never
// overlap: each its preferred width when all fit; otherwise the room is taken
// from what each has beyond its `needed` width (its text), in proportion; and
// when even the needed widths do not fit, those are scaled down alike.
std::vector<int> fitPanelWidths(const std::vector<int>& preferred, const std::vector<int>& needed,
                                int available);
