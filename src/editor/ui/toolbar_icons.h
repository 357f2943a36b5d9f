#pragma once

#include <QIcon>
#include <QString>

// The toolbar's pictures, drawn in code so they stay sharp at any size.
QIcon toolbarIcon(const QString& key);
