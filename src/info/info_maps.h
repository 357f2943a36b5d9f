#pragma once

#include <QImage>

// The maps of the information window: the location map of the sun and moon tabs
// (white land on black, longitude -180..180 left to right, latitude 90..-90 top
// to bottom) and the time tab's zone map (red land on blue sea, the Greenwich
// meridian 1755 twips from its left edge). Both are drawn at 15 twips a pixel,
// their own scale on any screen.
constexpr int MapTwipsPerPixel = 15;

// The location map as stored, or a black picture of its size when the resource
// is missing.
QImage locationMapBase();
QImage zoneMapBase();

// The location map with the yellow cross lines through a place: latitude in
// degrees -90..90 (north up), longitude -180..180 (east right), pen 4 pixels.
QImage locationMap(const QImage& base, double latitude, double longitude);

// The zone band: a green box 81 twips either side of `markerXTwips` from top to
// bottom, then a line of `lineColor` at the marker, both drawn exclusive-or, so
// drawing the band twice takes the box away again.
void drawZoneBand(QImage& map, int markerXTwips, const QColor& lineColor);
