// The stroke table and its grid: values, frames and the fixed Ü reach.
#include "fonts/runic_strokes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// 270 twips is an 18-pixel cell at 15 twips a pixel. Its half, 135, and tenth, 27, are whole, so
// no rounding enters the numbers checked on this grid.
const GridValues Pad270 = GridValues::forPad(270, 270);

// Tests speak of zero-based codes, as the sheet cells do, while glyphStrokes takes letter numbers
// from 1; this is where the one is added.
std::vector<Stroke> strokesOfCode(int code, Direction dir, const GridValues& grid = Pad270) {
    return glyphStrokes(code + 1, grid, dir);
}

} // namespace

TEST(RunicGrid, RoundsHalvesAndTenthsToEven) {
    // 270 and 150 divide evenly. The others end in a half: 275 gives 137.5 and 27.5, which go up
    // to 138 and 28, but 265 gives 132.5 and 26.5, which go down to 132 and 26. Rounding halves
    // always up would fail on 265 and 285.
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
    // 274 / 15 is 18.27, so the cell is 18 pixels and its pad only 270 twips: the grid follows
    // whole pixels, not the requested size.
    EXPECT_EQ(cellPixelsFor(274, 15), 18);
    EXPECT_EQ(cellPixelsFor(150, 15), 10);
    // This half goes down and the next one goes up, so neither truncating nor rounding up
    // satisfies both.
    EXPECT_EQ(cellPixelsFor(45, 2), 22); // 22.5
    EXPECT_EQ(cellPixelsFor(51, 2), 26); // 25.5
    EXPECT_EQ(GridValues::forCell(18, 15), Pad270);
}

TEST(RunicStrokes, CodeZeroStemStandsWhereTheFrameSays) {
    const auto rtl = strokesOfCode(0, Direction::RightToLeft);
    ASSERT_EQ(rtl.size(), 1u);
    // One polyline draws the whole letter: up the stem, out to the side, and back to the middle of
    // the stem.
    EXPECT_EQ(rtl[0].points, (QList<QPointF>{{162, 243}, {162, 27}, {54, 135}, {162, 135}}));
    const auto ltr = strokesOfCode(0, Direction::LeftToRight);
    ASSERT_EQ(ltr.size(), 1u);
    // Each x is 270 minus its right-to-left value, so 162 becomes 108 and 54 becomes 216, while y
    // and the order of the points stay.
    EXPECT_EQ(ltr[0].points, (QList<QPointF>{{108, 243}, {108, 27}, {216, 135}, {108, 135}}));
}

TEST(RunicStrokes, NumbersOutsideTheAlphabetHaveNoStrokes) {
    // The numbers just outside both ends are tried along with distant ones. The answer must be an
    // empty list, which draws nothing; 40 is the number that belongs to the blank cell.
    for (int number : {-1, 0, 40, 41, 1000})
        for (Direction dir : {Direction::RightToLeft, Direction::LeftToRight})
            EXPECT_TRUE(glyphStrokes(number, Pad270, dir).empty()) << number;
    // Right to left is enough here, since the mirror test below requires equal stroke counts in
    // both directions.
    for (int number = FirstGlyphNumber; number <= LastGlyphNumber; ++number)
        EXPECT_FALSE(glyphStrokes(number, Pad270, Direction::RightToLeft).empty()) << number;
}

