// Spell checking a 10 MB document (Hungarian prose translated to key text and
// repeated; TALVERIN_BENCH_TEXT may name a larger text than the sample) as `talverin-cli check`
// does, against `hunspell -d hu_HU -l` on the same words; and opening a document in the editor with
// checking on and off.
#include "app/services.h"
#include "document/key_text_box.h"
#include "editor/ui/form1.h"
#include "hungarian_sample.h"
#include "spell/document_spelling.h"
#include "spell/key_words.h"
#include "spell/orthography.h"
#include "spell/spell_checker.h"
#include "translate/spelling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kDocumentBytes = qsizetype(10) * 1024 * 1024;

// Hungarian prose: the file TALVERIN_BENCH_TEXT names, else the benchmarks' sample.
QByteArray hungarianProse() {
    QFile file(qEnvironmentVariable("TALVERIN_BENCH_TEXT"));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly))
        return file.readAll();
    return hungarianSampleText();
}

// The prose in key text, lines as they are, repeated to `bytes`.
QByteArray keyTextDocument(qsizetype bytes) {
    QByteArray once;
    for (const QByteArray& line : hungarianProse().split('\n'))
        once += toKeyText(QString::fromUtf8(line).toLower()) + "\r\n";
    QByteArray text;
    while (text.size() < bytes)
        text += once;
    return text;
}

struct Corpus {
    QTemporaryDir dir;
    QByteArray keyText = keyTextDocument(kDocumentBytes);
    QString wordsFile; // the same words in Hungarian orthography, one a line
    qsizetype words = 0;

    Corpus() {
        QByteArray spelled;
        KeyWordScan scan;
        forEachKeyWord(keyText, scan, [&](const KeyWord& w) {
            spelled += hungarianSpelling(w.keys).toUtf8() + '\n';
            ++words;
        });
        wordsFile = dir.filePath("words.txt");
        QFile file(wordsFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(spelled);
    }
};

const Corpus& corpus() {
    static const Corpus c;
    return c;
}

bool haveDictionary(benchmark::State& state) {
    if (QFileInfo::exists(defaultDictionaryPath()))
        return true;
    state.SkipWithError("hunspell-hu is not installed");
    return false;
}

// The check of talverin-cli check: every word looked up, each distinct one asked
// of the dictionary once (the dictionary already read, as it is before the words).
void BM_CheckDocument(benchmark::State& state) {
    if (!haveDictionary(state))
        return;
    const Corpus& c = corpus();
    KeyTextBox box;
    box.setWrapWidth(55);
    box.setText(c.keyText);
    for (auto _ : state) {
        state.PauseTiming();
        SpellChecker checker(defaultDictionaryPath());
        checker.isCorrect("a");
        state.ResumeTiming();
        qsizetype wrong = 0;
        KeyWordScan scan;
        forEachKeyWord(box.text(), scan,
                       [&](const KeyWord& w) { wrong += !checker.isCorrect(w.keys); });
        benchmark::DoNotOptimize(wrong);
        state.counters["distinct"] = double(checker.wordsAsked());
    }
    state.counters["words"] = double(c.words);
    state.SetBytesProcessed(state.iterations() * c.keyText.size());
}

// What a key in the middle of a page adds with checking on: the marks of a page
// of 20 rows in the middle of the 10 MB document, from the answers kept.
void BM_PageMarks(benchmark::State& state) {
    if (!haveDictionary(state))
        return;
    KeyTextBox box;
    box.setWrapWidth(70);
    box.setText(corpus().keyText);
    SpellChecker checker(defaultDictionaryPath());
    const qsizetype first = box.lineCount() / 2;
    std::vector<QByteArray> unasked;
    misspeltCells(box, checker, first, first + 19); // every word asked once
    for (auto _ : state) {
        unasked.clear();
        benchmark::DoNotOptimize(misspeltCells(box, checker, first, first + 19, &unasked));
    }
}

double runHunspell(const QString& input) {
    QProcess hunspell;
    hunspell.setStandardInputFile(input);
    hunspell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    hunspell.start(QStringLiteral("hunspell"), {"-d", "hu_HU", "-l"});
    hunspell.waitForFinished(-1);
    return double(clock.nsecsElapsed()) / 1e9;
}

// The same words listed by Hunspell's own program (argument 1), and the program
// on no words at all (argument 0: starting and reading the dictionary).
void BM_HunspellList(benchmark::State& state) {
    if (!haveDictionary(state))
        return;
    const Corpus& c = corpus();
    const QString input = state.range(0) ? c.wordsFile : QStringLiteral("/dev/null");
    for (auto _ : state)
        state.SetIterationTime(runHunspell(input));
    state.counters["words"] = double(state.range(0) ? c.words : 0);
}

// Open in the editor of a 10 MB document, with checking off (0) and on (1): with
// it on, the first page is checked with the word answers not yet kept.
void BM_OpenInEditor(benchmark::State& state) {
    if (!haveDictionary(state))
        return;
    const Services services{};
    GlyphLooks looks;
    Form1 form{services, looks};
    form.ensureLoaded();
    const int width = form.grid().LastColumn;
    QByteArray rows;
    for (const QByteArray& line : corpus().keyText.split('\n')) {
        QByteArray rest = line.trimmed();
        while (!rest.isEmpty()) {
            rows += rest.left(width) + "\r\n";
            rest = rest.mid(width);
        }
        if (rows.size() > kDocumentBytes)
            break;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("letter.trd");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rows) != rows.size())
        state.SkipWithError("cannot write the document");
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        form.keyTextBox().setText({});
        form.setSpellDictionary(defaultDictionaryPath()); // no answers kept
        if (form.spellCheckingOn() != (state.range(0) == 1))
            form.runCommand(Command::CheckSpelling);
        SpellChecker(defaultDictionaryPath()).isCorrect("a"); // the files in the cache
        state.ResumeTiming();
        form.openPath(path);
        QCoreApplication::processEvents(); // what the editor does when idle after it
        benchmark::DoNotOptimize(form.keyTextBox().length());
    }
    if (form.spellCheckingOn())
        form.runCommand(Command::CheckSpelling);
    state.SetBytesProcessed(state.iterations() * rows.size());
}

} // namespace

BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageMarks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HunspellList)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenInEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
