#pragma once

#include "moon/CivilDateTime.h"
#include "moon/MoonSeriesSums.h"

#include <QtGlobal>

// The phase instants (moon/MoonPhases.cpp) and the engine's series
// (moon/MoonSeriesSums.cpp) compiled a second time for processors with fused
// multiply-add (-march=x86-64-v3), into a module of their own
// (tests/CMakeLists.txt). A test loads it only on such a processor, so that
// nothing of it runs elsewhere, and the module binds its own definitions, so
// that its code stays apart from the program's in the same test.
namespace FmaBuild {

extern "C" {
using PhaseLuneJour = double (*)(qint16 code, const Phases::CivilDateTime *date);
using SommesSeries = void (*)(const ModulePosLune::MoonPosition *p,
                              ModulePosLune::SommesSeries *sums);
}

// The names the module gives them.
inline constexpr char phaseLuneJourName[] = "fmaPhaseLuneJour";
inline constexpr char sommesSeriesName[] = "fmaSommesSeries";

} // namespace FmaBuild
