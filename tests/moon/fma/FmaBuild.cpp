// The module's entry points, around its own builds of the phase routine and
// the engine's series.
#include "moon/fma/FmaBuild.h"

#include "moon/MoonEngine.h"
#include "moon/MoonPhases.h"

extern "C" {

[[gnu::visibility("default")]] double fmaPhaseLuneJour(qint16 code,
                                                       const Phases::CivilDateTime *date)
{
    return Phases::PhaseLuneJour(code, *date);
}

[[gnu::visibility("default")]] void fmaSommesSeries(const ModulePosLune::MoonPosition *p,
                                                    ModulePosLune::SommesSeries *sums)
{
    *sums = ModulePosLune::sommesSeries(*p);
}
}
