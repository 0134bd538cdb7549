#pragma once

#include "platform/ui/Messages.h"

#include <QTemporaryDir>

class Form1;
class QString;

// A fresh program for one test: no window loaded, a temporary folder as the
// program's folder (its "Options.ini" and documents), a lock of its own for
// the single-instance test, the program-wide values empty, message boxes
// recorded and the printer drawing into a recording. Everything is put back
// when it goes.
struct ProgramSandbox {
    ProgramSandbox();
    ~ProgramSandbox();

    // Types the measure, picks the kind and presses "Calcul" on the main
    // window, loading it first.
    Form1 &calculate(const QString &measure, const QString &kindText);
    ProgramSandbox(const ProgramSandbox &) = delete;
    ProgramSandbox &operator=(const ProgramSandbox &) = delete;

    QTemporaryDir folder;
    Messages::Recorder recorder;
};
