// Time to build one month list and one year table of moon phases, on months
// and years spread over 1500 to 4500 (one fixed month would let the branch
// predictors learn its sines and cosines). Medians over repetitions.
#include "moon/MonthPhases.h"
#include "moon/YearTable.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// A fixed sequence of (month, year).
const std::vector<std::pair<int, int>> &spreadMonths()
{
    static const std::vector<std::pair<int, int>> months = [] {
        std::mt19937_64 random(2009);
        std::vector<std::pair<int, int>> v(1024);
        for (auto &[month, year] : v) {
            month = 1 + int(random() % 12);
            year = 1500 + int(random() % 3001);
        }
        return v;
    }();
    return months;
}

void BM_MonthList(benchmark::State &state)
{
    const auto &months = spreadMonths();
    size_t n = 0;
    for (auto _ : state) {
        const auto [month, year] = months[n++ % months.size()];
        Phases::MonthList list = Phases::monthList(month, year);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_MonthList)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_YearTable(benchmark::State &state)
{
    const auto &months = spreadMonths();
    size_t n = 0;
    for (auto _ : state) {
        Phases::YearTable table = Phases::yearTable(months[n++ % months.size()].second);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_YearTable)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
