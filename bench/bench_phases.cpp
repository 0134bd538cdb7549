// Time to build one month list and one year table of moon phases, on months
// and years spread over 1500 to 4500 (one fixed month would let the branch
// predictors learn its sines and cosines). Medians over repetitions. Then the
// phase instants that each year table computes, by ranges of years.
#include "moon/MonthPhases.h"
#include "moon/MoonPhases.h"
#include "moon/YearTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Phase instants computed per year table (not taken from the cache of the
// last ones), for the ten years from the argument on, each table built after
// the one of the year before, as the window builds consecutive years. Where
// the cache's slots do not collide, that is about 49.6 a table: 12.37
// lunations of four phases. A count, not a time: one pass a range.
void BM_YearTableInstants(benchmark::State &state)
{
    const int first = int(state.range(0));
    constexpr int years = 10;
    quint64 computed = 0;
    quint64 most = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Phases::yearTable(first - 1));
        for (int year = first; year < first + years; ++year) {
            const quint64 before = Phases::computedInstants();
            benchmark::DoNotOptimize(Phases::yearTable(year));
            const quint64 n = Phases::computedInstants() - before;
            computed += n;
            most = std::max(most, n);
        }
    }
    state.counters["per_table"] = double(computed) / double(years * state.iterations());
    state.counters["most_in_one"] = double(most);
}
BENCHMARK(BM_YearTableInstants)->DenseRange(1500, 4490, 10)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
