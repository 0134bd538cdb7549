#include "settings/Options.h"

#include "platform/NumberText.h"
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

namespace {
bool readsAsOne(const QString &key)
{
    const auto value = NumberText::read(LireOption(Options::kSection, key));
    return value && *value == 1;
}
} // namespace

CalculationMethod methodFromOptions()
{
    if (readsAsOne(Options::kMethodeWarin))
        return CalculationMethod::Warin;
    if (readsAsOne(Options::kMethodeCourante))
        return CalculationMethod::Common;
    return CalculationMethod::Warin;
}
