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
double PhaseLuneJour(qint16 code, const CivilDateTime &date);

// The same instant as text: 15 significant digits, decimal comma, no
// trailing zeros ("2454857,83005496").
QString PhaseLune(qint16 code, const CivilDateTime &date);

// An angle in degrees brought into 0..360; 0 and 360 come back unchanged.
double Angle360(double x);

} // namespace Phases
