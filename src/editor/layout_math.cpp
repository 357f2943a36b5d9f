#include "editor/layout_math.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

PadGrid computePadGrid(int padWidth, int padHeight, int fontSize, double tpp) {
    PadGrid g;
    // Single precision, as the cell size has always been computed.
    g.CellPixels =
        std::max(1, roundHalfEven(static_cast<float>(fontSize) / static_cast<float>(tpp)));
    g.LastColumn = std::max(0, padWidth / g.CellPixels - 1);
    g.LastRow = std::max(0, padHeight / g.CellPixels - 1);
    g.HalfCell = roundHalfEven(fontSize / 2.0);
    return g;
}

QString writePadSizeText(const PadGrid& grid) {
    return QCoreApplication::translate("StatusBar", " Write-pad Size: %1 X %2 ")
        .arg(grid.LastColumn + 1)
        .arg(grid.LastRow + 1);
}

QString fontSizeText(const PadGrid& grid) {
    return QCoreApplication::translate("StatusBar", "Font Size: %1").arg(grid.CellPixels * 15);
}
