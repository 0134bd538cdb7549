#include "ProgramSandbox.h"

#include "moon/MoonProgramValues.h"
#include "platform/SingleInstance.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/ProgramFolder.h"
#include "settings/ProgramValues.h"

ProgramSandbox::ProgramSandbox()
{
    WindowRegistry::instance().reset();
    WindowRegistry::instance().setEndAction([] {});
    setProgramFolderOverride(folder.path());
    SingleInstance::setLockName(folder.filePath("copy.lock"));
    SingleInstance::reset();
    ProgramValues::BaseTriangle.clear();
    ProgramValues::HauteurChambreRoi.clear();
    ProgramValues::HauteurChambreReine.clear();
    ModulePosLune::resetValeurs();
}

ProgramSandbox::~ProgramSandbox()
{
    WindowRegistry::instance().reset();
    SingleInstance::reset();
    setProgramFolderOverride(QString());
}
