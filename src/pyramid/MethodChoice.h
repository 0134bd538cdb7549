#pragma once

#include "settings/CalculationMethod.h"

#include <QString>

// The results header that names a method before any calculation, as the
// start, "OK" of the method frame and "Reset" write it.
QString methodHeader(CalculationMethod method);
