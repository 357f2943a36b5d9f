/*
 * Converts twips to pixels through one ratio, 1440 divided by the screen's logical DPI.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

double twipsPerPixel(double logicalDpi) {
    return logicalDpi > 0 ? 1440.0 / logicalDpi : 15.0;
}

double twipsPerPixel(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 0.0);
}

int twipsToPixels(int twips, const QScreen* screen) {
    // At 96 DPI, 100 twips are 6.67 pixels and give 6.
    return static_cast<int>(twips / twipsPerPixel(screen));
}

int wholeTwipsPerPixel(const QScreen* screen) {
    // From 2880 DPI up the ratio rounds to 0, hence the floor.
    return std::max(1, static_cast<int>(std::nearbyint(twipsPerPixel(screen))));
}
