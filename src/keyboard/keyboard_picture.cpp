/*
 * Paints a keyboard picture by walking the key table, outlining each cap and then putting a runic
 * glyph, an arrow or a text on it. Positions start in key units and pass through Scale, which adds
 * the white margin and multiplies by the pixels per unit. The image carries its device pixel ratio
 * before painting starts, so the drawing helpers work in logical pixels at any density. Picture
 * size and cap places come from the same constants and therefore agree.
 */
#include "keyboard/keyboard_picture.h"

#include "fonts/runic_path.h"
#include "fonts/runic_sheets.h"
#include "keyboard/keyboard_keys.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MarginUnits = 0.25; // white border around the keyboard
constexpr double GapUnits = 0.06;    // half the space between two caps
constexpr double CornerUnits = 0.12;

// The key unit and the offset of the keyboard's top-left corner in the picture.
struct Scale {
    double unit;
    // The margin is added before scaling: at 40 pixels per unit the key at (0, 0) lands at (10,
    // 10) and is 40 x 40.
    QRectF map(const QRectF& r) const {
        return {(r.x() + MarginUnits) * unit, (r.y() + MarginUnits) * unit, r.width() * unit,
                r.height() * unit};
    }
};

QPainterPath capOutline(const KeyCap& key, const Scale& scale) {
    const double gap = GapUnits * scale.unit;
    const double corner = CornerUnits * scale.unit;
    QPainterPath path;
    // Each cap shrinks by the gap on all sides, so two neighbours stand two gaps apart, 4.8 pixels
    // at a unit of 40.
    path.addRoundedRect(scale.map(key.rect).adjusted(gap, gap, -gap, -gap), corner, corner);
    if (!key.upper.isEmpty()) {
        // The Enter key's part in the row above, reaching down into the lower part
        // so that the two make one cap.
        QRectF upper = scale.map(key.upper).adjusted(gap, gap, -gap, -gap);
        // Two gaps close the space between the parts, and two corner radii carry the upper part
        // past the rounding of the lower one, so the right side runs straight. At a unit of 40
        // that is 4.8 + 9.6 = 14.4 pixels.
        upper.setBottom(upper.bottom() + 2 * gap + 2 * corner);
        QPainterPath top;
        top.addRoundedRect(upper, corner, corner);
        path = path.united(top);
    }
    return path;
}

