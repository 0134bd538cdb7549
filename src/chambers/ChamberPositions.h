#pragma once

#include <QString>

// The texts of the chamber positions window: the offsets of both chambers
// from the centre of the base, and the two explanations under the views.
namespace ChamberPositions {

struct OffsetTexts {
    QString Label5; // spacing of the king's chamber, 1.1 % of the base
    QString Label6; // offset of the king's chamber, 4.9 %
    QString Label7; // the same text as Label6, under the queen's chamber
    QString Label8; // offset of the queen's chamber, 5.55 % less 1.1 %
};

OffsetTexts offsetTexts(const QString &base);

// The side of the base as the explanations quote it: the main window's base
// caption without its prefix "Base d'un Triangle: " (the base and " Cms").
// When that caption shows no result (after "Reset"), the stored base is
// quoted with its unit instead; with neither there is no side (empty).
QString quotedSide(const QString &baseCaption, const QString &storedBase);

// The explanations under the king's and the queen's views; empty when there
// is no side to quote.
QString kingsExplanation(const QString &side);
QString queensExplanation(const QString &side);

} // namespace ChamberPositions
