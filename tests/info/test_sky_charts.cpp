#include "info/astro/moon.h"
#include "info/astro/rise_set.h"
#include "info/sky_charts.h"

#include <gtest/gtest.h>

namespace {

const QRgb Navy = qRgb(0, 0, 128), Yellow = qRgb(255, 255, 0), DarkRed = qRgb(128, 0, 0);

// The appearance picture's size on the moon tab, and pixel helpers in its scale
// (x and y from -200 to 200, the disc centred at (0, -10) with radius 150).
constexpr int Side = 105;
QPoint at(double x, double y) {
    return {int((x + 200) / 400 * Side), int((200 - y) / 400 * Side)};
}
QRgb pixelAt(const MoonPicture& p, double x, double y) {
    return p.image.pixel(at(x, y));
}

MoonPicture drawn(int year, int month, int day, astro::MoonPhase expected) {
    MoonPicture picture = MoonPicture::make(Side);
    const float age = astro::ShowMoonData(year, month, day).age;
    EXPECT_EQ(DrawMoonPhase(picture, age), expected) << age;
    return picture;
}

TEST(MoonPhasePicture, NewMoonIsNavyRingedDarkRed) {
    const MoonPicture p = drawn(2000, 1, 6, astro::MoonPhase::NewMoon);
    EXPECT_EQ(pixelAt(p, 0, -10), Navy);
    EXPECT_EQ(pixelAt(p, -190, 190), Navy);
    int ring = 0;
    for (int x = 0; x < Side; ++x)
        ring += p.image.pixel(x, at(0, -10).y()) == DarkRed;
    EXPECT_GE(ring, 2); // both sides of the disc
    EXPECT_EQ(p.foreground, QColor(DarkRed));
}

TEST(MoonPhasePicture, FullMoonIsAYellowDiscOnNavy) {
    const MoonPicture p = drawn(2000, 1, 21, astro::MoonPhase::FullMoon);
    EXPECT_EQ(pixelAt(p, 0, -10), Yellow);
    EXPECT_EQ(pixelAt(p, -100, -10), Yellow);
    EXPECT_EQ(pixelAt(p, 100, -10), Yellow);
    EXPECT_EQ(pixelAt(p, -190, 190), Navy);
}

TEST(MoonPhasePicture, QuartersAndGibbousLightTheRightSide) {
    // Last quarter: the left half lit, the right half flooded navy.
    const MoonPicture last = drawn(2000, 1, 28, astro::MoonPhase::LastQuarter);
    EXPECT_EQ(pixelAt(last, -75, -10), Yellow);
    EXPECT_EQ(pixelAt(last, -75, 80), Yellow);
    EXPECT_EQ(pixelAt(last, 75, -10), Navy);
    EXPECT_EQ(pixelAt(last, -190, 190), Navy);
    EXPECT_EQ(pixelAt(last, -190, -190), Navy);

    // Waxing gibbous (age 7.9): lit right of a terminator a little left of the middle.
    const MoonPicture gibbous = drawn(2000, 1, 14, astro::MoonPhase::WaxingGibbous);
    EXPECT_EQ(pixelAt(gibbous, 90, -10), Yellow);
    EXPECT_EQ(pixelAt(gibbous, 10, -10), Yellow);
    EXPECT_EQ(pixelAt(gibbous, -120, -10), Navy);
    EXPECT_EQ(pixelAt(gibbous, 190, -190), Navy);
}

TEST(MoonPhasePicture, EveryPhaseKeepsItsLitPartClosed) {
    // Across a whole month the flood never reaches the lit limb's middle, and the
    // dark side's middle is always reached (except at full moon).
    for (float age = 0.25f; age < 29.5f; age += 0.5f) {
        SCOPED_TRACE(age);
        MoonPicture p = MoonPicture::make(Side);
        const astro::MoonPhase phase = DrawMoonPhase(p, age);
        if (phase == astro::MoonPhase::NewMoon) {
            EXPECT_EQ(pixelAt(p, 0, -10), Navy);
            continue;
        }
        const bool waxing = age < 14.75f;
        EXPECT_EQ(pixelAt(p, waxing ? 135 : -135, -10), Yellow);
        if (phase != astro::MoonPhase::FullMoon) {
            EXPECT_EQ(pixelAt(p, waxing ? -135 : 135, -10), Navy);
        }
        EXPECT_EQ(pixelAt(p, -195, -195), Navy);
    }
}

TEST(MoonPhasePicture, FullThenNewKeepsTheDarkRedPen) {
    MoonPicture p = MoonPicture::make(Side);
    DrawMoonPhase(p, 0.2f);  // new
    DrawMoonPhase(p, 14.8f); // full: outlined in the pen colour now dark red
    int red = 0;
    for (int x = 0; x < Side; ++x)
        red += p.image.pixel(x, at(0, -10).y()) == DarkRed;
    EXPECT_GE(red, 2);
}

TEST(FloodFill, StopsAtTheBorderColourOnly) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 5; i <= 15; ++i) { // a closed square of black, 4-connected inside
        image.setPixel(i, 5, qRgb(0, 0, 0));
        image.setPixel(i, 15, qRgb(0, 0, 0));
        image.setPixel(5, i, qRgb(0, 0, 0));
        image.setPixel(15, i, qRgb(0, 0, 0));
    }
    image.setPixel(2, 2, qRgb(0, 255, 0)); // other colours are filled over
    floodFill(image, QPoint(3, 5), Qt::black, QColor(Navy));
    EXPECT_EQ(image.pixel(0, 0), Navy);
    EXPECT_EQ(image.pixel(2, 2), Navy);
    EXPECT_EQ(image.pixel(19, 19), Navy);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    // A diagonal gap does not let a 4-connected fill through.
    QImage diagonal(10, 10, QImage::Format_RGB32);
    diagonal.fill(Qt::white);
    for (int i = 0; i < 10; ++i)
        diagonal.setPixel(i, 9 - i, qRgb(0, 0, 0));
    floodFill(diagonal, QPoint(0, 0), Qt::black, QColor(Navy));
    EXPECT_EQ(diagonal.pixel(9, 9), qRgb(255, 255, 255));
}

