#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class UnitRandom;

// The dissolve cuts each title strip into 60 columns by 30 rows of tiles, numbered
// 1 to 1800 column by column: tile N lies in column (N - 1) / 30, row (N - 1) % 30.
constexpr int TileColumns = 60;
constexpr int TileRows = 30;
constexpr int TileCount = TileColumns * TileRows;

// The numbers 1 to 1800 in a random order: from k = 1800 down to 2, entry k is
// swapped with an entry j of 1 to k - 1.
std::vector<int> makeTileOrder(UnitRandom& random);

// Tile `tileNumber` (1 to 1800) of a strip of `stripSize` pixels, relative to the
// strip. Column c spans c * width / 60 to (c + 1) * width / 60, and rows likewise,
// so the tiles share the strip's pixels exactly whatever its size.
QRect tileRect(int tileNumber, QSize stripSize);
