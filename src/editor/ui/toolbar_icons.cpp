/*
 * Draws the toolbar's pictures with painter calls and turns each into an icon. toolbarIcon looks
 * its key up in a table of drawing functions and runs the match on a new transparent pixmap. It
 * then passes the finished picture through greyedOut for the disabled form. The drawing functions
 * share small helpers that change the painter's brush or font and leave it changed, so the order
 * of calls inside an entry matters. Nothing carries over between icons, because each call makes
 * its own painter.
 */
#include "editor/ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr int Size = 32; // drawn on a 32 x 32 grid, scaled by QIcon

using Painter = std::function<void(QPainter&)>;

// Outlines a sheet whose top right corner is cut off by 6 units. The brush stays white afterwards,
// so a caller that wants another fill must set it again. The white fill also hides whatever was
// drawn beneath the sheet.
void page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// The two head strokes lean back against the horizontal direction only, so this suits level
// arrows. From (4, 26) to (28, 26), dir is -1 and the strokes end at (23, 22) and (23, 30).
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const double dir = to.x() > from.x() ? -1 : 1;
    p.drawLine(to, to + QPointF(5 * dir, -4));
    p.drawLine(to, to + QPointF(5 * dir, 4));
}

// Four lines of alternating length 10 and 18 at y = 6, 11, 16 and 21, which leaves room below for
// an arrow. They share the edge x = 28 when right is set, otherwise x = 4.
void textLines(QPainter& p, bool right) {
    for (int i = 0; i < 4; ++i) {
        const int len = 10 + (i % 2) * 8;
        const int y = 6 + i * 5;
        p.drawLine(right ? 28 - len : 4, y, right ? 28 : 4 + len, y);
    }
}

