#pragma once

#include <QString>

// The program's settings: the section "Options" of "Options.ini" in the
// program's folder.
namespace Options {

inline const QString kSection = QStringLiteral("Options");
inline const QString kFileName = QStringLiteral("Options.ini");

// The two method keys, read and written through MethodKeys.
inline const QString kMethodeWarin = QStringLiteral("Méthode Warin");
inline const QString kMethodeCourante = QStringLiteral("Autre Méthode la Plus Courante");
inline const QString kMargeHautRoi = QStringLiteral("Marge Impression Haut de Page Chambre du Roi");
inline const QString kMargeGaucheRoi =
    QStringLiteral("Marge Impression Gauche de la Page Chambre du Roi");
inline const QString kMargeHautReine =
    QStringLiteral("Marge Impression Haut de Page Chambre de la Reine");
inline const QString kMargeGaucheReine =
    QStringLiteral("Marge Impression Gauche de la Page Chambre de la Reine");

// The full name of the settings file, in the program's folder of the moment.
QString filePath();

// Removes the temporary files that interrupted writes of the settings file
// left beside it, and nothing else; run at the start, by the one copy of the
// program that goes on.
void removeInterruptedWrites();

} // namespace Options

// The value of key in section of "Options.ini"; an empty text when the file,
// the section or the key is missing. At most 254 characters.
QString LireOption(const QString &section, const QString &key);

// Writes value under key in section of "Options.ini". A failed write is not
// reported: the next read gives the old value or an empty text.
void EcrireOption(const QString &section, const QString &key, const QString &value);
