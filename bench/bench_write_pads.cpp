// Write pads and typing on the pads of a 1920 x 1080 screen (18-pixel cells, 104 x
// 26 cells a pad): a keystroke at the end of a 1 KB and of a 1 MB document, a full
// RefreshWritePads, and a one-row scroll.
//
// Run with --benchmark_repetitions=10 to read medians.

#include "app/app_state.h"
#include "editor/glyph_sheets.h"
#include "editor/key_text_box.h"
#include "editor/typing.h"
#include "editor/write_pads.h"
#include "hungarian_sample.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Cell = 18;
constexpr int LastColumn = 103;
constexpr int LastRow = 25;

// Hungarian prose as key text: lower-case letters, blanks, digits and punctuation, the
// long vowels and umlauts on their shifted keys, lines ending in CR LF.
QByteArray corpusKeyText() {
    const QString text = QString::fromUtf8(hungarianSampleText()).toLower();
    static const QHash<QChar, char> accents = {
        {u'á', 'A'}, {u'é', 'E'}, {u'í', 'I'}, {u'ó', 'O'}, {u'ú', 'U'},
        {u'ö', 'q'}, {u'ü', 'w'}, {u'ő', 'Q'}, {u'ű', 'W'},
    };
    QByteArray out;
    out.reserve(text.size() + text.size() / 20);
    for (QChar c : text) {
        if (c == u'\n')
            out += "\r\n";
        else if (accents.contains(c))
            out += accents.value(c);
        else if (c.unicode() >= 32 && c.unicode() < 127)
            out += char(c.unicode());
    }
    return out;
}

QByteArray document(qsizetype size) {
    static const QByteArray corpus = corpusKeyText();
    QByteArray doc;
    while (doc.size() < size)
        doc += corpus.left(size - doc.size());
    // End on a fresh line so typing starts in its first column.
    doc += "\r\n";
    return doc;
}

QImage sheet(int rows, int tone) {
    QImage image(10 * Cell, rows * Cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int code = 0; code < rows * 10; ++code)
        p.fillRect((code % 10) * Cell + 3, (code / 10) * Cell + 3, Cell - 6, Cell - 6,
                   QColor(tone, code * 5, 255 - code * 5));
    return image;
}

struct Bench {
    KeyTextBox box;
    WritePads pads{box};
    TypingController typing{box, pads};

    explicit Bench(qsizetype documentSize) {
        resetAppState();
        AppState& s = appState();
        s.CellPixels = Cell;
        s.LastColumn = LastColumn;
        s.LastRow = LastRow;
        box.setWrapWidth(LastColumn + 1);
        box.setVisibleLines(LastRow + 1);
        GlyphSheets sheets{sheet(4, 10), sheet(4, 60), sheet(4, 110), sheet(5, 160), sheet(5, 210)};
        pads.setGrid({Cell, LastColumn, LastRow, 0});
        pads.setSheets(sheets);
        pads.setBackgrounds(Qt::white, Qt::white);
        pads.resize(QSize(1880, 485));
        box.setText(document(documentSize));
        typing.resetForLayout();
        typing.sendUp(true);
        typing.keystroke(Keystroke{PadKey::End, true, -1}, true); // Ctrl+End
        pads.takeRepaintRegion();
    }
};

void BM_KeystrokeAtTextEnd(benchmark::State& state) {
    Bench b(state.range(0));
    const qsizetype length = b.box.length();
    int column = 0;
    for (auto _ : state) {
        if (column >= LastColumn - 2) {
            // Keep every measured key on the fast path and the document at its size:
            // take the typed run away again, unmeasured, and let a key without a
            // character (Shift) bring the caret state and the pads back in step.
            state.PauseTiming();
            b.box.select(length, b.box.length() - length);
            b.box.replaceSelection({});
            b.typing.keystroke(Keystroke{}, true);
            column = 0;
            state.ResumeTiming();
        }
        KeyOutcome out = b.typing.keystroke(Keystroke{PadKey::Other, false, 'a'}, true);
        benchmark::DoNotOptimize(out);
        ++column;
    }
    state.SetLabel(QByteArray::number(length / 1024.0, 'f', 0).append(" KB").toStdString());
}
BENCHMARK(BM_KeystrokeAtTextEnd)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// The pads' share of that keystroke: one cell per pad and the caret mark moved.
void BM_FastPathDrawing(benchmark::State& state) {
    Bench b(1 << 10);
    int column = 0;
    for (auto _ : state) {
        b.pads.drawGlyphCell(3, column, 'a');
        b.pads.showCaretAtCell(3, column + 1);
        column = (column + 1) % (LastColumn - 1);
        benchmark::DoNotOptimize(b.pads.takeRepaintRegion());
    }
}
BENCHMARK(BM_FastPathDrawing)->Unit(benchmark::kMicrosecond);

void BM_RefreshWritePads(benchmark::State& state) {
    Bench b(1 << 20);
    appState().FirstVisibleLine = 100; // a full page of text
    for (auto _ : state) {
        b.pads.RefreshWritePads();
        benchmark::DoNotOptimize(b.pads.takeRepaintRegion());
    }
}
BENCHMARK(BM_RefreshWritePads)->Unit(benchmark::kMicrosecond);

void BM_ScrollOneRow(benchmark::State& state) {
    Bench b(1 << 20);
    appState().CaretLine = 100;
    for (auto _ : state) {
        b.pads.ShifDown();
        benchmark::DoNotOptimize(b.pads.takeRepaintRegion());
    }
}
BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMicrosecond);

} // namespace
