/*
 * Places the two title strips of the splash and paints the gradient, the strips and their texts.
 * Twips become pixels in placeStrips; the painting functions then work on the pixel rectangles
 * they are given. Nothing is kept between calls, so the caller says how far a strip has opened and
 * which colour its text has reached.
 */
#include "splash/splash_scene.h"

#include "splash/splash_timeline.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int TopStripHeightTwips = 1695;
constexpr int BottomStripHeightTwips = 855;
constexpr int StripsRaiseTwips = 1800;
constexpr int GradientBands = 256;

} // namespace

int twipsToPixels(int twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

SplashStrips placeStrips(QSize frame, double tpp) {
    const int width = twipsToPixels(StripWidthTwips, tpp);
    const int topHeight = twipsToPixels(TopStripHeightTwips, tpp);
    const int bottomHeight = twipsToPixels(BottomStripHeightTwips, tpp);
    const int left = (frame.width() - width) / 2;
    // At 15 twips per pixel the strips are 473 x 113 and 473 x 57, so a 1920 x 1080 frame puts
    // them at left 723 and top (1080 - 170) / 2 - 120 = 335.
    const int top =
        (frame.height() - topHeight - bottomHeight) / 2 - twipsToPixels(StripsRaiseTwips, tpp);
    return {QRect(left, top, width, topHeight), QRect(left, top + topHeight, width, bottomHeight)};
}

QColor gradientBandColour(int band) {
    // Band 255 would ask for blue 256, outside QColor's range, so it shares 255 with band 254.
    return QColor(1, 1, std::min(band + 1, 255));
}

void paintGradient(QPainter& painter, const QRect& area) {
    const int h = area.height();
    for (int n = 0; n < GradientBands; ++n) {
        // Neighbouring bands compute their common edge alike, so they leave no gap. With h = 100,
        // band 1 runs from 0 to 0 and paints nothing.
        const int y0 = area.top() + n * h / GradientBands;
        const int y1 = area.top() + (n + 1) * h / GradientBands;
        painter.fillRect(QRect(area.left(), y0, area.width(), y1 - y0), gradientBandColour(n));
    }
}

QFont splashFont(const QString& family, qreal points, bool bold) {
    QFont font = QFontDatabase::hasFamily(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont splashTitleFont() {
    return splashFont(QStringLiteral("Stencil"), 21.75, true);
}

QFont splashTextFont() {
    return splashFont(QStringLiteral("Tahoma"), 14.25, false);
}

QString splashTitle() {
    return QStringLiteral("TALVERIN");
}

QString splashVersion() {
    return QCoreApplication::translate("SplashScene", "Version %1")
        .arg(QStringLiteral(TALVERIN_VERSION));
}

QString splashNotice() {
    return QCoreApplication::translate("SplashScene",
                                       "Drawing the runic and the Hungarian letters...");
}

void paintStrip(QPainter& painter, const QRect& strip, int shownWidth, const QString& text,
                const QFont& font, const QColor& textColour) {
    const QRect shown(strip.topLeft(), QSize(std::min(shownWidth, strip.width()), strip.height()));
    painter.fillRect(shown, stripBlue());
    if (text.isEmpty())
        return;
    painter.save();
    // Clipping to the opened part but centring on the whole strip keeps the text still while the
    // strip widens.
    painter.setClipRect(shown);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(strip, Qt::AlignCenter, text);
    painter.restore();
}
