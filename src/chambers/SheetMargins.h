#pragma once

#include <QString>

// The print margins of the face triangles that a chamber sheet keeps.
namespace SheetMargins {

inline const QString kEmptyMessage =
    QStringLiteral("Les champs de saisies des marges d'impressions ne peuvent pas rester vides.") +
    QStringLiteral("\r\n\r\n") +
    QStringLiteral("Veuillez entrer un chiffre pour les marges d'impression S.V.P.");
inline const QString kDefault = QStringLiteral("1");

// A margin field is stored only when its text reads, as the print reads it,
// as a number of millimetres of zero or more. Nothing, blanks, letters or a
// pasted minus sign get the empty-margin message: a negative margin would
// print off the paper.
bool fieldStorable(const QString &text);

} // namespace SheetMargins
