#pragma once

#include "platform/PrinterSteps.h"

#include <QString>

// What stopped a run of printer steps.
struct PrinterStepFailure {
    int step = -1; // index of the printer step that failed, -1 when none did
    QString what;  // the step ("Line(...)"), or the input without a value
};

// Runs the steps on Printer::instance() up to the first that fails. True when every
// step was printed and the list is complete; otherwise the document in
// progress is cancelled, so that no page comes out with lines missing, and
// `failure` (when given) says what stopped the run. The printer settings
// made before the failure stay.
bool runPrinterSteps(const PageSteps &steps, PrinterStepFailure *failure = nullptr);
