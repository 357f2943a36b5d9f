// The runic letter sheets and the pad drawing behind them.
#include "fonts/font_draw.h"
#include "fonts/runic_sheets.h"
#include "support/test_support.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Cells run ten to a row, so code 37 at edge 18 is cut from column 7, row 3, at (126, 54). The
// edge is in device pixels because QImage::copy ignores the pixel ratio: a sheet at ratio 2 with
// 18-pixel cells needs 36.
QImage cellOf(const QImage& sheet, int code, int edge) {
    return sheet.copy(code % 10 * edge, code / 10 * edge, edge, edge);
}

using testing_support::colorsOf;

// Columns of row y in the foreground colour.
QList<int> inkColumns(const QImage& image, int y, QRgb fore) {
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == fore)
            columns.append(x);
    return columns;
}

// Codes 14, 22, 24 and 26 are O, Ö, Ó and Ő. Their left-to-right arcs have centres of their own,
// so flipping the other cell does not give the same pixels.
bool isMirrorOfRtl(int code) {
    return code != 14 && code != 22 && code != 24 && code != 26;
}

} // namespace

TEST(RunicSheets, SheetsHoldTheLettersInTheirColoursAndLeaveTheSpacePlain) {
    const RunicStyle style{.cellPixels = 18, .fore = QColor(200, 0, 0), .back = QColor(0, 0, 90)};
    const RunicSheets sheets = drawRunicSheets(style);
    for (const QImage& sheet : {sheets.rightToLeft, sheets.leftToRight}) {
        EXPECT_EQ(sheet.size(), QSize(180, 72));
        EXPECT_EQ(sheet.devicePixelRatio(), 1.0);
        // Exactly two colours also means no smoothing: an antialiased edge would add blended
        // pixels and make the set larger.
        EXPECT_EQ(colorsOf(sheet), (QSet<QRgb>{style.fore.rgb(), style.back.rgb()}));
        // The 39 letters fill codes 0 to 38, which leaves code 39, the last of the 4 x 10 cells,
        // as the space.
        EXPECT_EQ(colorsOf(cellOf(sheet, 39, 18)), QSet<QRgb>{style.back.rgb()});
        for (int code = 0; code < 39; ++code)
            EXPECT_TRUE(colorsOf(cellOf(sheet, code, 18)).contains(style.fore.rgb())) << code;
    }
    // Each cell is the letter drawn alone; the pad ends on the last letter, ZS.
    QImage lastPad;
    const QImage rtl = drawRunicSheet(style, Direction::RightToLeft, &lastPad);
    EXPECT_EQ(lastPad, drawRunicCell(39, style, Direction::RightToLeft));
    // Letter numbers start at 1 and cells at 0, so cell 7 holds letter 8.
    EXPECT_EQ(cellOf(rtl, 7, 18), drawRunicCell(8, style, Direction::RightToLeft));
}

TEST(RunicSheets, LeftToRightCellsArePixelMirrorsButForTheOFamily) {
    // Odd and even cells are paired with odd and even pens, because a stroke on a pixel boundary
    // may round differently on the two sides of the mirror axis.
    for (int cellPixels : {10, 18, 19, 31}) {
        for (int weight : {1, 2, 5}) {
            const RunicStyle style{.cellPixels = cellPixels, .weight = weight};
            const RunicSheets sheets = drawRunicSheets(style);
            for (int code = 0; code < 40; ++code) {
                SCOPED_TRACE(testing::Message()
                             << "cell " << cellPixels << " weight " << weight << " code " << code);
                const QImage rtl = cellOf(sheets.rightToLeft, code, cellPixels);
                const QImage ltr = cellOf(sheets.leftToRight, code, cellPixels);
                // The exceptions are tested as well as skipped: if an O-family cell became a plain
                // mirror, the second branch would fail and isMirrorOfRtl would need changing. Code
                // 39 passes as a blank cell, its own mirror.
                if (isMirrorOfRtl(code))
                    EXPECT_EQ(ltr, rtl.mirrored(true, false));
                else
                    EXPECT_NE(ltr, rtl.mirrored(true, false));
            }
        }
    }
}

