// The splash's strips, gradient, fonts and texts.
#include "splash/splash_scene.h"
#include "splash/splash_timeline.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// At 15 twips per pixel the strips are 473 x 113 and 473 x 57 pixels; on a
// 1920 x 1080 screen they stand centred, touching, raised 120 pixels.
TEST(SplashStrips, StandCentredAndTouching) {
    const SplashStrips s = placeStrips(QSize(1920, 1080), 15);
    EXPECT_EQ(s.top, QRect(723, 335, 473, 113));
    EXPECT_EQ(s.bottom, QRect(723, 448, 473, 57));
    const SplashStrips small = placeStrips(QSize(1366, 768), 15);
    EXPECT_EQ(small.top.left(), (1366 - 473) / 2);
    EXPECT_EQ(small.bottom.top(), small.top.bottom() + 1);
    // At 144 DPI (10 twips per pixel) they are larger.
    EXPECT_EQ(placeStrips(QSize(2880, 1620), 10).top.size(), QSize(710, 170));
}

TEST(SplashGradient, RunsFromNearBlackToBlueIn256Bands) {
    EXPECT_EQ(gradientBandColour(0), QColor(1, 1, 1));
    EXPECT_EQ(gradientBandColour(127), QColor(1, 1, 128));
    EXPECT_EQ(gradientBandColour(254), QColor(1, 1, 255));
    EXPECT_EQ(gradientBandColour(255), QColor(1, 1, 255));

    QImage image(3, 512, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    paintGradient(p, image.rect());
    p.end();
    for (int y = 0; y < 512; ++y) {
        ASSERT_EQ(image.pixelColor(1, y), gradientBandColour(y / 2)) << y;
    }
}

TEST(SplashFonts, MissingFamiliesFallBackToABoldAndAPlainFace) {
    const QFont bold = splashFont(QStringLiteral("No Such Family 8f3a"), 21.75, true);
    EXPECT_EQ(bold.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 21.75);
    const QFont plain = splashFont(QStringLiteral("No Such Family 8f3a"), 14.25, false);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_EQ(splashTitleFont().weight(), QFont::Bold);
    EXPECT_EQ(splashTextFont().weight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(splashTitleFont().pointSizeF(), 21.75);
    EXPECT_DOUBLE_EQ(splashTextFont().pointSizeF(), 14.25);
}

TEST(SplashTexts, TitleVersionAndNotice) {
    EXPECT_EQ(splashTitle(), QStringLiteral("TALVERIN"));
    EXPECT_TRUE(splashVersion().startsWith(QStringLiteral("Version 1.")));
    EXPECT_FALSE(splashNotice().isEmpty());
}

// A strip shows only as far as it has opened, in its blue; its text is centred
// on the whole strip.
TEST(SplashStrip, OpensFromItsLeftEdge) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect strip(20, 10, 160, 40);
    paintStrip(p, strip, 50, QString(), QFont(), Qt::black);
    p.end();
    EXPECT_EQ(image.pixelColor(20, 10), stripBlue());
    EXPECT_EQ(image.pixelColor(69, 49), stripBlue());
    EXPECT_EQ(image.pixelColor(70, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(19, 30), QColor(Qt::white));
}

} // namespace
