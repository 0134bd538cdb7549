/*
 * Builds the folder and file paths of the saved year tables from the program's folder and a year,
 * clears interrupted saves there, and supplies the footer text.
 */
#include "moon/YearTableFiles.h"

#include "platform/AtomicWrite.h"

#include <QDir>

namespace YearTableFiles {

QString folderName()
{
    return QStringLiteral("Ephémérides Lunaires");
}

QString folderPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(folderName());
}

QString fileName(int year)
{
    return QStringLiteral("Ephémérides Lunaires pour l'Année ") + QString::number(year) +
           QStringLiteral(".RTF");
}

QString filePath(const QString &programFolder, int year)
{
    // Only joins names: nothing here creates the folder or checks that the file exists.
    return QDir(folderPath(programFolder)).filePath(fileName(year));
}

void removeInterruptedSaves(const QString &programFolder)
{
    AtomicWrite::removeInterruptedWrites(folderPath(programFolder));
}

QString footer()
{
    return QStringLiteral("\r\n\r\n\r\nVorna 2009 V:2.0.0");
}

} // namespace YearTableFiles
