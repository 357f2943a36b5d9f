#include "print/ui/spin_picture.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int Side = 25;

} // namespace

SpinPicture::SpinPicture(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
    setFixedSize(Side, Side);
    setFocusPolicy(Qt::NoFocus);
    // A pressed face is seen on every press, however short.
    connect(this, &QAbstractButton::pressed, this, [this] { repaint(); });
}

QImage SpinPicture::face(Direction direction, bool pressed) {
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    // A raised face is lit from the top left and shaded at the bottom right; a
    // pressed one is sunk in: shaded along its top and left edges only.
    const int last = Side - 1;
    if (pressed) {
        p.setPen(QColor(64, 64, 64));
        p.drawLine(0, 0, last, 0);
        p.drawLine(0, 0, 0, last);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(1, 1, last - 1, 1);
        p.drawLine(1, 1, 1, last - 1);
    } else {
        p.setPen(Qt::white);
        p.drawLine(0, 0, last - 1, 0);
        p.drawLine(0, 0, 0, last - 1);
        p.setPen(Qt::black);
        p.drawLine(0, last, last, last);
        p.drawLine(last, 0, last, last);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(1, last - 1, last - 1, last - 1);
        p.drawLine(last - 1, 1, last - 1, last - 1);
    }

    const double shift = pressed ? 1 : 0;
    const double mid = Side / 2.0 + shift;
    const double tip = direction == Direction::Decrease ? 7 + shift : Side - 7 + shift;
    const double base = direction == Direction::Decrease ? Side - 9 + shift : 9 + shift;
    const QPolygonF triangle{QPointF(tip, mid), QPointF(base, mid - 6), QPointF(base, mid + 6)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(triangle);
    return image;
}

void SpinPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, face(direction_, isDown()));
}
