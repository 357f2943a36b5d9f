// Drawing the runic letter sheets: both at start-up size, and one at every
// magnifier step (the font maker redraws the whole sheet on each move).
#include "app/services.h"
#include "editor/ui/form1.h"
#include "fonts/runic_grid.h"
#include "fonts/runic_sheets.h"
#include "fonts/ui/frm_ru_fonts.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int TwipsPerPixel = 15;

void BM_BothSheetsAtFontSize(benchmark::State& state) {
    const RunicStyle style{.cellPixels = cellPixelsFor(int(state.range(0)), TwipsPerPixel),
                           .twipsPerPixel = TwipsPerPixel,
                           .weight = int(state.range(1))};
    for (auto _ : state) {
        RunicSheets sheets = drawRunicSheets(style);
        benchmark::DoNotOptimize(sheets);
    }
}
BENCHMARK(BM_BothSheetsAtFontSize)
    ->Args({274, 1})
    ->Args({274, 10})
    ->Args({2880, 10})
    ->Unit(benchmark::kMillisecond);

void BM_BothSheetsHighDensity(benchmark::State& state) {
    const RunicStyle style{.cellPixels = cellPixelsFor(274, TwipsPerPixel), .devicePixelRatio = 2};
    for (auto _ : state) {
        RunicSheets sheets = drawRunicSheets(style);
        benchmark::DoNotOptimize(sheets);
    }
}
BENCHMARK(BM_BothSheetsHighDensity)->Unit(benchmark::kMillisecond);

// One step of the magnifier in the window: grid, pad, the whole sheet and the
// weight samples, as a drag of the scroll bar does at every position.
void BM_MagnifierStep(benchmark::State& state) {
    const Services services{};
    GlyphLooks looks;
    looks.runic.FontSize = int(state.range(0));
    Form1 editor{services, looks};
    frmRuFonts window(looks.runic, services, &editor);
    window.show();
    auto* magnifier = window.findChild<QScrollBar*>(QStringLiteral("hsbMagnifier"));
    const int base = magnifier->value();
    int step = 0;
    for (auto _ : state)
        magnifier->setValue(base - (++step % 2));
}
BENCHMARK(BM_MagnifierStep)->Arg(274)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
