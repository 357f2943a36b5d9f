#include "editor/ui/pad_widget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PadWidget::PadWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PadWidget::setBuffer(const QImage* buffer) {
    buffer_ = buffer;
    update();
}

void PadWidget::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void PadWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect client = contentsRect();
    p.setClipRect(client);
    p.fillRect(client, background_);
    if (buffer_ && !buffer_->isNull())
        p.drawImage(QRectF(client.topLeft(), buffer_->deviceIndependentSize()), *buffer_);
}

QPoint PadWidget::clientPos(const QPointF& widgetPos) const {
    return widgetPos.toPoint() - contentsRect().topLeft();
}

void PadWidget::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(clientPos(event->position()), event->button());
}

void PadWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(clientPos(event->position()), event->buttons());
}

void PadWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(clientPos(event->position()), event->button());
}

void PadWidget::wheelEvent(QWheelEvent* event) {
    if (!wheelTarget_) {
        QFrame::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(wheelTarget_, event);
}
