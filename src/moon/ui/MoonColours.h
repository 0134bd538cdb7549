#pragma once

#include <QColor>

// The named colours of the moon program's windows.
namespace MoonColours {

inline const QColor kBleu(128, 128, 255);
inline const QColor kJaune(255, 255, 0);
inline const QColor kVertClair(128, 255, 128);
inline const QColor kBlanc(255, 255, 255);
inline const QColor kVertBouton(192, 255, 192);
inline const QColor kRougeBouton(255, 192, 192);

} // namespace MoonColours