// The largest font up to `pixelSize` in which `text` fits `width`.
QFont fittingFont(const QString& text, double pixelSize, double width) {
    QFont font;
    font.setBold(true);
    // Qt needs a pixel size above zero, hence the lower bound of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    // Shrinking ends at 6 pixels even if the text is still too wide.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawArrow(QPainter& p, const QRectF& cap, KeyRole role) {
    const double s = std::min(cap.width(), cap.height());
    const double len = 0.5 * s;
    const double head = 0.18 * s;
    // The arrow is drawn pointing right and then turned. With y growing downwards a positive angle
    // turns clockwise, so 90 points down; a role not listed gets 270, up.
    const double angle = role == KeyRole::Right  ? 0
                         : role == KeyRole::Down ? 90
                         : role == KeyRole::Left ? 180
                                                 : 270;
    p.save();
    p.translate(cap.center());
    p.rotate(angle);
    p.setPen(QPen(Qt::black, std::max(1.5, s / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft ends inside the head, so its round end does not show beyond the tip.
    p.drawLine(QPointF(-len / 2, 0), QPointF(len / 2 - head / 2, 0));
    p.setBrush(Qt::black);
    const QPointF tip(len / 2, 0);
    p.drawPolygon(
        QPolygonF{tip, tip + QPointF(-head, -head * 0.6), tip + QPointF(-head, head * 0.6)});
    p.restore();
}

void drawRunic(QPainter& p, const QRectF& cap, int glyphNumber, Direction direction) {
    const double edge = 0.72 * std::min(cap.width(), cap.height());
    // The letters' proportions are those of the editor's default cell.
    const GridValues grid = GridValues::forCell(18, 15);
    const QPainterPath path = glyphPath(glyphNumber, direction, grid, edge);
    p.save();
    // Puts the origin at the top left of a square of side edge centred on the cap; for a 40 pixel
    // cap the edge is 28.8.
    p.translate(cap.center() - QPointF(edge / 2, edge / 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(runicPen(Qt::black, std::max(1.5, edge / 13)));
    p.drawPath(path);
    p.restore();
}

void drawText(QPainter& p, const QRectF& cap, const QString& text, bool keyName) {
    // Letters large, double letters a little smaller, key names smaller still and
    // all of one size.
    const double size = keyName ? 0.3 : text.size() == 1 ? 0.5 : 0.4;
    p.setFont(fittingFont(text, size * cap.height(), 0.84 * cap.width()));
    p.setPen(Qt::black);
    p.drawText(cap, Qt::AlignCenter, text);
}

bool isArrow(KeyRole role) {
    return role == KeyRole::Up || role == KeyRole::Down || role == KeyRole::Left ||
           role == KeyRole::Right;
}

} // namespace

int keyUnitPixels(const QSize& screen) {
    const double pictureWidth = KeyboardWidthUnits + 2 * MarginUnits;
    const double pictureHeight = KeyboardHeightUnits + 2 * MarginUnits;
    const double byWidth = 0.55 * screen.width() / pictureWidth;
    const double byHeight = (0.8 * screen.height() - 160) / pictureHeight; // options below
    // The tighter direction decides. An 800 x 600 area gives about 22.6 by width and is raised to
    // 30; a very low screen can make byHeight negative and also ends at 30.
    return std::clamp(static_cast<int>(std::lround(std::min(byWidth, byHeight))), 30, 60);
}

QRectF keyCapRect(const KeyCap& key, int unitPixels) {
    return Scale{static_cast<double>(unitPixels)}.map(key.rect);
}

QSize keyboardPictureSize(int unitPixels) {
    // Rounded up so that the margin is not cut: a unit of 39 gives 760.5 x 214.5, hence 761 x 215.
    return {static_cast<int>(std::ceil((KeyboardWidthUnits + 2 * MarginUnits) * unitPixels)),
            static_cast<int>(std::ceil((KeyboardHeightUnits + 2 * MarginUnits) * unitPixels))};
}

QImage drawKeyboardPicture(KeyboardPicture picture, int unitPixels, qreal devicePixelRatio) {
    const QSize size = keyboardPictureSize(unitPixels);
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage has undefined pixels, and the margins and gaps are not painted later.
    image.fill(Qt::white);

    const Direction direction =
        picture == KeyboardPicture::picRsingle || picture == KeyboardPicture::picRdouble
            ? Direction::RightToLeft
            : Direction::LeftToRight;
    const Scale scale{static_cast<double>(unitPixels)};
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double outline = std::max(1.0, unitPixels / 30.0);
    for (const KeyCap& key : keyboardKeys()) {
        // Set again for each key because drawText leaves its own pen in the painter.
        p.setPen(QPen(Qt::black, outline));
        p.setBrush(Qt::white);
        p.drawPath(capOutline(key, scale));

        const KeyLabel label = keyLabel(key, picture);
        const QRectF cap = keyCapRect(key, unitPixels);
        // Arrows come before plain text because their labels hold a character too, which would
        // otherwise be drawn from the font. In the other pictures their text is empty and the cap
        // stays blank.
        if (label.glyphNumber > 0)
            drawRunic(p, cap, label.glyphNumber, direction);
        else if (isArrow(key.role) && !label.text.isEmpty())
            drawArrow(p, cap, key.role);
        else if (!label.text.isEmpty())
            drawText(p, cap, label.text, picture == KeyboardPicture::picEditNavigate);
    }
    return image;
}
