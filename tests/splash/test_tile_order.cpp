// The dissolve's tile order and the tiles' places in a strip.
#include "splash/tile_order.h"
#include "splash/unit_random.h"

#include <QRegion>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(TileOrder, IsAPermutationOfOneTo1800) {
    for (quint32 seed : {1u, 2u, 12345u, 0xffffffffu}) {
        SCOPED_TRACE(seed);
        UnitRandom random(seed);
        std::vector<int> order = makeTileOrder(random);
        ASSERT_EQ(order.size(), size_t(TileCount));
        const std::vector<int> unshuffled = [] {
            std::vector<int> v(TileCount);
            for (int i = 0; i < TileCount; ++i)
                v[size_t(i)] = i + 1;
            return v;
        }();
        EXPECT_NE(order, unshuffled);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, unshuffled);
    }
}

// Every swap partner lies below k, so no tile stays in its own place.
TEST(TileOrder, MovesEveryTile) {
    UnitRandom random(7);
    const std::vector<int> order = makeTileOrder(random);
    for (int i = 0; i < TileCount; ++i)
        EXPECT_NE(order[size_t(i)], i + 1);
}

TEST(TileRect, NumbersRunDownEachColumn) {
    const QSize strip(600, 300); // tiles of 10 x 10
    EXPECT_EQ(tileRect(1, strip), QRect(0, 0, 10, 10));
    EXPECT_EQ(tileRect(30, strip), QRect(0, 290, 10, 10));
    EXPECT_EQ(tileRect(31, strip), QRect(10, 0, 10, 10));
    EXPECT_EQ(tileRect(1800, strip), QRect(590, 290, 10, 10));
}

// The strips at 15 twips per pixel (473 x 113 and 473 x 57), sizes where a tile
// size rounded down would leave the right or bottom edge standing (449 / 60 and
// 29 / 30 round to 7 and 1), and one smaller than the grid.
TEST(TileRect, TilesCoverEachStripExactlyOnce) {
    for (const QSize strip :
         {QSize(473, 113), QSize(473, 57), QSize(449, 44), QSize(631, 29), QSize(40, 20)}) {
        SCOPED_TRACE(testing::Message() << strip.width() << "x" << strip.height());
        QRegion covered;
        qint64 area = 0;
        for (int n = 1; n <= TileCount; ++n) {
            const QRect tile = tileRect(n, strip);
            EXPECT_FALSE(covered.intersects(tile)) << "tile " << n;
            covered += tile;
            area += qint64(tile.width()) * tile.height();
        }
        EXPECT_EQ(covered, QRegion(QRect(QPoint(0, 0), strip)));
        EXPECT_EQ(area, qint64(strip.width()) * strip.height());
    }
}

} // namespace
