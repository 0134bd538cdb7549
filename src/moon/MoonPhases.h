#pragma once

#include "moon/CivilDateTime.h"

#include <QString>
#include <QtGlobal>

// Instants of the four main phases of the moon: a mean phase from the
// lunation number, periodic and planetary corrections, then a fixed 1.1
// minutes from dynamical time to Universal Time.
namespace Phases {

enum PhaseCode : qint16 {
    NouvelleLune = 0,
    PremierQuartier = 1,
    PleineLune = 2,
    DernierQuartier = 3,
};

// Julian day (UT) of the phase (code 0 to 3) of the lunation that the
// date's year fraction selects.
//
// Hidden state: each thread keeps, for this routine alone, the last date it
// was given with the lunation that date selects, and the last instants it
// computed, 64 of them by phase code and lunation number (the last 16
// lunations whole: the searches of a month or of a year table take most
// instants twice). Both are safe to keep: an instant depends on its phase
// code and lunation number alone and the lunation on the date alone, through
// constant terms, so a kept value is to the bit what computing it again
// gives; each is taken only on its whole key (the date, or the code and the
// bits of the lunation number); and no other thread reads or writes them, so
// calls from several threads need no lock.
double PhaseLuneJour(qint16 code, const CivilDateTime &date);

// How many phase instants this thread has computed, rather than taken from
// its cache of the last ones (for the benchmarks).
quint64 computedInstants();

// The same instant as text: 15 significant digits, decimal comma, no
// trailing zeros ("2454857,83005496").
QString PhaseLune(qint16 code, const CivilDateTime &date);

// An angle in degrees brought into 0..360; 0 and 360 come back unchanged.
double Angle360(double x);

} // namespace Phases
