#include "settings/Options.h"

#include "settings/ProfileFile.h"
#include "settings/ProgramFolder.h"

namespace Options {

QString filePath()
{
    return programFolder() + u'/' + kFileName;
}

void removeInterruptedWrites()
{
    ProfileFile::removeInterruptedWrites(filePath());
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
