#pragma once

#include "moon/MonthPhases.h"

#include <QString>
#include <array>

// The text of the year table: a title, each month's label and phase lines,
// a warning on Universal Time, and no line break or blank at the end.
namespace Phases {

// "Février: " ... for the months 1 to 12.
QString monthLabel(int month);

// Four TAB, "Phases Lunaire pour l'année ", the year, four CR LF.
QString yearTitle(int year);

// CR LF, CR LF, TAB, the phase name and its instant.
QString yearPhaseLine(const PhaseLine &line);

// yearPhaseLine appended to `out`.
void appendYearPhaseLine(QString &out, const PhaseLine &line);

// The warning block, from its three leading CR LF to its last CR LF.
QString yearWarning();

// The characters that the end of the table loses: line feed, carriage
// return, blank.
bool trimmedFromEnd(QChar c);

// The text without its trailing line feeds, carriage returns and blanks.
QString trimTableEnd(QString text);

struct YearTable {
    int year = 0;
    std::array<MonthSelection, 12> months;
    QString text; // the whole table, trimmed
};

// The table of one year, from the year-table builder.
YearTable yearTable(int year);

} // namespace Phases
