// The prints of a chamber sheet: the window image, the net page, both, or
// the four face triangles, each ended by closing the sheet, the chamber
// positions and the plan.
#include "chambers/SheetTexts.h"
#include "chambers/ui/FeuilleChambre.h"
#include "chambers/ui/Form7.h"
#include "chambers/ui/SheetPagesStub.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form2.h"

#include <QPointer>

void FeuilleChambre::Command3_Click()
{
    if (!Command3->isEnabled())
        return;
    Frame5->hide();
    if (Option1->isChecked()) {
        if (!printWindow())
            return;
    } else if (Option2->isChecked()) {
        if (!printNetPage(true))
            return;
    } else if (Option3->isChecked()) {
        if (!printNetPage(false))
            return;
        if (!printWindow())
            return;
        if (!Printer::instance().EndDoc() && !reportFailure())
            return;
    } else if (Option4->isChecked()) {
        if (!printTriangles())
            return;
    }
    closeAfterPrint();
}

bool FeuilleChambre::reportFailure()
{
    // The window may go while the message is open (the program ending).
    QPointer<FeuilleChambre> self(this);
    Messages::show(SheetCommonTexts::kPrintFailure, SheetCommonTexts::kProgramTitle,
                   Messages::Icon::None, Messages::Buttons::Ok);
    return self && !WindowRegistry::instance().isEnding();
}

bool FeuilleChambre::printWindow()
{
    // The image carries the footer and no buttons; a failing step is
    // reported and the next one still runs.
    Command1->hide();
    Command2->hide();
    Label30[4]->show();
    if (!Printer::instance().PrintWindowImage(this) && !reportFailure())
        return false;
    Command1->show();
    Command2->show();
    Label30[4]->hide();
    return true;
}

bool FeuilleChambre::printNetPage(bool endDocument)
{
    if (printSheetNetPage(*this, endDocument))
        return true;
    // A page that could not be printed is not sent half drawn.
    Printer::instance().KillDoc();
    return reportFailure();
}

bool FeuilleChambre::printTriangles()
{
    if (printSheetTriangles(*this))
        return true;
    Printer::instance().KillDoc();
    return reportFailure();
}

void FeuilleChambre::closeAfterPrint()
{
    unloadSelf();
    Windows::unload<Form7>();
    Windows::unload<Form2>();
}
