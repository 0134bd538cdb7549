#include "moon/CivilDateTime.h"

#include <QDate>
#include <QStringList>

namespace Phases {

namespace {

std::optional<int> wholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<CivilDateTime> CivilDateTime::fromDayFirstText(const QString &text)
{
    const QStringList parts = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const QStringList date = parts[0].split(u'/');
    const QStringList time = parts.size() == 2 ? parts[1].split(u':') : QStringList{"0", "0", "0"};
    if (date.size() != 3 || time.size() != 3)
        return std::nullopt;
    int fields[6];
    for (int i = 0; i < 6; ++i) {
        const auto value = wholeNumber(i < 3 ? date[i] : time[i - 3]);
        if (!value)
            return std::nullopt;
        fields[i] = *value;
    }
    CivilDateTime result{fields[2], fields[1], fields[0], fields[3], fields[4], fields[5]};
    if (result.year < 100 || !QDate::isValid(result.year, result.month, result.day) ||
        result.hour > 23 || result.minute > 59 || result.second > 59)
        return std::nullopt;
    return result;
}

double CivilDateTime::daysSinceNewYear() const
{
    const qint64 days = QDate(year, month, day).toJulianDay() - QDate(year, 1, 1).toJulianDay();
    return static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

} // namespace Phases
