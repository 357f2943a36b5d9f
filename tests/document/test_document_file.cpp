#include "document/document_file.h"
#include "support/address_space.h"
#include "support/file_times.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using document_file::ReadOptions;
using document_file::ReadResult;
using Status = ReadResult::Status;

class DocumentFileTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("doc.trd")) {
        QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static ReadResult read(
        const QString& path, qsizetype width = 100,
        std::function<bool()> fold = [] { return true; }) {
        ReadOptions options;
        options.foldWidth = width;
        options.confirmFold = std::move(fold);
        return document_file::readDocument(path, options);
    }

    QTemporaryDir dir_;
};

TEST_F(DocumentFileTest, EveryKindOfLineEndBecomesCrLf) {
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray text;
    };
    const Case cases[] = {
        {"crlf", "ab\r\ncd", "ab\r\ncd\r\n"},
        {"lf", "ab\ncd\n", "ab\r\ncd\r\n"},
        {"lone cr", "ab\rcd\r", "ab\r\ncd\r\n"},
        {"empty lines kept", "a\r\n\r\n\n\rb", "a\r\n\r\n\r\n\r\nb\r\n"},
        {"lf cr is two breaks", "a\n\rb", "a\r\n\r\nb\r\n"},
        {"empty file", "", ""},
        {"only a break", "\r\n", "\r\n"},
        {"high bytes pass unchanged", "\xf5\xfb\n", "\xf5\xfb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = read(write(c.file));
        EXPECT_EQ(result.status, Status::Complete);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.folds, 0);
    }
}

// The reader takes the file in blocks; a break or a line that straddles two blocks
// must read as if the file were whole.
TEST_F(DocumentFileTest, BreaksAcrossReadBlocksAreNotDoubledOrLost) {
    const qsizetype block = 256 * 1024;
    for (const QByteArray& ending : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        SCOPED_TRACE(ending.toPercentEncoding().toStdString());
        const QByteArray head(block - 1, 'a');
        const QByteArray result = read(write(head + ending + "bc"), 2 * block).text;
        EXPECT_EQ(result, head + "\r\nbc\r\n");
    }
    const QByteArray longLine(block * 2 + 7, 'k');
    EXPECT_EQ(read(write(longLine + "\n"), 4 * block).text, longLine + "\r\n");
}

// The line rule taken byte by byte: the text and the folds a read must give.
std::pair<QByteArray, qint64> expectedRead(const QByteArray& file, qsizetype width) {
    QByteArray text;
    qint64 folds = 0;
    QByteArray line;
    auto endLine = [&] {
        for (; line.size() > width; ++folds) {
            text += line.first(width) + "\r\n";
            line.remove(0, width);
        }
        text += line + "\r\n";
        line.clear();
    };
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        if (file[i] == '\r' || file[i] == '\n')
            endLine();
        else
            line += file[i];
    }
    if (!line.isEmpty())
        endLine();
    return {text, folds};
}

