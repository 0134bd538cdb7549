/*
 * Gives the year table month by month: nextMonth() fills a head and a selection, then steps to the
 * following month, and the result renders itself whole or one candidate at a time. Callers check
 * hasNextMonth() first, since nextMonth() does not.
 */
#include "moon/YearTableBuilder.h"

#include "moon/YearTable.h"

#include <algorithm>

namespace Phases {

QString YearTableMonth::text() const
{
    QString out;
    appendText(out);
    return out;
}

QString YearTableMonth::addition(qsizetype candidate) const
{
    if (!selection.passed[size_t(candidate)])
        return QString();
    // The lines follow the candidates that passed, in order.
    const auto line =
        std::count(selection.passed.begin(), selection.passed.begin() + candidate, true);
    // With passed = true, false, true, candidate 2 has one pass before it and takes lines[1].
    return yearPhaseLine(selection.lines[size_t(line)]);
}

void YearTableMonth::appendText(QString &out) const
{
    out += head;
    for (const PhaseLine &line : selection.lines)
        appendYearPhaseLine(out, line);
}

YearTableMonth YearTableBuilder::nextMonth(bool tableEmpty)
{
    YearTableMonth month;
    month.month = month_;
    month.head = tableEmpty ? yearTitle(year_) : QStringLiteral("\r\n\r\n\r\n");
    month.head += monthLabel(month_) + QString::number(year_);
    month.selection = selectMonth(month_, year_);
    ++month_;
    return month;
}

QString YearTableBuilder::end()
{
    return yearWarning();
}

} // namespace Phases
