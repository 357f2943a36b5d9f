/*
 * Runs the translate command on text files and checks the key text it writes, to standard output
 * or to the file given with -o. Golden files fix the result for each mode and spacing, and most
 * later tests compare one run with another or with those files. The rest covers the reading limit,
 * refused arguments and outputs, input encodings, file names that are not valid UTF-8, and peak
 * memory. Names with such bytes go through runCliRaw, which takes byte arrays, and the others
 * through cli.
 */
#include "cli/cli_runner.h"
#include "support/address_space.h"
#include "support/small_tmpfs.h"
#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CliResult cli(const QStringList& args) {
    return runCli(QStringList{"translate"} + args);
}

QString fixture(const QString& name) {
    return testing_support::testDataPath("translate/fixtures/" + name);
}

// A file that cannot be opened reads as empty, so a missing golden file shows up as a mismatch
// with the command's output.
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
            // The golden file is named after both options, for example sample.word.double.key.
            // Passing both strings to one arg call fills %1 and %2 together.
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
    // The file name stands between the options here, so this also checks that their order does not
    // matter.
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
        // Closed at the end of this block, so that the whole text is on disk before the command
        // reads it.
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 5000; ++i)
            file.write("kettő  \r\n"); // 7 characters and CR LF: 9 shown
        // Written without a line break, yet the key text is expected to end with CR LF.
        file.write("utolsó");
    }
    const CliResult whole = cli({in, "--mode", "line"});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out.count("kettQ  \r\n"), 5000);
    EXPECT_TRUE(whole.out.endsWith("\r\nutolsO\r\n"));

    // The line that takes the text past the limit is the last one read.
    const struct {
        // Compared with the characters read so far, at 9 a line. With 27, three lines reach 27 but
        // do not pass it, so a fourth is read; with 26 the third line already passes it. With 0
        // the first line is still read.
        const char* limit;
        qsizetype rows;
    } limits[] = {{"27", 4}, {"26", 3}, {"18", 3}, {"17", 2}, {"0", 1}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.limit);
        const QByteArray out = cli({in, "--mode", "line", "--limit", l.limit}).out;
        EXPECT_EQ(out.count("\r\n"), l.rows);
        // The same count as above shows that the last line read is kept whole and not cut at the
        // limit.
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
    // Status 1 is for files that cannot be read or written, 2 for arguments that are wrong in
    // themselves. "Packed" is refused because mode names are matched with their case.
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
    // Nothing reads from this pipe, so a command that simply opened it for writing would wait for
    // a reader instead of failing.
    const CliResult toPipe = cli({fixture("sample.txt"), "-o", fifo});
    EXPECT_EQ(toPipe.status, 1);
    EXPECT_TRUE(toPipe.err.contains("not a regular file")) << toPipe.err.constData();

    const testing_support::SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString out = disk.filePath("out.trd");
    // Written before the disk is filled, while there is still room for it; the last check needs
    // this content to have survived the failed save.
    testing_support::writeFile(out, "old\r\n");
    ASSERT_TRUE(disk.fill());
    const CliResult full = cli({fixture("sample.txt"), "-o", out});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err,
              "talverin-cli translate: " + QFile::encodeName(out) + ": No space left on device\n");
    EXPECT_EQ(readFile(out), "old\r\n");
}

// File names as the system's bytes: a Latin-2 name ("kettő.txt", 0xF5) opens and
// is written.
TEST(CliTranslate, FileNamesInAnOld8BitEncoding) {
    QTemporaryDir dir;
    // The byte F5 on its own is not valid UTF-8, so a QString may not carry the name unchanged.
    // The paths are therefore kept as bytes and the files opened with the system calls. The escape
    // ends at the dot, which is not a hex digit.
    const QByteArray in = QFile::encodeName(dir.path()) + "/kett\xF5.txt";
    const QByteArray out = QFile::encodeName(dir.path()) + "/kett\xF5.trd";
    const QByteArray sample = readFile(fixture("sample.txt"));
    const int fd = ::open(in.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, sample.constData(), size_t(sample.size())), sample.size());
    ::close(fd);

    const RawCliResult run = runCliRaw({"translate", in, "-o", out});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    const int written = ::open(out.constData(), O_RDONLY);
    ASSERT_GE(written, 0) << "the output has the name given";
    ::close(written);
    EXPECT_EQ(runCliRaw({"translate", in}).out, cli({fixture("sample.txt")}).out);

    // The added x names a file that does not exist, and the message must repeat the F5 byte as it
    // was given.
    const RawCliResult missing = runCliRaw({"translate", in + "x"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "talverin-cli translate: File not found: " + in + "x\n");
    // Has to run before dir goes out of scope and removes its folder.
    removeFilesByTheirBytes(dir.path());
}

