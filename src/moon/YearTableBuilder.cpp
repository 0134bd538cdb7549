#include "moon/YearTableBuilder.h"

#include "moon/YearTable.h"

namespace Phases {

QString YearTableMonth::text() const
{
    QString out = head;
    for (const QString &addition : additions)
        out += addition;
    return out;
}

YearTableMonth YearTableBuilder::nextMonth(bool tableEmpty)
{
    YearTableMonth month;
    month.month = month_;
    month.head = tableEmpty ? yearTitle(year_) : QStringLiteral("\r\n\r\n\r\n");
    month.head += monthLabel(month_) + QString::number(year_);
    MonthSelection &selection = month.selection;
    selection.month = month_;
    selection.year = year_;
    selection.candidates = phaseCandidates(month_, year_);
    month.additions.reserve(selection.candidates.size());
    for (const QString &candidate : selection.candidates) {
        std::optional<PhaseLine> line = monthTest(candidate, month_);
        month.additions.push_back(line ? yearPhaseLine(*line) : QString());
        if (line)
            selection.lines.push_back(std::move(*line));
    }
    ++month_;
    return month;
}

QString YearTableBuilder::end()
{
    return yearWarning();
}

} // namespace Phases
