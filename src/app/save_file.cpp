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
#include <utility>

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
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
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

// Gives a new save file the old file's permissions and, where allowed, its owner.
void keepPermissions(const Descriptor& fd, const struct stat* old) {
    if (!old)
        return;
    ::fchmod(fd.get(), old->st_mode & 07777);
    if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
        // Not allowed for another user's file; the new one is then ours.
    }
}

// Syncs and closes the save file written so far and renames it over the target;
// on failure (error already set, or any of these steps failing) removes it.
QString finishAndReplace(Descriptor& fd, const QByteArray& name, const QByteArray& target,
                         int error) {
    if (!error)
        error = syncFile(fd.get());
    const int closeError = fd.valid() ? fd.close() : 0;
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

// Where a save goes, once the target is checked: a new file beside it (fd valid),
// or the target itself written in place (inPlace), or nowhere (error).
struct SavePlan {
    QByteArray target;
    QByteArray name; // of the new file
    Descriptor fd{-1};
    struct stat old {};
    bool exists = false;
    bool inPlace = false;
    QString error;
};

std::unique_ptr<SavePlan> planSave(const QByteArray& nativePath) {
    auto plan = std::make_unique<SavePlan>();
    if (nativePath.isEmpty()) {
        plan->error = QCoreApplication::translate("SaveFile", "No file name given");
        return plan;
    }
    const QString path = argumentText(nativePath);
    if (isPlantedLink(nativePath)) {
        plan->error = QCoreApplication::translate(
                          "SaveFile", "%1 is a link another user made in a shared folder and is "
                                      "not followed")
                          .arg(QDir::toNativeSeparators(path));
        return plan;
    }
    plan->target = resolvedTarget(nativePath);
    plan->exists = ::stat(plan->target.constData(), &plan->old) == 0;
    if (!plan->exists && errno != ENOENT) {
        plan->error = systemError(errno);
        return plan;
    }
    if (plan->exists && !S_ISREG(plan->old.st_mode)) {
        plan->error = notRegularText(path, plan->old.st_mode);
        return plan;
    }
    int error = 0;
    plan->fd = createSaveFile(plan->target, plan->name, error);
    if (plan->fd.valid()) {
        keepPermissions(plan->fd, plan->exists ? &plan->old : nullptr);
        return plan;
    }
    // A read-only folder: the file itself may still be writable.
    if ((error == EACCES || error == EPERM) && plan->exists &&
        ::faccessat(AT_FDCWD, plan->target.constData(), W_OK, AT_EACCESS) == 0)
        plan->inPlace = true;
    else
        plan->error = systemError(error);
    return plan;
}

} // namespace

QString saveFile(const QString& path, QByteArrayView bytes) {
    return saveFileAtNativePath(nativeName(path), bytes);
}

QString saveFileAtNativePath(const QByteArray& nativePath, QByteArrayView bytes) {
    const std::unique_ptr<SavePlan> plan = planSave(nativePath);
    if (!plan->error.isEmpty())
        return plan->error;
    if (plan->inPlace)
        return writeInPlace(plan->target, bytes, plan->old.st_size);
    return finishAndReplace(plan->fd, plan->name, plan->target, writeAll(plan->fd.get(), bytes));
}

struct SaveStream::State {
    std::unique_ptr<SavePlan> plan;
    QByteArray held; // the bytes of an in-place save, written at commit
    bool finished = false;
};

SaveStream::SaveStream(const QByteArray& nativePath) : d_(std::make_unique<State>()) {
    d_->plan = planSave(nativePath);
}

SaveStream::~SaveStream() {
    SavePlan& plan = *d_->plan;
    if (!d_->finished && plan.fd.valid()) {
        plan.fd.close();
        ::unlink(plan.name.constData());
    }
}

QString SaveStream::error() const {
    return d_->plan->error;
}

bool SaveStream::write(QByteArrayView bytes) {
    SavePlan& plan = *d_->plan;
    if (!plan.error.isEmpty() || d_->finished)
        return false;
    if (plan.inPlace) {
        d_->held.append(bytes);
        return true;
    }
    if (const int error = writeAll(plan.fd.get(), bytes)) {
        plan.error = systemError(error);
        return false;
    }
    return true;
}

QString SaveStream::commit() {
    SavePlan& plan = *d_->plan;
    if (!plan.error.isEmpty() || d_->finished)
        return plan.error;
    d_->finished = true;
    if (plan.inPlace)
        plan.error = writeInPlace(plan.target, d_->held, plan.old.st_size);
    else
        plan.error = finishAndReplace(plan.fd, plan.name, plan.target, 0);
    return plan.error;
}
