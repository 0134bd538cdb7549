// Processor time the program takes while the user does nothing: a pyramid
// calculated, the main window, the assembly plan, the chamber positions (with
// both chamber sheets loaded hidden), the two help viewers and the moon
// window in real time all open. The figure is the process's CPU time over
// the wall time, in per cent of one core, for an "Options.ini" of its normal
// size and one padded to 1 MB with keys of another section.
//
// Runs on the display it finds (under xvfb-run: the X server), else on Qt's
// offscreen platform. IDLE_SECONDS sets the measured span (default 30 s).
#include "moon/ui/PosLune.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/Options.h"
#include "settings/ProgramFolder.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void runEvents(double span)
{
    QEventLoop loop;
    QTimer::singleShot(int(span * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void openEveryWindow()
{
    Form1 &main = Windows::get<Form1>();
    main.show();
    main.Text1->setText(QStringLiteral("235,62"));
    main.Command1_Click();
    main.Command4_Click();                // the plan
    Windows::get<Form2>().Label7_Click(); // the chamber positions, which load both sheets
    main.Command6_Click();                // the two help viewers
    main.Command7_Click();
    main.Command5_Click(); // the moon window, in real time from its start
}

void BM_Idle(benchmark::State &state)
{
    const double span = qEnvironmentVariableIsSet("IDLE_SECONDS")
                            ? qEnvironmentVariable("IDLE_SECONDS").toDouble()
                            : 30.0;
    QTemporaryDir folder;
    setProgramFolderOverride(folder.path());
    SingleInstance::setLockName(folder.filePath("bench.lock"));
    SingleInstance::reset();
    if (const qsizetype padding = state.range(0); padding > 0) {
        QFile file(Options::filePath());
        file.open(QIODevice::WriteOnly);
        QByteArray bytes = QByteArrayLiteral("[Remplissage]\r\n");
        for (int i = 0; bytes.size() < padding; ++i)
            bytes += "Cle" + QByteArray::number(i) + "=valeur de remplissage\r\n";
        file.write(bytes);
    }
    for (auto _ : state) {
        openEveryWindow();
        runEvents(2.0); // the first paints and the first ticks of every timer
        const double wall0 = seconds(CLOCK_MONOTONIC);
        const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        runEvents(span);
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        const double wall = seconds(CLOCK_MONOTONIC) - wall0;
        state.SetIterationTime(wall);
        state.counters["core_percent"] = 100.0 * cpu / wall;
    }
    WindowRegistry::instance().reset();
    SingleInstance::reset();
    setProgramFolderOverride(QString());
}
BENCHMARK(BM_Idle)
    ->ArgName("ini_bytes")
    ->Arg(0)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::installSubstitutions();
    WindowRegistry::instance().setEndAction([] {});
    Messages::Recorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
