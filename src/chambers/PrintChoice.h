#pragma once

#include <QString>
#include <optional>

// The print choice of a chamber sheet: which prints fit on a page for the
// base that the main window shows, and the info line that says so.
namespace PrintChoice {

inline const QString kOneLeftOut = QStringLiteral(
    "Infos: Une partie ne peut pas être imprimée, car elle ne tiendrait pas sur la page.");
inline const QString kSomeLeftOut = QStringLiteral("Infos: Certaines parties ne peuvent pas être "
                                                   "imprimées, car elles ne tiendront pas sur la "
                                                   "page.");

// The base read from the main window's base caption "Base d'un Triangle: "
// + base + " Cms" as the result captions are read. No value when the piece
// is not a number (no result shown).
std::optional<double> baseOfCaption(const QString &baseCaption);

struct Fit {
    bool option2 = true; // the net at scale: a base up to 42 cm
    bool option3 = true; // the net and the window: likewise
    bool option4 = true; // the four face triangles: a base up to 25 cm
    bool infoShown = false;
    QString info;
};

// The enabled states of the options and the info line for the caption. A
// caption with no base offers the window print alone: nothing tells whether
// the other prints fit, and the triangles take their measures from the
// captions.
Fit fit(const QString &baseCaption);

} // namespace PrintChoice
