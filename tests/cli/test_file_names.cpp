// File names are the system's bytes: a name in an old 8-bit encoding (Latin-2
// "kettő", 0xF5) is read and written by every command, and named in messages as
// it was given, once.
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool exists(const QByteArray& path) {
    return ::access(path.constData(), F_OK) == 0;
}

void writeBytes(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

TEST(CliFileNames, EveryCommandOpensAndWritesAnOld8BitName) {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path()) + "/kett\xF5";
    const QByteArray trd = base + ".trd";
    writeBytes(trd, "abc abd\r\nabc\r\n");

    const struct {
        QByteArrayList args;
        QByteArray written; // empty: the command writes to standard output
    } runs[] = {
        {{"find", trd, "abc"}, {}},
        {{"count", trd, "abc"}, {}},
        {{"concordance", trd}, {}},
        {{"replace", trd, "abc", "b", "-o", base + "-replaced.trd"}, base + "-replaced.trd"},
        {{"unicode", trd, "-o", base + ".txt"}, base + ".txt"},
        {{"from-unicode", base + ".txt", "-o", base + "-back.trd"}, base + "-back.trd"},
        {{"render", trd, "-o", base + ".png"}, base + ".png"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args.first().toStdString());
        const RawCliResult result = runCliRaw(run.args);
        EXPECT_EQ(result.status, 0) << result.err.constData();
        if (run.written.isEmpty())
            EXPECT_FALSE(result.out.isEmpty());
        else
            EXPECT_TRUE(exists(run.written)) << "written under the name given";
    }

    for (const char* command : {"find", "unicode", "concordance", "render"}) {
        SCOPED_TRACE(command);
        QByteArrayList args{command, base + "-missing.trd"};
        if (QByteArray(command) == "find")
            args << "abc";
        if (QByteArray(command) == "render")
            args << "-o" << base + ".svg";
        const RawCliResult missing = runCliRaw(args);
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.err.count(base + "-missing.trd"), 1) << missing.err.constData();
    }
    // A reason the system gives (here: a file taken for a folder) names the file too.
    const RawCliResult notAFolder = runCliRaw({"find", trd + "/x.trd", "abc"});
    EXPECT_EQ(notAFolder.status, 1);
    EXPECT_EQ(notAFolder.err.count(trd + "/x.trd"), 1) << notAFolder.err.constData();
    removeFilesByTheirBytes(dir.path());
}

} // namespace
