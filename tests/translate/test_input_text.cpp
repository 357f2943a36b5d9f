/*
 * Tests the loading of a text held whole in memory: strict UTF-8 decoding, the fall back to
 * Windows-1250, splitting into lines, and readInputFile, which joins these steps for a path. The
 * first tests work on byte arrays and strings; the later ones use real files, a folder, a pipe and
 * a system file to reach the failures. The last one runs in a child process, because it limits the
 * memory of the process it runs in.
 */
#include "support/address_space.h"
#include "support/test_support.h"
#include "translate/input_text.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives an empty array when the file cannot be opened, so callers must check the size before
// trusting a comparison.
QByteArray readFixture(const char* name) {
    QFile file(testing_support::testDataPath(QStringLiteral("translate/fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TEST(InputText, Utf8IsAcceptedOnlyWhenValid) {
    // Some refused inputs have the right shape but a forbidden value: C0 AF and E0 80 AF spell a
    // slash in too many bytes, ED A0 80 is the surrogate U+D800 and F4 90 80 80 is U+110000. The
    // mark is dropped only at the very start. One literal is split after \x91 so that the d is not
    // read as part of the escape.
    const struct {
        const char* name;
        QByteArray in;
        const char16_t* out; // nullptr: not valid UTF-8
    } cases[] = {
        {"empty", "", u""},
        {"ascii", "abc", u"abc"},
        {"accents", "\xC3\xA1rv\xC3\xADz t\xC5\xB1r\xC5\x91", u"árvíz tűrő"},
        {"byte-order mark skipped", "\xEF\xBB\xBFok", u"ok"},
        {"only a byte-order mark", "\xEF\xBB\xBF", u""},
        {"mark later kept", "a\xEF\xBB\xBF", u"a\uFEFF"},
        {"four bytes", "x\xF0\x9F\x98\x80y", u"x\U0001F600y"},
        {"long ascii run then accent", "abcdefghijklmnop\xC3\xA9", u"abcdefghijklmnopé"},
        {"accents inside long runs",
         "abc\xC5\x91"
         "defghijklmnopqrstuvwxyz0123456789\xC5\xB1!",
         u"abcődefghijklmnopqrstuvwxyz0123456789ű!"},
        {"lone 1250 byte", "l\xF5", nullptr},
        {"continuation first", "\x80", nullptr},
        {"overlong", "\xC0\xAF", nullptr},
        {"overlong three", "\xE0\x80\xAF", nullptr},
        {"surrogate", "\xED\xA0\x80", nullptr},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", nullptr},
        {"cut off at the end", "ab\xC3", nullptr},
        {"cut off before ascii", "\xE2\x82x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> got = decodeUtf8Strict(c.in);
        // An empty text is a valid result and differs from no result. Stopping here also keeps the
        // next lines from reading an empty optional.
        ASSERT_EQ(got.has_value(), c.out != nullptr);
        if (c.out) {
            EXPECT_EQ(*got, QString::fromUtf16(c.out));
        }
    }
}

// Every assigned value of the code page, against the same characters in UTF-8.
TEST(InputText, Windows1250TableMatchesTheCodePage) {
    const QByteArray cp1250 = readFixture("cp1250_high.txt");
    const QByteArray utf8 = readFixture("cp1250_high.utf8.txt");
    // The upper half has 128 values and five are unassigned, which leaves 123. The check also
    // stops two missing fixtures from passing as equal empty texts.
    ASSERT_EQ(cp1250.size(), 123);
    EXPECT_EQ(decodeWindows1250(cp1250), QString::fromUtf8(utf8));
    EXPECT_EQ(decodeWindows1250("\x81\x83\x88\x90\x98"), QString(5, QChar(0xFFFD)));
}

TEST(InputText, InvalidUtf8FallsBackToWindows1250) {
    // E1 would open a three-byte sequence, but r cannot continue it, so the whole text is taken as
    // Windows-1250.
    EXPECT_EQ(decodeInputText("\xE1rv\xEDzt\xFBr\xF5 \xD5\xDB"), u"árvíztűrő ŐŰ");
    EXPECT_EQ(decodeInputText("\xC3\xA1"), u"á"); // valid UTF-8 wins
}

// A line end closes a line and does not open another, so "a\nb\n" is two lines and an empty text
// has none. CR LF counts once, but LF CR is two ends with an empty line between.
TEST(InputText, LinesEndAtCrLfLfOrLoneCr) {
    const struct {
        const char* name;
        const char16_t* text;
        std::vector<QString> lines;
    } cases[] = {
        {"empty", u"", {}},
        {"no line end", u"abc", {"abc"}},
        {"lf", u"a\nb\n", {"a", "b"}},
        {"cr lf", u"a\r\nb", {"a", "b"}},
        {"lone cr", u"a\rb\r", {"a", "b"}},
        {"empty lines", u"\n\r\n\r", {"", "", ""}},
        {"cr cr lf", u"a\r\r\nb", {"a", "", "b"}},
        {"lf cr", u"a\n\rb", {"a", "", "b"}},
        {"blanks kept", u"  \n x ", {"  ", " x "}},
        {"ends past long runs",
         u"0123456789abcdefghij\r\nklmnopqrstuvwxyzőű\rz",
         {"0123456789abcdefghij", "klmnopqrstuvwxyzőű", "z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> got;
        const QString text = QString::fromUtf16(c.text); // the lines are views into it
        for (QStringView line : splitLines(text))
            got.push_back(line.toString());
        EXPECT_EQ(got, c.lines);
    }
}

TEST(InputText, ReadingKeepsLinesValidAndReportsFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("in.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("els\xC5\x91\r\nm\xC3\xA1sodik");
    }
    std::optional<InputText> input = readInputFile(path);
    ASSERT_TRUE(input);
    // The lines must still be readable after the object that holds them has moved.
    InputText moved = std::move(*input);
    ASSERT_EQ(moved.lines().size(), 2u);
    EXPECT_EQ(moved.lines()[0], u"első");
    EXPECT_EQ(moved.lines()[1], u"második");

    QString error;
    // Failure is an empty optional with the reason in the second argument, which may be left out
    // as above. The text is cleared before each further try, so an old reason cannot satisfy the
    // next check.
    EXPECT_FALSE(readInputFile(dir.filePath("missing.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(readInputFile(dir.path(), &error)) << "a folder is not a text file";
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_FALSE(readInputFile(fifo, &error)) << "a pipe without a writer would never end";
    EXPECT_FALSE(error.isEmpty());

    // A file that reads other than its size said (as if written meanwhile): a
    // system file of size 0 that still has text.
    if (QFileInfo(QStringLiteral("/proc/version")).size() == 0) {
        // Tried without a limit and with one far above the text's length, since the change has to
        // be noticed either way.
        for (const qint64 maxBytes : {qint64(-1), qint64(100000)}) {
            SCOPED_TRACE(maxBytes);
            error.clear();
            EXPECT_FALSE(readInputFile(QStringLiteral("/proc/version"), &error, maxBytes));
            EXPECT_EQ(error, QStringLiteral("/proc/version: the file changed while it was read"));
        }
    }
}

// A whole file larger than the memory left is a failure to report; the program
// (here a child process allowed 16 MB more) goes on.
TEST(InputText, RunningOutOfMemoryIsReported) {
    SKIP_UNLESS_MEMORY_FIGURES_HOLD();
    QTemporaryDir dir;
    const QString path = dir.filePath("big.txt");
    // A line is 17 bytes and there are 2097152 of them, so the file is 34 MB against the 16 MB the
    // child may still take.
    testing_support::writeFile(path, QByteArray("asszony hatty\xC3\xBA\r\n").repeated(2 << 20));
    // The exit code tells the outcomes apart: 2 when the limit could not be set, 3 when the file
    // was read after all, 0 when reading failed as wanted. The reason goes to stderr, where the
    // expected message is looked for.
    EXPECT_EXIT(
        {
            if (!testing_support::limitAddressSpace(16 << 20))
                std::_Exit(2);
            QString error;
            const bool read = readInputFile(path, &error).has_value();
            std::fputs(qPrintable(error), stderr);
            std::_Exit(read ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "Not enough memory to read the file");
}

} // namespace
