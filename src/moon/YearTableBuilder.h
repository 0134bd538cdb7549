#pragma once

#include "moon/MonthPhases.h"

#include <QString>

namespace Phases {

// One month of the year table, as the builder gives it.
struct YearTableMonth {
    int month = 0;
    // The title when the month starts the table, else three CR LF; then the
    // month's label and the year.
    QString head;
    MonthSelection selection;

    // What each candidate of the selection adds, in list order: its phase
    // line when it passed the month test, else nothing.
    qsizetype additionCount() const { return selection.candidates.size(); }
    QString addition(qsizetype candidate) const;

    // The head followed by every addition.
    QString text() const;
    // text() appended to `out`.
    void appendText(QString &out) const;
};

// The year table built a month at a time, January to December, then the
// warning; the table is their texts in that order, trimmed at the end
// (trimTableEnd). The core's table and the window's build both come from it.
class YearTableBuilder {
public:
    explicit YearTableBuilder(int year) : year_(year) {}

    int year() const { return year_; }
    bool hasNextMonth() const { return month_ <= 12; }

    // The month after the last one given, January first. tableEmpty says
    // whether the text the month follows is still empty.
    YearTableMonth nextMonth(bool tableEmpty);

    // What follows December: the warning.
    static QString end();

private:
    int year_;
    int month_ = 1;
};

} // namespace Phases
