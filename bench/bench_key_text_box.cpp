// The key-text box on a 10 MB key text against a 10 KB one, at a row width of 55:
// typing and deleting in the middle, reading a random display line, the line of a
// random index, Page Down, and setting the whole text. Each operation is timed one
// by one; the "median_us" counter is the median of those single timings, and the
// closing summary sets the two sizes side by side.
#include "document/key_text_box.h"
#include "hungarian_sample.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Width = 55;
constexpr int Rows = 16;
constexpr qsizetype Small = 10 * 1024;
constexpr qsizetype Large = 10 * 1024 * 1024;

// The key-text letter of a Hungarian letter, or 0 for a character key text has no
// key for. Long vowels are Shift letters; the short accented ones have their own keys.
char keyLetter(char32_t c) {
    switch (c) {
    case U'á':
        return 'A';
    case U'é':
        return 'E';
    case U'í':
        return 'I';
    case U'ó':
        return 'O';
    case U'ú':
        return 'U';
    case U'ö':
        return 'q';
    case U'ü':
        return 'w';
    case U'ő':
        return 'Q';
    case U'ű':
        return 'W';
    default:
        break;
    }
    if (c >= U'A' && c <= U'Z')
        return static_cast<char>(c - U'A' + U'a');
    if (c >= U' ' && c < 127)
        return static_cast<char>(c);
    return 0;
}

// Paragraphs of six lines of Hungarian prose each, written as key text, repeated to `size`.
QByteArray keyText(qsizetype size) {
    const QStringList messages = QString::fromUtf8(hungarianSampleText()).split(u'\n');
    QByteArray paragraphs;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        for (const char32_t c : messages[i].toUcs4()) {
            if (const char k = keyLetter(c))
                paragraphs += k;
        }
        paragraphs += (i % 6 == 5) ? "\r\n" : " ";
    }
    QByteArray text;
    text.reserve(size + paragraphs.size());
    while (text.size() < size)
        text += paragraphs;
    text.truncate(size);
    return text;
}

std::map<std::string, std::map<qsizetype, double>>& medians() {
    static std::map<std::string, std::map<qsizetype, double>> all;
    return all;
}

struct Box {
    explicit Box(qsizetype size) {
        box.setWrapWidth(Width);
        box.setVisibleLines(Rows);
        box.setText(keyText(size));
        box.select(box.length() / 2, 0);
    }
    KeyTextBox box;
    std::mt19937_64 random{12345};
    qsizetype below(qsizetype n) { return static_cast<qsizetype>(random() % n); }
};

// Runs `op` once per iteration under the clock and `after` outside it.
template <typename Op, typename After>
void timeEach(benchmark::State& state, const char* name, Op op, After after) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = Clock::now();
        op();
        const auto stop = Clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        after();
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    const double median = seconds[seconds.size() / 2] * 1e6;
    state.counters["median_us"] = median;
    medians()[name][state.range(0)] = median;
}

void BM_TypeInMiddle(benchmark::State& state) {
    Box b(state.range(0));
    timeEach(
        state, "type one character", [&] { b.box.typeChar('a'); }, [&] { b.box.undo(); });
}

// The worst case for the paragraph store: the whole text one paragraph (no CR LF),
// where each edit moves the rest of the paragraph in memory.
void BM_TypeInOneParagraph(benchmark::State& state) {
    Box b(state.range(0));
    QByteArray text = b.box.text();
    text.replace("\r\n", " ");
    b.box.setText(text);
    b.box.select(b.box.length() / 2, 0);
    timeEach(
        state, "type, text one paragraph", [&] { b.box.typeChar('a'); }, [&] { b.box.undo(); });
}

void BM_DeleteInMiddle(benchmark::State& state) {
    Box b(state.range(0));
    timeEach(
        state, "delete one character", [&] { b.box.pressKey(KeyTextBox::Key::Delete); },
        [&] { b.box.undo(); });
}

