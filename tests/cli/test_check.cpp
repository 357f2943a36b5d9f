/*
 * Runs the check command of the built program on small fixtures and compares its exit status,
 * output and error text. One helper fixes the document, the width and a tiny dictionary, so the
 * text and JSON tests see the same six misspellings; the other tests pass their own arguments.
 */
#include "cli/cli_runner.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(TALVERIN_TEST_DATA "/spell/fixtures/");

// letter.trd at 20 columns: long double letters (aSSoN, hatTU, megG), AK, words
// beside digits and punctuation, and two words folded at the pad's edge, one
// right ("al" + "ma") and one wrong ("r" + "ovas").
CliResult check(QStringList extra) {
    // The width decides where lines fold, and so the places the tests expect.
    return runCli(QStringList{"check", kFixtures + "letter.trd", "--columns", "20", "--dictionary",
                              kFixtures + "tiny.dic"} +
                  extra);
}

TEST(CliCheck, OneLinePerMisspelledWordWithItsPlaceAndSuggestions) {
    const CliResult r = check({});
    // Misspelled words are a result, not a failure: the status stays 0.
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Rows follow the document, and a repeated word is listed at each place. BAN has no
    // suggestion, so nothing follows its colon. The folded "r" + "ovas" gives one row, at 6:19
    // where it begins.
    EXPECT_EQ(r.out.toStdString(), "2:6 BAN:\n"
                                   "2:11 KUTA: KUTYA\n"
                                   "3:10 ALMMA: ALMA\n"
                                   "5:4 ROVAS: ROVÁS\n"
                                   "6:1 ALMMA: ALMA\n"
                                   "6:19 ROVAS: ROVÁS\n");
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CliCheck, JsonCountsTheWordsAndListsTheMisspelledOnes) {
    const CliResult r = check({"--json"});
    ASSERT_EQ(r.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(o.value("words").toInt(), 17);
    const QJsonArray wrong = o.value("misspelled").toArray();
    ASSERT_EQ(wrong.size(), 6);
    // Entry 1 is the second misspelling, at 2:11; entry 0 is BAN, with no suggestions.
    const QJsonObject first = wrong[1].toObject();
    EXPECT_EQ(first.value("word").toString(), "KUTA");
    EXPECT_EQ(first.value("line").toInt(), 2);
    EXPECT_EQ(first.value("column").toInt(), 11);
    EXPECT_EQ(first.value("suggestions").toArray(), QJsonArray{"KUTYA"});
    EXPECT_EQ(wrong[0].toObject().value("suggestions").toArray(), QJsonArray{});
}

TEST(CliCheck, ExitStatusForUnreadableInputAndUsage) {
    QTemporaryDir dir;
    // Status 1 is for a file that cannot be used, 2 for wrong arguments. The a.trd rows expect 2
    // though the test makes no such file, so arguments are judged before a document is opened.
    const struct {
        const char* name;
        QStringList args;
        int status;
    } cases[] = {
        {"no document", {"check", dir.filePath("none.trd")}, 1},
        {"no dictionary",
         {"check", kFixtures + "letter.trd", "--dictionary", dir.filePath("x.dic")},
         1},
        {"a broken dictionary",
         {"check", kFixtures + "letter.trd", "--dictionary=" + kFixtures + "empty.dic"},
         1},
        {"no file", {"check"}, 2},
        {"two files", {"check", "a.trd", "b.trd"}, 2},
        {"bad columns", {"check", "a.trd", "--columns", "1"}, 2},
        {"unknown option", {"check", "a.trd", "--fast"}, 2},
        {"help", {"check", "--help"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.err.isEmpty(), c.status == 0);
    }
    const CliResult missing =
        runCli({"check", kFixtures + "letter.trd", "--dictionary", dir.filePath("x.dic")});
    EXPECT_TRUE(missing.err.contains("hunspell-hu")) << missing.err.toStdString();
}

TEST(CliCheck, TheSystemsHungarianDictionaryByDefault) {
    if (!QFileInfo::exists("/usr/share/hunspell/hu_HU.dic"))
        GTEST_SKIP() << "hunspell-hu is not installed";
    const CliResult r = runCli({"check", kFixtures + "letter.trd", "--columns", "20"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The installed dictionary can vary, so one row is looked for, not the whole output. The words
    // below carry a space and a colon to match a misspelled word only: the suggestion ALMA here
    // has no colon after it.
    EXPECT_TRUE(r.out.contains("3:10 ALMMA: ALMA")) << r.out.toStdString();
    // Long double letters, AK and the folded "al" + "ma" are right.
    for (const char* right : {" ASSZONY:", " HATTYÚ:", " MEGGY:", " AKAR:", " ALMA:"})
        EXPECT_FALSE(r.out.contains(right)) << right;
}

} // namespace
