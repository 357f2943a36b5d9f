// Documents of a few megabytes, which replace and unicode handle a piece at a time:
// the pieces must join into what the whole gives, line for line.
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// At 24 bytes a line the document has 3,600,000 bytes.
constexpr int Lines = 150000; // about 3 MB
const QByteArray Line = "hajnal nem, hajnal? 12\r\n";

TEST(CliBigDocument, ReplaceGivesEveryLineReplaced) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("big.trd");
    writeFile(doc, Line.repeated(Lines));
    const CliResult r = runCli({"replace", doc, "nem", "nEm", "-o", dir.filePath("out.trd")});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    // Each line holds nem once, so the count, summed over all the pieces, equals Lines.
    EXPECT_EQ(r.out, "Replace-All " + QByteArray::number(Lines) + " Times\n");
    // Compared inside EXPECT_TRUE, so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(readFile(dir.filePath("out.trd")) ==
                QByteArray("hajnal nEm, hajnal? 12\r\n").repeated(Lines));
}

TEST(CliBigDocument, UnicodeGivesEveryLineItsMarks) {
    QTemporaryDir dir;
    const QString one = dir.filePath("one.trd");
    const QString big = dir.filePath("big.trd");
    writeFile(one, Line);
    writeFile(big, Line.repeated(Lines));
    // The expected text comes from the program itself: the output for one line, repeated 150000
    // times, must equal the output for the big document. That holds only while nothing is written
    // once per document, such as a byte order mark, and no line's marks depend on its neighbours.
    for (const char* marks : {"none", "embed"}) {
        SCOPED_TRACE(marks);
        ASSERT_EQ(runCli({"unicode", one, "--marks", marks, "-o", dir.filePath("one.txt")}).status,
                  0);
        const CliResult r =
            runCli({"unicode", big, "--marks", marks, "-o", dir.filePath("big.txt")});
        ASSERT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(readFile(dir.filePath("big.txt")) ==
                    readFile(dir.filePath("one.txt")).repeated(Lines));
    }
}

} // namespace
