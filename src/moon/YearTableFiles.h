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

// Three CR LF and "Vorna 2009 V:2.0.0".
QString footer();

} // namespace YearTableFiles
