/*
 * Paints a three-slice pie and a two-entry legend into an image, with positions given in twips.
 * PieCanvas::make creates the image; DrawIt then draws on the canvas the Drawing points to and
 * places everything by the image's height. The share goes through drawnFraction first, so neither
 * large slice shrinks to nothing.
 */
#include "info/pie_chart.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <cmath>

namespace {

// A little less than a full turn, so the last slice never closes on the first.
constexpr double FullTurn = 6.283184530718;
constexpr int Radius = 400;

QRectF twipsRect(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                  QPointF(std::max(x1, x2), std::max(y1, y2)));
}

} // namespace

PieCanvas PieCanvas::make(int widthTwips, int heightTwips, const QColor& background,
                          int twipsPerPixel) {
    PieCanvas canvas;
    canvas.twipsPerPixel = twipsPerPixel;
    canvas.image = QImage(std::max(1, widthTwips / twipsPerPixel),
                          std::max(1, heightTwips / twipsPerPixel), QImage::Format_RGB32);
    canvas.image.fill(background);
    return canvas;
}

float Drawing::drawnFraction(float fraction) {
    // The negated test also catches NaN, which fails every comparison, and gives it the lower
    // limit.
    if (!(fraction > 0.006f))
        return 0.006f;
    if (fraction >= 0.994f)
        return 0.994f;
    return fraction;
}

void Drawing::DrawIt() {
    if (!canvas_ || canvas_->image.isNull())
        return;
    PieCanvas& canvas = *canvas_;
    const int heightTwips = canvas.image.height() * canvas.twipsPerPixel;
    const int c = int(std::lround(heightTwips / 2.0));
    const float fraction = drawnFraction(fraction_);

    QPainter painter(&canvas.image);
    painter.scale(1.0 / canvas.twipsPerPixel, 1.0 / canvas.twipsPerPixel);
    const QRectF pie(c - Radius, c - Radius, 2 * Radius, 2 * Radius);
    const double slices[3] = {0.001, fraction, 1.0 - fraction};
    const QColor fills[3] = {QColor(0, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255)};
    double start = -0.001;
    for (int i = 0; i < 3; ++i) {
        // Each slice starts where the last one ended. The shares add up to 1.001, so the third
        // overshoots and is cut: for 0.25 the ends are about -0.007, -1.578 and -6.290, the last
        // becoming -FullTurn.
        double end = start - FullTurn * slices[i];
        if (end < -FullTurn)
            end = -FullTurn;
        // Negative angles mean "with straight edges"; the sector runs
        // counter-clockwise from |start| to |end|.
        const double from = std::abs(start) * 180 / M_PI;
        const double to = std::abs(end) * 180 / M_PI;
        painter.setPen(QPen(canvas.foreground, 0));
        painter.setBrush(fills[i]);
        // drawPie takes sixteenths of a degree, and a positive span runs counter-clockwise.
        painter.drawPie(pie, int(std::lround(from * 16)), int(std::lround((to - from) * 16)));
        start = end;
    }
    // This stays in the canvas: the legend text is white, and so are the slice outlines of a later
    // draw unless the foreground is set again.
    canvas.foreground = Qt::white;

    const int g1 = int(std::lround(c / 2.5));
    const int g2 = int(std::lround(c * 1.25));
    QFont font = painter.font();
    // The painter's scale shrinks text too, so 11 pixels must be given in twips.
    font.setPixelSize(11 * canvas.twipsPerPixel);
    font.setBold(true);
    painter.setFont(font);
    const struct {
        int top;
        int textLeft;
        QColor fill;
        const char* text;
    } legends[] = {{g1, 2 * c + 45, fills[1], QT_TRANSLATE_NOOP("frmTabs", "Free")},
                   {g2, 2 * c + 15, fills[2], QT_TRANSLATE_NOOP("frmTabs", "Used")}};
    for (const auto& legend : legends) {
        painter.setPen(QPen(legend.fill, 0));
        painter.setBrush(legend.fill);
        painter.drawRect(twipsRect(2 * c, legend.top, 2 * c + 400, legend.top + 200));
        painter.setPen(QPen(canvas.foreground, 0));
        painter.drawText(QRectF(legend.textLeft, legend.top, 1000, 400),
                         Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("frmTabs", legend.text));
    }
}