// Files of several read blocks whose lines end every way, at every offset within
// the blocks and across their edges: clean CR LF stretches are kept where they were
// read, the rest rewritten, and the two must join seamlessly.
TEST_F(DocumentFileTest, MixedFilesReadAsTheLineRuleSays) {
    struct Case {
        const char* name;
        unsigned seed;
        int longest;     // line lengths are drawn from 0..longest
        int otherEnds;   // in a thousand line ends, how many are LF or a lone CR
        qsizetype width; // the fold width
    };
    const Case cases[] = {
        {"all clean CR LF", 1, 130, 0, 200},
        {"a rare LF or CR among CR LF", 2, 130, 3, 200},
        {"short lines, a few LF or CR", 7, 60, 20, 200},
        {"every kind of end", 3, 90, 500, 200},
        {"folds among clean lines", 4, 130, 0, 100},
        {"folds and every kind of end", 5, 300, 300, 61},
        {"lines longer than a block", 6, 400000, 200, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(c.seed);
        auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        QByteArray file;
        while (file.size() < 700 * 1024) {
            file += QByteArray(below(c.longest + 1), char('a' + below(26)));
            const int end = below(1000);
            file += end >= c.otherEnds ? "\r\n" : end % 2 == 0 ? "\n" : "\r";
        }
        file += "tail"; // no break after the last line
        const auto [text, folds] = expectedRead(file, c.width);
        const ReadResult result = read(write(file), c.width);
        EXPECT_EQ(result.status, Status::Complete);
        EXPECT_TRUE(result.text == text);
        EXPECT_EQ(result.folds, folds);
    }
    // The reader looks at 64 bytes at a time: a first odd line end at each place of
    // the first few such spans, the clean lines after it.
    for (const char* ending : {"\n", "\r", "\r\r\n"}) {
        for (int at = 0; at < 200; ++at) {
            SCOPED_TRACE(at);
            const QByteArray file = "ab\r\n" + QByteArray(at, 'a') + ending + "b\r\ncd\r\n";
            EXPECT_EQ(read(write(file)).text, expectedRead(file, 100).first);
        }
    }
}

TEST_F(DocumentFileTest, LongLinesFoldAfterTheWidthAskingOnce) {
    const qsizetype w = 5;
    int asked = 0;
    const ReadResult result = read(write("abcdefghijk\r\nlmnopqrstuvw\r\nxy"), w, [&] {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(result.status, Status::Complete);
    // 2 x 5 + 1 characters give three lines of 5, 5 and 1.
    EXPECT_EQ(result.text, "abcde\r\nfghij\r\nk\r\nlmnop\r\nqrstu\r\nvw\r\nxy\r\n");
    EXPECT_EQ(result.folds, 4);
}

TEST_F(DocumentFileTest, DecliningToFoldKeepsTheFirstPieceAndStops) {
    int asked = 0;
    const ReadResult result = read(write("ab\r\nabcdefghijk\r\nmore\r\n"), 5, [&] {
        ++asked;
        return false;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(result.status, Status::Stopped);
    EXPECT_EQ(result.text, "ab\r\nabcde\r\n");
}

TEST_F(DocumentFileTest, ALineOfExactlyTheWidthIsNotFolded) {
    int asked = 0;
    const ReadResult result = read(write("abcde"), 5, [&] { return ++asked, true; });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(result.text, "abcde\r\n");
}

// More folds than a 16-bit counter holds, and a width of zero (a pad one cell wide)
// that must not loop for ever.
TEST_F(DocumentFileTest, ManyFoldsAndTheNarrowestWidthReadWhole) {
    const QByteArray line(40000, 'z');
    for (const qsizetype width : {qsizetype(1), qsizetype(0)}) {
        SCOPED_TRACE(width);
        const ReadResult result = read(write(line), width);
        ASSERT_EQ(result.status, Status::Complete);
        EXPECT_EQ(result.folds, 39999);
        EXPECT_EQ(result.text.size(), 40000 * 3);
        EXPECT_EQ(result.text.count("z\r\n"), 40000);
    }
}

TEST_F(DocumentFileTest, ProgressCountsThePresentTextAndStaysWithinTheMaximum) {
    ReadOptions options;
    options.foldWidth = 4;
    options.presentLength = 3;
    std::vector<std::pair<qint64, qint64>> reports;
    options.progress = [&](qint64 value, qint64 maximum) { reports.emplace_back(value, maximum); };
    // 12 bytes; the text read is "abcd\r\nef\r\n" + "g\r\n" with one fold.
    document_file::readDocument(write("abcdef\r\ng\r\n"), options);
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, 11 + 5);
        EXPECT_LE(reports[i].first, reports[i].second);
        if (i > 0) {
            EXPECT_GE(reports[i].first, reports[i - 1].first);
        }
    }
    EXPECT_EQ(reports.front().first, 3);
    EXPECT_EQ(reports.back().first, 3 + 13 - 2);

    // A present text longer than the file: the bar stands full.
    options.presentLength = 1000;
    reports.clear();
    document_file::readDocument(write("ab"), options);
    EXPECT_EQ(reports.back().first, reports.back().second);
}

TEST_F(DocumentFileTest, FilesThatAreNotDocumentsGiveAClearErrorAndNoText) {
    const QString folder = dir_.filePath(QStringLiteral("folder.trd"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Opening a pipe for reading would wait for a writer for ever.
    const QString fifo = dir_.filePath(QStringLiteral("pipe.trd"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString binary = write(QByteArray("ab\r\ncd\0ef", 9), QStringLiteral("bin.trd"));
    // The NUL well after a line that is rewritten, as an LF line is.
    const QString binaryLater =
        write("ab\n" + QByteArray(100, 'c') + '\0' + "ef", QStringLiteral("bin2.trd"));
    // A sparse file: too large is decided before a byte is read.
    const QString huge = dir_.filePath(QStringLiteral("huge.trd"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(document_file::kMaxDocumentBytes + 1));
    }
    struct Case {
        const char* name;
        QString path;
        const char* says;
    };
    const Case cases[] = {
        {"missing", dir_.filePath(QStringLiteral("none.trd")), "not found"},
        {"folder", folder, "folder"},
        {"pipe", fifo, "not a regular file"},
        {"binary", binary, "binary"},
        {"binary after a rewritten line", binaryLater, "binary"},
        {"too large", huge, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = read(c.path);
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_TRUE(result.text.isEmpty());
        EXPECT_TRUE(result.error.contains(QLatin1String(c.says))) << result.error.toStdString();
    }
}

// Another program cuts the file short, adds to it or rewrites it in place at the
// same size while it is read: the read fails and says so rather than giving a
// mixture of old and new.
TEST_F(DocumentFileTest, AFileThatChangesWhileItIsReadIsRefused) {
    const QByteArray lines = QByteArray("abcdefgh\r\n").repeated(100 * 1024); // 4 read blocks
    enum class Change { CutShort, Grown, RewrittenInPlace };
    for (const Change change : {Change::CutShort, Change::Grown, Change::RewrittenInPlace}) {
        SCOPED_TRACE(int(change));
        const QString path = write(lines);
        testing_support::backdate(path);
        ReadOptions options;
        options.foldWidth = 100;
        int reports = 0;
        options.progress = [&](qint64, qint64) {
            if (++reports != 2) // after the first block
                return;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            if (change == Change::Grown) {
                file.seek(file.size());
                file.write("more\r\n");
            } else if (change == Change::CutShort) {
                file.resize(300 * 1024);
            } else {
                file.seek(file.size() - 10);
                file.write("ABCDEFGH\r\n");
            }
        };
        const ReadResult result = document_file::readDocument(path, options);
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_TRUE(result.text.isEmpty());
        EXPECT_TRUE(result.error.contains(QLatin1String("the file changed while it was read")))
            << result.error.toStdString();
    }
    // Read again once it stands still, the file opens.
    EXPECT_EQ(read(write(lines)).status, Status::Complete);
}

// A document larger than the memory left fails to open with a message; the
// program (here a child process allowed 16 MB more) goes on.
TEST_F(DocumentFileTest, RunningOutOfMemoryFailsTheReadWithAMessage) {
    SKIP_UNLESS_MEMORY_FIGURES_HOLD();
    const QString path = write(QByteArray("abcdefgh\r\n").repeated(4 << 20)); // 40 MB
    EXPECT_EXIT(
        {
            if (!testing_support::limitAddressSpace(16 << 20))
                std::_Exit(2);
            const ReadResult result = read(path);
            std::fputs(qPrintable(result.error), stderr);
            std::_Exit(result.status == Status::Failed && result.text.isEmpty() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "not enough memory to read the file");
}

TEST_F(DocumentFileTest, UnreadableFileReportsTheSystemsReason) {
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the super-user";
    const QString path = write("abc");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
    const ReadResult result = read(path);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST_F(DocumentFileTest, SavedTextReadsBackTheSame) {
    const QString path = dir_.filePath(QStringLiteral("round.trd"));
    const QByteArray text = "elso sor\r\n\r\nAKCS 12,\r\n";
    ASSERT_EQ(document_file::saveDocument(path, text), QString());
    EXPECT_EQ(contents(path), text);
    EXPECT_EQ(read(path).text, text);

    // Written unchanged: no break is added, so a text without a final break gains
    // one when read back.
    ASSERT_EQ(document_file::saveDocument(path, "ab"), QString());
    EXPECT_EQ(contents(path), "ab");
    EXPECT_EQ(read(path).text, "ab\r\n");
}

// A write that fails half-way (here the process may not write files longer than 1
// KiB) must leave the old file as it was.
TEST_F(DocumentFileTest, FailedSaveLeavesTheOldFileIntact) {
    const QString path = write("old text\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = document_file::saveDocument(path, QByteArray(100000, 'a'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(path), "old text\r\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.trd")});
}

TEST_F(DocumentFileTest, SavingOntoAFolderOrIntoAMissingFolderFails) {
    ASSERT_TRUE(QDir().mkdir(dir_.filePath(QStringLiteral("sub"))));
    EXPECT_FALSE(document_file::saveDocument(dir_.filePath(QStringLiteral("sub")), "x").isEmpty());
    EXPECT_FALSE(
        document_file::saveDocument(dir_.filePath(QStringLiteral("no/such.trd")), "x").isEmpty());
}

TEST(DocumentFileName, OnlyNamesEndingInTrdAreTranslatedFiles) {
    struct Case {
        const char* name;
        bool translated;
    };
    const Case cases[] = {
        {"/tmp/a.trd", true},  {"/tmp/A.TRD", true},   {"C:\\x\\b.Trd", true},
        {"/tmp/a.txt", false}, {"/tmp/a.trdx", false}, {"tr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document_file::isTranslatedFileName(QString::fromLatin1(c.name)), c.translated);
    }
}

} // namespace
