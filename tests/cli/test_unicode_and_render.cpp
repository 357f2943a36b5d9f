/*
 * Runs command lines through runCli and checks the exit status, output and error text of
 * converting key text to Unicode and back, and of drawing it as PNG, SVG and PDF. The tests write
 * their input into the fixture's temporary directory, pass its path to a command, then compare the
 * captured output or the file it left. Status 0 means success, 1 input that cannot be read or
 * converted, and 2 a wrong command line.
 */
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A file that cannot be opened reads as empty, so a missing output fails the comparison that
// follows.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CliUnicode : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        QString path = dir.filePath(name);
        testing_support::writeFile(path, bytes);
        return path;
    }
    // gtest builds a new fixture for each test, so files never carry over; the directory goes when
    // the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(CliUnicode, DocumentsGoToUnicodeAndBack) {
    // The S is the key for sz, which --capitals must turn into U+10CA5. Both CR LF ends must
    // survive the round trip byte for byte.
    const QByteArray doc = "Seretem a rovAst, 1848?\r\nQrWk.\r\n";
    const QString trd = write("doc.trd", doc);
    for (const char* marks : {"none", "rlm", "embed"})
        for (const bool numerals : {false, true}) {
            SCOPED_TRACE(std::string(marks) + (numerals ? " numerals" : ""));
            // Each of the six combinations has its own file, so output left by an earlier pass
            // cannot satisfy the checks.
            const QString txt =
                dir.filePath(QStringLiteral("doc.%1.%2.txt").arg(marks).arg(numerals));
            QStringList args = {"unicode", trd, "--capitals", "--marks", marks, "-o", txt};
            if (numerals)
                args << "--numerals";
            const CliResult there = runCli(args);
            ASSERT_EQ(there.status, 0) << there.err.constData();
            const QString text = QString::fromUtf8(readFile(txt));
            EXPECT_TRUE(text.contains(QStringView(QChar::fromUcs4(0x10CA5)))); // capital SZ
            // 1848: one thousand sign, or the digits.
            EXPECT_EQ(text.contains(QStringView(QChar::fromUcs4(0x10CFF))), numerals);
            EXPECT_EQ(text.contains(u"1848"), !numerals);
            // The way back is not told which marks or numerals were chosen; it must cope with each
            // from the text alone.
            const CliResult back = runCli({"from-unicode", txt});
            EXPECT_EQ(back.status, 0) << back.err.constData();
            EXPECT_EQ(back.out, doc);
        }
}

// UTF-16 with its byte-order mark, as other converters write it, reads back as
// UTF-8 does.
TEST_F(CliUnicode, Utf16WithItsMarkReadsBack) {
    const QByteArray doc = "Seretem a rovAst.\r\n";
    const QString utf8 = dir.filePath("doc.txt");
    ASSERT_EQ(runCli({"unicode", write("doc.trd", doc), "-o", utf8}).status, 0);
    const QString text = QString::fromUtf8(readFile(utf8));
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "LE" : "BE");
        QByteArray bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (QChar c : text) {
            // This walks UTF-16 units, so a letter above U+FFFF goes out as two surrogates:
            // U+10CA5 is D803 DCA5, written 03 D8 A5 DC in little endian and D8 03 DC A5 in big
            // endian.
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            bytes += little ? lo : hi;
            bytes += little ? hi : lo;
        }
        const CliResult back = runCli({"from-unicode", write("utf16.txt", bytes)});
        EXPECT_EQ(back.status, 0) << back.err.constData();
        EXPECT_EQ(back.out, doc);
    }
}

TEST_F(CliUnicode, AnUnconvertibleCharacterIsNamedWithItsLine) {
    // a, then line 2: b and the historical letter amb (U+10CC3).
    const QString txt = write("in.txt", "\xF0\x90\xB3\x80\n\xF0\x90\xB3\x82\xF0\x90\xB3\x83\n");
    const QString out = dir.filePath("out.trd");
    const CliResult strict = runCli({"from-unicode", txt, "-o", out});
    EXPECT_EQ(strict.status, 1);
    EXPECT_TRUE(strict.err.contains(":2: U+10CC3")) << strict.err.constData();
    EXPECT_FALSE(QFile::exists(out));

    const CliResult lenient = runCli({"from-unicode", txt, "--lenient", "-o", out});
    EXPECT_EQ(lenient.status, 0);
    EXPECT_TRUE(lenient.err.contains("skipped 1 ")) << lenient.err.constData();
    // Only the amb is dropped; the b before it and the line end after it stay.
    EXPECT_EQ(readFile(out), "a\nb\n");

    // E9 opens a three-byte UTF-8 sequence, but a plain t follows, so the bytes are invalid.
    const CliResult notUtf8 = runCli({"from-unicode", write("latin.txt", "\xE9t\n")});
    EXPECT_EQ(notUtf8.status, 1);
    EXPECT_TRUE(notUtf8.err.contains("UTF-8"));
}

