// The prints of a chamber sheet: the window image, the net page, both, or
// the four face triangles, each ended by closing the sheet, the chamber
// positions and the plan.
#include "chambers/SheetTexts.h"
#include "chambers/ui/ChamberPages.h"
#include "chambers/ui/FeuilleChambre.h"
#include "chambers/ui/Form7.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/MainWindow.h"

#include <QPointer>

void FeuilleChambre::Command3_Click()
{
    if (!Command3->isEnabled())
        return;
    Frame5->hide();
    // The job is named after what it prints.
    const int chosen = Option1->isChecked()   ? 1
                       : Option2->isChecked() ? 2
                       : Option3->isChecked() ? 3
                                              : 4;
    Printer::instance().setDocName(sheetJobName(chamber(), chosen));
    // A page at scale that fails is cancelled whole by its print, so that
    // nothing comes out with lines missing; it is reported like a failing
    // window print, and the net's failure leaves out the window image too.
    if (Option1->isChecked()) {
        if (!printWindow())
            return;
    } else if (Option2->isChecked()) {
        if (!printNetPage(true) && !reportFailure())
            return;
    } else if (Option3->isChecked()) {
        if (printNetPage(false)) {
            if (!printWindow())
                return;
            if (!Printer::instance().EndDoc() && !reportFailure())
                return;
        } else if (!reportFailure()) {
            return;
        }
    } else if (Option4->isChecked()) {
        if (!printTriangles() && !reportFailure())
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
    ChamberNetInputs inputs;
    inputs.chamber = chamber();
    ChamberNetCaptions &c = inputs.captions;
    c.Label5 = Label[5]->text();
    c.Label6 = Label[6]->text();
    c.Label7 = Label[7]->text();
    c.Label10 = Label[10]->text();
    c.Label11 = Label[11]->text();
    c.Label12 = Label[12]->text();
    c.Label13 = Label[13]->text();
    c.Label14 = Label[14]->text();
    c.Label15 = Label[15]->text();
    c.Label16 = Label[16]->text();
    c.Label17 = Label[17]->text();
    c.Label18 = Label[18]->text();
    c.Label19 = Label[19]->text();
    c.Label20 = Label[20]->text();
    c.Label21 = Label[21]->text();
    c.Label25 = Label[25]->text();
    c.Label26 = Label[26]->text();
    c.Label31 = Label[31]->text();
    inputs.totalHeightCaption = planTotalHeightCaption();
    inputs.ending = endDocument ? NetPageEnding::EndDocument : NetPageEnding::NewPage;
    return printChamberNet(inputs);
}

bool FeuilleChambre::printTriangles()
{
    return printFaceTriangles({chamber(), resultCaptions()});
}

void FeuilleChambre::closeAfterPrint()
{
    unloadSelf();
    Windows::unload<Form7>();
    MainWindow::unloadPlan();
}
