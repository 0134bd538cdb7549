#include "moon/YearTableBuilder.h"

#include "moon/YearTable.h"

namespace Phases {

QString YearTableMonth::text() const
{
    QString out;
    appendText(out);
    return out;
}

void YearTableMonth::appendText(QString &out) const
{
    qsizetype size = out.size() + head.size();
    for (const QString &addition : additions)
        size += addition.size();
    if (out.capacity() < size)
        out.reserve(size);
    out += head;
    for (const QString &addition : additions)
        out += addition;
}

YearTableMonth YearTableBuilder::nextMonth(bool tableEmpty)
{
    YearTableMonth month;
    month.month = month_;
    month.head = tableEmpty ? yearTitle(year_) : QStringLiteral("\r\n\r\n\r\n");
    month.head += monthLabel(month_) + QString::number(year_);
    std::array<bool, 8> passed;
    month.selection = selectMonth(month_, year_, passed);
    const MonthSelection &selection = month.selection;
    month.additions.reserve(selection.candidates.size());
    size_t line = 0;
    for (qsizetype i = 0; i < selection.candidates.size(); ++i)
        month.additions.push_back(passed[size_t(i)] ? yearPhaseLine(selection.lines[line++])
                                                    : QString());
    ++month_;
    return month;
}

QString YearTableBuilder::end()
{
    return yearWarning();
}

} // namespace Phases