// Straight strokes and circles are the mirror image; arcs keep their screen
// angles, only their centres are mirrored, and the O family brings arcs of its own.
TEST(RunicStrokes, LeftToRightFrameMirrorsAllButArcAngles) {
    // The second, smaller pad shows that the mirror is taken about the grid's own width and not
    // about a fixed 270.
    for (const GridValues& grid : {Pad270, GridValues::forPad(150, 150)}) {
        for (int code = 0; code < 39; ++code) {
            SCOPED_TRACE(testing::Message() << "W " << grid.W << " code " << code);
            const auto rtl = strokesOfCode(code, Direction::RightToLeft, grid);
            const auto ltr = strokesOfCode(code, Direction::LeftToRight, grid);
            // This must be an assertion that stops the test, because the loop indexes both lists
            // with the same i.
            ASSERT_EQ(rtl.size(), ltr.size());
            for (std::size_t i = 0; i < rtl.size(); ++i) {
                ASSERT_EQ(rtl[i].kind, ltr[i].kind);
                // Arcs have no simple point-by-point mirror, so the two loops further down check
                // their centres and angles by number.
                if (rtl[i].kind == Stroke::Kind::Arc)
                    continue;
                ASSERT_EQ(rtl[i].points.size(), ltr[i].points.size());
                for (qsizetype p = 0; p < rtl[i].points.size(); ++p) {
                    EXPECT_DOUBLE_EQ(ltr[i].points[p].x(), grid.W - rtl[i].points[p].x());
                    EXPECT_DOUBLE_EQ(ltr[i].points[p].y(), rtl[i].points[p].y());
                }
                // Polylines reach this line too, so the mirroring must cover the centre of every
                // stroke that is not an arc: one lying at 0 right to left has to lie at W left to
                // right.
                EXPECT_DOUBLE_EQ(ltr[i].centre.x(), grid.W - rtl[i].centre.x());
                EXPECT_DOUBLE_EQ(ltr[i].radius, rtl[i].radius);
            }
        }
    }

    // The table's quarter turn is 1.57, not pi / 2. EXPECT_DOUBLE_EQ allows only a few last-place
    // units, so angles built from the exact value would fail.
    const double q = 1.57;
    for (int code : {4, 13, 35}) {
        SCOPED_TRACE(code);
        const Stroke rtl = strokesOfCode(code, Direction::RightToLeft)[0];
        const Stroke ltr = strokesOfCode(code, Direction::LeftToRight)[0];
        // Counter-clockwise from 3q to q passes through angle 0, so the arc bulges right, from
        // centre 81 out to 81 + 108 = 189. Left to right the two angles swap and the arc bulges
        // left, from 189 to 81.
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
        // 105.3 is 135 - 1.1 x 27, whereas 159.3 is 135 + 0.9 x 27. The offsets from the middle
        // differ, which is why these four codes cannot be derived by mirroring.
        EXPECT_NEAR(rtl[0].centre.x(), 105.3, 1e-4);
        EXPECT_NEAR(ltr[0].centre.x(), 159.3, 1e-4); // not the mirror, 164.7
        EXPECT_NEAR(ltr[0].centre.y(), 182.52, 1e-4);
        EXPECT_NEAR(ltr[0].radius, 59.4, 1e-4);
        EXPECT_NEAR(ltr[1].radius, 101.52, 1e-4);
        // Unlike the centres, these angles do mirror. In quarter turns a becomes 2 - a, plus 4 if
        // negative, and start and end swap: O's lower arc ends at 3.4 right to left and so starts
        // at 2.6 here, and its upper arc starts at 3.2 and so ends at 2.8.
        EXPECT_DOUBLE_EQ(ltr[0].startAngle, 2.6 * q);
        EXPECT_DOUBLE_EQ(ltr[1].endAngle, 2.8 * q);
    }
}

