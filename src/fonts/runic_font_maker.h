#pragma once

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QSize>

// Arithmetic of the runic font maker's window, kept apart from its widgets.

// The magnifier's range: FontSize in twips.
constexpr int MagnifierMinimum = 150;
constexpr int MagnifierDesignValue = 270;

// The magnifier's maximum: a tenth of the window's width (so the ten cells of a
// sheet fit across the window), and no more than the height of the editor's
// write pad where that is known (padHeightTwips > 0), so the editor always has
// room for one row of cells. Never below the minimum.
int magnifierMaximum(int windowWidthTwips, int padHeightTwips);

// Where `inner` sits when centred in `outer` (offsets may be negative).
QPoint centredIn(QSize outer, QSize inner);

// Pen width in pixels of the n-th weight sample line (n = 1..10): 1 to 6, then
// 10, 12, 14 and 16. The letters themselves use n pixels.
int sampleLineWidth(int n);

// One of the ten weight options and its sample line, in the holder's pixels.
struct WeightSample {
    int optionTop = 0; // the option's top, centring it on the line
    QLineF line;       // from (w / 6, y) to (w, y), y = n h / 11
    int penWidth = 1;
};

// The ten options of a holder `width` x `height` whose options are
// `optionHeight` high, top to bottom (index 0 "Lightest", 9 "Heaviest").
QList<WeightSample> weightSamples(int width, int height, int optionHeight);
