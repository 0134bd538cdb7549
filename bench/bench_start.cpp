// The start of the program to its main window shown: each run is a new
// process, this executable started again with "--start", which does what the
// program's main does (the same libraries, fonts, registry and main window)
// and reports once the main window has painted. Timed from the launch of the
// process to that report, on Qt's offscreen platform.
#include "platform/SingleInstance.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "settings/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const char *const kStart = "--start";

// Writes "shown" once the main window's first paint is done, then ends the
// program.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done_ && event->type() == QEvent::Paint && qobject_cast<Form1 *>(watched)) {
            done_ = true;
            // Queued: runs after the paint and its flush.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

// The program as its main starts it, in the folder given.
int startProgram(int argc, char **argv, const QString &folder)
{
    QApplication app(argc, argv);
    setProgramFolderOverride(folder);
    SingleInstance::setLockName(QDir(folder).filePath("start.lock"));
    Messages::Recorder quiet;
    FirstPaint watch;
    app.installEventFilter(&watch);
    Fonts::installSubstitutions();
    Windows::get<Form1>();
    if (WindowRegistry::instance().hasEnded())
        return 1;
    return app.exec();
}

QString self;
QString folder;

void BM_StartToMainWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess program;
        program.start(self, {QString::fromLatin1(kStart), folder});
        bool shown = program.waitForStarted();
        while (shown && !program.canReadLine())
            shown = program.waitForReadyRead(10000);
        state.PauseTiming();
        program.waitForFinished();
        if (!shown || program.readLine().trimmed() != "shown") {
            state.SkipWithError("the program did not show its main window");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainWindowShown)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], kStart) == 0) {
        int args = 1;
        return startProgram(args, argv, QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    QTemporaryDir dir; // the program's folder: its "Options.ini" is written by the first run
    folder = dir.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
