#pragma once

#include "editor/layout_math.h"

// The square grid the runic strokes are laid on. All values are twips on the
// drawing pad, which always measures a whole number of pixels.

// roundHalfEven (nearest integer, an exact half to the even neighbour) comes with
// the editor's layout arithmetic.

// Pixels of a glyph cell of `fontSizeTwips`: the size in single precision,
// rounded half to even (274 twips at 15 twips per pixel give 18).
int cellPixelsFor(int fontSizeTwips, int twipsPerPixel);

// The six grid values of a pad of `widthTwips` x `heightTwips`.
struct GridValues {
    int W = 0;  // PadWidth
    int H = 0;  // PadHeight
    int W2 = 0; // PadHalfWidth, W / 2 rounded half to even
    int H2 = 0; // PadHalfHeight
    int u = 0;  // PadTenthWidth, W / 10 rounded half to even
    int v = 0;  // PadTenthHeight

    static GridValues forPad(int widthTwips, int heightTwips);
    // A pad of `cellPixels` square at `twipsPerPixel`: W = H = cellPixels x twipsPerPixel.
    static GridValues forCell(int cellPixels, int twipsPerPixel);

    friend bool operator==(const GridValues&, const GridValues&) = default;
};
