#include "moon/CivilDateTime.h"

#include <QDate>

namespace Phases {

namespace {

std::optional<int> wholeNumber(QStringView text)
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

// Cuts a text into exactly three fields at a separator; false for any other
// number of fields.
bool threeFields(QStringView text, QChar separator, QStringView *fields)
{
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != separator)
            continue;
        if (count == 3)
            return false;
        fields[count++] = text.mid(start, i - start);
        start = i + 1;
    }
    return count == 3;
}

} // namespace

std::optional<CivilDateTime> CivilDateTime::fromDayFirstText(const QString &text)
{
    // The date and the time, separated by blanks.
    const QStringView t = QStringView(text).trimmed();
    QStringView parts[2];
    int count = 0;
    for (qsizetype i = 0; i < t.size();) {
        if (t[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < t.size() && t[end] != u' ')
            ++end;
        if (count == 2)
            return std::nullopt;
        parts[count++] = t.mid(i, end - i);
        i = end;
    }
    if (count == 0)
        return std::nullopt;
    QStringView fields[6];
    if (!threeFields(parts[0], u'/', fields))
        return std::nullopt;
    if (count == 2 && !threeFields(parts[1], u':', fields + 3))
        return std::nullopt;
    if (count == 1)
        fields[3] = fields[4] = fields[5] = u"0";
    int values[6];
    for (int i = 0; i < 6; ++i) {
        const auto value = wholeNumber(fields[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    CivilDateTime result{values[2], values[1], values[0], values[3], values[4], values[5]};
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
