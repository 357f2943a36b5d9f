#pragma once

#include <QByteArrayView>
#include <QString>

// The one way the program writes a file: through a save file beside the target,
// so a failed save (a full disk, a lost drive) never damages the old file.
//
// Returns the error's description, or an empty string when the whole of `bytes`
// is on disk under `path`.
QString saveFile(const QString& path, QByteArrayView bytes);
