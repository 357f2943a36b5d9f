#pragma once

#include <QString>
#include <functional>
#include <vector>

class Concordance;

// The word-width histogram of a concordance and the numbers drawn from it. Widths
// are characters of the Hungarian spelling; only filed words (those under a letter
// node) are counted, each as often as it occurs.
struct Histogram {
    // Entry w: filed word occurrences of width w, for w = 0 .. LongestWidth + 5.
    std::vector<qint64> WidthCounts;
    qint64 N = 0;  // occurrences of widths 1 .. LongestWidth
    qint64 S1 = 0; // the sum of their widths
    double S2 = 0; // the sum of their widths squared
    qint64 f = 0;  // the greatest count of one width
    int g = 0;     // the smallest width with that count (0 when there are no words)
    qint64 V = 0;  // the vocabulary: distinct filed words

    // Fewer than two occurrences give no statistics.
    bool insufficient() const { return N <= 1; }
};

// Counts the tree's words by width. `progress` is told the letter node being
// counted (2 to 40, the root being 1) with 40 as maximum.
Histogram computeHistogram(const Concordance& concordance,
                           const std::function<void(int value, int maximum)>& progress = {});

// One box of the statistics table: its number (0 to 9), caption and text.
struct StatisticBox {
    int box = 0;
    QString caption; // English; shown through the translation of context Statistics
    QString value;
};

// The ten statistics in the order they stand on the page: boxes 9, 0, 1, 2, 3, 4,
// 5, 8, 6, 7 (vocabulary, total, average, deviation, the longest word's width,
// the word itself, how many, the shortest width, the most frequent width and its
// count). Empty when the histogram is insufficient.
std::vector<StatisticBox> statisticsTable(const Concordance& concordance,
                                          const Histogram& histogram);

// `value` (not negative) rounded to at most `decimals` decimals, as the number
// formats "###.##" and "###.###" write it: trailing zeros dropped, the decimal
// point always written and no zero before it (4 gives "4.", 0.25 gives ".25",
// 0 gives ".").
QString formatDecimals(double value, int decimals);

// The histogram's drawing, in twips of its two pictures: the bars on the graph and
// the ticks of the frequency axis beside it.
struct HistogramChart {
    double I = 0; // spacing of the bars
    double Y = 0; // height of one occurrence

    struct Tick {
        double y = 0;  // from the axis picture's top, which stands level with the graph's
        QString label; // " 12"
    };
    std::vector<Tick> ticks;
    static constexpr int kTickLeft = 700;  // ticks run from here to the axis's right edge
    static constexpr int kLabelLeft = 450; // where the numbers start

    struct Bar {
        int width = 0;  // the word width it stands for
        double x = 0;   // from the graph's left
        double top = 0; // from the graph's top
        double bottom = 0;
    };
    std::vector<Bar> bars;

    // The x axis's end labels ("1" and the longest width), from the graph's left.
    double firstLabelLeft = 0;
    double lastLabelLeft = 0;
    QString lastLabelText;
};

// The chart of `histogram` on a graph of graphWidth x graphHeight twips, beside an
// axis picture whose top is level with the graph's. Bar w stands at w x I, from 10
// twips above the bottom up to its count x Y. The ticks stand at the heights of
// the counts they name, so a bar reaching a tick has its count: the greatest
// count at the top and four more below it, each lower by a fifth of it (whole
// numbers; a greatest count below 5 gives one tick for each count down to 1).
HistogramChart layoutHistogram(const Histogram& histogram, int longestWidth, int graphWidth,
                               int graphHeight);
