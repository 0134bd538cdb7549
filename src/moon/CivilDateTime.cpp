/*
 * Turns day-first text or a Julian day into a civil date and time, and a date into days elapsed
 * since its New Year. Both conversions gather six whole numbers and finish in checked, which holds
 * the calendar and clock ranges in one place; a failure at any step gives no value.
 * daysSinceNewYear does not pass through checked and tests the calendar date itself.
 */
#include "moon/CivilDateTime.h"

#include "moon/JulianDay.h"

#include <QDate>

#include <limits>

namespace Phases {

namespace {

// Accepts one to four ASCII digits, leading zeros included ("08" gives 8). The length limit keeps
// the value at 9999 or below, so the sum cannot overflow; a sign or an inner blank gives no value.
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
    // Runs one step past the end so that the end of the text closes the last field. "1/2/"
    // therefore yields an empty third field, which wholeNumber refuses later.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != separator)
            continue;
        // Tested before the write, because the caller's array has room for three fields only.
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
    // Runs of blanks count as one separator; a third part refuses the text.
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
    // The text order is day, month, year, so the first three values are swapped round:
    // "29/02/2000" arrives as 29, 2, 2000.
    return checked({values[2], values[1], values[0], values[3], values[4], values[5]});
}

std::optional<CivilDateTime> CivilDateTime::checked(const CivilDateTime &date)
{
    if (date.year < 100 || date.year > 9999 || !QDate::isValid(date.year, date.month, date.day) ||
        date.hour < 0 || date.hour > 23 || date.minute < 0 || date.minute > 59 || date.second < 0 ||
        date.second > 59)
        return std::nullopt;
    return date;
}

std::optional<CivilDateTime> CivilDateTime::fromJulianDay(double jd)
{
    // Each field of the text is a whole number of at most four digits.
    const Julien::DateFields f = Julien::dateFields(jd);
    const double fields[6] = {f.year, f.month, f.day, f.hours, f.minutes, f.seconds};
    int values[6];
    for (int i = 0; i < 6; ++i) {
        // Written as a negated range so that not-a-number is refused too, before the cast to int.
        if (!(fields[i] >= 0 && fields[i] <= 9999))
            return std::nullopt;
        values[i] = static_cast<int>(fields[i]);
    }
    return checked({values[0], values[1], values[2], values[3], values[4], values[5]});
}

double CivilDateTime::daysSinceNewYear() const
{
    // A date the calendar does not hold (13/2000) has no day count.
    if (!QDate::isValid(year, month, day))
        return std::numeric_limits<double>::quiet_NaN();
    // 1 January counts as 0, so 1 March 2000 at 6h gives 31 + 29 = 60 days plus 21600 / 86400, or
    // 60.25.
    const qint64 days = QDate(year, month, day).toJulianDay() - QDate(year, 1, 1).toJulianDay();
    const qint64 seconds = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return static_cast<double>(days) + static_cast<double>(seconds) / 86400.0;
}

} // namespace Phases