TEST_F(CliUnicode, RenderDrawsEachFormat) {
    const QString trd = write("doc.trd", "Seretem a rovAst\r\n");
    const CliResult png = runCli({"render", trd, "--columns", "10", "--cell", "20", "--direction",
                                  "rtl", "-o", dir.filePath("pad.png")});
    ASSERT_EQ(png.status, 0) << png.err.constData();
    // Ten columns of 20 pixels make 200 across; the 16 characters need two rows, 40 down.
    EXPECT_EQ(QImage(dir.filePath("pad.png")).size(), QSize(200, 40));
    EXPECT_EQ(
        runCli({"render", trd, "--script", "hungarian", "-o", dir.filePath("pad.svg")}).status, 0);
    EXPECT_TRUE(readFile(dir.filePath("pad.svg")).contains("<svg"));
    EXPECT_EQ(runCli({"render", trd, "-o", dir.filePath("pad.pdf")}).status, 0);
    EXPECT_TRUE(readFile(dir.filePath("pad.pdf")).startsWith("%PDF"));
    // On letter paper, one screen page of a row in each slot: two sheets for five rows.
    const QString lines = write("lines.trd", "ab\r\ncd\r\nef\r\ngh\r\nij");
    EXPECT_EQ(
        runCli({"render", lines, "--paper=letter", "--rows", "1", "-o", dir.filePath("letter.pdf")})
            .status,
        0);
    const QByteArray letter = readFile(dir.filePath("letter.pdf"));
    // Letter paper is 612 by 792 points, and each sheet carries one such box, so counting them
    // counts sheets.
    EXPECT_EQ(letter.count("/MediaBox [0 0 612.000000 792.000000]"), 2);
}

TEST_F(CliUnicode, WrongCommandLinesAreUsageErrors) {
    const QString trd = write("doc.trd", "ab\r\n");
    const QStringList wrong[] = {
        {"unicode"},
        {"unicode", trd, "--marks", "some"},
        {"from-unicode"},
        {"unicode", trd, "-o", ""},
        {"from-unicode", trd, "-o", ""},
        {"render", trd},
        {"render", trd, "-o", "pad.jpg"},
        {"render", trd, "--weight", "11", "-o", "pad.png"},
        {"render", trd, "--script", "latin", "-o", "pad.png"},
        {"render", trd, "--paper", "a3", "-o", "pad.pdf"},
        {"render", trd, "--rows", "0", "-o", "pad.pdf"},
    };
    // Where an input is given it exists and holds plain key text, so status 2 must come from the
    // options.
    for (const QStringList& args : wrong) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCli(args).status, 2);
    }
    // Help wins over the missing input: the bare command above ends with 2, with --help it ends
    // with 0.
    for (const char* command : {"unicode", "from-unicode", "render"}) {
        const CliResult help = runCli({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: talverin-cli " + QByteArray(command)));
    }
    // A well-formed command line whose file is missing gives 1, not 2.
    EXPECT_EQ(runCli({"unicode", dir.filePath("missing.trd")}).status, 1);
}

// A pipe as the input would be waited on for ever; "-o -" is standard output.
TEST_F(CliUnicode, OnlyRegularFilesAreReadAndDashIsStandardOutput) {
    const QString fifo = dir.filePath("pipe.txt");
    // The owner may read the pipe, so the refusal comes from the kind of file, not its
    // permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliResult fromPipe = runCli({"from-unicode", fifo});
    EXPECT_EQ(fromPipe.status, 1);
    EXPECT_TRUE(fromPipe.err.contains("not a regular file")) << fromPipe.err.constData();

    const QString trd = write("doc.trd", "ab\r\n");
    const CliResult dash = runCli({"unicode", trd, "-o", "-"});
    EXPECT_EQ(dash.status, 0);
    EXPECT_EQ(dash.out, runCli({"unicode", trd}).out);
    // Without this, two empty outputs would pass as equal.
    EXPECT_FALSE(dash.out.isEmpty());
}

} // namespace
