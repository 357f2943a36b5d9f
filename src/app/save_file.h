#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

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

// The same save for bytes that are made while they are written (a translation of
// a file of any size): the bytes go to the new file beside the target as they
// come, and commit() syncs it and renames it over the target. A stream that fails,
// or ends without commit, removes its new file and leaves the target as it was.
// Where no new file can be made beside the target (a read-only folder), the bytes
// are kept until commit and then written in place as saveFile does.
class SaveStream {
public:
    explicit SaveStream(const QByteArray& nativePath);
    ~SaveStream();
    SaveStream(const SaveStream&) = delete;
    SaveStream& operator=(const SaveStream&) = delete;

    // The reason the stream cannot go on (it could not be made, or a write failed),
    // or an empty string.
    QString error() const;
    // Adds bytes; false once the stream has failed (see error()).
    bool write(QByteArrayView bytes);
    // Puts everything written under the target's name; the system's reason when it
    // could not, or an empty string.
    QString commit();

    struct State;

private:
    std::unique_ptr<State> d_;
};
