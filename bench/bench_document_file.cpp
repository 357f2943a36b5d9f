// Opening a 10 MB document: reading the file into memory alone, against reading it
// as a document (lines, folding) and appending it to the key-text box.
#include "document/document_file.h"
#include "document/key_text_box.h"
#include "hungarian_sample.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kTargetBytes = 10 * 1024 * 1024;
constexpr int kLastColumn = 60;

// Key text made from Hungarian prose: its ASCII letters, digits, blanks and
// punctuation, in rows of at most kLastColumn characters (as the translator writes
// them) or as the corpus's own long lines (which the reader folds).
QByteArray documentBytes(bool longLines) {
    QByteArray ascii;
    for (const char c : hungarianSampleText()) {
        if (c == '\n' || (c >= ' ' && c < 127))
            ascii.append(c);
    }
    QByteArray rows;
    for (const QByteArray& line : ascii.split('\n')) {
        if (longLines) {
            rows += line + "\r\n";
            continue;
        }
        for (qsizetype at = 0; at < line.size(); at += kLastColumn)
            rows += line.mid(at, kLastColumn) + "\r\n";
    }
    QByteArray out;
    out.reserve(kTargetBytes + rows.size());
    while (out.size() < kTargetBytes)
        out += rows;
    out.truncate(kTargetBytes);
    return out;
}

struct Fixture {
    explicit Fixture(bool longLines) {
        path = dir.filePath(QStringLiteral("big.trd"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(documentBytes(longLines));
    }
    QTemporaryDir dir;
    QString path;
};

const Fixture& fixture(bool longLines) {
    static const Fixture rows(false);
    static const Fixture folded(true);
    return longLines ? folded : rows;
}

void BM_ReadIntoMemory(benchmark::State& state) {
    const Fixture& f = fixture(state.range(0) != 0);
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * kTargetBytes);
}

// The same file line by line into a list of lines, the plain way to hold a text.
void BM_ReadLinesIntoMemory(benchmark::State& state) {
    const Fixture& f = fixture(state.range(0) != 0);
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        QByteArrayList lines;
        while (!file.atEnd())
            lines.append(file.readLine());
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * kTargetBytes);
}

// The reader alone: lines, breaks, folds, into the text to append.
void BM_ReadDocument(benchmark::State& state) {
    const Fixture& f = fixture(state.range(0) != 0);
    for (auto _ : state) {
        document_file::ReadOptions options;
        options.foldWidth = kLastColumn;
        options.confirmFold = [] { return true; };
        benchmark::DoNotOptimize(document_file::readDocument(f.path, options));
    }
    state.SetBytesProcessed(state.iterations() * kTargetBytes);
}

// Argument 2: the rows appended after a text already in the box.
void BM_OpenIntoEditor(benchmark::State& state) {
    const Fixture& f = fixture(state.range(0) == 1);
    for (auto _ : state) {
        KeyTextBox box;
        box.setWrapWidth(kLastColumn + 1);
        box.setVisibleLines(20);
        if (state.range(0) == 2)
            box.setText("a present text\r\nof two lines\r\n");
        document_file::ReadOptions options;
        options.foldWidth = kLastColumn;
        options.confirmFold = [] { return true; };
        int reports = 0;
        options.progress = [&](qint64, qint64) { ++reports; };
        const auto result = document_file::readDocument(f.path, options);
        document_file::appendToKeyText(box, result.text);
        benchmark::DoNotOptimize(box.lineCount());
        benchmark::DoNotOptimize(reports);
    }
    state.SetBytesProcessed(state.iterations() * kTargetBytes);
}

} // namespace

// Argument: 0 rows within a pad row, 1 the corpus's long lines, folded (2: rows
// appended to a present text).
BENCHMARK(BM_ReadIntoMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLinesIntoMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenIntoEditor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
