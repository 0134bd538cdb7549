/*
 * Joins the page builders to the printer: it gathers captions and settings, has the complete step
 * list built, then runs it. The captions of other windows come through MainWindow.
 */
#include "chambers/ui/ChamberPages.h"

#include "pyramid/ui/MainWindow.h"
#include "settings/MethodKeys.h"
#include "settings/Options.h"

bool printChamberNet(const ChamberNetInputs &inputs, PrinterStepFailure *failure)
{
    ChamberNetPageInputs page;
    page.chamber = inputs.chamber;
    page.captions = inputs.captions;
    page.totalHeightCaption = inputs.totalHeightCaption;
    // Read at each print, so a changed setting takes effect on the next page.
    page.methodKeyText = MethodKeys::netKeyText();
    page.ending = inputs.ending;
    return runPrinterSteps(ChamberNetPage::steps(page), failure);
}

bool printFaceTriangles(const FaceTriangleInputs &inputs, PrinterStepFailure *failure)
{
    // Looks a key up at each call, which lets the step builder read the margins as it goes.
    const auto readOption = [](const QString &key) { return LireOption(Options::kSection, key); };
    return runPrinterSteps(FaceTrianglesPages::steps(inputs.chamber, inputs.captions, readOption),
                           failure);
}

QString planTotalHeightCaption()
{
    return MainWindow::planTotalHeightCaption();
}

FaceTriangleCaptions resultCaptions()
{
    using MainWindow::Result;
    // The order follows Label2, Label3 and Label4, as the fields are filled by position.
    return {MainWindow::resultCaption(Result::Module), MainWindow::resultCaption(Result::Base),
            MainWindow::resultCaption(Result::FaceHeight)};
}
