#pragma once

#include "settings/CalculationMethod.h"

#include <QString>

// The method line of a chamber sheet, from the two method keys of
// "Options.ini" as MethodKeys::forSheets() reads them.
namespace MethodLine {

inline const QString kWarin = QStringLiteral("Méthode de Calcul  Employée (Méthode Warin)");
inline const QString kCommon =
    QStringLiteral("Méthode de Calcul Employée: (Méthode la Plus Courante)");

QString text(CalculationMethod method);
// The line for the stored keys.
QString text();
// The line for the two key texts as given.
QString text(const QString &warinFlag, const QString &commonFlag);

} // namespace MethodLine
