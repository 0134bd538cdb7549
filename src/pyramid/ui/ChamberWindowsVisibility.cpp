#include "pyramid/ui/ChamberWindowsVisibility.h"

#include "platform/ui/WindowRegistry.h"

bool anyOfForm7Form8Form9Visible()
{
    // Each chamber window adds its reading here, in the order Form7, Form8,
    // Form9, without stopping at the first visible one:
    //     const bool form7 = Windows::visible<Form7>();
    // and the result becomes form7 || form8 || form9. Until those windows
    // exist, none of them can be visible.
    return false;
}
