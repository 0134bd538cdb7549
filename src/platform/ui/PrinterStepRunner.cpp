/*
 * Plays a list of printer steps on the shared printer, one printer call per step, and stops at the
 * first one that the printer refuses. A refused step or a list marked as incomplete ends in the
 * same way: the open document is cancelled and the caller is told the cause.
 */
#include "platform/ui/PrinterStepRunner.h"

#include "platform/SinglePrecision.h"
#include "platform/ui/Printer.h"

namespace {

bool apply(Printer &printer, const PrinterStep &step)
{
    // The cast drops a fraction instead of rounding, so 2.9 becomes 2.
    const auto whole = [&] { return int(step.value); };
    switch (step.kind) {
    case PrinterStep::ScaleMode:
        return printer.setScaleMode(whole());
    case PrinterStep::CurrentX:
        return printer.setCurrentX(SinglePrecision::narrow(step.value));
    case PrinterStep::CurrentY:
        return printer.setCurrentY(SinglePrecision::narrow(step.value));
    case PrinterStep::TrackDefault:
        return printer.setTrackDefault(step.value != 0);
    case PrinterStep::Orientation:
        return printer.setOrientation(whole());
    case PrinterStep::PaperSize:
        return printer.setPaperSize(whole());
    case PrinterStep::PrintQuality:
        return printer.setPrintQuality(whole());
    case PrinterStep::ColorMode:
        return printer.setColorMode(whole());
    case PrinterStep::DrawWidth:
        return printer.setDrawWidth(whole());
    case PrinterStep::DrawStyle:
        return printer.setDrawStyle(whole());
    case PrinterStep::FontSize:
        return printer.setFontSize(step.value);
    case PrinterStep::Print:
        return printer.Print(step.text);
    case PrinterStep::Line:
        return printer.Line(step.x1, step.y1, step.x2, step.y2);
    case PrinterStep::LineFromCurrent:
        return printer.LineFromCurrent(step.x2, step.y2);
    case PrinterStep::Box:
        return printer.Box(step.x2, step.y2);
    case PrinterStep::NewPage:
        return printer.NewPage();
    case PrinterStep::EndDoc:
        return printer.EndDoc();
    }
    // Reached only by a kind without a case above; it counts as a failed step and stops the run.
    return false;
}

void cancelDocument(Printer &printer)
{
    // A step can fail before a document was started or after it was ended, and then there is
    // nothing to cancel.
    if (printer.documentOpen())
        printer.KillDoc();
}

} // namespace

bool runPrinterSteps(const PageSteps &page, PrinterStepFailure *failure)
{
    Printer &printer = Printer::instance();
    for (std::size_t i = 0; i < page.steps.size(); ++i) {
        if (!apply(printer, page.steps[i])) {
            cancelDocument(printer);
            if (failure)
                *failure = {int(i), page.steps[i].describe()};
            return false;
        }
    }
    // Tested after the loop, so the steps of an incomplete list have already run when their
    // document is cancelled. The index is -1, as on success; the return value tells the two apart.
    if (!page.complete()) {
        cancelDocument(printer);
        if (failure)
            *failure = {-1, page.error};
        return false;
    }
    // Clears what an earlier run may have left in the caller's struct.
    if (failure)
        *failure = {};
    return true;
}
