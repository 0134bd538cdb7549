#pragma once

#include <QFont>
#include <QString>

// The fonts the windows are designed with ("MS Sans Serif", "Arial", "Times
// New Roman") are not on this system; they map to the Liberation fonts of the
// same metrics, in this one place.
namespace Fonts {

void installSubstitutions();

// A font by its design name, size in points and weight.
QFont font(const QString &family, double pointSize, bool bold = false);

// "MS Sans Serif", the font of most controls.
QFont sansSerif(double pointSize, bool bold = false);

} // namespace Fonts
