// The toolbar's disabled buttons are told apart from the enabled ones at a glance.
#include "editor/ui/toolbar_icons.h"

#include <QPixmap>
#include <gtest/gtest.h>

TEST(ToolbarIcons, DisabledFormIsPaleGreyAndHalfTransparent) {
    for (const char* key : {"New", "Open", "Save", "Print", "Help"}) {
        SCOPED_TRACE(key);
        const QIcon icon = toolbarIcon(QString::fromLatin1(key));
        const QImage normal =
            icon.pixmap(32, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            icon.pixmap(32, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(normal.size(), disabled.size());
        int drawn = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QRgb n = normal.pixel(x, y);
                const QRgb d = disabled.pixel(x, y);
                if (qAlpha(n) < 128)
                    continue;
                ++drawn;
                EXPECT_EQ(qRed(d), qGreen(d));
                EXPECT_EQ(qGreen(d), qBlue(d));
                EXPECT_GE(qGray(d),
                          160); // black goes to 170, less a rounding of the half transparency
                EXPECT_LE(qAlpha(d), qAlpha(n) / 2 + 1);
            }
        }
        EXPECT_GT(drawn, 20);
    }
}
