// The vector form of the letters against the bitmap cells.
#include "fonts/runic_path.h"
#include "fonts/runic_sheets.h"

#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

// Fills an outline the way the pad does: aliased; a left-to-right letter in the
// mirrored pixel frame, so that the cell is the exact mirror of its strokes.
QImage rasterize(const QPainterPath& outline, Direction dir, const RunicStyle& style) {
    const int edge = cellDevicePixels(style);
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(style.back);
    const bool mirrored = dir == Direction::LeftToRight;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(mirrored ? QTransform(-1, 0, 0, 1, edge, 0).map(outline) : outline,
                         style.fore);
    }
    return mirrored ? image.mirrored(true, false) : image;
}

} // namespace

TEST(RunicPath, OutlineAtCellSizeLandsOnTheCellsPixels) {
    struct Case {
        int cellPixels, weight;
        qreal ratio;
    } cases[] = {{10, 1, 1}, {18, 1, 1}, {18, 10, 1}, {25, 3, 1}, {18, 2, 2}};
    for (const Case& c : cases) {
        const RunicStyle style{
            .cellPixels = c.cellPixels, .weight = c.weight, .devicePixelRatio = c.ratio};
        const qreal edge = cellDevicePixels(style);
        for (int glyph = FirstGlyphNumber; glyph <= LastGlyphNumber; ++glyph) {
            for (Direction dir : {Direction::RightToLeft, Direction::LeftToRight}) {
                SCOPED_TRACE(testing::Message()
                             << "cell " << c.cellPixels << " weight " << c.weight << " ratio "
                             << c.ratio << " glyph " << glyph << " dir " << int(dir));
                QImage cell = drawRunicCell(glyph, style, dir);
                cell.setDevicePixelRatio(1);
                const QPainterPath outline =
                    glyphOutline(glyph, dir, gridFor(style), edge, c.weight * c.ratio);
                EXPECT_EQ(rasterize(outline, dir, style), cell);
            }
        }
    }
}

TEST(RunicPath, PathScalesWithTheCellAndKeepsTheFrame) {
    const GridValues grid = GridValues::forPad(270, 270);
    // Code 0's stem: x = 162 of 270 right to left, 108 left to right.
    const QPainterPath rtl = glyphPath(1, Direction::RightToLeft, grid, 540);
    const QPainterPath ltr = glyphPath(1, Direction::LeftToRight, grid, 540);
    EXPECT_EQ(rtl.elementAt(0), QPointF(324, 486));
    EXPECT_EQ(ltr.elementAt(0), QPointF(216, 486));
    EXPECT_EQ(rtl.boundingRect(), QRectF(108, 54, 216, 432));

    // An arc keeps its screen direction: E's bowl opens to the left in both frames.
    const QRectF e = glyphPath(5, Direction::RightToLeft, grid, 270).boundingRect();
    const QRectF eArc = glyphPath(14, Direction::RightToLeft, grid, 270).boundingRect();
    const QRectF eArcLtr = glyphPath(14, Direction::LeftToRight, grid, 270).boundingRect();
    EXPECT_NEAR(eArc.left(), 81, 0.5); // the bowl's flat side at the centre
    EXPECT_NEAR(eArc.right(), 189, 0.5);
    EXPECT_NEAR(eArcLtr.left(), 81, 0.5);
    EXPECT_NEAR(eArcLtr.right(), 189, 0.5);
    EXPECT_GE(e.right(), 189 - 0.5);

    EXPECT_TRUE(glyphPath(0, Direction::RightToLeft, grid, 270).isEmpty());
    EXPECT_TRUE(glyphOutline(40, Direction::LeftToRight, grid, 270, 2).isEmpty());
}
