// Drawing the runic letter sheets: both at start-up size, and one at every
// magnifier step (the font maker redraws the whole sheet on each move).
#include "fonts/runic_grid.h"
#include "fonts/runic_sheets.h"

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

} // namespace
