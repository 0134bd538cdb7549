/*
 * Checks margin texts; one that gives no number is refused before its sign is tested.
 */
#include "chambers/SheetMargins.h"

#include "chambers/ChamberCaptions.h"

namespace SheetMargins {

bool fieldStorable(const QString &text)
{
    const std::optional<double> mm = ChamberCaptions::number(text);
    return mm && *mm >= 0;
}

} // namespace SheetMargins
