#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the program writes and reads them: the French form (decimal
// comma, no digit grouping), whatever the system's locale.
namespace NumberText {

// The "0.00" form: the value is first written with 15 significant digits and
// that decimal figure is rounded to two decimals, halves away from zero
// (5,6525 gives 5,66; 0,625 gives 0,63).
QString fixed2(double value);

// The value rounded to two decimals as a number; a decimal figure exactly
// half-way goes to the even hundredth (0,625 gives 0,62; 0,635 gives 0,64).
double roundEven2(double value);

// The general form: at most 15 significant digits, no trailing zeros
// (1,90 gives 1,9 and 2,00 gives 2), exponent form only from 1E+15 on and
// below 0,00001 in magnitude ("1E+15", "1E-06"; 0,00001 stays as it is).
QString general(double value);

// The general form written as ASCII characters from `out` on, for texts built
// piece by piece; returns the end of what was written. `out` must have room
// for kGeneralChars characters.
inline constexpr int kGeneralChars = 24;
char *writeGeneral(double value, char *out);

// writeGeneral, also giving the value that the written text reads back as:
// read() of it.
char *writeGeneral(double value, char *out, double &readBack);

// Reads a French number text back: optional blanks around it, an optional
// sign, digits with at most one decimal comma, an optional exponent.
// Anything else (empty text, a point, letters) gives no value.
std::optional<double> read(QStringView text);

// read(), with 0 for a text that is not a number.
double readOrZero(QStringView text);

} // namespace NumberText
