#include "app/save_file.h"
#include "support/small_tmpfs.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using testing_support::readFile;
using testing_support::SmallTmpfs;
using testing_support::writeFile;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Every name in a folder, hidden ones too: a save must leave no file of its own.
QStringList allFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(native(path).constData(), &st), 0);
    return st.st_mode;
}

class SaveFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

TEST_F(SaveFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const QString file = path("doc.trd");
    ASSERT_EQ(saveFile(file, "first"), QString());
    EXPECT_EQ(readFile(file), "first");

    ASSERT_EQ(::chmod(native(file).constData(), 0640), 0);
    ASSERT_EQ(saveFile(file, "second, longer"), QString());
    EXPECT_EQ(readFile(file), "second, longer");
    EXPECT_EQ(modeOf(file) & 07777, mode_t(0640));
    EXPECT_EQ(allFiles(dir_.path()), QStringList{QStringLiteral("doc.trd")});
}

TEST_F(SaveFileTest, ALinkIsFollowedAndStaysALink) {
    const QString target = path("real.trd");
    const QString link = path("link.trd");
    writeFile(target, "old");
    ASSERT_EQ(::symlink(native(target).constData(), native(link).constData()), 0);
    ASSERT_EQ(saveFile(link, "new"), QString());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
}

// A link that another user left in a shared folder (a scratch file's name in /tmp
// pointing at one of ours) is not followed.
TEST_F(SaveFileTest, ALinkPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user is made only by root here";
    const QString target = path("mine.trd");
    writeFile(target, "mine");
    const QString shared = path("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(native(shared).constData(), 01777), 0);
    const QString planted = shared + QStringLiteral("/PrintHld.bmp");
    ASSERT_EQ(::symlink(native(target).constData(), native(planted).constData()), 0);
    ASSERT_EQ(::lchown(native(planted).constData(), 65534, 65534), 0);

    EXPECT_TRUE(saveFile(planted, "picture").contains(QStringLiteral("is not followed")));
    EXPECT_EQ(readFile(target), "mine");
    EXPECT_TRUE(S_ISLNK(modeOf(planted)));
    // The same link of our own is followed.
    ASSERT_EQ(::lchown(native(planted).constData(), 0, 0), 0);
    EXPECT_EQ(saveFile(planted, "picture"), QString());
    EXPECT_EQ(readFile(target), "picture");
}

// A pipe, a folder or a device named as the target is refused and left as it was.
TEST_F(SaveFileTest, OnlyRegularFilesAreReplaced) {
    const QString fifo = path("pipe");
    ASSERT_EQ(::mkfifo(native(fifo).constData(), 0600), 0);
    const QString folder = path("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    QStringList targets{fifo, folder};
    const QString device = path("null");
    if (::geteuid() == 0 && ::mknod(native(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets << device;

    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const mode_t before = modeOf(target);
        const QString error = saveFile(target, "text");
        EXPECT_TRUE(error.contains(QStringLiteral("not a regular file")) ||
                    error.contains(QStringLiteral("is a folder")))
            << error.toStdString();
        EXPECT_EQ(modeOf(target), before);
    }
    EXPECT_FALSE(saveFile(path("no/such/folder.trd"), "x").isEmpty());
    EXPECT_FALSE(saveFile(QString(), "x").isEmpty());
}

// Makes the process act as another user for a while (as root), so that folder
// permissions hold for it.
class ActingAsNobody {
public:
    ActingAsNobody() : acting_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~ActingAsNobody() {
        if (acting_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

private:
    bool acting_;
};

// No save file can be made beside a file in a read-only folder; the file itself is
// written in place when it may be, and a new file there is still refused.
TEST_F(SaveFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const QString folder = path("readonly");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/doc.trd");
    writeFile(file, "a longer old text");
    ASSERT_EQ(::chmod(native(dir_.path()).constData(), 0755), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(native(file).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(native(folder).constData(), 0555), 0);

    QString inPlace, refused;
    {
        const ActingAsNobody nobody;
        inPlace = saveFile(file, "new");
        refused = saveFile(folder + QStringLiteral("/other.trd"), "x");
    }
    ::chmod(native(folder).constData(), 0755);
    EXPECT_EQ(inPlace, QString());
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(refused, QStringLiteral("Permission denied"));
    EXPECT_EQ(allFiles(folder), QStringList{QStringLiteral("doc.trd")});
}

// A full disk: the save says why it failed and the old file keeps every byte, for a
// save smaller than a write buffer and for a larger one.
TEST(SaveFileFullDisk, ReportsTheReasonAndKeepsTheOldFile) {
    const SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString file = disk.filePath(QStringLiteral("doc.trd"));
    writeFile(file, "the old text\r\n");
    ASSERT_TRUE(disk.fill());

    for (const qsizetype size : {qsizetype(100), qsizetype(200 * 1024)}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(saveFile(file, QByteArray(size, 'a')), QStringLiteral("No space left on device"));
        EXPECT_EQ(readFile(file), "the old text\r\n");
        EXPECT_EQ(allFiles(QFileInfo(file).path()),
                  (QStringList{QStringLiteral(".filler"), QStringLiteral("doc.trd")}));
    }
}

// A save written piece by piece: the target changes only at commit, and a stream
// that ends without commit, or fills the disk, leaves the old file and no file of
// its own.
TEST_F(SaveFileTest, AStreamReplacesTheFileOnlyWhenCommitted) {
    const QString file = path("doc.trd");
    writeFile(file, "the old text\r\n");
    {
        SaveStream stream(native(file));
        EXPECT_TRUE(stream.write("abandoned"));
    }
    EXPECT_EQ(readFile(file), "the old text\r\n");
    EXPECT_EQ(allFiles(dir_.path()), QStringList{QStringLiteral("doc.trd")});

    SaveStream stream(native(file));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(stream.write("row\r\n"));
        EXPECT_EQ(readFile(file), "the old text\r\n") << "not before commit";
    }
    EXPECT_EQ(stream.commit(), QString());
    EXPECT_EQ(readFile(file), "row\r\nrow\r\nrow\r\n");
    EXPECT_EQ(allFiles(dir_.path()), QStringList{QStringLiteral("doc.trd")});

    EXPECT_FALSE(SaveStream(native(dir_.path())).error().isEmpty()) << "a folder is refused";
}

TEST(SaveFileFullDisk, AStreamThatFillsTheDiskKeepsTheOldFile) {
    const SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString file = disk.filePath(QStringLiteral("doc.trd"));
    writeFile(file, "the old text\r\n");
    ASSERT_TRUE(disk.fill());
    {
        SaveStream stream(native(file));
        bool written = true;
        for (int i = 0; i < 64 && written; ++i)
            written = stream.write(QByteArray(16 * 1024, 'a'));
        EXPECT_FALSE(written);
        EXPECT_EQ(stream.commit(), QStringLiteral("No space left on device"));
    }
    EXPECT_EQ(readFile(file), "the old text\r\n");
    EXPECT_EQ(allFiles(QFileInfo(file).path()),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("doc.trd")}));
}

// Written in place (a read-only folder), a save that does not fit on the full disk
// is refused before an old byte is overwritten; one that fits in the old file's
// room is written.
TEST(SaveFileFullDisk, AnInPlaceSaveFindsTheFullDiskFirst) {
    const SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString folder = disk.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/doc.trd");
    writeFile(file, "the old text\r\n");
    ASSERT_EQ(::chown(native(file).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(native(folder).constData(), 0555), 0);
    ASSERT_TRUE(disk.fill());

    QString tooLarge, fits;
    QByteArray afterTooLarge;
    {
        const ActingAsNobody nobody;
        tooLarge = saveFile(file, QByteArray(200 * 1024, 'a'));
        afterTooLarge = readFile(file);
        fits = saveFile(file, "new");
    }
    EXPECT_EQ(tooLarge, QStringLiteral("No space left on device"));
    EXPECT_EQ(afterTooLarge, "the old text\r\n");
    EXPECT_EQ(fits, QString());
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(allFiles(folder), QStringList{QStringLiteral("doc.trd")});
}

} // namespace
