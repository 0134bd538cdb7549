#pragma once

#include <QString>

#include <functional>

// The method line of a chamber sheet, from the texts of the two method flags
// of "Options.ini". "Méthode Warin" reading as 1 names the Warin method and
// any other number the common one. A flag that is not a number (a missing
// key, a hand-edited file) names the method the calculation then uses:
// the common one when "Autre Méthode la Plus Courante" reads as 1, else Warin.
// That second flag is read, through readCommonFlag, only in that case.
namespace MethodLine {

inline const QString kWarin = QStringLiteral("Méthode de Calcul  Employée (Méthode Warin)");
inline const QString kCommon =
    QStringLiteral("Méthode de Calcul Employée: (Méthode la Plus Courante)");

QString text(const QString &warinFlag, const std::function<QString()> &readCommonFlag);

} // namespace MethodLine
