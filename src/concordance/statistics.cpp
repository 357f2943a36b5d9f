/*
 * Counts a concordance's filed words by width, then turns the counts into the texts of the
 * statistics page and into a bar chart measured in twips. computeHistogram() has to run first,
 * since statisticsTable() and layoutHistogram() both read the Histogram it returns. Both expect
 * the longest width of the concordance that was counted. Nothing is painted here and no state is
 * kept between calls.
 */
#include "concordance/statistics.h"

#include "concordance/concordance.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

Histogram computeHistogram(const Concordance& concordance,
                           const std::function<void(int, int)>& progress) {
    Histogram h;
    const int longest = concordance.LongestWidth;
    // The tree loop uses a word's length as index without checking it, so no filed word may be
    // longer than LongestWidth + 5.
    h.WidthCounts.assign(size_t(longest) + 6, 0);
    const ConcordanceTree& tree = concordance.tree();
    constexpr int kLastNode = ConcordanceTree::kLetterCount + 1;
    for (int letter = 0; letter < ConcordanceTree::kLetterCount; ++letter) {
        if (progress)
            progress(letter + 2, kLastNode);
        for (qsizetype i = 0; i < tree.wordCount(letter); ++i) {
            const ConcordanceTree::Word word = tree.word(letter, i);
            h.WidthCounts[size_t(word.text.size())] += word.count;
        }
    }
    h.V = tree.vocabulary();
    // Three occurrences of width 2 and one of width 5 give N = 4, S1 = 11, S2 = 37, f = 3 and g =
    // 2. Entry 0 is left out of all the sums.
    for (int w = 1; w <= longest; ++w) {
        const qint64 c = h.WidthCounts[size_t(w)];
        h.N += c;
        h.S1 += w * c;
        h.S2 += double(w) * double(w) * double(c);
        // A later width needs a strictly greater count to win.
        if (c > h.f) {
            h.f = c;
            h.g = w;
        }
    }
    return h;
}

QString formatDecimals(double value, int decimals) {
    // The upper bound keeps value x 10^9 below 10^18, which a qint64 holds. Values turned away
    // here are written plainly, with their trailing zeros.
    if (!std::isfinite(value) || value < 0 || value >= 1e9)
        return QString::number(value, 'f', decimals);
    // Rounded in decimal from the value written to nine places, so a value that is
    // a half in decimal (2.675, held as 2.67499999...) rounds up as it reads.
    constexpr qint64 kNine = 1000000000;
    // The worth of the last decimal kept, in billionths: 10,000,000 for two decimals, which makes
    // scale 100. `decimals` must lie between 0 and 9.
    qint64 unit = 1;
    for (int i = decimals; i < 9; ++i)
        unit *= 10;
    qint64 scale = kNine / unit; // 10^decimals
    const qint64 nines = std::llround(value * double(kNine));
    // Adding half a unit rounds halves up: 2.675 is 2675000000 billionths and becomes 268
    // hundredths, written "2.68".
    const qint64 rounded = (nines + unit / 2) / unit;
    const qint64 whole = rounded / scale;
    // Padding keeps the zeros after the point: 2.05 leaves 5 of 205 hundredths, which has to read
    // "05".
    QString fraction = QString::number(rounded % scale).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return (whole > 0 ? QString::number(whole) : QString()) + u'.' + fraction;
}

std::vector<StatisticBox> statisticsTable(const Concordance& concordance, const Histogram& h) {
    // The variance divides by N - 1, so at least two occurrences are needed from here on.
    if (h.insufficient())
        return {};
    const double n = double(h.N);
    const double s1 = double(h.S1);
    const double average = s1 / n;
    // Rounding can leave a hair below zero when every width is the same.
    const double variance = std::max(0.0, (h.S2 - s1 * s1 / n) / (n - 1));
    // Occurrences, not distinct words: a single longest word met twice also takes the second
    // caption.
    const qint64 longestCount = h.WidthCounts[size_t(concordance.LongestWidth)];
    const QString longestCaption = longestCount < 2
                                       ? QT_TRANSLATE_NOOP("Statistics", "The longest word:")
                                       : QT_TRANSLATE_NOOP("Statistics", "  A longest word:");
    return {
        {9, QT_TRANSLATE_NOOP("Statistics", "Vocabulary:"), QString::number(h.V)},
        {0, QT_TRANSLATE_NOOP("Statistics", "Total # of words:"), QString::number(h.N)},
        {1, QT_TRANSLATE_NOOP("Statistics", "Average width:"), formatDecimals(average, 2)},
        {2, QT_TRANSLATE_NOOP("Statistics", "Standard deviation:"),
         formatDecimals(std::sqrt(variance), 3)},
        {3, QT_TRANSLATE_NOOP("Statistics", "Longest word's width:"),
         QString::number(concordance.LongestWidth)},
        {4, longestCaption, concordance.LongestWord + QStringLiteral("  ")},
        {5, QT_TRANSLATE_NOOP("Statistics", "Number of longest words:"),
         QString::number(longestCount)},
        {8, QT_TRANSLATE_NOOP("Statistics", "Shortest word's width:"),
         QString::number(concordance.ShortestWidth)},
        {6, QT_TRANSLATE_NOOP("Statistics", "Most frequent width:"), QString::number(h.g)},
        {7, QT_TRANSLATE_NOOP("Statistics", "Number of most frequent words:"),
         QString::number(h.f)},
    };
}

HistogramChart layoutHistogram(const Histogram& h, int longestWidth, int graphWidth,
                               int graphHeight) {
    HistogramChart chart;
    // Kept unrounded: with thousands of occurrences a rounded unit height would
    // push the bars out of the graph or flatten them to nothing.
    chart.I = double(graphWidth) / (longestWidth + 1);
    // The extra 1 leaves room for one occurrence above the tallest bar, and keeps the division
    // valid when no words were counted.
    chart.Y = double(graphHeight) / (double(h.f) + 1);
    chart.firstLabelLeft = chart.I;
    chart.lastLabelLeft = longestWidth * chart.I;
    chart.lastLabelText = QString::number(longestWidth);

    // A greatest count of 12 gives step 2 and ticks at 12, 10, 8, 6 and 4; a count of 3 gives 3, 2
    // and 1. The minimum of 1 stops a small count from repeating the same tick.
    const qint64 step = std::max<qint64>(1, h.f / 5);
    for (qint64 count = h.f, m = 0; count >= 1 && m < 5; count -= step, ++m)
        chart.ticks.push_back(
            {graphHeight - chart.Y * double(count), u' ' + QString::number(count)});

    // Each width gets a bar, also one without words, so bar w - 1 stands for width w. A width past
    // the end of the counts is taken as 0.
    for (int w = 1; w <= longestWidth; ++w) {
        const qint64 c = w < int(h.WidthCounts.size()) ? h.WidthCounts[size_t(w)] : 0;
        chart.bars.push_back(
            {w, chart.I * w, graphHeight - chart.Y * double(c), double(graphHeight - 10)});
    }
    return chart;
}