void BM_GetOneLine(benchmark::State& state) {
    Box b(state.range(0));
    qsizetype line = b.below(b.box.lineCount());
    QByteArray text;
    timeEach(
        state, "GetOneLine", [&] { text = b.box.getLine(line); },
        [&] {
            benchmark::DoNotOptimize(text);
            line = b.below(b.box.lineCount());
        });
}

void BM_LineFromChar(benchmark::State& state) {
    Box b(state.range(0));
    qsizetype index = b.below(b.box.length() + 1);
    qsizetype line = 0;
    timeEach(
        state, "line from char", [&] { line = b.box.lineFromChar(index); },
        [&] {
            benchmark::DoNotOptimize(line);
            index = b.below(b.box.length() + 1);
        });
}

// GetOneLine as the pads use it: a screen page of consecutive lines from a random
// place, timed per line.
void BM_GetOnePage(benchmark::State& state) {
    Box b(state.range(0));
    qsizetype first = b.below(b.box.lineCount() - Rows);
    QByteArray text;
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (qsizetype line = first; line < first + Rows; ++line) {
            text = b.box.getLine(line);
            benchmark::DoNotOptimize(text);
        }
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s / Rows);
        seconds.push_back(s / Rows);
        first = b.below(b.box.lineCount() - Rows);
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    const double median = seconds[seconds.size() / 2] * 1e6;
    state.counters["median_us"] = median;
    medians()["GetOneLine, page read"][state.range(0)] = median;
}

// Not the box: one byte read at a random place of a buffer of the text's size, the
// least any random access into the text can cost, for reading the ratios above.
void BM_RandomByteFloor(benchmark::State& state) {
    const QByteArray text = keyText(state.range(0));
    std::mt19937_64 random{12345};
    qsizetype at = 0;
    char byte = 0;
    timeEach(
        state, "(floor: one random byte)", [&] { byte = text[at]; },
        [&] {
            benchmark::DoNotOptimize(byte);
            at = static_cast<qsizetype>(random() % text.size());
        });
}

void BM_PageDown(benchmark::State& state) {
    Box b(state.range(0));
    b.box.pressKey(KeyTextBox::Key::CtrlHome);
    timeEach(
        state, "Page Down", [&] { b.box.pressKey(KeyTextBox::Key::PageDown); },
        [&] {
            if (b.box.lineFromChar(b.box.caret()) + Rows >= b.box.lineCount())
                b.box.pressKey(KeyTextBox::Key::CtrlHome);
        });
}

void BM_SetText(benchmark::State& state) {
    const QByteArray text = keyText(state.range(0));
    KeyTextBox box;
    box.setWrapWidth(Width);
    timeEach(
        state, "set the whole text", [&] { box.setText(text); }, [] {});
    state.counters["lines"] = static_cast<double>(box.lineCount());
}

// Prints the medians of both sizes and their ratio once everything has run.
void BM_Summary(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::printf("\n%-22s %14s %14s %8s\n", "operation", "10 KB median", "10 MB median", "ratio");
    for (const auto& [name, bySize] : medians()) {
        const auto small = bySize.find(Small);
        const auto large = bySize.find(Large);
        if (small == bySize.end() || large == bySize.end())
            continue;
        std::printf("%-22s %11.3f us %11.3f us %8.2f\n", name.c_str(), small->second, large->second,
                    large->second / small->second);
    }
    std::printf("\n");
}

#define SIZES ->Arg(Small)->Arg(Large)->UseManualTime()->Unit(benchmark::kMicrosecond)

BENCHMARK(BM_TypeInMiddle) SIZES;
BENCHMARK(BM_DeleteInMiddle) SIZES;
BENCHMARK(BM_TypeInOneParagraph) SIZES;
BENCHMARK(BM_GetOneLine) SIZES;
BENCHMARK(BM_LineFromChar) SIZES;
BENCHMARK(BM_GetOnePage) SIZES;
BENCHMARK(BM_PageDown) SIZES;
BENCHMARK(BM_RandomByteFloor) SIZES;
BENCHMARK(BM_SetText)->Arg(Small)->Arg(Large)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Iterations(1);

} // namespace