// The bold font remains set on the painter, and entries that draw a second letter with plain
// drawText rely on it. The text takes the current pen colour.
void letters(QPainter& p, const QString& text, int pixelSize, QRectF r = QRectF(0, 0, Size, Size)) {
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

// The table is built on the first call and shared by later ones. Keys must match exactly,
// including case.
const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> table = {
        {"New",
         [](QPainter& p) {
             page(p, {7, 3, 18, 26});
         }},
        {"Open",
         [](QPainter& p) {
             p.setBrush(QColor(230, 190, 80));
             p.drawRect(3, 9, 26, 18);
             p.drawRect(3, 6, 10, 3);
         }},
        {"Save",
         [](QPainter& p) {
             p.setBrush(QColor(40, 70, 160));
             p.drawRect(4, 4, 24, 24);
             p.setBrush(Qt::white);
             p.drawRect(9, 4, 14, 9);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(8, 18, 16, 10);
         }},
        {"Print",
         [](QPainter& p) {
             page(p, {9, 2, 14, 10});
             p.setBrush(QColor(160, 160, 160));
             p.drawRect(3, 12, 26, 11);
             // Drawn after the grey body so that the lower sheet covers its bottom edge.
             page(p, {9, 19, 14, 10});
         }},
        {"Font", [](QPainter& p) { letters(p, "A", 24); }},
        {"Translate",
         [](QPainter& p) {
             letters(p, QString::fromUtf16(u"á"), 16, {0, 0, 16, 20});
             arrow(p, {4, 26}, {28, 26});
             p.drawText(QRectF(16, 0, 16, 20), Qt::AlignCenter, "A");
         }},
        {"LeftToRight",
         [](QPainter& p) {
             textLines(p, false);
             arrow(p, {4, 27}, {28, 27});
         }},
        {"RightToLeft",
         [](QPainter& p) {
             textLines(p, true);
             arrow(p, {28, 27}, {4, 27});
         }},
        {"Find",
         [](QPainter& p) {
             // No brush is set, so the lens stays hollow.
             p.setPen(QPen(Qt::black, 3));
             p.drawEllipse(QPointF(13, 13), 8, 8);
             p.drawLine(19, 19, 28, 28);
         }},
        {"Count", [](QPainter& p) { letters(p, "#", 24); }},
        {"Replace",
         [](QPainter& p) {
             letters(p, "a", 14, {0, 0, 16, 18});
             p.drawText(QRectF(16, 14, 16, 18), Qt::AlignCenter, "b");
             arrow(p, {6, 22}, {18, 22});
         }},
        {"Copy",
         [](QPainter& p) {
             page(p, {4, 3, 15, 19});
             page(p, {13, 10, 15, 19});
         }},
        {"Cut",
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 2));
             p.drawLine(10, 3, 20, 20);
             p.drawLine(22, 3, 12, 20);
             p.drawEllipse(QPointF(9, 24), 4, 4);
             p.drawEllipse(QPointF(23, 24), 4, 4);
         }},
        {"Paste",
         [](QPainter& p) {
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(5, 5, 20, 24);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(11, 2, 8, 6);
             page(p, {13, 12, 15, 18});
         }},
        {"Delete",
         [](QPainter& p) {
             p.setPen(QPen(QColor(200, 0, 0), 4));
             p.drawLine(7, 7, 25, 25);
             p.drawLine(25, 7, 7, 25);
         }},
        {"Refresh",
         [](QPainter& p) {
             p.setPen(QPen(QColor(0, 120, 0), 3));
             // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock.
             // The arc runs from 30 to 330 degrees, leaving a gap on the right, and the two
             // strokes below form the arrowhead near its 30 degree end.
             p.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 300 * 16);
             p.drawLine(24, 6, 25, 12);
             p.drawLine(25, 12, 19, 12);
         }},
        {"KeyBoard",
         [](QPainter& p) {
             p.setBrush(QColor(220, 220, 220));
             p.drawRect(2, 9, 28, 16);
             for (int x = 5; x < 27; x += 5) {
                 p.drawRect(x, 12, 3, 3);
                 p.drawRect(x, 17, 3, 3);
             }
         }},
        {"Concordance",
         [](QPainter& p) {
             p.drawLine(6, 5, 6, 27);
             for (int y : {9, 17, 25}) {
                 p.drawLine(6, y, 13, y);
                 p.setBrush(QColor(230, 190, 80));
                 p.drawRect(14, y - 3, 14, 6);
             }
         }},
        {"System",
         [](QPainter& p) {
             p.setBrush(QColor(40, 90, 170));
             p.drawRect(4, 4, 24, 17);
             p.drawLine(16, 21, 16, 26);
             p.drawLine(9, 27, 23, 27);
         }},
        {"Sunrise",
         [](QPainter& p) {
             p.setBrush(QColor(250, 200, 0));
             // The upper half of a circle centred on (16, 20), so its flat side lies on the
             // horizon line at y = 20.
             p.drawPie(QRectF(7, 11, 18, 18), 0, 180 * 16);
             p.drawLine(2, 20, 30, 20);
             for (int i = 0; i < 5; ++i) {
                 // Rays stand at 30, 60, 90, 120 and 150 degrees. The sine is subtracted because y
                 // grows downwards: at 90 degrees the ray runs from (16, 8) to (16, 5).
                 const double a = (30 + 30 * i) * 3.14159265 / 180;
                 p.drawLine(QPointF(16 + 12 * std::cos(a), 20 - 12 * std::sin(a)),
                            QPointF(16 + 15 * std::cos(a), 20 - 15 * std::sin(a)));
             }
         }},
        {"Moonrise",
         [](QPainter& p) {
             QPainterPath moon;
             moon.addEllipse(QPointF(15, 15), 11, 11);
             QPainterPath bite;
             bite.addEllipse(QPointF(21, 12), 10, 10);
             p.setBrush(QColor(240, 220, 120));
             // Cutting the shifted circle out leaves a crescent with its thick side at the lower
             // left.
             p.drawPath(moon.subtracted(bite));
         }},
        {"Capture",
         [](QPainter& p) {
             p.setBrush(QColor(80, 80, 80));
             p.drawRect(3, 9, 26, 18);
             p.drawRect(11, 5, 10, 4);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(16, 18), 6, 6);
         }},
        {"Help",
         [](QPainter& p) {
             p.setPen(QColor(0, 0, 160));
             letters(p, "?", 26);
         }},
    };
    return table;
}

} // namespace

QIcon toolbarIcon(const QString& key) {
    QPixmap pixmap(Size, Size);
    // A new pixmap has undefined contents, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const auto& table = painters();
    // An unknown key draws nothing and yields a fully transparent icon, with no error.
    if (auto it = table.find(key); it != table.end())
        it->second(p);
    // Painting has to finish before the pixmap is copied into the icon and converted to an image.
    p.end();
    QIcon icon(pixmap);
    icon.addPixmap(QPixmap::fromImage(greyedOut(pixmap.toImage())), QIcon::Disabled);
    return icon;
}

QImage greyedOut(const QImage& picture) {
    // This format keeps colour unmultiplied by alpha, so the two can be changed separately, and
    // matches the QRgb access below. The caller's picture stays untouched, and a null one comes
    // back null.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Grey a third of the way from the pixel's lightness to white.
            const int grey = 255 - (255 - qGray(c)) / 3;
            // Black gives 255 - 85 = 170 and white stays 255, so the result never gets darker than
            // 170. Opaque alpha 255 becomes 127, and transparent pixels stay transparent.
            line[x] = qRgba(grey, grey, grey, qAlpha(c) / 2);
        }
    }
    return out;
}
