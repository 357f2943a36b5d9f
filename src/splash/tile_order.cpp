/*
 * Gives the order in which the dissolve removes tiles, and the pixels each tile covers.
 */
#include "splash/tile_order.h"

#include "splash/unit_random.h"

#include <numeric>
#include <utility>

std::vector<int> makeTileOrder(UnitRandom& random) {
    std::vector<int> order(TileCount);
    std::iota(order.begin(), order.end(), 1);
    for (int k = TileCount; k >= 2; --k) {
        const int j = static_cast<int>((k - 1) * random.next() + 1); // 1 .. k - 1
        std::swap(order[k - 1], order[j - 1]);
    }
    return order;
}

QRect tileRect(int tileNumber, QSize stripSize) {
    const int column = (tileNumber - 1) / TileRows;
    const int row = (tileNumber - 1) % TileRows;
    const int left = column * stripSize.width() / TileColumns;
    const int right = (column + 1) * stripSize.width() / TileColumns;
    const int top = row * stripSize.height() / TileRows;
    const int bottom = (row + 1) * stripSize.height() / TileRows;
    // QRect's corner constructor includes the bottom-right pixel, hence the - 1. In a strip 473
    // wide, column 0 covers pixels 0 to 6 and column 1 covers 7 to 14.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
