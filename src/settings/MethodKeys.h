#pragma once

#include "settings/CalculationMethod.h"

#include <QString>
#include <functional>
#include <optional>

// The two method keys of "Options.ini", Options::kMethodeWarin and
// Options::kMethodeCourante, as each use of them reads them. The program
// writes each as "1" or "0"; every reader says what a missing key, an empty
// one or a text that is not a number gives. Every call reads the keys as the
// file holds them at that moment (the sheets call theirs every 100 ms), the
// first key first and the second only when its rule looks at it; while the
// file is unchanged a read costs one status check of it (ProfileFile keeps
// the file last read).
namespace MethodKeys {

// The two option buttons of the method frame: Warin, then the common method.
struct Choice {
    bool warin = true;
    bool common = false;
    friend bool operator==(const Choice &, const Choice &) = default;
};

// Writes both keys: "1" for a selected button, "0" for a cleared one.
void store(const Choice &choice);

// The start of the main window. Reads "Méthode Warin"; when it is empty
// (no file, no key) writes the default choice, Warin, and gives no value.
// Else reads the other key too and gives both as truth values, any non-zero
// number selecting; no value when either is not a number (the buttons keep
// their design state).
std::optional<Choice> atStart();

// The calculation: Warin when "Méthode Warin" reads as 1; else the common
// method when the other key reads as 1; else (neither 1, or not numbers)
// Warin, the default.
CalculationMethod forCalculation();

// The results header before a calculation. Reads both keys: the common
// method when the second reads as 1, else Warin when the first reads as 1;
// no value when neither does (the header keeps its text). A first key that
// is not a number counts as 1, a second one as 0.
std::optional<CalculationMethod> forHeader();

// "Annuler" of the method frame: both keys read as truth values, any
// non-zero number selecting. A first key that is not a number selects its
// button, a second one clears it.
Choice forCancel();

// The method line of the chamber sheets: "Méthode Warin" alone, 1 naming
// Warin and any other number the common method. A first key that is not a
// number (missing, hand-edited) names what the calculation then takes; only
// then is the second key read.
CalculationMethod forSheets();
// The same rule on the two key texts as given.
CalculationMethod forSheets(const QString &warinText, const QString &commonText);
// The same rule with the second key read through readCommon, when it is read.
CalculationMethod forSheets(const QString &warinText, const std::function<QString()> &readCommon);

// The text of "Méthode Warin", the one key the chamber net page reads.
QString netKeyText();
// What the net page's header names for that text: 1 Warin, any other number
// the common method, no value for a text that is not a number.
std::optional<CalculationMethod> forNet(const QString &warinText);

} // namespace MethodKeys
