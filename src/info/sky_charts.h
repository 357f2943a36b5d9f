#pragma once

#include "info/astro/phase.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <vector>

// The pictures of the sun and moon tabs: the day/night chart, the moon's
// azimuth chart and its appearance. Each draws on an image the size of its
// picture with the picture's own scale (x and y from -500 to 500 on the charts,
// -200 to 200 on the appearance, y growing upwards).

// The 16 colours the drawings use, by number (0 black, 1 navy, ... 15 white).
QColor paletteColor(int index);

// The sun tab's day/night chart (picture background RGB(192,192,0)) from the
// azimuth slots of the day's search, in degrees, signed as the sun routine signs
// them: the yellow part covers the compass directions the sun sweeps while up.
// Empty slots draw nothing but the background.
void DrawSunAzimuths(QImage& chart, const std::vector<double>& azimuthSlots);

// The chart of a day without sunrise or sunset: compass letters, axes and the
// whole ellipse filled yellow (up all day) or navy (down all day).
void DrawSunAllDay(QImage& chart, bool upAllDay);

// The moon tab's azimuth chart (background RGB(192,192,255), letters maroon,
// ellipse brown outlined white, axes light green) with a white spoke for every
// slot's direction (degrees from north through east).
void DrawMoonAzimuths(QImage& chart, const std::vector<double>& azimuthSlots);

// The moon's appearance picture. The pen colour changes to dark red when a new
// moon is drawn and stays so for the picture's life.
struct MoonPicture {
    QImage image;
    QColor foreground = Qt::black;

    // A square picture of `sidePixels`, white.
    static MoonPicture make(int sidePixels);
};

// The phase for `ageDays` and its drawing: new moon a navy disc ringed dark red,
// full moon a yellow disc, the others the lit part's outline in the pen colour
// with everything outside it, dark part included, flooded navy from pixel (3, 5).
astro::MoonPhase DrawMoonPhase(MoonPicture& picture, float ageDays);

// The picture of a moon that stays down all day: plain navy.
void ClearMoonPicture(MoonPicture& picture);

// Paints `fill` over every pixel 4-connected to `seed` that is not of the colour
// `border`. Pixels outside the image and a seed on the border colour do nothing.
void floodFill(QImage& image, QPoint seed, const QColor& border, const QColor& fill);
