#include "concordance/histogram_picture.h"

#include "app/rotated_label.h"
#include "concordance/statistics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

void drawHistogramGraph(QImage& graph, const HistogramChart& chart, double twipsPerPixel) {
    graph.fill(kGraphBackground);
    QPainter painter(&graph);
    painter.setRenderHint(QPainter::Antialiasing);
    // Round ends, so a width without words still shows as a dot on the bottom edge.
    painter.setPen(QPen(kBarColor, 4, Qt::SolidLine, Qt::RoundCap));
    for (const HistogramChart::Bar& bar : chart.bars) {
        const double x = bar.x / twipsPerPixel;
        painter.drawLine(QPointF(x, bar.bottom / twipsPerPixel),
                         QPointF(x, bar.top / twipsPerPixel));
    }
}

// With the label at 450 twips, 15 twips a pixel and an axis of 60 pixels, a text 40 wide moves
// from 30 to 20; one 70 wide starts at 0 and is cut at the right.
double tickLabelLeft(double twipsPerPixel, double textWidth, int axisWidth) {
    const double left = HistogramChart::kLabelLeft / twipsPerPixel;
    return qMax(0.0, qMin(left, axisWidth - textWidth));
}

void drawFrequencyAxis(QImage& axis, const HistogramChart& chart, double twipsPerPixel,
                       const QColor& background, const QFont& labelFont,
                       SharedFontSlot& chartFont) {
    DrawRotatedLabel(QCoreApplication::translate("HistogramPicture", "Frequency"), axis, chartFont,
                     14, 14, Qt::black, 48, 2, background);
    QPainter painter(&axis);
    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    const QFontMetricsF metrics(labelFont);
    for (const HistogramChart::Tick& tick : chart.ticks) {
        // On a whole pixel row, a crisp line.
        const double y = std::round(tick.y / twipsPerPixel);
        painter.drawLine(QPointF(HistogramChart::kTickLeft / twipsPerPixel, y),
                         QPointF(axis.width(), y));
        // The number's top stands at the tick, as text printed at a point does.
        painter.drawText(QPointF(tickLabelLeft(twipsPerPixel, metrics.horizontalAdvance(tick.label),
                                               axis.width()),
                                 y + metrics.ascent()),
                         tick.label);
    }
}
