/*
 * Tests a margin field for emptiness; three blanks already count as content.
 */
#include "chambers/SheetMargins.h"

namespace SheetMargins {

bool fieldEmpty(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("  ");
}

} // namespace SheetMargins
