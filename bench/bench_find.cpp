// The find window's operations on a 10 MB key text at a row width of 55: Find Next
// to a match 9 MB away, the All count of a common letter, and Replace All of a word
// by a longer one, each on the key-text box as the window runs it. Replace All on
// the bare text at 1 MB and 10 MB shows it linear, and sed's replacement of the
// same word in the same text is timed beside it (skipped without sed).
#include "document/key_text_box.h"
#include "find/find_session.h"
#include "find/key_text_search.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <random>

namespace {

constexpr qsizetype Large = 10 * 1024 * 1024;
constexpr const char* Word = "hajnal";
constexpr const char* Longer = "hajnalban";

// Key text of words in paragraphs of about 300 characters; "hajnal" is one word in
// fifty, "zqzqz" (the far needle) appears nowhere.
QByteArray keyText(qsizetype size) {
    static const char* words[] = {"a",     "hogy", "Es",    "nem",  "aSSoN", "kert",   "viraG",
                                  "aLma",  "Sep",  "vizet", "Qsz",  "rovAs", "betw",   "iNas",
                                  "kOnyv", "Tuk",  "fa",    "hold", "nap",   "Cillag", "eG"};
    std::mt19937 random(2026);
    QByteArray text;
    text.reserve(size + 64);
    qsizetype paragraph = 0;
    while (text.size() < size) {
        const bool word = random() % 50 == 0;
        const char* w = word ? Word : words[random() % std::size(words)];
        text += w;
        paragraph += qstrlen(w) + 1;
        if (paragraph > 300) {
            text += "\r\n";
            paragraph = 0;
        } else {
            text += ' ';
        }
    }
    text.truncate(size);
    return text;
}

struct Document {
    explicit Document(QByteArray text) : original(std::move(text)) {
        box.setWrapWidth(55);
        box.setVisibleLines(16);
        box.setText(original);
    }
    QByteArray original;
    KeyTextBox box;
};

template <typename Op> void timed(benchmark::State& state, Op op) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        op();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_FindNextNineMegabytesAway(benchmark::State& state) {
    QByteArray text = keyText(Large);
    const qsizetype at = 9 * 1024 * 1024;
    text.replace(at, 5, "zqzqz");
    Document doc(text);
    FindSession session;
    bool found = false;
    timed(state, [&] {
        session.SearchStart = 1;
        found = session.findNext(doc.box, "zqzqz").found && session.FoundAt == at + 1;
    });
    if (!found)
        state.SkipWithError("the far match was not found");
}

void BM_AllCountOfACommonLetter(benchmark::State& state) {
    Document doc(keyText(Large));
    FindSession session;
    qsizetype count = 0;
    timed(state, [&] { count = session.allCount(doc.box, "a").count; });
    state.counters["matches"] = double(count);
}

void BM_ReplaceAllByALongerWord(benchmark::State& state) {
    Document doc(keyText(Large));
    FindSession session;
    qsizetype count = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        count = session.replaceAll(doc.box, Word, Longer).count;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        doc.box.setText(doc.original);
        state.ResumeTiming();
    }
    state.counters["replacements"] = double(count);
}

// The bare replacement, without the box, at two sizes.
void BM_ReplaceAllText(benchmark::State& state) {
    const QByteArray text = keyText(state.range(0));
    timed(state, [&] {
        benchmark::DoNotOptimize(key_text_search::replaceAll(text, Word, Longer).text.size());
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

// sed 's/hajnal/hajnalban/g' on the same 10 MB, from a file to a file.
void BM_SedReplace(benchmark::State& state) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.trd");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(keyText(Large)) != Large) {
        state.SkipWithError("cannot write the text");
        return;
    }
    file.close();
    const std::string command = "sed 's/" + std::string(Word) + "/" + Longer + "/g' '" +
                                in.toStdString() + "' > '" + dir.filePath("out.trd").toStdString() +
                                "'";
    if (std::system("command -v sed > /dev/null") != 0) {
        state.SkipWithError("no sed");
        return;
    }
    timed(state, [&] { benchmark::DoNotOptimize(std::system(command.c_str())); });
}

} // namespace

BENCHMARK(BM_FindNextNineMegabytesAway)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllCountOfACommonLetter)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllByALongerWord)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllText)
    ->Arg(Large / 10)
    ->Arg(Large)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SedReplace)->UseManualTime()->Unit(benchmark::kMillisecond);
