#pragma once

#include <QColor>

// How the glyphs look, as the font makers choose it for the run: the font makers
// draw the glyph sheets from it, the editor cuts its pad cells at FontSize and
// exports its pads in these colours. The start chain owns the one in use and sets
// these defaults at every start; nothing is kept between runs.

// The runic letters, chosen in the runic font maker.
struct RunicLook {
    int FontSize = 274; // glyph cell edge in twips
    int FontWeight = 1; // stroke width in pixels, 1..10
    QColor RuForeColor = Qt::black;
    QColor RuBackColor = Qt::white;
};

// The Hungarian letters, chosen in the Hungarian font maker.
struct HungarianLook {
    int HuFontIndex = 0; // position in the sorted list of screen font families
    QColor HuForeColor = QColor(0, 0, 128);
    QColor HuBackColor = Qt::white;
};

struct GlyphLooks {
    RunicLook runic;
    HungarianLook hungarian;
};
