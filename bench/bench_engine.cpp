// Time of one moon engine run: the computation alone, and the computation with
// the report texts, as a real-time tick makes it. Medians over repetitions.
#include "moon/MoonReport.h"

#include <benchmark/benchmark.h>

using namespace ModulePosLune;

namespace {

const MoonInstant instant1992{12, 4, 1992, 0, 0, 0};

void BM_ComputationAlone(benchmark::State &state)
{
    MoonInstant moment = instant1992;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moment);
        MoonPosition p = calcule_position_lune(moment);
        benchmark::DoNotOptimize(p);
    }
}

void BM_RunWithReport(benchmark::State &state)
{
    MoonInstant moment = instant1992;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moment);
        MoonEngineRun run = position_lune(moment);
        benchmark::DoNotOptimize(run);
    }
}

void BM_RunOnTheClock(benchmark::State &state)
{
    const SystemUtcClock clock;
    const DateHeureTexts boxes;
    SystemTime temps;
    MoonInstant moment;
    for (auto _ : state) {
        MoonEngineRun run = position_lune(true, clock, boxes, temps, moment);
        benchmark::DoNotOptimize(run);
    }
}

} // namespace

BENCHMARK(BM_ComputationAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWithReport)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunOnTheClock)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
