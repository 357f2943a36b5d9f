#pragma once

#include <QByteArray>
#include <sys/stat.h>

// What tells the file a reader opened from one holding other bytes by the time it
// has read it: another program may rewrite it in place at the same size (only its
// modification time, to the nanosecond, then tells), or put another file under
// its name. A reader takes the identity when it opens the file and asks again when
// it has read to the end; a file that changed meanwhile would be shown as a
// mixture of old and new bytes.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};

    static FileIdentity of(const struct stat& st);
    bool operator==(const FileIdentity& other) const;
};

// True when the file open as fd is still what `opened` describes and its name
// still names that file.
bool stillTheFileOpened(int fd, const QByteArray& nativePath, const FileIdentity& opened);
