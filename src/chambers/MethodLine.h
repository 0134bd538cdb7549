#pragma once

#include "settings/CalculationMethod.h"

#include <QString>
#include <functional>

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
// The line for the first key's text, the second read through readCommonFlag
// only when the rule looks at it.
QString text(const QString &warinFlag, const std::function<QString()> &readCommonFlag);

} // namespace MethodLine
