#pragma once

#include <QString>

// The texts of the moon window's messages. Folders are given as paths and
// shown with the system's separators.
namespace MoonMessages {

// "Vorna 2009", the title of every message.
QString title();

// The year of a typed instant outside 1500 to 4500.
QString yearOutOfRange();

// The year table could not be printed.
QString printFailed();

// The table of the year saved in, or not saved in, the folder of tables.
QString saved(int year, const QString &folder);
QString notSaved(int year, const QString &folder);

// The folder of tables holds no file; it could not be opened.
QString folderEmpty();
QString folderNotOpened(const QString &folder);

} // namespace MoonMessages
