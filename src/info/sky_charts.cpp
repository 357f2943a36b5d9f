/*
 * Paints the sun and moon pictures onto QImages. Every drawing function first fills its image and
 * sets up a UserScale, which turns chart units into pixels, so the shapes follow whatever size the
 * image has. The azimuth charts share one flattened ellipse, the compass letters and the axes, and
 * differ in the order they paint them. The phase drawing works differently: it outlines the lit
 * part on a yellow ground, then floods everything outside the outline. The outline and the flood
 * must therefore use the same colour, which lives in the MoonPicture and lasts between drawings.
 */
#include "info/sky_charts.h"

#include "info/astro/compass.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <cmath>

namespace {

// The azimuth charts use this value and the phase drawing the next one. Each hands its own
// constant to sixteenths() and ccwSpan(), so that an angle is turned back into degrees with the
// same pi it was built with.
constexpr double ChartPi = 3.14159265;
constexpr double PhasePi = 3.14159265359;

// A picture's user scale: x from `left` to `right`, y from `top` down to `bottom`.
class UserScale {
public:
    // The image is measured once, here, so a scale must be made anew if the image is replaced by
    // one of another size.
    UserScale(const QImage& image, double left, double right, double top, double bottom)
        : w_(image.width()), h_(image.height()), left_(left), right_(right), top_(top),
          bottom_(bottom) {}

