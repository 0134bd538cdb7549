#pragma once

#include <QString>
#include <optional>

namespace Phases {

// A date and time of the proleptic Gregorian calendar, to the second, as the
// phase search hands it to PhaseLune.
struct CivilDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Reads a day-first text "D/M/YYYY H:M:S" (the time may be left out).
    // A date the Gregorian calendar does not hold (29/02/1500), a year
    // outside 100..9999 or a time out of range gives no value.
    static std::optional<CivilDateTime> fromDayFirstText(const QString &text);

    // The date of a Julian day as fromDayFirstText reads it from the
    // Julian day's date text (Julien::JourJulienEnDate), without the text.
    static std::optional<CivilDateTime> fromJulianDay(double jd);

    // The date when it is one that fromDayFirstText accepts.
    static std::optional<CivilDateTime> checked(const CivilDateTime &date);

    bool operator==(const CivilDateTime &) const = default;

    // Days since 1 January of the year at 0h, the time as the fraction; not
    // a number for a date the calendar does not hold (13/2000). The time is
    // not checked (25h counts as a day and an hour).
    double daysSinceNewYear() const;
};

} // namespace Phases
