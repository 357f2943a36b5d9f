/*
 * Sets the application-wide name, desktop id and window icon, a single QIcon offering eight bitmap
 * sizes for small and large uses.
 */
#include "shell/app_identity.h"

#include <QGuiApplication>
#include <QIcon>

void setAppIdentity() {
    QGuiApplication::setApplicationName(QStringLiteral("Talverin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talverin.Talverin"));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/talverin-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
