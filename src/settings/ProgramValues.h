#pragma once

#include <QString>

// Values shared by every window for the whole run, written by the scale
// calculation alone; empty until the first calculation.
namespace ProgramValues {

extern QString BaseTriangle;        // the base, "0.00" form, no unit
extern QString HauteurChambreRoi;   // the king's chamber height, "0.00" form
extern QString HauteurChambreReine; // the queen's chamber height, "0.00" form

} // namespace ProgramValues
