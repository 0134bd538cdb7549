#pragma once

// The main of a benchmark of windows: Qt's offscreen platform unless one is
// given (xcb under a display server shows the cost of flushing to a real
// screen), the program's fonts, a temporary folder as the program's folder,
// a lock of its own, message boxes answered at once.
#include "platform/SingleInstance.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/ProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int runWindowBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::installSubstitutions();
    QTemporaryDir folder;
    setProgramFolderOverride(folder.path());
    SingleInstance::setLockName(folder.filePath("bench.lock"));
    WindowRegistry::instance().setEndAction([] {});
    Messages::Recorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SingleInstance::reset();
    return 0;
}
