/*
 * Checks word statistics and histogram layout against numbers worked out by hand. Short key texts
 * go through a KeyTextBox into a Concordance, computeHistogram reduces that to counts and sums,
 * and statisticsTable turns both into the captioned rows compared here as strings. The chart tests
 * skip the text and hand layoutHistogram ready-made counts. Widths are counted in spelled letters,
 * so one key can add two: kuTa is KUTYA, width 5.
 */
#include "concordance/concordance.h"
#include "concordance/statistics.h"
#include "document/key_text_box.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The box is gone once this returns, so the tests read the concordance with no text box behind it.
Concordance concordanceOf(const QByteArray& keyText) {
    KeyTextBox box;
    box.setWrapWidth(55);
    box.setText(keyText);
    Concordance c;
    c.TxProcess(box);
    return c;
}

// "caption=value" of every box, in the order they stand.
QStringList table(const Concordance& c) {
    QStringList rows;
    // The box number is part of each row because the rows do not run in number order: 8 stands
    // between 5 and 6. Caption and value are filled in by one arg call, so a percent sign in the
    // caption could not be taken for a place marker.
    for (const StatisticBox& b : statisticsTable(c, computeHistogram(c)))
        rows << QStringLiteral("%1 %2=%3").arg(b.box).arg(b.caption, b.value);
    return rows;
}

TEST(Statistics, NumberFormatsWriteOnlySignificantDigitsAndAlwaysThePoint) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 2.675 and 1.005 are stored slightly below their written values, so rounding the stored value
    // would give 2.67 and 1.00; the expected texts round the decimal as written. A zero on either
    // side of the point is dropped, which leaves a bare point for 0 and for 0.0004 at three
    // places.
    const Case cases[] = {
        {4, 2, "4."},           {0.25, 2, ".25"},      {0.5, 3, ".5"},        {0, 2, "."},
        {12.3456, 2, "12.35"},  {2.675, 2, "2.68"},    {1.005, 2, "1.01"},    {0.0004, 3, "."},
        {0.0005, 3, ".001"},    {999.999, 2, "1000."}, {3.14159, 3, "3.142"}, {100, 3, "100."},
        {0.7071067, 3, ".707"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(formatDecimals(k.value, k.decimals), k.text);
    }
}

TEST(Statistics, TwoFiledWordsUseOneLessThanTheirNumberForTheDeviation) {
    // Widths 4 and 5; the digit word and the lone comma are not filed.
    const Concordance c = concordanceOf("alma 1234567 , kqrte");
    // The sums cover the filed words only: S1 = 4 + 5 = 9 and S2 = 16 + 25 = 41.
    const Histogram h = computeHistogram(c);
    EXPECT_EQ(h.N, 2);
    EXPECT_EQ(h.S1, 9);
    EXPECT_EQ(h.S2, 41.0);
    EXPECT_EQ(h.V, 2);
    // The slots run past LongestWidth, so a width up to and including it is a valid index.
    EXPECT_EQ(h.WidthCounts.size(), size_t(c.LongestWidth) + 6);
    // sqrt((41 - 81 / 2) / 1) = 0.7071...; the digit word is the longest, and no
    // filed word has its width.
    EXPECT_EQ(table(c), QStringList({
                            "9 Vocabulary:=2",
                            "0 Total # of words:=2",
                            "1 Average width:=4.5",
                            "2 Standard deviation:=.707",
                            "3 Longest word's width:=6",
                            "4 The longest word:=123456  ",
                            "5 Number of longest words:=0",
                            "8 Shortest word's width:=1",
                            "6 Most frequent width:=4",
                            "7 Number of most frequent words:=1",
                        }));
}

TEST(Statistics, TiesGoToTheSmallestWidthAndSeveralLongestChangeTheCaption) {
    // Widths 3, 5, 3, 5, 3, 5: counts 3 at both 3 and 5.
    const Concordance c = concordanceOf("bor kuTa bab kuTa bor kerEk");
    const Histogram h = computeHistogram(c);
    // The two threes differ in meaning: f is the greatest count, g the smallest width that has it.
    EXPECT_EQ(h.f, 3);
    EXPECT_EQ(h.g, 3);
    const QStringList rows = table(c);
    // KUTYA and KERÉK are equally long, and the one met first in the text is shown. The number of
    // longest words counts occurrences: KUTYA twice and KERÉK once make 3.
    EXPECT_EQ(rows[5], "4   A longest word:=KUTYA  ");
    EXPECT_EQ(rows[6], "5 Number of longest words:=3");
    EXPECT_EQ(rows[1], "0 Total # of words:=6");
    EXPECT_EQ(rows[2], "1 Average width:=4.");
    // Every width the same: no deviation at all.
    EXPECT_EQ(table(concordanceOf("abc abc abc def"))[3], "2 Standard deviation:=.");
}

TEST(Statistics, FewerThanTwoFiledWordsAreInsufficient) {
    // The last text has several words, yet only alma is filed, so it is as insufficient as alma
    // alone.
    for (const char* text : {"", "alma", "alma 1848 ,, ()"}) {
        SCOPED_TRACE(text);
        const Concordance c = concordanceOf(text);
        const Histogram h = computeHistogram(c);
        EXPECT_TRUE(h.insufficient());
        EXPECT_TRUE(statisticsTable(c, h).empty());
    }
    // Occurrences count here, not different words: one word used twice is enough.
    EXPECT_FALSE(computeHistogram(concordanceOf("a a")).insufficient());
}

