/*
 * Converts twip sizes to whole pixels and derives the rounded halves and tenths of a pad.
 */
#include "fonts/runic_grid.h"

int cellPixelsFor(int fontSizeTwips, int twipsPerPixel) {
    const float pixels = static_cast<float>(fontSizeTwips) / static_cast<float>(twipsPerPixel);
    return roundHalfEven(pixels);
}

GridValues GridValues::forPad(int widthTwips, int heightTwips) {
    GridValues g;
    g.W = widthTwips;
    g.H = heightTwips;
    // Dividing by 2.0 keeps the fraction for the rounding: 285 gives 142.5 and so 142.
    g.W2 = roundHalfEven(g.W / 2.0);
    g.H2 = roundHalfEven(g.H / 2.0);
    g.u = roundHalfEven(g.W / 10.0);
    g.v = roundHalfEven(g.H / 10.0);
    return g;
}

GridValues GridValues::forCell(int cellPixels, int twipsPerPixel) {
    const int twips = cellPixels * twipsPerPixel;
    return forPad(twips, twips);
}
