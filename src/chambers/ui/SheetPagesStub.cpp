/*
 * Both functions ignore their arguments and return true at once.
 */
#include "chambers/ui/SheetPagesStub.h"

bool printSheetNetPage(const FeuilleChambre &, bool)
{
    return true;
}

bool printSheetTriangles(const FeuilleChambre &)
{
    return true;
}
