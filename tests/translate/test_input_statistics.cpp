/*
 * Checks the counting half of reading an input: words, characters, the longest line and the shown
 * length are gathered over a list of line views, and two decisions, the size question and the
 * folding notice, are drawn from such figures. With a limit, gatherStatistics also settles how
 * much text is taken, since it stops early and its line count tells where.
 */
#include "translate/input_statistics.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(InputStatistics, OnlyTheBlankSeparatesWords) {
    const struct {
        const char16_t* line;
        qsizetype words;
    } cases[] = {{u"", 0},       {u"    ", 0},      {u"szó", 1},           {u"  két   szó  ", 2},
                 {u"a\tb c", 2}, {u"\t", 1},        {u"1848. március", 2}, {u"a,b;c", 1},
                 {u"x y z", 3},  {u"\u00A0nbsp", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(countWords(c.line), c.words) << QString::fromUtf16(c.line).toStdString();
}

TEST(InputStatistics, CountsAsDecodedAndLongestLine) {
    const QString text[] = {QStringLiteral("asszony ő"), QString(), QStringLiteral("   "),
                            QString::fromUtf16(u"\U0001F600 x")};
    const std::vector<QStringView> lines(std::begin(text), std::end(text));
    const InputStatistics stats = gatherStatistics(lines);
    EXPECT_EQ(stats.lines, 4);
    EXPECT_EQ(stats.characters, 9 + 0 + 3 + 3); // "ssz" counts 3, the emoji 1
    EXPECT_EQ(stats.longestLine, 9);
    EXPECT_EQ(stats.words, 2 + 0 + 0 + 2);
    // The shown length adds CR and LF for each line, the empty one included: 15 characters and 4
    // lines make 23.
    EXPECT_EQ(stats.viewerLength, stats.characters + 2 * 4);
}

// Reading stops after the line that takes the shown text (lines and their CR LF)
// past the limit; reaching it exactly goes on.
TEST(InputStatistics, StopsAfterTheLineCrossingTheLimit) {
    const QString eight(8, u'x'); // ten characters with its line end
    const std::vector<QStringView> lines(6, QStringView(eight));
    // With limit 30, three lines make exactly 30, so a fourth is taken; with 59 the sixth line
    // brings the total to 60 and ends the reading. The negative limit takes all six.
    const struct {
        qint64 limit;
        qsizetype lines;
    } cases[] = {{-1, 6}, {0, 1}, {9, 1}, {10, 2}, {30, 4}, {31, 4}, {59, 6}, {60, 6}, {1000, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const InputStatistics stats = gatherStatistics(lines, c.limit);
        EXPECT_EQ(stats.lines, c.lines);
        EXPECT_EQ(stats.characters, 8 * c.lines);
    }
}

TEST(InputStatistics, SizeQuestionAndFoldingNotice) {
    EXPECT_FALSE(needsSizeQuestion(32000));
    EXPECT_TRUE(needsSizeQuestion(32001));
    InputStatistics stats;
    stats.longestLine = 55;
    EXPECT_FALSE(longestLineFolds(stats, 54)); // 55 cells hold it
    stats.longestLine = 56;
    EXPECT_TRUE(longestLineFolds(stats, 54));
}

} // namespace
