/*
 * Decides from the base in the main window's caption which prints are offered and which info line
 * goes with them.
 */
#include "chambers/PrintChoice.h"

#include "chambers/ChamberCaptions.h"
#include "platform/NumberText.h"
#include "pyramid/ResultCaptions.h"

namespace PrintChoice {

std::optional<double> baseOfCaption(const QString &baseCaption)
{
    const std::optional<QString> base =
        ChamberCaptions::resultMeasureText(baseCaption, ResultCaptions::kBasePrefix);
    if (!base)
        return std::nullopt;
    return NumberText::read(*base);
}

Fit fit(const QString &baseCaption)
{
    Fit f;
    const std::optional<double> base = baseOfCaption(baseCaption);
    // Both limits are inclusive, and a missing base fails both. A base of 30 loses only the
    // triangles and gets kOneLeftOut; a base of 43 loses all three prints and gets kSomeLeftOut.
    f.option4 = base && *base <= 25;
    f.option2 = base && *base <= 42;
    f.option3 = f.option2;
    if (!f.option2 && !f.option3) {
        f.info = kSomeLeftOut;
        f.infoShown = true;
    } else if (!f.option4) {
        f.info = kOneLeftOut;
        f.infoShown = true;
    }
    return f;
}

} // namespace PrintChoice
