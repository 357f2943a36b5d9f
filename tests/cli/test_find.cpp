#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

class CliFind : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        doc = dir.filePath("doc.trd");
        // The first line is longer than 10 columns: Open folds it.
        writeFile(doc, "aSSoN aaa sas\r\nSaS\r\n");
    }
    QTemporaryDir dir;
    QString doc;
};

TEST_F(CliFind, CountPrintsTheThreeCounts) {
    CliResult r = runCli({"count", doc, "aa", "--from", "9"});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.out, "Up-count=2\nDown-count=0\nAll-count=1\n");
    r = runCli({"count", doc, "s", "--json"});
    EXPECT_EQ(r.out, "{\"all\":6,\"down\":6,\"up\":0}\n");
}

TEST_F(CliFind, FindReportsTheDisplayLine) {
    const struct {
        QStringList args;
        int status;
        QByteArray out;
    } cases[] = {
        {{"S"}, 0, "Text Found at Line: 1\n"},
        {{"sas", "--from", "2"}, 0, "Text Found at Line: 1\n"},
        // At 10 columns the folded first line's end moves to a line of its own.
        {{"sas", "--from", "2", "--columns", "10"}, 0, "Text Found at Line: 2\n"},
        {{"SaS", "--from", "16"}, 0, "Text Found at Line: 2\n"},
        {{"aSS", "--previous", "--from", "3"}, 0, "Text Found at Line: 1\n"},
        {{"aSS", "--from", "3"}, 1, "Text Not Found\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = runCli(QStringList{"find", doc} + c.args);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(CliFind, ReplaceWritesWhatSaveWrites) {
    const QString out = dir.filePath("out.trd");
    CliResult r = runCli({"replace", doc, "a", "aa", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.out, "Replace-All 6 Times\n");
    EXPECT_EQ(readFile(out), "aaSSoN aaaaaa saas\r\nSaaS\r\n");
    // To standard output, the report beside it on standard error.
    r = runCli({"replace", doc, "a", "aa", "--json", "-o", "-"});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.out, readFile(out));
    EXPECT_EQ(r.err, "{\"replacements\":6,\"status\":\"Replace-All 6 Times\"}\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));
    // In place, and with nothing to put instead.
    r = runCli({"replace", doc, "s", "", "-o", doc});
    EXPECT_EQ(r.out, "Replace-All 6 Times\n");
    EXPECT_EQ(readFile(doc), "aoN aaa a\r\na\r\n");
}

// The window's answers to an empty find text: every count 0, nothing replaced.
TEST_F(CliFind, AnEmptyTextCountsAndReplacesNothing) {
    CliResult r = runCli({"count", doc, ""});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.out, "Up-count=0\nDown-count=0\nAll-count=0\n");
    const QString out = dir.filePath("out.trd");
    r = runCli({"replace", doc, "", "b", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.out, "Replace-All 0 Times\n");
    EXPECT_EQ(readFile(out), "aSSoN aaa sas\r\nSaS\r\n");
}

// As the window's find box, the texts take every printable character: x, y and the
// capitals without a letter find themselves.
TEST_F(CliFind, TextsTakeCharactersOutsideTheAlphabet) {
    const QString other = dir.filePath("other.trd");
    writeFile(other, "max Yes\r\n");
    CliResult r = runCli({"find", other, "xY"});
    EXPECT_EQ(r.status, 1); // "x Y": not together
    r = runCli({"count", other, "x"});
    EXPECT_EQ(r.out, "Up-count=0\nDown-count=1\nAll-count=1\n");
    r = runCli({"replace", other, "Y", "j", "-o", other});
    EXPECT_EQ(r.out, "Replace-All 1 Times\n");
    EXPECT_EQ(readFile(other), "max jes\r\n");
}

// Nothing replaced in the input itself (by its name or a link to it): the file
// stays as it was, long lines unfolded.
TEST_F(CliFind, NothingReplacedLeavesTheInputAlone) {
    const QString link = dir.filePath("link.trd");
    ASSERT_TRUE(QFile::link(doc, link));
    for (const QString& out : {doc, link}) {
        SCOPED_TRACE(out.toStdString());
        const CliResult r = runCli({"replace", doc, "q", "z", "--columns", "10", "-o", out});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(r.out, "Replace-All 0 Times\n");
        EXPECT_EQ(readFile(doc), "aSSoN aaa sas\r\nSaS\r\n");
    }
    // Another output gets the text as Save writes it, folded at the columns.
    const QString out = dir.filePath("out.trd");
    runCli({"replace", doc, "q", "z", "--columns", "10", "-o", out});
    EXPECT_EQ(readFile(out), "aSSoN aaa\r\n sas\r\nSaS\r\n");
}

TEST_F(CliFind, UsageErrors) {
    const QStringList bad[] = {
        {"find", doc},                              // no TEXT
        {"find", doc, "a\tb"},                      // not printable
        {"find", doc, "\u00e9"},                    // not ASCII
        {"find", doc, "a\nb"},                      // a line break
        {"find", doc, ""},                          // nothing to find
        {"find", doc, "a", "--from", "0"},          // positions start at 1
        {"count", doc, "a", "--columns", "x"},      // not a number
        {"count", doc, "a", "--previous"},          // not an option of count
        {"replace", doc, "a", "b"},                 // no -o
        {"replace", doc, "a", "-o", doc},           // no WITH
        {"replace", doc, "a", "b", "-o", ""},       // no OUT
        {"replace", doc, "a", "b", "-o", doc, "-z"} // unknown option
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(readFile(doc), "aSSoN aaa sas\r\nSaS\r\n");
    for (const char* command : {"find", "count", "replace"}) {
        const CliResult r = runCli({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: talverin-cli " + QByteArray(command)));
    }
    // A file that cannot be read is a failure, not a usage error.
    EXPECT_EQ(runCli({"count", dir.filePath("missing.trd"), "a"}).status, 1);
}

} // namespace
