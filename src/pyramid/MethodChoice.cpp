#include "pyramid/MethodChoice.h"

#include "platform/NumberText.h"
#include "settings/Options.h"

MethodKeys readMethodKeys(const QString &warinText, const QString &commonText)
{
    MethodKeys keys;
    keys.warin = NumberText::read(warinText).value_or(keys.warin);
    keys.common = NumberText::read(commonText).value_or(keys.common);
    return keys;
}

MethodKeys storedMethodKeys()
{
    return readMethodKeys(LireOption(Options::kSection, Options::kMethodeWarin),
                          LireOption(Options::kSection, Options::kMethodeCourante));
}

std::optional<QString> methodHeader(const MethodKeys &keys)
{
    std::optional<QString> header;
    if (keys.warin == 1)
        header = QStringLiteral("Résultats des calculs Avec Méthode Warin:");
    if (keys.common == 1)
        header = QStringLiteral("Résultats des calculs Avec Méthode la Plus Courante:");
    return header;
}
