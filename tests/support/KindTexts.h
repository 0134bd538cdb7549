#pragma once

#include <QString>

// The texts of the main window's kind list, as a user picks them. Written out
// here rather than taken from the program, so that a test that types one
// fails when the program's text changes.
inline const QString kModuleKind = QStringLiteral("Calculer à Partir du Module d'un Triangle");
inline const QString kBaseKind = QStringLiteral("Calculer à Partir de la Base d'un Triangle");
inline const QString kKingsChamberKind =
    QStringLiteral("Calculer à Partir de la Hauteur de la Chambre du Roi");
inline const QString kPyramidHeightKind =
    QStringLiteral("Calculer à Partir de la Hauteur de la Zuzezizu");
