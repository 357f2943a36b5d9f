#include "info/info_maps.h"

#include <gtest/gtest.h>

namespace {

const QRgb Yellow = qRgb(255, 255, 0);

TEST(LocationMap, CrossLinesThroughThePlace) {
    QImage base(158, 95, QImage::Format_RGB32);
    base.fill(Qt::black);
    const QImage map = locationMap(base, 45.51, -73.45);
    // x = (lon + 180) / 360 x 158, y = (90 - lat) / 180 x 95.
    EXPECT_EQ(map.pixel(46, 5), Yellow);
    EXPECT_EQ(map.pixel(150, 23), Yellow);
    EXPECT_EQ(map.pixel(100, 70), qRgb(0, 0, 0));
    // The base stays as it was, so the next redraw erases these lines.
    EXPECT_EQ(base.pixel(46, 5), qRgb(0, 0, 0));
    const QImage corner = locationMap(base, -90, 180);
    EXPECT_EQ(corner.pixel(157, 40), Yellow);
    EXPECT_EQ(corner.pixel(20, 94), Yellow);
}

TEST(ZoneMap, TheBandBlinksAndTheLineStays) {
    QImage map(245, 124, QImage::Format_RGB32);
    map.fill(QColor(0, 0, 255));
    const QImage sea = map;
    drawZoneBand(map, 957, QColor(192, 192, 192));
    // A green band 81 twips either side of the marker, drawn exclusive-or.
    EXPECT_EQ(map.pixel(60, 50), qRgb(0, 128, 255));
    EXPECT_EQ(map.pixel(59, 10), qRgb(0, 128, 255));
    EXPECT_EQ(map.pixel(70, 50), sea.pixel(70, 50));
    // The same band again takes it away; only the marker line differs.
    drawZoneBand(map, 957, QColor(0, 0, 0));
    EXPECT_EQ(map.pixel(60, 50), sea.pixel(60, 50));
    EXPECT_NE(map.pixel(63, 50), sea.pixel(63, 50));
    EXPECT_EQ(map.pixel(957 / 15 + 3, 50), sea.pixel(0, 0));
}

} // namespace
