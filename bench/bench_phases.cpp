// Time to build one month list and one year table of moon phases.
#include "moon/MonthPhases.h"
#include "moon/YearTable.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MonthList(benchmark::State &state)
{
    for (auto _ : state) {
        Phases::MonthList list = Phases::monthList(12, 2009);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_MonthList)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_YearTable(benchmark::State &state)
{
    for (auto _ : state) {
        Phases::YearTable table = Phases::yearTable(2009);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_YearTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
