/*
 * Defines the texts the header declares; each starts as null.
 */
#include "settings/ProgramValues.h"

namespace ProgramValues {

QString BaseTriangle;
QString HauteurChambreRoi;
QString HauteurChambreReine;

} // namespace ProgramValues
