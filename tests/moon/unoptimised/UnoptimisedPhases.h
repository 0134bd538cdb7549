#pragma once

#include "moon/CivilDateTime.h"

#include <QtGlobal>

// The phase instants of moon/MoonPhases.cpp compiled a second time, without
// optimisation and under a namespace of their own, so that a test can hold
// the optimised build against them.
namespace PhasesUnoptimised {

double PhaseLuneJour(qint16 code, const Phases::CivilDateTime &date);

} // namespace PhasesUnoptimised
