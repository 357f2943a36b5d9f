#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>

double twipsPerPixel(double logicalDpi) {
    return logicalDpi > 0 ? 1440.0 / logicalDpi : 15.0;
}

double twipsPerPixel(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 0.0);
}