// The sun's chart: a pixel of the ellipse in a compass direction, at 3/4 radius.
QRgb chartPixel(const QImage& chart, double azimuthDeg) {
    const double a = (90 - azimuthDeg) * M_PI / 180;
    const double rx = 400.0 / 1000 * chart.width() * 0.75, ry = rx * 0.5;
    return chart.pixel(int(chart.width() / 2.0 + rx * std::cos(a)),
                       int(chart.height() / 2.0 - ry * std::sin(a)));
}

TEST(SunChart, YellowCoversTheDirectionsOfDaylight) {
    // Default place, 2000 June 21: rise at 54.38, set at 305.62.
    const auto sun = astro::SunRiseSet(45.51f, -73.45f, 5, 2000, 6, 21);
    QImage chart(257, 153, QImage::Format_RGB32);
    DrawSunAzimuths(chart, sun.azimuthSlots);
    EXPECT_EQ(chartPixel(chart, 170), Yellow); // south, beside the axis
    EXPECT_EQ(chartPixel(chart, 100), Yellow);
    EXPECT_EQ(chartPixel(chart, 280), Yellow);
    EXPECT_EQ(chartPixel(chart, 10), Navy); // north
    EXPECT_EQ(chartPixel(chart, 340), Navy);

    DrawSunAllDay(chart, true);
    EXPECT_EQ(chartPixel(chart, 30), Yellow);
    EXPECT_EQ(chartPixel(chart, 200), Yellow);
    DrawSunAllDay(chart, false);
    EXPECT_EQ(chartPixel(chart, 30), Navy);
    EXPECT_EQ(chart.pixel(2, 2), qRgb(192, 192, 0));
}

TEST(MoonChart, SpokesInTheEventDirections) {
    QImage chart(233, 153, QImage::Format_RGB32);
    DrawMoonAzimuths(chart, {90.0});
    // The east spoke crosses the column at 3/4 of the radius in the middle rows.
    const int column = int(chart.width() / 2.0 + 400.0 / 1000 * chart.width() * 0.75);
    int white = 0;
    for (int y = chart.height() / 2 - 2; y <= chart.height() / 2 + 2; ++y)
        white += chart.pixel(column, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, 1);
    EXPECT_EQ(chartPixel(chart, 135), qRgb(128, 64, 0));
    EXPECT_EQ(chart.pixel(2, 2), qRgb(192, 192, 255));
}

} // namespace
