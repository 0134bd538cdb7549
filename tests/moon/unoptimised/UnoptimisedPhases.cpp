// Compiled with -O0 (tests/CMakeLists.txt). The program's source is included
// as it is, under a renamed namespace, so that both builds link into one
// test. The date type is already declared by the header above and stays the
// program's own; the periodic terms are the same constants, and the number
// text comes from the program's library.
#include "moon/unoptimised/UnoptimisedPhases.h"

namespace PhasesUnoptimised {
using CivilDateTime = Phases::CivilDateTime;
} // namespace PhasesUnoptimised

// The angle-addition products are inline functions of a header: renamed as
// well, so that this copy keeps its unoptimised ones.
#define Phases PhasesUnoptimised
#define UnitCircle UnitCircleUnoptimised
#include "moon/MoonPhases.cpp"
#undef UnitCircle
#undef Phases
