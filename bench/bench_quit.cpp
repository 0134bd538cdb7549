// The end of the program: from a click on "Quitter" of the main window to
// the end of the process. Each run is a new process, this executable started
// again with "--quit", which does what the program's main does, opens the
// windows asked for, clicks "Quitter" once everything has painted and writes
// "quit" just before. Timed from that line to the process's exit, as its
// parent sees it: the parent waits for the child, so no zombie waits for a
// reaper (an orphaned process is reaped by the system's first process, which
// here takes 1-2 s for any process, a "sleep 0.1" as well). After each run,
// the lock file must be gone and the settings file whole.
#include "platform/SingleInstance.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "settings/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const char *const kQuit = "--quit";

// A click of the left button in the middle of the button, as the user's.
void click(QWidget *button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
}

// The program as its main starts it, in the folder given; with "all", the
// moon program and both help viewers opened from the menu first, the main
// window then shown again as the user would.
int runThenQuit(int argc, char **argv, const QString &folder, bool all)
{
    QApplication app(argc, argv);
    setProgramFolderOverride(folder);
    SingleInstance::setLockName(QDir(folder).filePath("quit.lock"));
    Messages::Recorder quiet;
    Fonts::installSubstitutions();
    Form1 &main = Windows::get<Form1>();
    if (WindowRegistry::instance().hasEnded())
        return 1;
    if (all) {
        main.Command5_Click();
        main.Command6_Click();
        main.Command7_Click();
        main.showNormal();
    }
    // Once the windows have painted and the moon window has ticked.
    QTimer::singleShot(all ? 700 : 200, &main, [&main] {
        std::fputs("quit\n", stdout);
        std::fflush(stdout);
        click(main.Command3);
    });
    return app.exec();
}

QString self;
QString folder;

void BM_QuitterToProcessEnd(benchmark::State &state)
{
    const bool all = state.range(0) != 0;
    state.SetLabel(all ? "moon window and help viewers open" : "main window alone");
    for (auto _ : state) {
        state.PauseTiming();
        QProcess program;
        program.start(self, {QString::fromLatin1(kQuit), folder, all ? "all" : "main"});
        bool asked = program.waitForStarted();
        while (asked && !program.canReadLine())
            asked = program.waitForReadyRead(10000);
        state.ResumeTiming();
        const bool ended = asked && program.waitForFinished(10000);
        state.PauseTiming();
        const bool clean = program.exitStatus() == QProcess::NormalExit &&
                           program.exitCode() == 0 &&
                           !QFile::exists(QDir(folder).filePath("quit.lock")) &&
                           QFile::exists(QDir(folder).filePath("Options.ini"));
        if (!asked || !ended || !clean) {
            state.SkipWithError("the program did not end cleanly after \"Quitter\"");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuitterToProcessEnd)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], kQuit) == 0) {
        int args = 1;
        return runThenQuit(args, argv, QString::fromLocal8Bit(argv[2]),
                           std::strcmp(argv[3], "all") == 0);
    }
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    QTemporaryDir dir; // the program's folder, with the help documents beside it
    folder = dir.path();
    for (const char *name : {"Aide Lune.RTF", "Tableau.RTF"})
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name)),
                    QDir(folder).filePath(QString::fromUtf8(name)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
