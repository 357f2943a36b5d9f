#include "app/rotated_label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// "rockwel" when the system matches it, else the system's serif face.
QFont labelFont(int height, int width) {
    QFont font(QStringLiteral("rockwel"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(qMax(1, height));
    font.setWeight(QFont::Normal);
    // The width asks for an average character width: stretch the face to it.
    const double average = QFontMetricsF(font).averageCharWidth();
    if (width > 0 && average > 0) {
        const int stretch = qBound(1, int(std::lround(100.0 * width / average)), 4000);
        font.setStretch(stretch);
    }
    return font;
}

} // namespace

void DrawRotatedLabel(const QString& text, QImage& target, SharedFontSlot& slot, int height,
                      int width, const QColor& color, int fromBottom, int x,
                      const QColor& background) {
    target.fill(background);
    slot.release();
    slot.hold(labelFont(height, width));

    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(*slot.font());
    painter.setPen(color);
    // The baseline's start is the pivot; turning by -90 degrees makes the text rise.
    // With the text turned, its ascent lies to the right of the baseline, so the
    // baseline stands at x + ascent to keep the letters inside from x on.
    const double ascent = QFontMetricsF(*slot.font()).ascent();
    painter.translate(x + ascent, target.height() - fromBottom);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), text);
}
