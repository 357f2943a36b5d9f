// The line pattern's figures: their number, their steps, their bounces and colours.
#include "splash/line_pattern.h"
#include "splash/unit_random.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct KindCase {
    PatternKind kind;
    int steps;
    int figures;
    size_t points; // per drawing
};

const KindCase Kinds[] = {
    {PatternKind::Lines, 156, 2, 8},
    {PatternKind::Rectangles, 120, 1, 8},
    {PatternKind::Polyline, 160, 1, 5},
};

TEST(LinePattern, KindIsChosenFromThreeEqualShares) {
    EXPECT_EQ(patternKindFor(0.0), PatternKind::Lines);
    EXPECT_EQ(patternKindFor(0.33), PatternKind::Lines);
    EXPECT_EQ(patternKindFor(0.34), PatternKind::Rectangles);
    EXPECT_EQ(patternKindFor(0.67), PatternKind::Polyline);
    EXPECT_EQ(patternKindFor(0.9999), PatternKind::Polyline);
}

// Every step draws each figure once, mirrored into the four quarters, and the
// points bounce between 0 and the limit (overshooting by at most one move).
TEST(LinePattern, StepsDrawEveryFigureMirroredWithinTheLimits) {
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(int(c.kind));
        UnitRandom random(99);
        LinePattern pattern(c.kind, random);
        EXPECT_EQ(pattern.plan().steps, c.steps);
        EXPECT_EQ(pattern.plan().figures, c.figures);
        ASSERT_EQ(pattern.figures().size(), size_t(c.figures));
        bool reachedLimit = false;
        for (int step = 0; step < c.steps; ++step) {
            const auto drawings = pattern.DoGraphics(step / 60.0);
            ASSERT_EQ(drawings.size(), size_t(c.figures));
            for (size_t f = 0; f < drawings.size(); ++f) {
                const FigureDrawing& d = drawings[f];
                const PatternFigure& figure = pattern.figures()[f];
                EXPECT_EQ(d.kind, c.kind);
                EXPECT_EQ(d.colour, figure.colour);
                ASSERT_EQ(d.points.size(), c.points);
                EXPECT_EQ(d.points.front(), QPoint(figure.x1, figure.y1));
                if (c.kind == PatternKind::Polyline) {
                    EXPECT_EQ(d.points.back(), d.points.front()) << "closed";
                    EXPECT_EQ(d.points[2], -d.points[0]);
                } else {
                    EXPECT_EQ(d.points[2], -d.points[0]);
                    EXPECT_EQ(d.points[4], QPoint(-figure.x1, figure.y1));
                    EXPECT_EQ(d.points[6], QPoint(figure.x1, -figure.y1));
                }
                for (int v : {figure.x1, figure.y1, figure.x2, figure.y2}) {
                    EXPECT_GE(v, -LinePattern::TopSpeed);
                    EXPECT_LE(v, LinePattern::Limit + LinePattern::TopSpeed);
                    reachedLimit = reachedLimit || v >= LinePattern::Limit;
                }
            }
        }
        EXPECT_TRUE(reachedLimit) << "the points travel the whole quarter";
    }
}

// The first step always colours the figures, each its own; colours hold until the
// clock passes the next change, which comes within min(figures, 5) + 0.3 seconds.
TEST(LinePattern, ColoursChangeOnTheClock) {
    UnitRandom random(5);
    LinePattern pattern(PatternKind::Lines, random);
    pattern.DoGraphics(0.01);
    const QColor first = pattern.figures()[0].colour;
    const QColor second = pattern.figures()[1].colour;
    EXPECT_TRUE(first.isValid());
    EXPECT_NE(first, second);
    pattern.DoGraphics(0.2);
    EXPECT_EQ(pattern.figures()[0].colour, first);
    pattern.DoGraphics(0.01 + 2 + 0.3 + 0.001);
    EXPECT_NE(pattern.figures()[0].colour, first);
}

// The scale's corners are the frame's corners, its origin the frame's centre.
TEST(LinePattern, ScaleSpansTheFrame) {
    const QTransform t = patternTransform(QSizeF(1200, 600));
    EXPECT_EQ(t.map(QPointF(-300, -300)), QPointF(0, 0));
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(600, 300));
    EXPECT_EQ(t.map(QPointF(300, 300)), QPointF(1200, 600));
}

TEST(LinePattern, FiguresAreDrawnInTheirColour) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setTransform(patternTransform(image.size()));
    paintFigure(
        p, {PatternKind::Lines, QColor(255, 0, 0), {{0, 0}, {300, 0}, {}, {}, {}, {}, {}, {}}}, 1);
    paintFigure(p,
                {PatternKind::Rectangles,
                 QColor(0, 255, 0),
                 {{-100, -100}, {-200, -200}, {}, {}, {}, {}, {}, {}}},
                1);
    p.end();
    EXPECT_EQ(image.pixelColor(45, 30), QColor(255, 0, 0)); // on the line right of the centre
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 255, 0)); // a corner of the rectangle
    EXPECT_EQ(image.pixelColor(10, 15), QColor(0, 255, 0)); // its edge
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::black)); // unfilled
}

} // namespace
