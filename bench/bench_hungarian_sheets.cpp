// Start-up cost of the Hungarian font maker: the font list, the three sheets and
// the window's own MatrixMaker and OK. The first benchmark runs once, cold, so it
// carries the font database's first enumeration as start-up does.
#include "app/services.h"
#include "fonts/hungarian_font.h"
#include "fonts/hungarian_sheets.h"
#include "fonts/ui/frm_hu_font_maker.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FontListCold(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hungarianFontList());
}
BENCHMARK(BM_FontListCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FontList(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hungarianFontList());
}
BENCHMARK(BM_FontList)->Unit(benchmark::kMillisecond);

// All three sheets at the given cell size, with the first font of the list.
void BM_MatrixMaker(benchmark::State& state) {
    HungarianSheetsRequest request;
    request.family = hungarianFontAt(hungarianFontList(), 0);
    request.cellPixels = static_cast<int>(state.range(0));
    SharedFontSlot slot;
    for (auto _ : state)
        benchmark::DoNotOptimize(MatrixMaker(request, slot));
}
// Once, first: the font files are opened and their glyphs rendered for the first time.
BENCHMARK(BM_MatrixMaker)
    ->Name("BM_MatrixMakerCold")
    ->Arg(18)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixMaker)->Arg(18)->Arg(60)->Unit(benchmark::kMillisecond);

// What the start routine does with the window: open it, draw, accept.
void BM_FontMakerWindowStartUp(benchmark::State& state) {
    const Services services{};
    for (auto _ : state) {
        GlyphLooks looks;
        SharedFontSlot chartFont;
        frmHuFontMaker maker(looks.hungarian, looks.runic, chartFont, services, nullptr);
        maker.MatrixMaker();
        maker.DoIt();
    }
}
BENCHMARK(BM_FontMakerWindowStartUp)->Unit(benchmark::kMillisecond);

} // namespace
