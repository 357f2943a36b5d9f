/*
 * Loads the two base maps and draws position marks on them. Each loader yields an RGB32 picture,
 * which locationMap copies before adding its cross, while drawZoneBand changes the caller's image
 * in place.
 */
#include "info/info_maps.h"

#include "info/sky_charts.h"

#include <QPainter>

namespace {

QImage loadOr(const char* path, int width, int height) {
    QImage image(QString::fromLatin1(path));
    if (image.isNull()) {
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage locationMapBase() {
    return loadOr(":/maps/location_map.png", 158, 95);
}

QImage zoneMapBase() {
    return loadOr(":/maps/zone_map.png", 245, 124);
}

QImage locationMap(const QImage& base, double latitude, double longitude) {
    QImage map = base.convertToFormat(QImage::Format_RGB32);
    const double w = map.width(), h = map.height();
    // Longitude 0 on a map 158 pixels wide gives x = 79, and latitude 0 on 95 rows gives y = 47.5.
    const double x = (longitude + 180) / 360 * w;
    const double y = (90 - latitude) / 180 * h;
    QPainter painter(&map);
    painter.setPen(QPen(paletteColor(14), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, y), QPointF(w, y));
    painter.drawLine(QPointF(x, 0), QPointF(x, h));
    return map;
}

void drawZoneBand(QImage& map, int markerXTwips, const QColor& lineColor) {
    if (map.format() != QImage::Format_RGB32)
        map = map.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&map);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Whole-number division drops the fraction: a marker at 1755 twips gives left 111, right 122
    // and its line at pixel 117.
    const int left = (markerXTwips - 81) / MapTwipsPerPixel;
    const int right = (markerXTwips + 81) / MapTwipsPerPixel;
    painter.fillRect(QRect(QPoint(left, 0), QPoint(right, map.height() - 1)), paletteColor(2));
    const int x = markerXTwips / MapTwipsPerPixel;
    painter.setPen(QPen(lineColor, 1));
    painter.drawLine(x, 0, x, map.height() - 1);
}
