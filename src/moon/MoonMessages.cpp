/*
 * Builds the French texts of the moon window's messages, with the year, folder and file name
 * joined in where needed. Nothing is displayed or checked here; the functions only return strings.
 */
#include "moon/MoonMessages.h"

#include "moon/YearTableFiles.h"

#include <QDir>

namespace MoonMessages {

QString title()
{
    return QStringLiteral("Vorna 2009");
}

QString yearOutOfRange()
{
    return QStringLiteral("Vous devez entrer une année supérieure ou égale à 1500 mais "
                          "inférieure \r\noù égale à 4500.");
}

QString printFailed()
{
    return QStringLiteral("Impossible d'imprimer les Ephémérides Lunaires.");
}

QString saved(int year, const QString &folder)
{
    // QString::number writes no group separator, so the year shows as 2009 in any locale.
    const QString annee = QString::number(year);
    // The pieces are joined with +, so a percent sign in the folder path stays plain text. The
    // file name comes from YearTableFiles, which spares a second spelling of it here.
    return QStringLiteral("Les résultas des Ephémérides Lunaires pour l'année ") + annee +
           QStringLiteral(" ont été sauvegader dans ") + QDir::toNativeSeparators(folder) +
           QStringLiteral("\r\n Sous le nom de: ") + YearTableFiles::fileName(year);
}

QString notSaved(int year, const QString &folder)
{
    return QStringLiteral("Les Ephémérides Lunaires pour l'année ") + QString::number(year) +
           QStringLiteral(" n'ont pas pu être sauvegardées dans ") +
           QDir::toNativeSeparators(folder) + QStringLiteral(".");
}

QString folderEmpty()
{
    // The CR LF pairs are line breaks placed by hand within the sentences.
    return QStringLiteral("Désolé mais le répetoire des Ephémérides Lunaires ne contient aucunes "
                          "données \r\nactuellement. Veuillez d'abord cliquer sur le bouton "
                          "'Ephémérides de l'Année Sélectionner' \r\npuis sauvegarder le résultat "
                          "une fois le calcul terminé.");
}

QString folderNotOpened(const QString &folder)
{
    return QStringLiteral("Impossible d'ouvrir le répertoire ") + QDir::toNativeSeparators(folder) +
           QStringLiteral(".");
}

} // namespace MoonMessages
