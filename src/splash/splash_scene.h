#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// What the splash window shows, apart from the line pattern: the dark-to-blue
// gradient, the two title strips and their texts.

// The two strips in frame pixels: 7095 x 1695 twips above 7095 x 855, touching,
// centred across the frame, the pair's centre 1800 twips above the frame's.
struct SplashStrips {
    QRect top;
    QRect bottom;
};
SplashStrips placeStrips(QSize framePixels, double twipsPerPixel);

int twipsToPixels(int twips, double twipsPerPixel);

// Band 0 (top) to 255 (bottom) of the gradient: RGB(1, 1, band + 1), at most 255.
QColor gradientBandColour(int band);
// 256 horizontal bands over `area`, RGB(1, 1, 1) at the top to RGB(1, 1, 255).
void paintGradient(QPainter& painter, const QRect& area);

// `family` at `points` when installed, else the default face, bold or plain alike.
QFont splashFont(const QString& family, qreal points, bool bold);
QFont splashTitleFont(); // "Stencil" 21.75 points bold
QFont splashTextFont();  // "Tahoma" 14.25 points

QString splashTitle();
QString splashVersion();
QString splashNotice();

// A strip shown `shownWidth` pixels wide from its left edge, in its blue, with
// `text` centred on the whole strip in `textColour` (no text when empty).
void paintStrip(QPainter& painter, const QRect& strip, int shownWidth, const QString& text,
                const QFont& font, const QColor& textColour);
