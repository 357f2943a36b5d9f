/*
 * Works out how many glyph cells fit a pad, words the matching status texts, and shares a row's
 * width among panels. The texts are made from a finished PadGrid, so they show the rounded cell
 * size and not the font size asked for.
 */
#include "editor/layout_math.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

PadGrid computePadGrid(int padWidth, int padHeight, int fontSize, double tpp) {
    // For example, 270 twips at 15 per pixel make an 18 pixel cell, and a pad 1000 pixels wide
    // holds 55 of them, so LastColumn is 54.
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

std::vector<int> fitPanelWidths(const std::vector<int>& preferred, const std::vector<int>& needed,
                                int available) {
    const std::size_t n = preferred.size();
    std::vector<int> widths(n), least(n);
    qint64 total = 0, spare = 0, leastTotal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A panel without an entry in needed counts as needing nothing.
        least[i] = std::max(0, i < needed.size() ? needed[i] : 0);
        widths[i] = std::max(preferred[i], least[i]);
        total += widths[i];
        spare += widths[i] - least[i];
        leastTotal += least[i];
    }
    available = std::max(available, 0);
    if (total <= available)
        return widths;
    if (leastTotal <= available) {
        // Each gives up its share of the excess, rounded up so that the sum fits.
        const qint64 excess = total - available;
        // spare is above 0 here, as total exceeds available and leastTotal does not. With
        // preferred 100 and 60, needed 40 and 40, and 130 available, the panels give up 23 and 8
        // and end at 77 and 52.
        for (std::size_t i = 0; i < n; ++i)
            widths[i] -= int((qint64(widths[i] - least[i]) * excess + spare - 1) / spare);
        return widths;
    }
    // leastTotal exceeds available, so it is not 0; rounding down keeps the sum within the room.
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = int(qint64(least[i]) * available / leastTotal);
    return widths;
}
