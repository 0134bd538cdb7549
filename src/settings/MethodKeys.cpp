#include "settings/MethodKeys.h"

#include "platform/NumberText.h"
#include "settings/Options.h"

#include <utility>

namespace MethodKeys {

namespace {

// The texts of the two keys for one use: given, or read from "Options.ini"
// when a rule first asks for one, so that a rule reads only the keys it
// looks at, in the order it looks at them.
class Keys {
public:
    using Reader = std::function<QString()>;
    Keys() = default;
    Keys(const QString &warin, const QString &common) : warin_(warin), common_(common) {}
    Keys(const QString &warin, Reader readCommon)
        : warin_(warin), readCommon_(std::move(readCommon))
    {
    }

    const QString &warinText() { return text(warin_, Options::kMethodeWarin, {}); }
    std::optional<double> warin() { return NumberText::read(warinText()); }
    std::optional<double> common()
    {
        return NumberText::read(text(common_, Options::kMethodeCourante, readCommon_));
    }

private:
    static const QString &text(std::optional<QString> &slot, const QString &key, const Reader &read)
    {
        if (!slot)
            slot = read ? read() : LireOption(Options::kSection, key);
        return *slot;
    }

    std::optional<QString> warin_, common_;
    Reader readCommon_;
};

bool isOne(std::optional<double> value)
{
    return value == 1.0;
}

CalculationMethod calculation(Keys &keys)
{
    if (isOne(keys.warin()))
        return CalculationMethod::Warin;
    if (isOne(keys.common()))
        return CalculationMethod::Common;
    return CalculationMethod::Warin;
}

// "Méthode Warin" alone: no value when it is not a number.
std::optional<CalculationMethod> warinAlone(Keys &keys)
{
    const std::optional<double> warin = keys.warin();
    if (!warin)
        return std::nullopt;
    return *warin == 1 ? CalculationMethod::Warin : CalculationMethod::Common;
}

CalculationMethod sheets(Keys &keys)
{
    if (const std::optional<CalculationMethod> method = warinAlone(keys))
        return *method;
    return calculation(keys);
}

// Both keys as numbers, a text that is not a number giving the value of the
// default choice (Warin 1, common 0).
struct Values {
    double warin;
    double common;
};

Values valuesOrDefault(Keys &keys)
{
    const double warin = keys.warin().value_or(1);
    return {warin, keys.common().value_or(0)};
}

} // namespace

void store(const Choice &choice)
{
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    EcrireOption(Options::kSection, Options::kMethodeWarin, choice.warin ? one : zero);
    EcrireOption(Options::kSection, Options::kMethodeCourante, choice.common ? one : zero);
}

std::optional<Choice> atStart()
{
    Keys keys;
    if (keys.warinText().isEmpty()) {
        store(Choice{});
        return std::nullopt;
    }
    const std::optional<double> warin = keys.warin();
    const std::optional<double> common = keys.common();
    if (!warin || !common)
        return std::nullopt;
    return Choice{*warin != 0, *common != 0};
}

CalculationMethod forCalculation()
{
    Keys keys;
    return calculation(keys);
}

std::optional<CalculationMethod> forHeader()
{
    Keys keys;
    const Values values = valuesOrDefault(keys);
    if (values.common == 1)
        return CalculationMethod::Common;
    if (values.warin == 1)
        return CalculationMethod::Warin;
    return std::nullopt;
}

Choice forCancel()
{
    Keys keys;
    const Values values = valuesOrDefault(keys);
    return {values.warin != 0, values.common != 0};
}

CalculationMethod forSheets()
{
    Keys keys;
    return sheets(keys);
}

CalculationMethod forSheets(const QString &warinText, const QString &commonText)
{
    Keys keys(warinText, commonText);
    return sheets(keys);
}

CalculationMethod forSheets(const QString &warinText, const std::function<QString()> &readCommon)
{
    Keys keys(warinText, readCommon);
    return sheets(keys);
}

QString netKeyText()
{
    return Keys().warinText();
}

std::optional<CalculationMethod> forNet(const QString &warinText)
{
    Keys keys(warinText, QString());
    return warinAlone(keys);
}

} // namespace MethodKeys
