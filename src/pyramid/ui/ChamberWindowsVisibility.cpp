#include "pyramid/ui/ChamberWindowsVisibility.h"

#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "platform/ui/WindowRegistry.h"

bool anyOfForm7Form8Form9Visible()
{
    const bool form7 = Windows::visible<Form7>();
    const bool form8 = Windows::visible<Form8>();
    const bool form9 = Windows::visible<Form9>();
    return form7 || form8 || form9;
}
