// A write pad on screen paints only the part it is asked for: that part must look
// exactly as it does when the whole pad is painted (border, picture, and the
// background where the picture does not reach).

#include "editor/ui/pad_widget.h"

#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

QImage pattern(QSize size, qreal dpr) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    image.setDevicePixelRatio(dpr);
    return image;
}

// The pad painted for `region` only, over a picture filled with a colour that
// appears nowhere else.
QImage paintedPart(PadWidget& pad, const QRegion& region) {
    QImage out(pad.size(), QImage::Format_RGB32);
    out.fill(qRgb(1, 254, 3));
    pad.render(&out, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    return out;
}

} // namespace

TEST(PadWidget, APaintedPartMatchesTheWholePadPainted) {
    struct Case {
        const char* name;
        qreal dpr;
        QRegion region;
    };
    // The pad is 100 x 70 with a 2-pixel border; its picture covers 80 x 50 of the
    // 96 x 66 client area (device-independent pixels).
    const Case cases[] = {
        {"one cell inside the picture", 1.0, QRegion(20, 20, 9, 9)},
        {"across the picture's edge into the background", 1.0, QRegion(70, 40, 25, 25)},
        {"the background only", 1.0, QRegion(88, 60, 6, 6)},
        {"over the border", 1.0, QRegion(0, 0, 30, 12)},
        {"two separate rows", 1.0, QRegion(2, 10, 90, 4) | QRegion(2, 30, 90, 4)},
        {"a picture at twice the pixel density", 2.0, QRegion(10, 11, 75, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = pattern(QSize(80, 50) * c.dpr, c.dpr);
        PadWidget pad;
        pad.setBuffer(&picture);
        pad.setBackground(QColor(200, 180, 160));
        pad.resize(100, 70);
        const QImage whole = paintedPart(pad, QRegion(pad.rect()));
        const QImage part = paintedPart(pad, c.region);
        for (int y = 0; y < pad.height(); ++y) {
            for (int x = 0; x < pad.width(); ++x) {
                if (c.region.contains(QPoint(x, y))) {
                    ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                }
            }
        }
        // The background shows beside the picture, and the picture itself inside.
        EXPECT_EQ(whole.pixel(90, 60), qRgb(200, 180, 160));
        if (c.dpr == 1.0) {
            EXPECT_EQ(whole.pixel(2 + 10, 2 + 5), picture.pixel(10, 5));
        }
    }
}
