#include "cli/cli_runner.h"
#include "support/small_tmpfs.h"
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

CliResult cli(const QStringList& args) {
    return runCli(QStringList{"translate"} + args);
}

QString fixture(const QString& name) {
    return testing_support::testDataPath("translate/fixtures/" + name);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliTranslate, ModesAndSpacingsGiveTheGoldenKeyText) {
    for (const char* mode : {"packed", "word", "line", "word-and-line"}) {
        for (const char* spacing : {"single", "double"}) {
            SCOPED_TRACE(std::string(mode) + " " + spacing);
            const CliResult run = cli(
                {fixture("sample.txt"), "--mode", mode, "--spacing", spacing, "--columns", "21"});
            EXPECT_EQ(run.status, 0) << run.err.constData();
            EXPECT_EQ(run.out,
                      readFile(fixture(QStringLiteral("sample.%1.%2.key")
                                           .arg(QLatin1String(mode), QLatin1String(spacing)))));
        }
    }
    // A Windows-1250 file reads the same.
    EXPECT_EQ(cli({fixture("sample_cp1250.txt"), "--mode", "packed", "--columns", "21"}).out,
              readFile(fixture("sample.packed.single.key")));
}

TEST(CliTranslate, DefaultsAreWordAndLineBreaksSingleOn55Columns) {
    const CliResult byDefault = cli({fixture("sample.txt")});
    EXPECT_EQ(byDefault.status, 0);
    EXPECT_EQ(byDefault.out, cli({"--spacing", "single", fixture("sample.txt"), "--mode",
                                  "word-and-line", "--columns", "55"})
                                 .out);
    // The 59-character fifth line is cut at its blank, before "mondtAk.".
    EXPECT_TRUE(byDefault.out.contains(
        "\r\nlegeslegmegSentsEgtelenIttethetetlenebbjeitekkEnt\r\nmondtAk.\r\n"))
        << byDefault.out.constData();
}

TEST(CliTranslate, WholeFileUnlessLimitedAndWrittenToOut) {
    QTemporaryDir dir;
    const QString in = dir.filePath("long.txt");
    {
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 5000; ++i)
            file.write("kettő  \r\n"); // 7 characters and CR LF: 9 shown
        file.write("utolsó");
    }
    const CliResult whole = cli({in, "--mode", "line"});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out.count("kettQ  \r\n"), 5000);
    EXPECT_TRUE(whole.out.endsWith("\r\nutolsO\r\n"));

    // The line that takes the text past the limit is the last one read.
    const struct {
        const char* limit;
        qsizetype rows;
    } limits[] = {{"27", 4}, {"26", 3}, {"18", 3}, {"17", 2}, {"0", 1}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.limit);
        const QByteArray out = cli({in, "--mode", "line", "--limit", l.limit}).out;
        EXPECT_EQ(out.count("\r\n"), l.rows);
        EXPECT_EQ(out.count("kettQ  \r\n"), l.rows);
    }

    const QString out = dir.filePath("out.trd");
    const CliResult toFile = cli({in, "-o", out, "--mode", "line"});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_EQ(readFile(out), whole.out);
}

TEST(CliTranslate, FailuresGiveOneLineAndTheirStatus) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QStringList args;
        int status;
    } cases[] = {
        {"missing file", {dir.filePath("missing.txt")}, 1},
        {"a folder", {dir.path()}, 1},
        {"unwritable output", {fixture("sample.txt"), "-o", dir.filePath("no/such/dir/x.trd")}, 1},
        {"no file", {"--mode", "line"}, 2},
        {"two files", {fixture("sample.txt"), fixture("sample.txt")}, 2},
        {"bad mode", {fixture("sample.txt"), "--mode", "Packed"}, 2},
        {"bad spacing", {fixture("sample.txt"), "--spacing", "triple"}, 2},
        {"too few columns", {fixture("sample.txt"), "--columns", "1"}, 2},
        {"columns not a number", {fixture("sample.txt"), "--columns", "wide"}, 2},
        {"negative limit", {fixture("sample.txt"), "--limit", "-5"}, 2},
        {"option without value", {fixture("sample.txt"), "--mode"}, 2},
        {"unknown option", {fixture("sample.txt"), "--fast"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = cli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.startsWith("talverin-cli translate: ")) << run.err.constData();
    }
}

// Output that cannot be saved: the old file stays, the reason is given.
TEST(CliTranslate, OutputOntoAFullDiskOrAPipeIsRefused) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliResult toPipe = cli({fixture("sample.txt"), "-o", fifo});
    EXPECT_EQ(toPipe.status, 1);
    EXPECT_TRUE(toPipe.err.contains("not a regular file")) << toPipe.err.constData();

    const testing_support::SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString out = disk.filePath("out.trd");
    testing_support::writeFile(out, "old\r\n");
    ASSERT_TRUE(disk.fill());
    const CliResult full = cli({fixture("sample.txt"), "-o", out});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err,
              "talverin-cli translate: " + QFile::encodeName(out) + ": No space left on device\n");
    EXPECT_EQ(readFile(out), "old\r\n");
}

} // namespace
