// Writing the recovery copy of a page and of a 10 MB document (a new file beside
// the old, synced, renamed over it): the time the editor keeps off the typing path
// by writing it on a thread of its own, and how long a change waits to be safe.
#include "document/recovery_copy.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray keyText(qsizetype bytes) {
    const QByteArray row = "Seretem a rovAst, ez a sor harminc karakter.\r\n";
    QByteArray text = row.repeated(bytes / row.size() + 1);
    text.truncate(bytes);
    return text;
}

void BM_WriteRecoveryCopy(benchmark::State& state) {
    QTemporaryDir dir;
    RecoveryCopy copy(dir.filePath(QStringLiteral("talverin")));
    if (!copy.claim()) {
        state.SkipWithError("the folder cannot be claimed");
        return;
    }
    const QByteArray text = keyText(state.range(0));
    quint64 revision = 0;
    for (auto _ : state) {
        copy.noteRevision(++revision, 0);
        if (!copy.write(text, 0).isEmpty()) {
            state.SkipWithError("the copy cannot be written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_WriteRecoveryCopy)
    ->Arg(2 * 1024)
    ->Arg(10 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
