// Write pads and typing on the pads of a 1920 x 1080 screen (18-pixel cells, 104 x
// 26 cells a pad): a keystroke at the end of a 1 KB and of a 1 MB document, a full
// RefreshWritePads, and a one-row scroll; and in the editor window itself, a key
// typed in the middle of a page and at the end of the text, up to both pads and the
// status bar painted, and Backspace and Delete there.
//
// Run with --benchmark_repetitions=10 to read medians. The window benchmarks run on
// the offscreen platform; QT_QPA_PLATFORM=xcb under an X server adds the copy to
// the screen.

#include "app/services.h"
#include "document/key_text_box.h"
#include "editor/glyph_sheets.h"
#include "editor/typing.h"
#include "editor/ui/form1.h"
#include "editor/write_pads.h"
#include "hungarian_sample.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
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
    TypingController typing{box, pads, Beep()};

    explicit Bench(qsizetype documentSize) {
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
    b.box.setFirstVisibleLine(100); // a full page of text
    for (auto _ : state) {
        b.pads.RefreshWritePads();
        benchmark::DoNotOptimize(b.pads.takeRepaintRegion());
    }
}
BENCHMARK(BM_RefreshWritePads)->Unit(benchmark::kMicrosecond);

void BM_ScrollOneRow(benchmark::State& state) {
    Bench b(1 << 20);
    b.box.select(b.box.lineIndex(100), 0);
    for (auto _ : state) {
        b.pads.ShifDown();
        benchmark::DoNotOptimize(b.pads.takeRepaintRegion());
    }
}
BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMicrosecond);

// Paragraphs of eight corpus lines each, so the box wraps them over several rows.
QByteArray paragraphs(qsizetype size) {
    QByteArray doc = document(size);
    int line = 0;
    for (qsizetype i = doc.indexOf("\r\n"); i >= 0; i = doc.indexOf("\r\n", i + 1))
        if (++line % 8 != 0)
            doc.replace(i, 2, " ");
    return doc;
}

// The editor window at 1920 x 1080 holding 64 KB of paragraphs, its caret on the
// middle row of the page or at the end of the text.
struct Window {
    const Services services{};
    GlyphLooks looks;
    Form1 form{services, looks};

    explicit Window(bool atTextEnd) {
        form.ensureLoaded();
        const int cell = form.grid().CellPixels;
        auto cellSheet = [cell](int rows, int tone) {
            QImage image(10 * cell, rows * cell, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            for (int code = 0; code < rows * 10; ++code)
                p.fillRect((code % 10) * cell + 3, (code / 10) * cell + 3, cell - 6, cell - 6,
                           QColor(tone, code * 5, 255 - code * 5));
            return image;
        };
        form.setRunicSheets(cellSheet(4, 10), cellSheet(4, 60));
        form.setHungarianSheets(cellSheet(4, 110), cellSheet(5, 160), cellSheet(5, 210));
        form.showEditor();
        form.setWindowState(Qt::WindowNoState); // a 1920 x 1080 screen on any platform
        form.setGeometry(0, 0, 1920, 1080);
        QApplication::processEvents();
        KeyTextBox& box = form.keyTextBox();
        box.setText(paragraphs(64 << 10));
        if (atTextEnd) {
            box.select(box.length(), 0);
        } else {
            // Column 30 of the display line on the middle row of a page inside the text.
            const qsizetype line = 200 + form.grid().LastRow / 2;
            box.select(box.lineIndex(200), 0);
            box.select(box.lineIndex(line) + 30, 0);
        }
        QApplication::processEvents();
    }

    void key(int qtKey, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.centralWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.centralWidget(), &release);
    }
    // Runs the repaints the key asked for: the pads and the status panels.
    static void paint() { QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
};

// One letter typed and painted; the Backspace that takes it away again (a full
// redraw of the page) is not measured, so every key meets the same page.
void keyOnScreen(benchmark::State& state, bool atTextEnd) {
    Window w(atTextEnd);
    for (auto _ : state) {
        w.key(Qt::Key_A, QStringLiteral("a"));
        Window::paint();
        state.PauseTiming();
        w.key(Qt::Key_Backspace, QString());
        Window::paint();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 x %2 cells")
                       .arg(w.form.grid().LastColumn + 1)
                       .arg(w.form.grid().LastRow + 1)
                       .toStdString());
}

void BM_MidPageKeyOnScreen(benchmark::State& state) {
    keyOnScreen(state, false);
}
BENCHMARK(BM_MidPageKeyOnScreen)->Unit(benchmark::kMicrosecond);

void BM_TextEndKeyOnScreen(benchmark::State& state) {
    keyOnScreen(state, true);
}
BENCHMARK(BM_TextEndKeyOnScreen)->Unit(benchmark::kMicrosecond);

// Backspace and Delete in the middle of the page, up to both pads and the status bar
// painted; the letter they take away is typed again (Delete's with the caret put
// back before it) untimed, so every key meets the same page.
void keyTakingALetter(benchmark::State& state, Qt::Key key) {
    Window w(false);
    for (auto _ : state) {
        state.PauseTiming();
        w.key(Qt::Key_A, QStringLiteral("a"));
        if (key == Qt::Key_Delete)
            w.key(Qt::Key_Left, QString());
        Window::paint();
        state.ResumeTiming();
        w.key(key, QString());
        Window::paint();
    }
}

void BM_MidPageBackspaceOnScreen(benchmark::State& state) {
    keyTakingALetter(state, Qt::Key_Backspace);
}
BENCHMARK(BM_MidPageBackspaceOnScreen)->Unit(benchmark::kMicrosecond);

void BM_MidPageDeleteOnScreen(benchmark::State& state) {
    keyTakingALetter(state, Qt::Key_Delete);
}
BENCHMARK(BM_MidPageDeleteOnScreen)->Unit(benchmark::kMicrosecond);

} // namespace
