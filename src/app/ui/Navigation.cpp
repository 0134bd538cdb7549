// The one place that names the windows of several subsystems: the main
// window reaches the others through it (declared in pyramid/ui), while those
// windows reach the main window through its facade.
#include "pyramid/ui/Navigation.h"

#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/WindowRegistry.h"

namespace Navigation {

ProgramWindow &moonProgram()
{
    return Windows::get<PosLune>();
}

ProgramWindow &chamberPositions()
{
    return Windows::get<Form7>();
}

ProgramWindow &kingsSheet()
{
    return Windows::get<Form8>();
}

ProgramWindow &queensSheet()
{
    return Windows::get<Form9>();
}

} // namespace Navigation
