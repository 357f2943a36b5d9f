#include "info/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The pie's pixels of one colour, counted inside its circle (centre and radius
// in pixels of a 15-twips canvas: (500, 500) twips and 400 twips).
int piePixels(const QImage& image, QRgb color) {
    int count = 0;
    const double cx = 500 / 15.0, cy = 500 / 15.0, r = 400 / 15.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < r - 1 && image.pixel(x, y) == color)
                ++count;
    return count;
}

const QRgb Red = qRgb(255, 0, 0), Magenta = qRgb(255, 0, 255);

TEST(PieChart, FreeSliceFollowsTheFraction) {
    PieCanvas canvas = PieCanvas::make(1600, 1000);
    Drawing pie;
    pie.Canavas(canvas);
    pie.Percent(0.25f);
    pie.DrawIt();
    const double red = piePixels(canvas.image, Red), magenta = piePixels(canvas.image, Magenta);
    EXPECT_NEAR(red / (red + magenta), 0.25, 0.03);
    // Free (light red) is drawn first, counter-clockwise from 3 o'clock: a quarter
    // is the upper right quadrant.
    EXPECT_EQ(canvas.image.pixel(42, 24), Red);
    EXPECT_EQ(canvas.image.pixel(24, 44), Magenta);
    // Later drawings on the canvas outline in white.
    EXPECT_EQ(canvas.foreground, QColor(Qt::white));
}

TEST(PieChart, FractionsNearTheEndsAreClampedForDrawing) {
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(0.002f), 0.006f);
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(0.006f), 0.006f);
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(0.994f), 0.994f);
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(1.0f), 0.994f);
    EXPECT_FLOAT_EQ(Drawing::drawnFraction(std::nanf("")), 0.006f);

    // The pie of a clamped fraction is exactly the pie of its bound, and both thin
    // slices stay visible.
    const struct {
        float fraction, bound;
    } cases[] = {{0.002f, 0.006f}, {0.0f, 0.006f}, {1.0f, 0.994f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        PieCanvas clamped = PieCanvas::make(1600, 1000, Qt::white, 1);
        PieCanvas bound = PieCanvas::make(1600, 1000, Qt::white, 1);
        Drawing pie;
        pie.Canavas(clamped);
        pie.Percent(c.fraction);
        pie.DrawIt();
        pie.Canavas(bound);
        pie.Percent(c.bound);
        pie.DrawIt();
        EXPECT_EQ(clamped.image, bound.image);
        int red = 0, magenta = 0;
        for (int y = 0; y < clamped.image.height(); ++y)
            for (int x = 0; x < 2 * 500; ++x) {
                red += clamped.image.pixel(x, y) == Red;
                magenta += clamped.image.pixel(x, y) == Magenta;
            }
        EXPECT_GT(std::min(red, magenta), 1000);
    }
}

TEST(PieChart, LegendBoxesStandRightOfThePie) {
    PieCanvas canvas = PieCanvas::make(1600, 1000);
    Drawing pie;
    pie.Canavas(canvas);
    pie.Percent(0.5f);
    pie.DrawIt();
    // Free: 1000..1400 x 200..400 twips; used: 1000..1400 x 625..825 twips.
    EXPECT_EQ(canvas.image.pixel(1390 / 15, 390 / 15), Red);
    EXPECT_EQ(canvas.image.pixel(1390 / 15, 815 / 15), Magenta);
    EXPECT_EQ(canvas.image.pixel(1500 / 15, 300 / 15), qRgb(255, 255, 255));
}

} // namespace
