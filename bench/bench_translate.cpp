// Translating a 10 MB Hungarian text (the corpus repeated) in each row-breaking
// mode, from the file on disk to the key text, against iconv converting the same
// file to Windows-1250: one pass over the bytes, the least such a job can cost.
#include "hungarian_sample.h"
#include "translate/input_text.h"
#include "translate/translation_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr qint64 TextBytes = 10 * 1024 * 1024;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Hungarian prose repeated to 10 MB, in a folder that lives as long as the program.
const QString& textPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QByteArray once = hungarianSampleText();
        if (once.isEmpty())
            return QString();
        QByteArray text;
        text.reserve(TextBytes + once.size());
        while (text.size() < TextBytes)
            text += once;
        QString p = dir.filePath("hu_10mb.txt");
        QFile out(p);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.left(TextBytes)) != TextBytes)
            return QString();
        return p;
    }();
    return path;
}

// iconv's best of five runs in milliseconds. The corpus holds a few characters that
// Windows-1250 lacks (a hair space, for one), so -c leaves them out rather than
// stopping there.
double iconvMilliseconds() {
    static const double best = [] {
        const QByteArray command =
            "iconv -c -f utf-8 -t cp1250 '" + QFile::encodeName(textPath()) + "' > /dev/null 2>&1";
        double fastest = -1;
        for (int i = 0; i < 5; ++i) {
            const Clock::time_point start = Clock::now();
            const int status = std::system(command.constData());
            const double ms = millisecondsSince(start);
            if (status != 0)
                return -1.0;
            fastest = fastest < 0 ? ms : std::min(fastest, ms);
        }
        return fastest;
    }();
    return best;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The best time of every mode, printed beside iconv's once all have run.
struct Summary {
    std::map<int, double> bestMs;
    ~Summary() {
        const double iconvMs = iconvMilliseconds();
        std::printf("\n10 MB UTF-8 Hungarian text, best times:\n");
        for (const auto& [mode, ms] : bestMs) {
            std::printf("  %-18s translate %7.1f ms   iconv -f utf-8 -t cp1250 %7.1f ms   "
                        "ratio %.2f\n",
                        qPrintable(breakModeName(BreakMode(mode))), ms, iconvMs,
                        iconvMs > 0 ? ms / iconvMs : 0.0);
        }
    }
};

Summary& summary() {
    static Summary s;
    return s;
}

void translateFile(benchmark::State& state, BreakMode mode) {
    if (textPath().isEmpty()) {
        state.SkipWithError("cannot write the 10 MB text");
        return;
    }
    const double iconvMs = iconvMilliseconds();
    double fastest = -1;
    qsizetype keyBytes = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<InputText> input = readInputFile(textPath());
        const QByteArray key = translateInput(input->lines(), {mode, LineSpacing::Single, 54});
        benchmark::DoNotOptimize(key.constData());
        const double ms = millisecondsSince(start);
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
        keyBytes = key.size();
    }
    state.SetBytesProcessed(state.iterations() * TextBytes);
    state.counters["best_ms"] = fastest;
    state.counters["iconv_ms"] = iconvMs;
    state.counters["ratio"] = iconvMs > 0 ? fastest / iconvMs : 0;
    state.counters["key_MB"] = double(keyBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakMegabytes();
    double& best = summary().bestMs[int(mode)];
    best = best > 0 ? std::min(best, fastest) : fastest;
}

} // namespace

BENCHMARK_CAPTURE(translateFile, Packed, BreakMode::Packed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(translateFile, WordBreakOnly, BreakMode::WordBreakOnly)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(translateFile, LineBreakOnly, BreakMode::LineBreakOnly)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(translateFile, WordAndLineBreak, BreakMode::WordAndLineBreak)
    ->Unit(benchmark::kMillisecond);
