#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The toolbar's pictures, drawn in code so they stay sharp at any size. Each icon
// has its own disabled form, greyedOut of the picture.
QIcon toolbarIcon(const QString& key);

// A picture as a disabled button shows it: no colour, pale and half transparent, so
// it cannot be taken for an enabled one.
QImage greyedOut(const QImage& picture);
