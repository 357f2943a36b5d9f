// The stroke table and its grid: values, frames and the fixed Ü reach.
#include "fonts/runic_strokes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

const GridValues Pad270 = GridValues::forPad(270, 270);

std::vector<Stroke> strokesOfCode(int code, Direction dir, const GridValues& grid = Pad270) {
    return glyphStrokes(code + 1, grid, dir);
}

} // namespace

TEST(RunicGrid, RoundsHalvesAndTenthsToEven) {
    struct Case {
        int pad, half, tenth;
    } cases[] = {{270, 135, 27}, {150, 75, 15},  {275, 138, 28},
                 {265, 132, 26}, {285, 142, 28}, {255, 128, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        const GridValues g = GridValues::forPad(c.pad, c.pad);
        EXPECT_EQ(g.W2, c.half);
        EXPECT_EQ(g.H2, c.half);
        EXPECT_EQ(g.u, c.tenth);
        EXPECT_EQ(g.v, c.tenth);
    }
    EXPECT_EQ(cellPixelsFor(274, 15), 18);
    EXPECT_EQ(cellPixelsFor(150, 15), 10);
    EXPECT_EQ(cellPixelsFor(45, 2), 22); // 22.5
    EXPECT_EQ(cellPixelsFor(51, 2), 26); // 25.5
    EXPECT_EQ(GridValues::forCell(18, 15), Pad270);
}

TEST(RunicStrokes, CodeZeroStemStandsWhereTheFrameSays) {
    const auto rtl = strokesOfCode(0, Direction::RightToLeft);
    ASSERT_EQ(rtl.size(), 1u);
    EXPECT_EQ(rtl[0].points, (QList<QPointF>{{162, 243}, {162, 27}, {54, 135}, {162, 135}}));
    const auto ltr = strokesOfCode(0, Direction::LeftToRight);
    ASSERT_EQ(ltr.size(), 1u);
    EXPECT_EQ(ltr[0].points, (QList<QPointF>{{108, 243}, {108, 27}, {216, 135}, {108, 135}}));
}

TEST(RunicStrokes, NumbersOutsideTheAlphabetHaveNoStrokes) {
    for (int number : {-1, 0, 40, 41, 1000})
        for (Direction dir : {Direction::RightToLeft, Direction::LeftToRight})
            EXPECT_TRUE(glyphStrokes(number, Pad270, dir).empty()) << number;
    for (int number = FirstGlyphNumber; number <= LastGlyphNumber; ++number)
        EXPECT_FALSE(glyphStrokes(number, Pad270, Direction::RightToLeft).empty()) << number;
}

// Straight strokes and circles are the mirror image; arcs keep their screen
// angles, only their centres are mirrored, and the O family brings arcs of its own.
TEST(RunicStrokes, LeftToRightFrameMirrorsAllButArcAngles) {
    for (const GridValues& grid : {Pad270, GridValues::forPad(150, 150)}) {
        for (int code = 0; code < 39; ++code) {
            SCOPED_TRACE(testing::Message() << "W " << grid.W << " code " << code);
            const auto rtl = strokesOfCode(code, Direction::RightToLeft, grid);
            const auto ltr = strokesOfCode(code, Direction::LeftToRight, grid);
            ASSERT_EQ(rtl.size(), ltr.size());
            for (std::size_t i = 0; i < rtl.size(); ++i) {
                ASSERT_EQ(rtl[i].kind, ltr[i].kind);
                if (rtl[i].kind == Stroke::Kind::Arc)
                    continue;
                ASSERT_EQ(rtl[i].points.size(), ltr[i].points.size());
                for (qsizetype p = 0; p < rtl[i].points.size(); ++p) {
                    EXPECT_DOUBLE_EQ(ltr[i].points[p].x(), grid.W - rtl[i].points[p].x());
                    EXPECT_DOUBLE_EQ(ltr[i].points[p].y(), rtl[i].points[p].y());
                }
                EXPECT_DOUBLE_EQ(ltr[i].centre.x(), grid.W - rtl[i].centre.x());
                EXPECT_DOUBLE_EQ(ltr[i].radius, rtl[i].radius);
            }
        }
    }

    const double q = 1.57;
    for (int code : {4, 13, 35}) {
        SCOPED_TRACE(code);
        const Stroke rtl = strokesOfCode(code, Direction::RightToLeft)[0];
        const Stroke ltr = strokesOfCode(code, Direction::LeftToRight)[0];
        EXPECT_DOUBLE_EQ(rtl.startAngle, 3 * q);
        EXPECT_DOUBLE_EQ(rtl.endAngle, q);
        EXPECT_DOUBLE_EQ(ltr.startAngle, q);
        EXPECT_DOUBLE_EQ(ltr.endAngle, 3 * q);
        EXPECT_EQ(rtl.centre, QPointF(81, 135));
        EXPECT_EQ(ltr.centre, QPointF(189, 135));
        EXPECT_EQ(ltr.radius, 108);
    }

    for (int code : {14, 22, 24, 26}) {
        SCOPED_TRACE(code);
        const auto rtl = strokesOfCode(code, Direction::RightToLeft);
        const auto ltr = strokesOfCode(code, Direction::LeftToRight);
        EXPECT_NEAR(rtl[0].centre.x(), 105.3, 1e-4);
        EXPECT_NEAR(ltr[0].centre.x(), 159.3, 1e-4); // not the mirror, 164.7
        EXPECT_NEAR(ltr[0].centre.y(), 182.52, 1e-4);
        EXPECT_NEAR(ltr[0].radius, 59.4, 1e-4);
        EXPECT_NEAR(ltr[1].radius, 101.52, 1e-4);
        EXPECT_DOUBLE_EQ(ltr[0].startAngle, 2.6 * q);
        EXPECT_DOUBLE_EQ(ltr[1].endAngle, 2.8 * q);
    }
}

TEST(RunicStrokes, UmlautCornerStrokesReachFixedTwipsFurtherIn) {
    for (int pad : {150, 270, 450, 1200}) {
        SCOPED_TRACE(pad);
        const GridValues grid = GridValues::forPad(pad, pad);
        const double d = (std::sqrt(2.0) - 1) * grid.W2;
        const auto strokes = strokesOfCode(25, Direction::RightToLeft, grid);
        ASSERT_EQ(strokes.size(), 7u);
        EXPECT_EQ(strokes[0].kind, Stroke::Kind::Circle);
        EXPECT_EQ(strokes[0].centre, QPointF(grid.W2 - 1, grid.H2 - 1));
        const QPointF ends[] = {strokes[1].points[1], strokes[2].points[1], strokes[3].points[1],
                                strokes[4].points[1]};
        EXPECT_NEAR(ends[0].x(), d + 41, 1e-3);
        EXPECT_NEAR(ends[0].y(), d + 41, 1e-3);
        EXPECT_NEAR(ends[1].x(), grid.W - d - 41, 1e-3);
        EXPECT_NEAR(ends[2].y(), grid.H - d - 41, 1e-3);
        EXPECT_NEAR(ends[3].x(), grid.W - d - 41, 1e-3);
        // Code 34 (LY) uses the plain d, e: the 41 twips are Ü's alone.
        const auto ly = strokesOfCode(34, Direction::RightToLeft, grid);
        EXPECT_NEAR(ly[1].points[1].x(), d, 1e-3);
    }
}

TEST(RunicStrokes, RelatedLettersShareTheirStrokes) {
    const auto rtl = [](int code) { return strokesOfCode(code, Direction::RightToLeft); };
    // J is A without its last segment.
    QList<QPointF> a = rtl(0)[0].points;
    a.removeLast();
    EXPECT_EQ(rtl(9)[0].points, a);
    // N is E's arc alone.
    EXPECT_EQ(rtl(13).size(), 1u);
    EXPECT_EQ(rtl(13)[0].centre, rtl(4)[0].centre);
    EXPECT_EQ(rtl(13)[0].radius, rtl(4)[0].radius);
    // TY is B's cross and two short strokes.
    ASSERT_EQ(rtl(37).size(), 4u);
    EXPECT_EQ(rtl(37)[0].points, rtl(1)[0].points);
    EXPECT_EQ(rtl(37)[1].points, rtl(1)[1].points);
    // Ő is Ö's strokes and Ó's acute.
    const auto oo = rtl(26);
    ASSERT_EQ(oo.size(), 5u);
    EXPECT_EQ(oo[2].points, rtl(22)[2].points);
    EXPECT_EQ(oo[4].points, rtl(24)[2].points);
}

TEST(RunicStrokes, ArcSweepRunsCounterClockwise) {
    EXPECT_NEAR(arcSweep(4.71, 1.57), 2 * std::numbers::pi - 3.14, 1e-12);
    EXPECT_NEAR(arcSweep(1.57, 4.71), 3.14, 1e-12);
    EXPECT_NEAR(arcSweep(-1.5684, 1.5716), 3.14, 1e-12);
}
