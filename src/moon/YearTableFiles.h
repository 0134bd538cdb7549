#pragma once

#include <QString>

// Where the saved year tables go, and the line that a print or a save adds
// to the table.
namespace YearTableFiles {

// "Ephémérides Lunaires", the folder of saved tables in the program's folder.
QString folderName();
QString folderPath(const QString &programFolder);

// "Ephémérides Lunaires pour l'Année 2009.RTF" for 2009, in that folder. The
// year is a number: the name cannot leave the folder.
QString fileName(int year);
QString filePath(const QString &programFolder, int year);

// Removes the temporary files that interrupted saves left in the folder of
// tables, and nothing else; run when the moon program starts, by the one
// copy of the program that goes on.
void removeInterruptedSaves(const QString &programFolder);

// Three CR LF and "Vorna 2009 V:2.0.0".
QString footer();

} // namespace YearTableFiles
