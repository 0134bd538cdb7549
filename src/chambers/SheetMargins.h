#pragma once

#include <QString>

// The print margins of the face triangles that a chamber sheet keeps.
namespace SheetMargins {

inline const QString kEmptyMessage =
    QStringLiteral("Les champs de saisies des marges d'impressions ne peuvent pas rester vides.") +
    QStringLiteral("\r\n\r\n") +
    QStringLiteral("Veuillez entrer un chiffre pour les marges d'impression S.V.P.");
inline const QString kDefault = QStringLiteral("1");

// A margin field counts as empty when it holds nothing or one or two blanks
// only; any other text is stored as it stands.
bool fieldEmpty(const QString &text);

} // namespace SheetMargins
