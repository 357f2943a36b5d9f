/*
 * Paints a grey square with a one-pixel edge in two colours, which swap when pressed.
 */
#include "app/ui/button_face.h"

#include <QPainter>

QImage bevelledButtonFace(int side, bool pressed) {
    QImage face(side, side, QImage::Format_RGB32);
    face.fill(QColor(192, 192, 192));
    QPainter p(&face);
    const int last = side - 1;
    const QColor light = pressed ? QColor(128, 128, 128) : Qt::white;
    const QColor dark = pressed ? Qt::white : QColor(64, 64, 64);
    p.setPen(light);
    p.drawLine(0, 0, last, 0);
    p.drawLine(0, 0, 0, last);
    p.setPen(dark);
    // Starting at 1 leaves the top right and bottom left corners in the first colour.
    p.drawLine(last, 1, last, last);
    p.drawLine(1, last, last, last);
    return face;
}
