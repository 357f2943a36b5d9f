/*
 * Checks the concordance report in its JSON and plain forms, how the column width changes the
 * words found, and the exit status for input it cannot use. The output for one fixture is compared
 * byte for byte with stored reports; the other checks look at single fields or captions, on
 * fixtures or on documents written to a temporary folder. Status 0 goes with a report, 1 with a
 * file that cannot be read as a document, and 2 with wrong arguments.
 */
#include "cli/cli_runner.h"
#include "support/test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

CliResult cli(const QStringList& args) {
    return runCli(QStringList{"concordance"} + args);
}

QString fixture(const QString& name) {
    return testing_support::testDataPath("concordance/fixtures/" + name);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// small.trd: double blanks, a leading blank, trailing commas and brackets, a digit
// word, s+z and the sz key, Ő, double letters; its words checked by hand.
TEST(CliConcordance, JsonAndPlainReportsOfASmallDocument) {
    const CliResult json = cli({fixture("small.trd"), "--json"});
    EXPECT_EQ(json.status, 0) << json.err.constData();
    EXPECT_EQ(json.out, readFile(fixture("small.json")));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    // Stops the test here, because a parse error leaves an empty object and the lookups below
    // would then fail without showing the cause.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(object["tree"].toArray().size(), 39);
    EXPECT_EQ(object["tree"].toArray()[25].toObject()["letter"].toString(), QStringLiteral("Ő"));

    const CliResult plain = cli({fixture("small.trd")});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, readFile(fixture("small.txt")));
}

// With more than one longest word the caption is the window's, its two blanks kept.
TEST(CliConcordance, PlainCaptionsAreTheWindowsExactly) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("two.trd");
    testing_support::writeFile(doc, "alma kert ut\r\n");
    const CliResult r = cli({doc});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    // alma and kert tie at four letters and ut has two, so the caption names ALMA. The line breaks
    // in the searched text make the blanks at both ends count.
    EXPECT_TRUE(r.out.contains("\n  A longest word: ALMA  \n")) << r.out.constData();
}

TEST(CliConcordance, ColumnsCutTheDocumentAsOpenAndTheBoxWould) {
    // At 5 columns Open folds the lines after 4 characters: "QrOk aSSoN kuTa" reads
    // as "QrOk", " aSS", "oN k" and "uTa", so aSSoN gives ASZSZ and ONY.
    const CliResult narrow = cli({fixture("small.trd"), "--columns", "5", "--json"});
    ASSERT_EQ(narrow.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(narrow.out).object();
    // The piece " aSS" holds a, S and S, and a capital S is written out as SZ: A + SZ + SZ.
    EXPECT_EQ(object["longest_word"].toString(), "ASZSZ");
    const QJsonArray o = object["tree"].toArray()[22].toObject()["words"].toArray();
    // Must hold before o[0] is read below.
    ASSERT_EQ(o.size(), 1);
    EXPECT_EQ(o[0].toObject()["word"].toString(), "ONY");
}

TEST(CliConcordance, OneWordIsInsufficientAndBadInputIsRefused) {
    const QJsonObject one =
        QJsonDocument::fromJson(cli({fixture("one_word.trd"), "--json"}).out).object();
    EXPECT_TRUE(one["insufficient"].toBool());
    EXPECT_TRUE(one["statistics"].toArray().isEmpty());
    EXPECT_EQ(one["total"].toInt(), 1);
    EXPECT_TRUE(cli({fixture("one_word.trd")})
                    .out.endsWith("Insufficient data: Not enough words in Write-Pads\n"));

    QTemporaryDir dir;
    const QString binary = dir.filePath("binary.trd");
    {
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The explicit length keeps the bytes after the zero byte; the block closes the file, so
        // its bytes are on disk before the command runs.
        file.write(QByteArray("ab\0cd", 5));
    }
    const CliResult refused = cli({binary});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_FALSE(refused.err.isEmpty());
    EXPECT_EQ(cli({dir.filePath("missing.trd")}).status, 1);

    // The first element is spelled QStringList{} because the list's type is deduced from it; the
    // nested braces give no type of their own.
    for (const QStringList& args : {QStringList{},
                                    {fixture("small.trd"), "--columns"},
                                    {fixture("small.trd"), "--columns", "1"},
                                    {fixture("small.trd"), "--bogus"},
                                    {fixture("small.trd"), fixture("small.trd")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(cli(args).status, 2);
    }
    const CliResult help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: talverin-cli concordance"));
}

} // namespace
