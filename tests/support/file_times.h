#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace testing_support {

// Sets a file's modification time a day back, so that a rewrite during a test
// gives it another time however coarse the file system's clock is.
inline void backdate(const QString& path) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec - 86400, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Overwrites the bytes at the start of a file in place, keeping its size and inode,
// as another program rewriting it would.
inline void rewriteStart(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace testing_support
