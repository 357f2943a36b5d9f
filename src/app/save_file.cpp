#include "app/save_file.h"

#include "app/native_name.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file descriptor closed when it goes out of scope, unless closed on purpose
// (whose error then counts: on some file systems close reports a failed write).
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // 0, or the error of closing.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 when every byte was written, else the error.
int writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(left, SSIZE_MAX)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // a write that makes no progress: the device is full
        data += n;
        left -= n;
    }
    return 0;
}

int syncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The file a path names once symbolic links are followed; the path itself when it
// names nothing yet (or a link to nothing).
QByteArray resolvedTarget(const QByteArray& path) {
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return path;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QString notRegularText(const QString& path, mode_t mode) {
    const QString name = QDir::toNativeSeparators(path);
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SaveFile", "%1 is a folder, not a file").arg(name);
    return QCoreApplication::translate(
               "SaveFile", "%1 is not a regular file (a device, a pipe or a socket) and is not "
                           "replaced")
        .arg(name);
}

// A link another user left in a shared folder (sticky and writable by all, as
// /tmp is) may name any file of ours; the system does not follow such a link
// when it is opened, and neither does a save. The folder of the link itself is
// looked at, not the folders on the way to it.
bool isPlantedLink(const QByteArray& path) {
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    struct stat shared {};
    if (::stat(folder.constData(), &shared) != 0)
        return false;
    const bool sharedFolder = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return sharedFolder && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid;
}

// Makes a new file beside target with a name no other file has; the descriptor is
// invalid and error set when it cannot be made.
Descriptor createSaveFile(const QByteArray& target, QByteArray& name, int& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' +
               QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 16)
                   .rightJustified(6, '0');
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return Descriptor(fd);
        if (errno != EEXIST) {
            error = errno;
            return Descriptor(-1);
        }
    }
    error = EEXIST;
    return Descriptor(-1);
}

// Writes the bytes into an existing file in place. The room for them is reserved
// first, so that a full disk stops the save before an old byte is overwritten.
QString writeInPlace(const QByteArray& target, QByteArrayView bytes, off_t oldSize) {
    Descriptor fd(::open(target.constData(), O_WRONLY | O_CLOEXEC));
    if (!fd.valid())
        return systemError(errno);
    if (bytes.size() > oldSize) {
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return systemError(reserved);
    }
    if (const int error = writeAll(fd.get(), bytes))
        return systemError(error);
    if (::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        return systemError(errno);
    if (const int error = syncFile(fd.get()))
        return systemError(error);
    if (const int error = fd.close())
        return systemError(error);
    return {};
}

// Writes the bytes into a new file beside the target and renames it over the target.
QString writeAndReplace(Descriptor& fd, const QByteArray& name, const QByteArray& target,
                        QByteArrayView bytes, const struct stat* old) {
    // A replaced file keeps its permissions and, where allowed, its owner.
    if (old) {
        ::fchmod(fd.get(), old->st_mode & 07777);
        if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Not allowed for another user's file; the new one is then ours.
        }
    }
    int error = writeAll(fd.get(), bytes);
    if (!error)
        error = syncFile(fd.get());
    const int closeError = fd.close();
    if (!error)
        error = closeError;
    if (!error && ::rename(name.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(name.constData());
        return systemError(error);
    }
    // The rename itself reaches the disk with the folder.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : target.left(slash);
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
    return {};
}

} // namespace

QString saveFile(const QString& path, QByteArrayView bytes) {
    return saveFileAtNativePath(nativeName(path), bytes);
}

QString saveFileAtNativePath(const QByteArray& nativePath, QByteArrayView bytes) {
    if (nativePath.isEmpty())
        return QCoreApplication::translate("SaveFile", "No file name given");
    const QString path = argumentText(nativePath);
    if (isPlantedLink(nativePath))
        return QCoreApplication::translate(
                   "SaveFile", "%1 is a link another user made in a shared folder and is not "
                               "followed")
            .arg(QDir::toNativeSeparators(path));
    const QByteArray target = resolvedTarget(nativePath);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return systemError(errno);
    if (exists && !S_ISREG(old.st_mode))
        return notRegularText(path, old.st_mode);

    QByteArray name;
    int error = 0;
    Descriptor fd = createSaveFile(target, name, error);
    if (!fd.valid()) {
        // A read-only folder: the file itself may still be writable.
        if ((error == EACCES || error == EPERM) && exists &&
            ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0)
            return writeInPlace(target, bytes, old.st_size);
        return systemError(error);
    }
    return writeAndReplace(fd, name, target, bytes, exists ? &old : nullptr);
}
