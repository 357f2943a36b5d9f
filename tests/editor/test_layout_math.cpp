/*
 * Checks the arithmetic that lays out the pad and its status bar. computePadGrid turns the pad's
 * pixels, the font size and the twips per pixel into a grid, whose values the status texts then
 * show. The rounding of halves and the sharing of the bar among its panels are tested on their
 * own.
 */
#include "editor/layout_math.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(LayoutMath, GridOfAPad) {
    struct Case {
        const char* name;
        int width, height, fontSize;
        double tpp;
        int cellPixels, lastColumn, lastRow, halfCell;
    };
    // 274 / 15 rounds to cells of 18 pixels; 1000 / 18 leaves 55 whole columns, the last being 54.
    // Half a cell comes from the font size, not the pixels, so it stays 137 at 7.5 twips. A pad
    // smaller than one cell still has cell 0.
    const Case cases[] = {
        {"default cell at 96 DPI", 1000, 300, 274, 15, 18, 54, 15, 137},
        {"half rounds to even", 1000, 300, 270, 15, 18, 54, 15, 135},
        {"odd half cell rounds to even", 1000, 300, 275, 15, 18, 54, 15, 138},
        {"exact fit", 18 * 10, 18 * 2, 274, 15, 18, 9, 1, 137},
        {"high density screen", 1000, 300, 274, 7.5, 37, 26, 7, 137},
        {"pad smaller than a cell", 5, 5, 274, 15, 18, 0, 0, 137},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PadGrid g = computePadGrid(c.width, c.height, c.fontSize, c.tpp);
        EXPECT_EQ(g.CellPixels, c.cellPixels);
        EXPECT_EQ(g.LastColumn, c.lastColumn);
        EXPECT_EQ(g.LastRow, c.lastRow);
        EXPECT_EQ(g.HalfCell, c.halfCell);
    }
}

TEST(LayoutMath, StatusTexts) {
    const PadGrid g = computePadGrid(1000, 300, 274, 15);
    EXPECT_EQ(writePadSizeText(g), QStringLiteral(" Write-pad Size: 55 X 16 "));
    // 18 pixels times 15 gives 270, not the 274 asked for.
    EXPECT_EQ(fontSizeText(g), QStringLiteral("Font Size: 270"));
    // Panel 7 is the cell in pixels times 15, whatever the screen's resolution.
    EXPECT_EQ(fontSizeText(computePadGrid(1000, 300, 274, 7.5)), QStringLiteral("Font Size: 555"));
    EXPECT_DOUBLE_EQ(twipsPerPixel(96), 15);
}

TEST(LayoutMath, RoundsHalvesToEven) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{134.5, 134}, {135.5, 136}, {137.0, 137}, {136.6, 137}, {-2.5, -2}, {0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(LayoutMath, PanelsShareTheBarWithoutOverlapping) {
    const std::vector<int> preferred = {100, 200, 50};
    const std::vector<int> needed = {60, 150, 70}; // the last text is wider than planned
    // Full widths are the larger of both lists, 370 in all. At 361 the missing 9 are split 4 to 5,
    // like the spare 40 and 50; at 140, half the 280 needed, each text gets half its width.
    const struct {
        const char* name;
        int available;
        std::vector<int> widths;
    } cases[] = {
        {"room to spare", 1000, {100, 200, 70}},
        {"exactly enough", 370, {100, 200, 70}},
        // 90 pixels short, taken from the 40 and 50 beyond the texts.
        {"short", 280, {60, 150, 70}},
        {"a little short", 361, {96, 195, 70}},
        {"too narrow for the texts", 140, {30, 75, 35}},
        {"no room", -5, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> widths = fitPanelWidths(preferred, needed, c.available);
        EXPECT_EQ(widths, c.widths);
        int sum = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            sum += widths[i];
            // 280 is the sum of the needed widths; below that the texts cannot all fit.
            if (c.available >= 280) {
                EXPECT_GE(widths[i], needed[i]);
            }
        }
        EXPECT_LE(sum, std::max(c.available, 0));
    }
}