    // Because `top` is larger than `bottom`, the division also flips y to Qt's downward direction.
    // On the phase scale (200 down to -200) y = -10 gives -210 / -400 = 0.525 of the height, a
    // little below the middle.
    QPointF point(double x, double y) const {
        return {(x - left_) / (right_ - left_) * w_, (y - top_) / (bottom_ - top_) * h_};
    }
    // Takes the absolute value because a length has no direction. It is measured along x alone;
    // callers reuse it vertically, so circles stay round even on an image that is not square.
    double width(double units) const { return units / std::abs(right_ - left_) * w_; }

private:
    double w_, h_, left_, right_, top_, bottom_;
};

// An ellipse of the charts: horizontal radius in user units and the aspect
// (vertical half-axis over horizontal, in screen units).
QRectF ellipseRect(const UserScale& scale, double cx, double cy, double radius, double aspect) {
    const QPointF centre = scale.point(cx, cy);
    const double rx = scale.width(radius);
    const double ry = rx * aspect;
    return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

// Qt's sixteenths of a degree for an angle in radians.
int sixteenths(double radians, double pi) {
    // Rounds to the nearest step instead of cutting off: pi / 2 becomes 90 * 16 = 1440.
    return int(std::lround(radians * 180 / pi * 16));
}

// The span of a counter-clockwise run from `start` to `end` (radians), 0..2pi.
double ccwSpan(double start, double end, double pi) {
    // Qt draws an arc from a start and a signed length, so an end that lies numerically before the
    // start needs a full turn added. From 1.5 pi to 0.5 pi the difference is -pi, which becomes
    // pi. Equal angles give 0, an empty arc and not a full circle.
    double span = end - start;
    while (span < 0)
        span += 2 * pi;
    while (span >= 2 * pi)
        span -= 2 * pi;
    return span;
}

QFont chartFont() {
    // The size is in pixels, so the letters do not grow with the resolution of the screen.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The compass letters with their top-left corners at the chart positions, each
// after a point in the background colour there.
void drawCompassLetters(QPainter& painter, const UserScale& scale, const QColor& pointColor,
                        const QColor& letterColor) {
    // QT_TRANSLATE_NOOP just marks the letters for the translation tools; the lookup happens at
    // drawText, so a language chosen at run time is respected.
    const struct {
        double x, y;
        const char* letter;
    } letters[] = {{20, 495, QT_TRANSLATE_NOOP("SkyCharts", "N")},
                   {420, 149, QT_TRANSLATE_NOOP("SkyCharts", "E")},
                   {-480, 149, QT_TRANSLATE_NOOP("SkyCharts", "W")},
                   {20, -370, QT_TRANSLATE_NOOP("SkyCharts", "S")}};
    painter.setFont(chartFont());
    for (const auto& l : letters) {
        const QPointF at = scale.point(l.x, l.y);
        painter.setPen(pointColor);
        painter.drawPoint(at);
        painter.setPen(letterColor);
        painter.drawText(QRectF(at, QSizeF(40, 20)), Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("SkyCharts", l.letter));
    }
}

void drawAxes(QPainter& painter, const UserScale& scale, const QColor& color) {
    painter.setPen(QPen(color, 1));
    painter.drawLine(scale.point(-500, 0), scale.point(500, 0));
    painter.drawLine(scale.point(0, 500), scale.point(0, -500));
}

const QColor SunChartBackground(192, 192, 0);

} // namespace

QColor paletteColor(int index) {
    // Masking with 15 keeps every index inside the table: 16 gives black again and -1 gives white.
    static const QColor colors[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    return colors[index & 15];
}

// The first slot's sign picks the colour of the whole ellipse, then the sectors between
// neighbouring slots are painted over it in alternating colours. For -90 and 270 the ellipse
// starts navy, the first sector is a hair at 90, and the second is yellow from 90 clockwise to
// 270. What lies between the last slot and the first keeps the ellipse's colour.
void DrawSunAzimuths(QImage& chart, const std::vector<double>& az) {
    chart.fill(SunChartBackground);
    if (az.empty())
        return;
    const UserScale scale(chart, -500, 500, 500, -500);
    const QRectF ellipse = ellipseRect(scale, 0, 0, 400, 0.5);
    const bool up = az.front() > 0;
    const QColor yellow = paletteColor(14), navy = paletteColor(1);
    const QColor foreground = up ? paletteColor(0) : paletteColor(15);
    const QColor odd = up ? yellow : navy, even = up ? navy : yellow;

    QPainter painter(&chart);
    painter.setPen(QPen(foreground, 1));
    painter.setBrush(up ? yellow : navy);
    painter.drawEllipse(ellipse);

    // Signs matter for the first slot alone; from here on the absolute values are the directions.
    // Starting 0.001 degrees before the first slot gives it a sector of its own with next to no
    // width, so the alternation starts at the right colour without covering anything.
    double prev = std::abs(az.front()) - 0.001;
    for (std::size_t i = 0; i < az.size(); ++i) {
        const double cur = std::abs(az[i]);
        // Slots are counted from 1 here: the first, third and so on take `odd`, which equals the
        // ellipse's own colour, and the others the opposite one.
        painter.setBrush((i + 1) % 2 == 1 ? odd : even);
        // The sector covers the compass directions from prev clockwise to cur, that
        // is, on the screen, from cur counter-clockwise to prev.
        const double from = astro::CompassToMath(cur) * ChartPi / 180;
        const double to = astro::CompassToMath(prev) * ChartPi / 180;
        painter.drawPie(ellipse, sixteenths(from, ChartPi),
                        sixteenths(ccwSpan(from, to, ChartPi), ChartPi));
        prev = cur;
    }
    // Letters and axes come last, so that the axes cross the sectors instead of being hidden by
    // them.
    drawCompassLetters(painter, scale, SunChartBackground, foreground);
    drawAxes(painter, scale, paletteColor(13));
}

// Here the ellipse is painted last and covers the middle of the axes, leaving just their outer
// ends in sight.
void DrawSunAllDay(QImage& chart, bool upAllDay) {
    chart.fill(SunChartBackground);
    const UserScale scale(chart, -500, 500, 500, -500);
    QPainter painter(&chart);
    drawCompassLetters(painter, scale, paletteColor(0), paletteColor(0));
    drawAxes(painter, scale, paletteColor(13));
    const QColor fill = upAllDay ? paletteColor(14) : paletteColor(1);
    painter.setPen(QPen(paletteColor(0), 1));
    painter.setBrush(fill);
    painter.drawEllipse(ellipseRect(scale, 0, 0, 400, 0.5));
}

// The ellipse goes down before the axes and the spokes, since it would hide them. Without slots
// the chart is still complete, just without spokes.
void DrawMoonAzimuths(QImage& chart, const std::vector<double>& az) {
    const QColor background(192, 192, 255), foreground(128, 0, 0), fill(128, 64, 0);
    chart.fill(background);
    const UserScale scale(chart, -500, 500, 500, -500);
    const QRectF ellipse = ellipseRect(scale, 0, 0, 400, 0.5);
    QPainter painter(&chart);
    drawCompassLetters(painter, scale, background, foreground);
    painter.setPen(QPen(paletteColor(15), 1));
    painter.setBrush(fill);
    painter.drawEllipse(ellipse);
    drawAxes(painter, scale, paletteColor(10));
    painter.setPen(QPen(paletteColor(15), 1));
    for (double azimuth : az) {
        const double a = astro::CompassToMath(azimuth) * ChartPi / 180;
        // The sine is subtracted because y grows downwards on the screen. Separate half-axes put
        // the end of each spoke on the flattened ellipse's rim.
        const QPointF edge(ellipse.center().x() + ellipse.width() / 2 * std::cos(a),
                           ellipse.center().y() - ellipse.height() / 2 * std::sin(a));
        painter.drawLine(ellipse.center(), edge);
    }
}

MoonPicture MoonPicture::make(int sidePixels) {
    MoonPicture picture;
    // RGB32 is one of the formats floodFill() paints in place, so drawing a phase needs no
    // conversion.
    picture.image = QImage(sidePixels, sidePixels, QImage::Format_RGB32);
    picture.image.fill(Qt::white);
    return picture;
}

void ClearMoonPicture(MoonPicture& picture) {
    // Leaves the pen colour alone, so a later phase is outlined as it would have been without the
    // clearing.
    picture.image.fill(paletteColor(1));
}

astro::MoonPhase DrawMoonPhase(MoonPicture& picture, float age) {
    using astro::MoonPhase;
    constexpr double R = 150, CentreY = -10;
    constexpr double Pi = PhasePi;
    QImage& image = picture.image;
    const UserScale scale(image, -200, 200, 200, -200);
    const QColor navy = paletteColor(1), yellow = paletteColor(14);
    // Yellow is the lit surface: the outlined phases never paint it, they just keep the flood away
    // from it.
    image.fill(yellow);

    const MoonPhase phase = astro::moonPhaseFromAge(age);
    auto circleRect = [&](double cx, double radius) {
        const QPointF centre = scale.point(cx, CentreY);
        const double r = scale.width(radius);
        return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    };
    // Antialiasing stays off. Blended edge pixels would not match the border colour exactly, and
    // the flood would recolour them.
    QPainter painter(&image);
    auto arc = [&](double cx, double radius, double start, double end) {
        painter.drawArc(circleRect(cx, radius), sixteenths(start, Pi),
                        sixteenths(ccwSpan(start, end, Pi), Pi));
    };

    if (phase == MoonPhase::NewMoon) {
        image.fill(navy);
        // Stored in the picture, not in a local, so the outlines of later phases and the border
        // their flood looks for change together.
        picture.foreground = paletteColor(4);
        painter.setPen(QPen(picture.foreground, 2));
        painter.setBrush(navy);
        painter.drawEllipse(circleRect(0, R));
        return phase;
    }
    if (phase == MoonPhase::FullMoon) {
        image.fill(navy);
        painter.setPen(QPen(picture.foreground, 1));
        painter.setBrush(yellow);
        painter.drawEllipse(circleRect(0, R));
        return phase;
    }

    painter.setPen(QPen(picture.foreground, 1));
    painter.setBrush(Qt::NoBrush);
    struct Limb {
        double start, end;
    };
    // Angles run counter-clockwise, so a waxing limb goes from the bottom through the right side
    // to the top, and a waning one through the left. Most ends overshoot the vertical by up to 0.1
    // radians so that the limb crosses the terminator: a gap would let the flood into the lit
    // part.
    Limb limb{};
    switch (phase) {
    case MoonPhase::WaxingCrescent:
    case MoonPhase::WaxingGibbous:
        limb = {1.5 * Pi - 0.1, 0.5 * Pi + 0.1};
        break;
    case MoonPhase::FirstQuarter:
        limb = {1.5 * Pi, 0.5 * Pi};
        break;
    case MoonPhase::WaningGibbous:
        limb = {0.5 * Pi - 0.09, 1.5 * Pi + 0.09};
        break;
    case MoonPhase::LastQuarter:
        limb = {0.5 * Pi, 1.5 * Pi + 0.1};
        break;
    case MoonPhase::WaningCrescent:
        limb = {0.5 * Pi - 0.08, 1.5 * Pi + 0.08};
        break;
    default:
        break;
    }
    arc(0, R, limb.start, limb.end);

    if (phase == MoonPhase::FirstQuarter || phase == MoonPhase::LastQuarter) {
        painter.drawLine(scale.point(0, CentreY + R), scale.point(0, CentreY - R));
    } else {
        // The terminator is an arc of a larger circle centred at x1 on the moon's horizontal axis.
        // Crescents and gibbous phases on the same side of the month differ in which side of that
        // circle is drawn, and x1 moves 50 units a day.
        double x1 = 0;
        bool opensRight = true; // the terminator is the right side of its circle
        double widen = 0.01;
        switch (phase) {
        case MoonPhase::WaxingCrescent:
            x1 = -30 - 50 * age;
            break;
        case MoonPhase::WaxingGibbous:
            x1 = 400 - 50 * (age - 7);
            opensRight = false;
            break;
        case MoonPhase::WaningGibbous:
            x1 = 30 - 50 * (age - 14.24);
            widen = 0.02;
            break;
        case MoonPhase::WaningCrescent:
            x1 = 440 - 50 * (age - 21.625);
            opensRight = false;
            break;
        default:
            break;
        }
        // This radius makes the circle pass through the top and bottom of the disc. For a waxing
        // crescent of age 3, x1 is -180 and sqrt(32400 + 22500) = 234.3 rounds to 234, so the arc
        // crosses the axis at x = 54 and the lit part reaches from there to 150.
        const double x3 = std::floor(std::sqrt(x1 * x1 + R * R) + 0.5);
        const double theta = std::tan(R / x3);
        if (opensRight)
            arc(x1, x3, 2 * Pi - theta - widen, theta + widen);
        else
            arc(x1, x3, Pi - theta - widen, Pi + theta + widen);
    }
    // The painter must let go of the image first, because floodFill() writes pixels directly and
    // may replace the image.
    painter.end();
    floodFill(image, QPoint(3, 5), picture.foreground, navy);
    return phase;
}

void floodFill(QImage& image, QPoint seed, const QColor& border, const QColor& fill) {
    if (!image.rect().contains(seed))
        return;
    // Any other format is converted, which changes the caller's image for good and drops its
    // transparency.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // The top byte is masked off here and in isBorder, so alpha plays no part in the comparison.
    const QRgb stop = border.rgb() & 0xFFFFFF;
    const QRgb paint = fill.rgb();
    const int w = image.width(), h = image.height();
    auto isBorder = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == stop; };
    if (isBorder(seed.x(), seed.y()))
        return;
    // Marks pixels already painted. The fill colour is not a border, so without the marks painted
    // pixels would be queued again without end.
    std::vector<char> seen(std::size_t(w) * h, 0);
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        const int y = p.y();
        int x = p.x();
        // One pixel can be queued from several neighbours before it is painted, so it is checked
        // again when taken off the stack.
        if (seen[std::size_t(y) * w + x] || isBorder(x, y))
            continue;
        // Run left and right along the row, then queue the rows above and below.
        int left = x;
        while (left > 0 && !isBorder(left - 1, y) && !seen[std::size_t(y) * w + left - 1])
            --left;
        int right = x;
        while (right < w - 1 && !isBorder(right + 1, y) && !seen[std::size_t(y) * w + right + 1])
            ++right;
        for (int i = left; i <= right; ++i) {
            seen[std::size_t(y) * w + i] = 1;
            image.setPixel(i, y, paint);
            for (int dy : {-1, 1}) {
                const int ny = y + dy;
                if (ny >= 0 && ny < h && !seen[std::size_t(ny) * w + i] && !isBorder(i, ny))
                    stack.emplace_back(i, ny);
            }
        }
    }
}