TEST(Statistics, ProgressRunsOverTheLetterNodes) {
    const Concordance c = concordanceOf("a b");
    std::vector<int> values;
    computeHistogram(c, [&](int value, int maximum) {
        EXPECT_EQ(maximum, 40);
        values.push_back(value);
    });
    // The values 2 to 40 make 39 calls for a text of two words, so the reports do not follow the
    // number of words.
    ASSERT_EQ(values.size(), 39u);
    EXPECT_EQ(values.front(), 2);
    EXPECT_EQ(values.back(), 40);
}

// Fills in only the counts and their maximum f; the other members keep their defaults, so the
// result suits layoutHistogram and not statisticsTable. The index is the width, hence the loop
// starts at 1 and slot 0 never affects f.
Histogram histogramOf(std::vector<qint64> counts) {
    Histogram h;
    h.WidthCounts = std::move(counts);
    for (size_t w = 1; w < h.WidthCounts.size(); ++w)
        if (h.WidthCounts[w] > h.f)
            h.f = h.WidthCounts[w];
    return h;
}

// A bar that reaches a tick has the count the tick names.
TEST(HistogramChart, TicksStandAtTheCountsTheyName) {
    struct Case {
        qint64 f;
        std::vector<qint64> labels;
    };
    // With a greatest count of 12 the labels step by 2 and with 5000 by 1000, starting at the
    // greatest count and stopping after five ticks.
    const Case cases[] = {
        {1, {1}},
        {4, {4, 3, 2, 1}},
        {5, {5, 4, 3, 2, 1}},
        {12, {12, 10, 8, 6, 4}},
        {5000, {5000, 4000, 3000, 2000, 1000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.f);
        // Widths 1 to 3: the greatest count, then 4 and 3 (or the greatest).
        const qint64 four = std::min<qint64>(4, k.f), three = std::min<qint64>(3, k.f);
        // The height is shared among f + 1 units, so for f = 4 one word is 3405 / 5 = 681 high and
        // the top tick stands at 3405 - 4 * 681 = 681.
        const HistogramChart chart =
            layoutHistogram(histogramOf({0, k.f, four, three}), 3, 5175, 3405);
        ASSERT_EQ(chart.ticks.size(), k.labels.size());
        for (std::size_t i = 0; i < k.labels.size(); ++i) {
            const HistogramChart::Tick& tick = chart.ticks[i];
            EXPECT_EQ(tick.label, " " + QString::number(k.labels[i]));
            EXPECT_NEAR(tick.y, 3405 - chart.Y * double(k.labels[i]), 1e-9);
        }
        // The tallest bar ends at the top tick; a bar of 4 at the tick "4" where
        // there is one, a bar of 3 below it.
        EXPECT_DOUBLE_EQ(chart.bars[0].top, chart.ticks[0].y);
        for (const HistogramChart::Tick& tick : chart.ticks)
            if (tick.label == " 4") {
                EXPECT_DOUBLE_EQ(chart.bars[1].top, tick.y);
                // y grows downwards, so the lower bar has the greater top.
                EXPECT_GT(chart.bars[2].top, tick.y);
            }
    }
}

TEST(HistogramChart, BarsStandAtTheirWidthsAndReachTheirCounts) {
    // Widths 1 to 4 with counts 2, 0, 4, 1: I = 5175 / 5, Y = 3405 / 5.
    const HistogramChart chart = layoutHistogram(histogramOf({0, 2, 0, 4, 1, 0}), 4, 5175, 3405);
    EXPECT_DOUBLE_EQ(chart.I, 1035);
    EXPECT_DOUBLE_EQ(chart.Y, 681);
    ASSERT_EQ(chart.bars.size(), 4u);
    // The width with no words has its top at 3405, the zero line, while every bar's bottom is at
    // 3395, ten units higher.
    const double tops[] = {3405 - 2 * 681, 3405, 3405 - 4 * 681, 3405 - 681};
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        EXPECT_DOUBLE_EQ(chart.bars[size_t(w - 1)].x, 1035.0 * w);
        EXPECT_DOUBLE_EQ(chart.bars[size_t(w - 1)].bottom, 3395);
        EXPECT_DOUBLE_EQ(chart.bars[size_t(w - 1)].top, tops[w - 1]);
    }
    // The labels start at the x of the first and last bars: 1 * 1035 and 4 * 1035.
    EXPECT_DOUBLE_EQ(chart.firstLabelLeft, 1035);
    EXPECT_DOUBLE_EQ(chart.lastLabelLeft, 4140);
    EXPECT_EQ(chart.lastLabelText, "4");

    // Thousands of words still fit: the tallest bar ends one unit below the top.
    const HistogramChart big = layoutHistogram(histogramOf({0, 5000, 2500}), 2, 5175, 3405);
    // One unit is 3405 / 5001, about 0.68, and the tallest bar ends 5000 units up, leaving exactly
    // that one at the top.
    EXPECT_NEAR(big.bars[0].top, 3405.0 / 5001, 1e-9);
    EXPECT_NEAR(big.bars[1].top, 3405 - 2500 * 3405.0 / 5001, 1e-9);
}

} // namespace
