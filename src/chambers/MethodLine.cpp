/*
 * Turns the calculation method into its line of text. The overloads without a method differ only
 * in where the key texts come from: MethodKeys::forSheets() decides, and any method but Warin
 * gives the common line.
 */
#include "chambers/MethodLine.h"

#include "settings/MethodKeys.h"

namespace MethodLine {

QString text(CalculationMethod method)
{
    return method == CalculationMethod::Warin ? kWarin : kCommon;
}

QString text()
{
    return text(MethodKeys::forSheets());
}

QString text(const QString &warinFlag, const QString &commonFlag)
{
    return text(MethodKeys::forSheets(warinFlag, commonFlag));
}

QString text(const QString &warinFlag, const std::function<QString()> &readCommonFlag)
{
    return text(MethodKeys::forSheets(warinFlag, readCommonFlag));
}

} // namespace MethodLine
