#pragma once

#include <QString>
#include <QtGlobal>

// Civil dates and Julian days: Gregorian calendar from 15 October 1582 on,
// Julian calendar before it. Pure functions.
namespace Julien {

// Julian day of a date; the day carries the time of day as its fraction
// (1.0 is the first of the month at 0h). A Julian day ending in .5 is 0h.
double JourJulien(qint16 year, qint16 month, double day);

// The calendar fields of a Julian day, each a whole number held as a double
// (day, month, year, then the time of day truncated to the second).
struct DateFields {
    double day;
    double month;
    double year;
    double hours;
    double minutes;
    double seconds;
};
DateFields dateFields(double jd);

// "DD/MM/YYYY HH:MM:SS" of a Julian day, every part truncated (never
// rounded), the year written plainly.
QString JourJulienEnDate(double jd);

// The same text from the fields.
QString dateText(const DateFields &fields);

} // namespace Julien
