// Time of one moon engine run on instants spread over the years 1500 to 4500
// (one fixed instant would let the branch predictors learn the sines and
// cosines): the computation alone, and the computation with the report texts,
// as a real-time tick makes it. Medians over repetitions.
#include "moon/MoonReport.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace ModulePosLune;

namespace {

// A fixed sequence of instants, whole fields as the date and time boxes hold
// them.
const std::vector<MoonInstant> &spreadInstants()
{
    static const std::vector<MoonInstant> instants = [] {
        std::mt19937_64 random(2009);
        auto whole = [&random](int low, int high) {
            return double(low + int(random() % (high - low + 1)));
        };
        std::vector<MoonInstant> v(4096);
        for (MoonInstant &i : v) {
            i.annee_calcul = whole(1500, 4500);
            i.mois_calcul = whole(1, 12);
            i.jour_calcul = whole(1, 28);
            i.heure_calcul = whole(0, 23);
            i.minute_calcul = whole(0, 59);
            i.seconde_calcul = float(whole(0, 59));
        }
        return v;
    }();
    return instants;
}

void BM_ComputationAlone(benchmark::State &state)
{
    const std::vector<MoonInstant> &instants = spreadInstants();
    size_t n = 0;
    for (auto _ : state) {
        MoonPosition p = calcule_position_lune(instants[n++ % instants.size()]);
        benchmark::DoNotOptimize(p);
    }
}

void BM_RunWithReport(benchmark::State &state)
{
    const std::vector<MoonInstant> &instants = spreadInstants();
    size_t n = 0;
    for (auto _ : state) {
        MoonEngineRun run = position_lune(instants[n++ % instants.size()]);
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
