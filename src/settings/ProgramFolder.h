#pragma once

#include <QString>

// The folder that holds the program's executable, where "Options.ini" and the
// help documents live.
QString programFolder();

// Points programFolder() at another folder (tests); an empty text goes back
// to the executable's folder.
void setProgramFolderOverride(const QString &folder);
