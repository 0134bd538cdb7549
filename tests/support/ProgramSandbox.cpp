/*
 * Gives each test a program in its starting state, with the windows, program folder, copy lock,
 * printer and stored values reset or redirected. The constructor sets this up and the destructor
 * resets what would carry over; calculate runs one calculation through Form1.
 */
#include "ProgramSandbox.h"

#include "RecordingPrinterBackend.h"
#include "moon/MoonProgramValues.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "settings/ProgramFolder.h"
#include "settings/ProgramValues.h"

ProgramSandbox::ProgramSandbox()
{
    WindowRegistry::instance().reset();
    WindowRegistry::instance().setEndAction([] {});
    setProgramFolderOverride(folder.path());
    // Placed in the sandbox's folder, so a copy using another lock file does not get in the way.
    SingleInstance::setLockName(folder.filePath("copy.lock"));
    SingleInstance::reset();
    ProgramValues::BaseTriangle.clear();
    ProgramValues::HauteurChambreRoi.clear();
    ProgramValues::HauteurChambreReine.clear();
    Printer::instance().restoreDefaults();
    useRecording();
    ModulePosLune::resetValeurs();
}

ProgramSandbox::~ProgramSandbox()
{
    // Windows go first, before the printer and the folder change under them.
    WindowRegistry::instance().reset();
    Printer::instance().failNextSteps(0);
    Printer::instance().useNoPrinter();
    Printer::instance().restoreDefaults();
    SingleInstance::reset();
    setProgramFolderOverride(QString());
}

Form1 &ProgramSandbox::calculate(const QString &measure, const QString &kindText)
{
    Form1 &f = Windows::get<Form1>();
    f.Text1->setText(measure);
    f.Combo1->setEditText(kindText);
    f.Command1_Click();
    return f;
}
