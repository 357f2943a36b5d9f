/*
 * Shows a pad's back buffer inside a frame and passes mouse and wheel input on. paintEvent puts
 * each asked rectangle together from the buffer, the background colour and the underlines, in that
 * order; the setters here store their value and ask for a repaint. Buffer and underlines are
 * placed from the top left corner of contentsRect, and clientPos takes the same corner off mouse
 * positions, so drawing and input share one coordinate system.
 */
#include "editor/ui/pad_widget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

PadWidget::PadWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Qt no longer clears the widget before painting, so paintEvent must cover every client pixel
    // it is asked for.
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

// Only the asked region is drawn: a typed key repaints a few cells, so neither the
// border nor the background under the opaque picture is painted again for it.
void PadWidget::paintEvent(QPaintEvent* event) {
    const QRect client = contentsRect();
    if (!client.contains(event->rect()))
        QFrame::paintEvent(event); // the border
    QPainter p(this);
    const bool hasPicture = buffer_ && !buffer_->isNull();
    const qreal dpr = hasPicture ? buffer_->devicePixelRatio() : 1.0;
    const QRect picture =
        hasPicture ? QRect(client.topLeft(), buffer_->deviceIndependentSize().toSize()) & client
                   : QRect();
    for (const QRect& asked : event->region() & client) {
        const QRect shown = asked & picture;
        if (!shown.isEmpty()) {
            // With the 2-pixel border, widget pixel (2, 2) is buffer pixel (0, 0); at a pixel
            // ratio of 2, a strip 10 wide reads 20 buffer pixels.
            const QRect source = shown.translated(-client.topLeft());
            if (dpr == 1.0)
                p.drawImage(shown.topLeft(), *buffer_, source);
            else
                p.drawImage(QRectF(shown), *buffer_,
                            QRectF(QPointF(source.topLeft()) * dpr, QSizeF(source.size()) * dpr));
        }
        for (const QRect& rest : QRegion(asked).subtracted(shown))
            p.fillRect(rest, background_);
        for (const QRect& line : underlines_)
            p.fillRect(line.translated(client.topLeft()) & asked, Qt::red);
    }
}

void PadWidget::setUnderlines(const QList<QRect>& lines) {
    if (lines == underlines_)
        return;
    // Old and new lines are both repainted: where a line is gone, the picture must be drawn again.
    QRegion changed;
    for (const QRect& line : underlines_)
        changed += line;
    for (const QRect& line : lines)
        changed += line;
    underlines_ = lines;
    update(changed.translated(contentsRect().topLeft()));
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
