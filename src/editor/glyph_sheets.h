#pragma once

#include <QImage>

// The five glyph sheets the pads copy their cells from. Each sheet is 10 cells
// wide, every cell CellPixels square (times the device pixel ratio); glyph code g
// sits at column g % 10, row g / 10.
struct GlyphSheets {
    QImage picRuLensRTL;    // runic letters, right-to-left shapes, 10 x 4
    QImage picRuLensLTR;    // runic letters, left-to-right shapes, 10 x 4
    QImage picHuLens;       // Hungarian letters, 10 x 4
    QImage picNotAlphaRu;   // digits and punctuation in the runic colours, 10 x 5
    QImage picHuNotAlphaHu; // digits and punctuation in the Hungarian colours, 10 x 5
};
