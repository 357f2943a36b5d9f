// One day's sun and moon, as the two tabs compute them after "Accept Settings".
#include "info/astro/moon.h"
#include "info/astro/rise_set.h"
#include "info/astro/tab_texts.h"

#include <benchmark/benchmark.h>

namespace {

// Times the sun and moon calculations for dates in June 2000, first the three calls together and
// then each one alone. The separate benchmarks pass the same arguments and step through the same
// days, so their times can be set against the combined one. Each result goes to DoNotOptimize,
// since nothing else reads it and the compiler could otherwise drop the work.
void BM_OneDaySunAndMoon(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        const int d = 1 + day++ % 28; // a different day each time, same cost
        astro::SunRiseSetResult sun = astro::SunRiseSet(45.51f, -73.45f, 5, 2000, 6, d);
        astro::MoonData data = astro::ShowMoonData(2000, 6, d);
        astro::RiseSetResult moon = astro::MoonRiseSet(45.51f, -73.45f, 5, 2000, 6, d);
        benchmark::DoNotOptimize(sun);
        benchmark::DoNotOptimize(data);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK(BM_OneDaySunAndMoon)->Unit(benchmark::kMicrosecond);

void BM_SunRiseSet(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        // The remainder binds before the addition: day 0 gives 1, day 27 gives 28, and day 28
        // wraps to 1, so the date stays valid in any month.
        astro::SunRiseSetResult sun =
            astro::SunRiseSet(45.51f, -73.45f, 5, 2000, 6, 1 + day++ % 28);
        benchmark::DoNotOptimize(sun);
    }
}
BENCHMARK(BM_SunRiseSet)->Unit(benchmark::kMicrosecond);

void BM_MoonRiseSet(benchmark::State& state) {
    // Local, so each run the library starts begins again at day 1.
    int day = 0;
    for (auto _ : state) {
        astro::RiseSetResult moon = astro::MoonRiseSet(45.51f, -73.45f, 5, 2000, 6, 1 + day++ % 28);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK(BM_MoonRiseSet)->Unit(benchmark::kMicrosecond);

void BM_ShowMoonData(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        astro::MoonData data = astro::ShowMoonData(2000, 6, 1 + day++ % 28);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ShowMoonData)->Unit(benchmark::kMicrosecond);

} // namespace
