/*
 * Passes the queen's design to the sheet class both chambers share.
 */
#include "chambers/ui/Form9.h"

#include "chambers/ui/SheetDesign.h"

Form9::Form9() : FeuilleChambre(queensSheetDesign()) {}
