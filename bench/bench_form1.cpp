// Start-up of the main window (created, loaded and shown) and one calculation
// through its "Calcul" command, on Qt's offscreen platform.
#include "WindowBenchMain.h"
#include "platform/ui/Controls.h"
#include "pyramid/ui/Form1.h"

namespace {

void BM_StartMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        // The window is asked for inside the loop, so the timed span covers its creation as well
        // as its first events.
        Form1 &f = Windows::get<Form1>();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(&f);
        state.PauseTiming();
        // Done with the clock stopped, as tearing the window down is no part of the start-up; each
        // pass needs an empty registry to create the window anew.
        WindowRegistry::instance().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Calculation(benchmark::State &state)
{
    // Made before the loop, so that its creation stays out of the time.
    Form1 &f = Windows::get<Form1>();
    for (auto _ : state) {
        // Set again on each pass, inside the timed span, so that each calculation starts from the
        // same enabled controls.
        f.Text1->setEnabled(true);
        f.Combo1->setEnabled(true);
        f.Command1->setEnabled(true);
        f.Text1->setText(QStringLiteral("235,62"));
        f.Command1_Click();
        benchmark::DoNotOptimize(f.Resultats);
    }
    WindowRegistry::instance().reset();
}
BENCHMARK(BM_Calculation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
