// The concordance, histogram and statistics of a document of one million words (the
// Hungarian corpus translated to key text and repeated, or generated words where
// the corpus is missing), read display line by display line from a 55-column box,
// against `tr -s ' ' '\n' | sort | uniq -c` counting the same words; in the parts
// the concordance chooses and in one part, on one thread.
#include "concordance/concordance.h"
#include "concordance/statistics.h"
#include "document/key_text_box.h"
#include "translate/input_text.h"
#include "translate/translation_run.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 kWords = 1000000;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

qint64 countWords(QByteArrayView text) {
    qint64 words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

// Words of 1 to 12 key characters with a Zipf-like spread, in rows of 55.
QByteArray generatedKeyText() {
    QRandomGenerator random(16);
    const QByteArray letters = "aAbcCdeEfgGhiIjkKlLmnNoOqQprsStTuUwWvzZ";
    std::vector<QByteArray> vocabulary(50000);
    for (QByteArray& word : vocabulary)
        for (int i = 0, n = 1 + random.bounded(12); i < n; ++i)
            word += letters[random.bounded(int(letters.size()))];
    QByteArray text, row;
    for (qint64 i = 0; i < kWords; ++i) {
        const double u = random.generateDouble();
        const QByteArray& word = vocabulary[size_t(double(vocabulary.size()) * u * u * u)];
        if (row.size() + word.size() + 1 > 55) {
            text += row + "\r\n";
            row.clear();
        }
        row += word + ' ';
    }
    return text + row + "\r\n";
}

// The corpus's key text repeated, cut after the millionth word.
QByteArray corpusKeyText() {
    const std::optional<InputText> input =
        readInputFile(QStringLiteral(TALVERIN_SHARED_DIR "/corpus/hu_messages.txt"));
    if (!input)
        return {};
    const QByteArray once =
        translateInput(input->lines(), {BreakMode::WordAndLineBreak, LineSpacing::Single, 54});
    const qint64 perCopy = countWords(once);
    if (perCopy == 0)
        return {};
    QByteArray text;
    while (countWords(text) + perCopy <= kWords)
        text += once;
    // The rest of the millionth word's copy, up to the row it ends in.
    qint64 words = countWords(text);
    for (const QByteArray& row : once.split('\n')) {
        if (words >= kWords)
            break;
        text += row + '\n';
        words += countWords(row);
    }
    return text;
}

struct Document {
    QByteArray keyText;
    QString source;
    KeyTextBox box;
    QTemporaryDir dir;
    QString wordsFile; // the display lines, one a line, for the shell pipeline
    qint64 words = 0;
};

const Document& document() {
    static Document* d = [] {
        auto* doc = new Document;
        doc->keyText = corpusKeyText();
        doc->source = QStringLiteral("the corpus translated to key text");
        if (doc->keyText.isEmpty()) {
            doc->keyText = generatedKeyText();
            doc->source = QStringLiteral("generated key text");
        }
        doc->box.setWrapWidth(55);
        doc->box.setText(doc->keyText);
        QByteArray lines;
        for (qsizetype n = 0; n < doc->box.lineCount(); ++n)
            lines += doc->box.getLine(n) + '\n';
        doc->words = countWords(lines);
        doc->wordsFile = doc->dir.filePath("words.txt");
        QFile out(doc->wordsFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(lines) != lines.size())
            doc->wordsFile.clear();
        return doc;
    }();
    return *d;
}

// The shell pipeline's best of three runs in milliseconds, in the C locale (its
// fastest sort).
double pipelineMilliseconds() {
    static const double best = [] {
        if (document().wordsFile.isEmpty())
            return -1.0;
        const QByteArray command = "LC_ALL=C tr -s ' ' '\\n' < '" +
                                   QFile::encodeName(document().wordsFile) +
                                   "' | LC_ALL=C sort | LC_ALL=C uniq -c > /dev/null";
        double fastest = -1;
        for (int i = 0; i < 3; ++i) {
            const Clock::time_point start = Clock::now();
            if (std::system(command.constData()) != 0)
                return -1.0;
            const double ms = millisecondsSince(start);
            fastest = fastest < 0 ? ms : std::min(fastest, ms);
        }
        return fastest;
    }();
    return best;
}

double& bestConcordanceMs() {
    static double best = -1;
    return best;
}

struct Summary {
    ~Summary() {
        const double ours = bestConcordanceMs();
        const double theirs = pipelineMilliseconds();
        std::printf("\n%lld words (%s), best times:\n"
                    "  concordance + histogram + statistics %8.1f ms (%d parts)\n"
                    "  tr | sort | uniq -c                  %8.1f ms\n"
                    "  speed-up %.1fx\n",
                    static_cast<long long>(document().words), qPrintable(document().source), ours,
                    Concordance::partsFor(document().box.lineCount()), theirs,
                    ours > 0 && theirs > 0 ? theirs / ours : 0.0);
    }
};

// state.range(0): the parts read at the same time, 0 for as many as the
// concordance chooses.
void concordanceOfAMillionWords(benchmark::State& state) {
    static Summary summary;
    const int parts = int(state.range(0));
    const Document& doc = document();
    const double pipelineMs = pipelineMilliseconds();
    double fastest = -1;
    qint64 vocabulary = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Concordance concordance;
        concordance.TxProcess(doc.box, {}, parts);
        const Histogram histogram = computeHistogram(concordance);
        const std::vector<StatisticBox> table = statisticsTable(concordance, histogram);
        benchmark::DoNotOptimize(table.data());
        const double ms = millisecondsSince(start);
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
        vocabulary = histogram.V;
    }
    if (parts == 0) {
        double& best = bestConcordanceMs();
        best = best < 0 ? fastest : std::min(best, fastest);
    }
    state.counters["parts"] = parts > 0 ? parts : Concordance::partsFor(doc.box.lineCount());
    state.counters["words"] = double(doc.words);
    state.counters["vocabulary"] = double(vocabulary);
    state.counters["best_ms"] = fastest;
    state.counters["pipeline_ms"] = pipelineMs;
    state.counters["speedup"] = fastest > 0 && pipelineMs > 0 ? pipelineMs / fastest : 0;
}

} // namespace

BENCHMARK(concordanceOfAMillionWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
