// The concordance window over a document of 100,000 distinct words: from the press
// of Concordance to the tree on screen, and the opening of the letter holding the
// most words. The window must not stand still for more than a second.
#include "app/chart_font.h"
#include "app/services.h"
#include "concordance/ui/frm_conc.h"
#include "document/key_text_box.h"
#include "support/text_only_editor.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWords = 100000;

// Word i written in fourteen letters that each spell as one letter of their own,
// so that distinct words stay distinct when spelled; with `oneLetter` every word
// begins with b, so that one letter node holds them all.
QByteArray distinctWords(bool oneLetter) {
    const QByteArray letters = "abdefhijmopruv";
    QByteArray text, row;
    for (int i = 0; i < kWords; ++i) {
        QByteArray word = oneLetter ? "b" : "";
        for (int n = i, k = 0; k < 5; ++k, n /= int(letters.size()))
            word += letters[n % letters.size()];
        if (row.size() + word.size() + 1 > 55) {
            text += row + "\r\n";
            row.clear();
        }
        row += word + ' ';
    }
    return text + row;
}

// state.range(0): 1 for every word under one letter, 0 for fourteen letters.
void concordanceWindowOf100kDistinctWords(benchmark::State& state) {
    testing_support::TextOnlyEditor editor;
    editor.box.setText(distinctWords(state.range(0) != 0));
    SharedFontSlot chartFont;
    const Services services{};
    for (auto _ : state) {
        QPointer<frmConc> window;
        frmConc::open(window, editor, chartFont, services, nullptr);
        QApplication::processEvents();
        window->findChild<QPushButton*>(QStringLiteral("cmdConcordance"))->click();
        auto* tree = window->findChild<QTreeView*>(QStringLiteral("TreeView1"));
        const QModelIndex root = tree->model()->index(0, 0);
        tree->expand(root);
        int biggest = 0;
        for (int row = 1; row < tree->model()->rowCount(root); ++row)
            if (tree->model()->rowCount(tree->model()->index(row, 0, root)) >
                tree->model()->rowCount(tree->model()->index(biggest, 0, root)))
                biggest = row;
        tree->expand(tree->model()->index(biggest, 0, root));
        tree->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["words"] = kWords;
}

} // namespace

BENCHMARK(concordanceWindowOf100kDistinctWords)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
