/*
 * Holds the moon program's shared values and its clock in function-local statics, each built on
 * first use and reached by reference, with no lock around changes.
 */
#include "moon/MoonProgramValues.h"

namespace ModulePosLune {

namespace {
std::shared_ptr<const UtcClock> &clockSlot()
{
    static std::shared_ptr<const UtcClock> clock;
    return clock;
}
} // namespace

ValeursLune &valeurs()
{
    static ValeursLune values;
    return values;
}

const UtcClock &horloge()
{
    static const SystemUtcClock system;
    const auto &clock = clockSlot();
    return clock ? *clock : system;
}

// The slot gives up its former clock here, so no reference from an earlier horloge() may be kept.
void setHorloge(std::shared_ptr<const UtcClock> clock)
{
    clockSlot() = std::move(clock);
}

void resetValeurs()
{
    valeurs() = ValeursLune{};
}

} // namespace ModulePosLune
