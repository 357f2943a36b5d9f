/*
 * Checks the facts reported about a file (attribute, size, times, type, name) against real files
 * and hand-built headers. GetFileFacts is given paths inside a temporary folder, while
 * executableTypeText gets raw header bytes first and is then reached again through a whole program
 * file. Tests that touch the disk own their folder, so none depends on files left by another.
 */
#include "translate/file_facts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The QFile closes on return, so the content is written out before the caller asks for the file's
// facts.
QString writeFile(const QDir& dir, const QString& name, const QByteArray& content) {
    QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST(FileFacts, AttributeIsTheStrongestThatApplies) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString plain = writeFile(dir, "plain.txt", "x");
    const QString readOnly = writeFile(dir, "locked.txt", "x");
    const QString hidden = writeFile(dir, ".hidden.txt", "x");
    const QString hiddenReadOnly = writeFile(dir, ".locked.txt", "x");
    ::chmod(QFile::encodeName(readOnly).constData(), 0444);
    ::chmod(QFile::encodeName(hiddenReadOnly).constData(), 0444);
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    // Read-only outranks hidden, which .locked.txt shows by being both, and a folder or a pipe
    // gives System.
    const struct {
        QString path;
        const char* attribute;
    } cases[] = {{plain, "Archive"},           {readOnly, "ReadOnly"}, {hidden, "Hidden"},
                 {hiddenReadOnly, "ReadOnly"}, {tmp.path(), "System"}, {fifo, "System"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(GetFileFacts(c.path).attributeText, c.attribute);
    }
}

TEST(FileFacts, SizeAndTimes) {
    QTemporaryDir tmp;
    const QString path = writeFile(QDir(tmp.path()), "in.txt", QByteArray(40000, 'a'));
    const FileFacts facts = GetFileFacts(path);
    EXPECT_EQ(facts.size, 40000);
    EXPECT_EQ(facts.sizeText, "40000 bytes");
    EXPECT_EQ(facts.typeText, "Document");
    EXPECT_EQ(facts.modifiedText, localeDateTimeText(QFileInfo(path).lastModified()));
    EXPECT_FALSE(facts.createdText.isEmpty());
    EXPECT_TRUE(facts.modifiedText.contains(QString::number(QDate::currentDate().day())));

    // A path with nothing behind it still gives a full answer: type Document, no attribute and
    // size 0.
    const FileFacts missing = GetFileFacts(tmp.filePath("missing.txt"));
    EXPECT_EQ(missing.typeText, "Document");
    EXPECT_EQ(missing.attributeText, "");
    EXPECT_EQ(missing.sizeText, "0 bytes");
    EXPECT_EQ(missing.size, 0);
}

TEST(FileFacts, ExecutableTypeFromTheHeaders) {
    // Puts the two signature letters at the start and the target system at 0x36, the byte that
    // tells Win16 (2) from OS/2 (1) under the same NE signature.
    auto header = [](const char* signature, char targetOs) {
        QByteArray h(64, '\0');
        h.replace(0, 2, signature);
        h[0x36] = targetOs;
        return h;
    };
    QByteArray dos(64, '\0');
    dos.replace(0, 2, "MZ");
    const struct {
        const char* name;
        QByteArray start, newHeader;
        const char* type;
    } cases[] = {
        {"text", "Hello", {}, "Document"},
        {"dos", dos, {}, "DOS Application"},
        {"win16", dos, header("NE", 2), "Win16 Application"},
        {"os/2", dos, header("NE", 1), "OS/2 16-Bit Application"},
        {"win32", dos, header("PE", 0), "Document"},
        {"mz later", "xMZ", {}, "Document"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(executableTypeText(c.start, c.newHeader), c.type) << c.name;

    // The same through a file, with the new header where the old one points.
    QTemporaryDir tmp;
    QByteArray program = dos;
    // The four bytes at 0x3C hold the new header's offset, low byte first. The old header takes
    // 0x40 bytes and the padding another 0x40, so the NE header starts at 0x80.
    program[0x3C] = char(0x80);
    program += QByteArray(0x40, '\0') + header("NE", 2);
    EXPECT_EQ(GetFileFacts(writeFile(QDir(tmp.path()), "old.exe", program)).typeText,
              "Win16 Application");
}

TEST(FileFacts, NameIsWhatFollowsTheLastSeparator) {
    EXPECT_EQ(fileNameOfPath("/home/anna/levél.txt"), "levél.txt");
    EXPECT_EQ(fileNameOfPath("levél.txt"), "levél.txt");
    EXPECT_EQ(fileNameOfPath("dir/"), "");
}

} // namespace
