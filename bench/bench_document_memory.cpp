// Memory of a document opened as the editor's Open does it (read, then appended to
// an empty key-text box), at 10 MB and 100 MB of key text in pad rows: resident
// memory per document byte afterwards, and the peak while opening, both net of what
// the process held before; then the same after a Replace All in the document (its
// undo keeping the old text). The counters are what to read.
#include "document/document_file.h"
#include "document/key_text_box.h"
#include "find/find_session.h"
#include "hungarian_sample.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

constexpr qsizetype MB = qsizetype(1024) * 1024;
constexpr int Columns = 55;

// Key text of Hungarian prose in rows of at most Columns - 1 characters.
QByteArray documentBytes(qsizetype size) {
    QByteArray rows;
    for (const QByteArray& line : QByteArray(hungarianSampleText()).split('\n')) {
        QByteArray ascii;
        for (const char c : line) {
            if (c >= ' ' && c < 127)
                ascii.append(c);
        }
        for (qsizetype at = 0; at < ascii.size(); at += Columns - 1)
            rows += ascii.mid(at, Columns - 1) + "\r\n";
    }
    QByteArray out;
    out.reserve(size + rows.size());
    while (out.size() < size)
        out += rows;
    out.truncate(size);
    return out;
}

// A field of /proc/self/status in bytes (VmRSS, VmHWM).
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

// Starts the peak (VmHWM) again from the present resident size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_OpenMemory(benchmark::State& state) {
    const qsizetype size = state.range(0) * MB;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.trd"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(documentBytes(size)) != size) {
            state.SkipWithError("cannot write the document");
            return;
        }
    }
    // Large blocks straight from the system and back to it when freed, so that what
    // the process holds is what the document holds.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    double steady = 0;
    double peak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = statusBytes("VmRSS");
        resetPeak();
        {
            KeyTextBox box;
            box.setWrapWidth(Columns);
            document_file::ReadOptions options;
            options.foldWidth = Columns - 1;
            options.confirmFold = [] { return true; };
            {
                const auto result = document_file::readDocument(path, options);
                document_file::appendToKeyText(box, result.text);
            }
            benchmark::DoNotOptimize(box.lineCount());
            steady = (statusBytes("VmRSS") - before) / double(size);
            peak = (statusBytes("VmHWM") - before) / double(size);
            if (state.range(1) != 0) {
                box.select(box.length() / 2, 0);
                box.typeChar('x'); // an edited text no longer lies in one buffer
                FindSession session;
                malloc_trim(0);
                resetPeak();
                session.replaceAll(box, "a", "A");
                steady = (statusBytes("VmRSS") - before) / double(size);
                peak = (statusBytes("VmHWM") - before) / double(size);
            }
        }
    }
    state.counters["resident_per_byte"] = steady;
    state.counters["peak_per_byte"] = peak;
}

} // namespace

// Megabytes; then 1 for a Replace All after the Open.
BENCHMARK(BM_OpenMemory)
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
