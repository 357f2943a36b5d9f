/*
 * Paints the backdrop of the weight options and draws the magnifier icons. The holder's setters
 * only store colours and samples, and the next paint event reads them, so a caller changing them
 * on a visible widget must also request an update.
 */
#include "fonts/ui/frm_ru_fonts_parts.h"

#include <QPainter>

WeightOptionsHolder::WeightOptionsHolder(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the background first, which obliges paintEvent to cover the whole
    // rectangle; its fillRect does so.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WeightOptionsHolder::setColors(const QColor& fore, const QColor& back) {
    fore_ = fore;
    back_ = back;
}

void WeightOptionsHolder::setSamples(const QList<WeightSample>& samples) {
    samples_ = samples;
}

void WeightOptionsHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    for (const WeightSample& sample : samples_) {
        // Flat caps end each line exactly at its endpoints, so thick samples are no longer than
        // thin ones.
        painter.setPen(QPen(fore_, sample.penWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(sample.line);
    }
}

QPixmap magnifierIcon(int edge, bool plus, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels but painted in logical ones: edge 28 at ratio 1.5 gives
    // 42 pixels, still addressed as 0 to 28.
    QPixmap pixmap(qRound(edge * devicePixelRatio), qRound(edge * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lens = edge * 0.62;
    const QRectF glass(edge * 0.06, edge * 0.06, lens, lens);
    painter.setPen(QPen(QColor(60, 60, 60), edge * 0.12, Qt::SolidLine, Qt::RoundCap));
    // 0.354 is about half of 0.7071, which puts the start on the lens rim at 45 degrees. The lens
    // is painted afterwards and covers the handle's round end.
    const QPointF handleStart = glass.center() + QPointF(lens, lens) * 0.354;
    painter.drawLine(handleStart, QPointF(edge * 0.94, edge * 0.94));
    painter.setPen(QPen(QColor(60, 60, 60), edge * 0.07));
    painter.setBrush(QColor(210, 230, 250));
    painter.drawEllipse(glass);
    painter.setPen(QPen(Qt::black, edge * 0.08, Qt::SolidLine, Qt::FlatCap));
    const QPointF c = glass.center();
    const qreal arm = lens * 0.26;
    painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    if (plus)
        painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    return pixmap;
}