TEST(RunicStrokes, UmlautCornerStrokesReachFixedTwipsFurtherIn) {
    // The pads range widely because a reach that scaled with the pad could agree with a fixed 41
    // twips at one size but not at all four.
    for (int pad : {150, 270, 450, 1200}) {
        SCOPED_TRACE(pad);
        const GridValues grid = GridValues::forPad(pad, pad);
        // On the 270 pad d is 0.4142 x 135 = 55.9, so the first corner stroke ends near 96.9. On
        // the 1200 pad d is 248.5 and the end 289.5, again 41 further.
        const double d = (std::sqrt(2.0) - 1) * grid.W2;
        const auto strokes = strokesOfCode(25, Direction::RightToLeft, grid);
        // A circle, four corner strokes and two more; the checks below index into them, so a
        // different count has to stop here.
        ASSERT_EQ(strokes.size(), 7u);
        EXPECT_EQ(strokes[0].kind, Stroke::Kind::Circle);
        // The centre sits one twip up and left of the rounded middle, (134, 134) on the 270 pad.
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
    // The copy is what loses its last point; rtl builds a new list at each call, so later
    // comparisons still see the whole letter A.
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
    // The order inside Ő matters: indices 0 to 3 follow Ö and the acute comes last, at index 4.
    EXPECT_EQ(oo[2].points, rtl(22)[2].points);
    EXPECT_EQ(oo[4].points, rtl(24)[2].points);
}

TEST(RunicStrokes, ArcSweepRunsCounterClockwise) {
    // The end lies below the start, so a full turn is added: 1.57 - 4.71 + 2 pi = 3.143. That is
    // slightly more than the reverse sweep of 3.14, because two quarter turns of 1.57 fall short
    // of pi.
    EXPECT_NEAR(arcSweep(4.71, 1.57), 2 * std::numbers::pi - 3.14, 1e-12);
    EXPECT_NEAR(arcSweep(1.57, 4.71), 3.14, 1e-12);
    // A negative start needs no such turn, as 1.5716 + 1.5684 is already positive.
    EXPECT_NEAR(arcSweep(-1.5684, 1.5716), 3.14, 1e-12);
}

// A sample of the table's rows worked out by hand on a 275-twip pad, where the
// rounded halves and tenths (W2 = 138, u = 28) differ from the exact ones (137.5,
// 27.5), so a symbol mixed up in the table shows.
TEST(RunicStrokes, SampleOfTheTableOnAPadWithRoundedHalves) {
    const GridValues grid = GridValues::forPad(275, 275);
    // If the rounding itself is wrong the test stops here, so a failure further down points at the
    // table and not at the grid.
    ASSERT_EQ(grid.W2, 138);
    ASSERT_EQ(grid.u, 28);
    // For D, 138 / 2 = 69 and 1.5 x 138 = 207; with the exact half they would be 68.75 and 206.25,
    // far outside the tolerance of 1e-4. For E, 275 - 2 x 28 = 219 and 275 - 5.5 x 28 = 121.
    struct Case {
        int code;
        std::size_t stroke;
        QList<QPointF> points;
    } cases[] = {
        {3, 1, {{69, 138}, {207, 138}}},                                    // D: W2/2 .. 1.5 W2
        {4, 1, {{219, 28}, {121, 98}}},                                     // E: W - 2u .. W - 5.5u
        {4, 2, {{219, 247}, {121, 177}}},                                   // E: H - 3.5v
        {6, 1, {{138, 247}, {192.25, 137.5}}},                              // G: exact W/2, H/2
        {8, 1, {{210, 70}, {42, 159.6}}},                                   // I
        {10, 0, {{26, 140}, {138, 28}, {250, 140}, {138, 252}, {28, 138}}}, // K: ends at (v, H2)
        {11, 1, {{175, 98}, {98, 252}}},                                    // L
        {12, 0, {{196, 247}, {196, 28}, {56, 84}, {196, 140}, {56, 196}, {196, 252}}}, // M
        {15, 2, {{56, 224}, {168, 140}}},                                              // P
        {18, 1, {{47.6, 28}, {168, 126}}},                                             // T
        {23, 1, {{82, 22.4}, {82, 98}}},                                               // É
        {23, 2, {{82, 257.6}, {82, 182}}},                                             // É
        {25, 5, {{126.8, 126.8}, {149.2, 149.2}}},    // Ü: the small cross
        {30, 2, {{138, 247}, {252, 140}}},            // AK
        {32, 2, {{98, 84}, {182, 84}}},               // GY
        {33, 0, {{138, 247}, {138, 60.2}}},           // Í
        {33, 1, {{210, 28}, {42, 117.6}}},            // Í
        {37, 3, {{196, 196}, {140, 247}}},            // TY
        {38, 1, {{28, 28}, {140, 156.8}, {252, 28}}}, // ZS
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " stroke " << c.stroke);
        const auto strokes = strokesOfCode(c.code, Direction::RightToLeft, grid);
        // Stops before the index below could run past the list when a letter has lost a stroke.
        ASSERT_LT(c.stroke, strokes.size());
        const QList<QPointF>& points = strokes[c.stroke].points;
        ASSERT_EQ(points.size(), c.points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x(), c.points[i].x(), 1e-4) << "point " << i;
            EXPECT_NEAR(points[i].y(), c.points[i].y(), 1e-4) << "point " << i;
        }
    }

    // O's lower arc has its centre at 138 - 1.1 x 28 = 107.2 and radius 2.2 x 28 = 61.6. The upper
    // arc's centre is at y = 5 x 28 = 140, not at the rounded half 138, a difference the 270 pad
    // would hide.
    struct ArcCase {
        int code;
        std::size_t stroke;
        QPointF centre;
        double radius, from, to; // angles in quarter turns
    } arcs[] = {
        {14, 0, {107.2, 177.2}, 61.6, 1, 3.4}, // O, lower arc
        {14, 1, {98.8, 140}, 100.8, 3.2, 1.1}, // O, upper arc
        {23, 0, {82, 138}, 104.4, 3, 1},       // É: W2 - 1.2u
    };
    for (const ArcCase& a : arcs) {
        SCOPED_TRACE(testing::Message() << "arc of code " << a.code);
        // The stroke is copied because the list it comes from is a temporary that is gone after
        // this statement; a reference would dangle.
        const Stroke arc = strokesOfCode(a.code, Direction::RightToLeft, grid)[a.stroke];
        ASSERT_EQ(arc.kind, Stroke::Kind::Arc);
        EXPECT_NEAR(arc.centre.x(), a.centre.x(), 1e-4);
        EXPECT_NEAR(arc.centre.y(), a.centre.y(), 1e-4);
        EXPECT_NEAR(arc.radius, a.radius, 1e-4);
        EXPECT_DOUBLE_EQ(arc.startAngle, a.from * QuarterTurn);
        EXPECT_DOUBLE_EQ(arc.endAngle, a.to * QuarterTurn);
    }
}
