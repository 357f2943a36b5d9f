#pragma once

#include <QByteArrayView>
#include <QString>

// The one way the program writes a file. The bytes go to a new file beside the
// target, which is synced and only then renamed over the old one, so a failed save
// (a full disk, a lost drive, a process file-size limit) never damages the old file.
//
// Only regular files are replaced: a folder, pipe, socket or device named as the
// target is refused. A symbolic link is followed, and the file it names is written,
// unless another user made it in a folder all may write to (/tmp).
// A file that may be written inside a folder that may not (no save file can be
// made beside it) is written in place instead, its room reserved first so that a
// full disk is found before any old byte is overwritten.
//
// Returns the system's description of what went wrong ("No space left on device"),
// or an empty string when the whole of `bytes` is on disk under `path`.
// A path made by argumentText (native_name.h) names the file its bytes name.
QString saveFile(const QString& path, QByteArrayView bytes);

// The same for a path given as the system's bytes, which need not be valid in the
// text encoding (an old 8-bit file name from the command line).
QString saveFileAtNativePath(const QByteArray& nativePath, QByteArrayView bytes);
