#pragma once

#include "platform/ui/Messages.h"

#include <QTemporaryDir>

// A fresh program for one test: no window loaded, a temporary folder as the
// program's folder (its "Options.ini" and documents), a lock of its own for
// the single-instance test, the program-wide values empty and message boxes
// recorded. Everything is put back when it goes.
struct ProgramSandbox {
    ProgramSandbox();
    ~ProgramSandbox();
    ProgramSandbox(const ProgramSandbox &) = delete;
    ProgramSandbox &operator=(const ProgramSandbox &) = delete;

    QTemporaryDir folder;
    Messages::Recorder recorder;
};
