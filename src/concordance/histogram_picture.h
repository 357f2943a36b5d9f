#pragma once

#include "app/chart_font.h"

#include <QColor>
#include <QFont>
#include <QImage>

struct HistogramChart;

// The histogram's two pictures drawn from its chart, whose positions are twips;
// `twipsPerPixel` turns them into the pictures' pixels.

// The graph: its peach background, then a bar 4 pixels wide in dark blue for
// every width.
void drawHistogramGraph(QImage& graph, const HistogramChart& chart, double twipsPerPixel);

// The frequency axis beside it: "Frequency" written upwards near its left edge,
// then the ticks and their numbers in `labelFont`, on `background`. The title's font
// is kept in `chartFont`.
void drawFrequencyAxis(QImage& axis, const HistogramChart& chart, double twipsPerPixel,
                       const QColor& background, const QFont& labelFont, SharedFontSlot& chartFont);

// Where a tick's number of `textWidth` pixels starts on an axis `axisWidth` pixels
// wide: 450 twips from the left, or further left as far as a large count needs to
// be read whole.
double tickLabelLeft(double twipsPerPixel, double textWidth, int axisWidth);

inline const QColor kGraphBackground(255, 224, 192);
inline const QColor kBarColor(0, 0, 128);
