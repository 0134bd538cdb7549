/*
 * Stores the three answers before combining them, because a direct || chain would stop at the
 * first visible window.
 */
#include "pyramid/ui/ChamberWindowsVisibility.h"

#include "platform/ui/ProgramWindow.h"
#include "pyramid/ui/Navigation.h"

bool anyOfForm7Form8Form9Visible()
{
    const bool form7 = Navigation::chamberPositions().isVisible();
    const bool form8 = Navigation::kingsSheet().isVisible();
    const bool form9 = Navigation::queensSheet().isVisible();
    return form7 || form8 || form9;
}
