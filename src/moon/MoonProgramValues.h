#pragma once

#include "moon/MoonInstant.h"

#include <QString>
#include <memory>

// The moon program's shared values: the moon instant, the last clock
// reading and the engine's phase and side. They live for the whole process
// and survive the closing of the moon window.
namespace ModulePosLune {

struct ValeursLune {
    MoonInstant instant;
    SystemTime temps_systeme;
    double phase_pourcent = 0;
    QString sens_elongation;
};

ValeursLune &valeurs();

// The UTC clock that real-time mode reads: the system's, unless a test
// gives another one (null puts the system's back).
const UtcClock &horloge();
void setHorloge(std::shared_ptr<const UtcClock> clock);

// Every value back to its start; for tests.
void resetValeurs();

} // namespace ModulePosLune