TEST(RunicSheets, CodeZeroStemLandsInItsPixelColumn) {
    // The other segments of this letter turn back at y = 135 twips, which is row 9, so a row below
    // that meets the stem alone.
    const RunicStyle style;
    const QRgb black = QColor(Qt::black).rgb();
    // Row 13 crosses only the stem: x = 162 twips (10.8 px) right to left,
    // 108 twips (7.2 px) from the left edge left to right.
    EXPECT_EQ(inkColumns(drawRunicCell(1, style, Direction::RightToLeft), 13, black),
              QList<int>{10});
    // Column 7 is also the pixel mirror of column 10 in an 18-pixel cell: 17 - 10 = 7.
    EXPECT_EQ(inkColumns(drawRunicCell(1, style, Direction::LeftToRight), 13, black),
              QList<int>{7});
}

TEST(RunicSheets, StrokesAreFontWeightPixelsWide) {
    const QRgb black = QColor(Qt::black).rgb();
    // The expected width is weight times ratio, 10 x 2 = 20, and does not depend on the cell size:
    // weight 4 stays 4 pixels in a 30-pixel cell.
    struct Case {
        int cellPixels, weight;
        qreal ratio;
        int expected; // device pixels across the SZ stem
    } cases[] = {{18, 1, 1, 1}, {18, 10, 1, 10}, {30, 4, 1, 4}, {18, 1, 2, 2}, {18, 10, 2, 20}};
    for (const Case& c : cases) {
        const RunicStyle style{
            .cellPixels = c.cellPixels, .weight = c.weight, .devicePixelRatio = c.ratio};
        SCOPED_TRACE(testing::Message() << c.cellPixels << " " << c.weight << " " << c.ratio);
        for (Direction dir : {Direction::RightToLeft, Direction::LeftToRight}) {
            // Number 37 is code 36, SZ, whose middle row is crossed by its stem.
            const QImage cell = drawRunicCell(37, style, dir);
            EXPECT_EQ(inkColumns(cell, cell.height() / 2, black).size(), c.expected);
        }
    }
}

TEST(RunicSheets, HighDensitySheetsCarryTheirRatio) {
    const RunicStyle style{.cellPixels = 18, .devicePixelRatio = 2};
    const QImage sheet = drawRunicSheet(style, Direction::LeftToRight);
    EXPECT_EQ(sheet.size(), QSize(360, 144));
    EXPECT_EQ(sheet.devicePixelRatio(), 2.0);
    EXPECT_EQ(sheet.deviceIndependentSize(), QSizeF(180, 72));
    // At ratio 2 the cell edge is 36 device pixels; cutting with 18 would take a piece of some
    // other letter.
    EXPECT_EQ(colorsOf(cellOf(sheet, 39, 36)), QSet<QRgb>{QColor(Qt::white).rgb()});

    const RunicStyle fractional{.cellPixels = 18, .devicePixelRatio = 1.25};
    // 18 x 1.25 = 22.5 goes up to 23 here, and the sheet is ten such whole cells, 230 wide rather
    // than 225, so every cell starts on a pixel.
    EXPECT_EQ(cellDevicePixels(fractional), 23);
    EXPECT_EQ(drawRunicSheet(fractional, Direction::RightToLeft).size(), QSize(230, 92));
}

TEST(FontDraw1, OnlyLetterNumbersDrawAndThePadIsNeverCleared) {
    const RunicStyle style;
    QImage pad = drawRunicCell(1, style, Direction::RightToLeft);
    const QImage before = pad;
    // 0 and 40 lie just outside the letter numbers 1 to 39. Red at weight 3 would show against the
    // black letter if anything were drawn.
    for (int number : {0, 40, -3})
        for (Direction dir : {Direction::RightToLeft, Direction::LeftToRight})
            FontDraw1(pad, number, {gridFor(style), dir, Qt::red, 3});
    EXPECT_EQ(pad, before);

    // Drawing over a letter keeps it: the pad now holds A and B.
    FontDraw1(pad, 2, {gridFor(style), Direction::RightToLeft, Qt::black, 1});
    const QImage b = drawRunicCell(2, style, Direction::RightToLeft);
    for (int y = 0; y < pad.height(); ++y)
        for (int x = 0; x < pad.width(); ++x) {
            // A pixel must be inked exactly when either letter alone inks it, so both lost strokes
            // of A and stray extra ink fail.
            const bool ink = before.pixel(x, y) != 0xffffffff || b.pixel(x, y) != 0xffffffff;
            EXPECT_EQ(pad.pixel(x, y) != 0xffffffff, ink) << x << "," << y;
        }
}
