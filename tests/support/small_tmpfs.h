#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testing_support {

// A tiny tmpfs for one test, to run a full disk for real. Mounting needs root; a
// test given an unmounted one skips with reason().
//
// The test process first takes a mount namespace of its own, so the mount is seen
// only by it and the programs it starts and disappears when it ends, even when a
// test crashes; the destructor unmounts it on every ordinary path.
class SmallTmpfs {
public:
    explicit SmallTmpfs(qint64 bytes = 64 * 1024) {
        if (::geteuid() != 0) {
            reason_ = QStringLiteral("a full disk is tested on a tmpfs, which only root can mount");
            return;
        }
        static const int isolated = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return errno;
            // Mounts made from here on stay inside this process's namespace.
            return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno;
        }();
        if (isolated != 0 || !dir_.isValid()) {
            reason_ = QStringLiteral("no mount namespace: %1").arg(std::strerror(isolated));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            reason_ = QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const QString& reason() const { return reason_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Takes every free byte with one filler file; false when that failed otherwise.
    bool fill() const {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        int error = 0;
        for (;;) {
            if (::write(fd, block.constData(), size_t(block.size())) < 0) {
                error = errno;
                break;
            }
        }
        // Whatever fits of a smaller piece, so not even one byte is left.
        while (::write(fd, "f", 1) == 1) {
        }
        ::close(fd);
        return error == ENOSPC;
    }

private:
    QTemporaryDir dir_;
    QString reason_;
    bool mounted_ = false;
};

} // namespace testing_support
