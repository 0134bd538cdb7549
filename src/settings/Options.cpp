#include "settings/Options.h"

#include "platform/AtomicWrite.h"

#include "settings/ProfileFile.h"
#include "settings/ProgramFolder.h"

namespace Options {

QString filePath()
{
    // Every read of a setting names the file: its name is built again only
    // when the program's folder is another one than at the last call.
    static QString folder, path;
    const QString current = programFolder();
    if (path.isEmpty() || current != folder) {
        folder = current;
        path = current + u'/' + kFileName;
    }
    return path;
}

void removeInterruptedWrites()
{
    AtomicWrite::removeInterruptedWrites(programFolder());
}

} // namespace Options

QString LireOption(const QString &section, const QString &key)
{
    return ProfileFile::readValue(Options::filePath(), section, key);
}

void EcrireOption(const QString &section, const QString &key, const QString &value)
{
    ProfileFile::writeValue(Options::filePath(), section, key, value);
}
