/*
 * Gives the executable's folder unless a non-empty override, kept in one function-local static, is
 * set; each call looks again.
 */
#include "settings/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderOverride(const QString &folder)
{
    folderOverride() = folder;
}
