/*
 * Compares stat results to tell whether a file changed while it was being read.
 */
#include "app/file_identity.h"

FileIdentity FileIdentity::of(const struct stat& st) {
    FileIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = st.st_mtim;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

bool stillTheFileOpened(int fd, const QByteArray& nativePath, const FileIdentity& opened) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !(FileIdentity::of(now) == opened))
        return false;
    struct stat named {};
    // The path is looked up afresh: a file renamed over it has another inode, though fd still
    // reads the old one.
    return ::stat(nativePath.constData(), &named) == 0 && FileIdentity::of(named) == opened;
}