TEST(CliTranslate, OptionSpellings) {
    const QByteArray packed = cli({fixture("sample.txt"), "--mode", "packed"}).out;
    EXPECT_EQ(cli({fixture("sample.txt"), "--mode=packed"}).out, packed);
    EXPECT_EQ(cli({"--columns=21", fixture("sample.txt")}).out,
              cli({fixture("sample.txt"), "--columns", "21"}).out);
    // A single dash means standard output, and the last check makes sure that no file of that name
    // appears in the working folder.
    const CliResult toStdout = cli({fixture("sample.txt"), "-o", "-"});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.out, cli({fixture("sample.txt")}).out);
    EXPECT_FALSE(QFile::exists("-"));

    // An empty output name, an empty mode and an empty input name are usage errors, not file
    // errors, hence status 2.
    for (const QStringList& args :
         {QStringList{fixture("sample.txt"), "-o", ""},
          QStringList{fixture("sample.txt"), "--mode="}, QStringList{""}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult run = cli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

// What could not be read is said on stderr; the rest keeps its letters.
TEST(CliTranslate, EncodingsAndUnreadableBytes) {
    QTemporaryDir dir;
    const QByteArray sample = readFile(fixture("sample.txt"));
    const QString stray = dir.filePath("stray.txt");
    // FF cannot occur in valid UTF-8. It has to go in between two characters: inside a multi-byte
    // letter it would break that letter as well, and the message below counts a single byte.
    testing_support::writeFile(stray, sample.left(40) + "\xFF" + sample.mid(40));
    const CliResult run = cli({stray, "--mode", "packed", "--columns", "21"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "talverin-cli translate: " + QFile::encodeName(stray) +
                           ": 1 byte could not be read and was replaced (read as UTF-8)\n");
    // One bad byte must not make the whole file be read in a one-byte encoding, where every
    // accented letter would turn into two wrong characters.
    EXPECT_TRUE(run.out.contains("hatTU")) << "accents kept: " << run.out.constData();

    // UTF-16 with its mark, or without one in either byte order, reads as the
    // same text.
    const QString text = QString::fromUtf8(sample);
    QByteArray little, big;
    // Splits each 16-bit unit into its low and high byte. For ő, U+0151, little gets 51 01 and big
    // gets 01 51.
    for (QChar c : text) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    // FF FE is the byte order mark as little-endian text stores it. The other two have no mark, so
    // the byte order must be found from the content.
    const QByteArray utf16s[] = {"\xFF\xFE" + little, little, big};
    for (const QByteArray& bytes : utf16s) {
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        const QString utf16 = dir.filePath("utf16.txt");
        testing_support::writeFile(utf16, bytes);
        const CliResult wide = cli({utf16, "--mode", "packed", "--columns", "21"});
        EXPECT_EQ(wide.status, 0);
        // An empty error output shows that no byte was replaced on the way.
        EXPECT_TRUE(wide.err.isEmpty()) << wide.err.constData();
        EXPECT_EQ(wide.out, readFile(fixture("sample.packed.single.key")));
    }

    // Zero bytes in no pattern of UTF-16: not text, refused with one line.
    const QString binary = dir.filePath("binary.txt");
    testing_support::writeFile(binary, sample + QByteArray(8, '\0'));
    const CliResult refused = cli({binary});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err, "talverin-cli translate: " + QFile::encodeName(binary) +
                               ": the file holds binary data (NUL bytes), not text\n");
}

// The file is read and its key text written through fixed buffers: memory stays
// the same whatever the size of the file (once 3.7 bytes for every byte of it,
// then as much as the key text).
TEST(CliTranslate, MemoryStaysBoundedByTheOutput) {
    SKIP_UNLESS_MEMORY_FIGURES_HOLD();
    QTemporaryDir dir;
    const QString big = dir.filePath("big.txt");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The three words with their blanks take 22 bytes, as ú has two, so a line is 881 bytes
        // long. The loop adds 64 lines at a time until the file reaches 48 MB.
        const QByteArray line = QByteArray("asszony hattyú meggy ").repeated(40) + "\n";
        while (file.size() < 48 * 1024 * 1024)
            file.write(line.repeated(64));
    }
    const qint64 megabytes = QFileInfo(big).size() >> 20;
    const RawCliResult cut = runCliRaw({"translate", QFile::encodeName(big), "--limit", "32000",
                                        "-o", QFile::encodeName(dir.filePath("cut.trd"))});
    EXPECT_EQ(cut.status, 0) << cut.err.constData();
    // The peak is given in KB, so the bound is 40 MB, less than the file itself: a command that
    // held all of the input would go past it.
    EXPECT_LT(cut.maxResidentKb / 1024, 40) << "of a " << megabytes << " MB file";

    // The same bound without --limit, where the whole file is translated and neither the input nor
    // the key text may pile up in memory.
    const RawCliResult whole = runCliRaw(
        {"translate", QFile::encodeName(big), "-o", QFile::encodeName(dir.filePath("whole.trd"))});
    EXPECT_EQ(whole.status, 0) << whole.err.constData();
    const qint64 output = QFileInfo(dir.filePath("whole.trd")).size() >> 20;
    EXPECT_LT(whole.maxResidentKb / 1024, 40) << "for " << output << " MB of key text";
}

} // namespace
