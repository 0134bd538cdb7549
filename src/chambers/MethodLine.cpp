#include "chambers/MethodLine.h"

#include "platform/NumberText.h"

namespace MethodLine {

QString text(const QString &warinFlag, const std::function<QString()> &readCommonFlag)
{
    if (const auto warin = NumberText::read(warinFlag))
        return *warin == 1 ? kWarin : kCommon;
    return NumberText::read(readCommonFlag()) == 1.0 ? kCommon : kWarin;
}

} // namespace MethodLine
