#include "moon/JulianDay.h"

#include <charconv>
#include <cmath>

namespace Julien {

namespace {

// The whole part in plain digits, on two digits at least.
char *twoDigits(double value, char *out)
{
    const long long whole = static_cast<long long>(value);
    if (whole >= 0 && whole < 10)
        *out++ = '0';
    return std::to_chars(out, out + 20, whole).ptr;
}

} // namespace

double JourJulien(qint16 year, qint16 month, double day)
{
    double y = year;
    double m = month;
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    if ((y + m / 100) + day / 10000 > 1582.1014) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }
    return ((std::floor(365.25 * y) + std::floor(30.6001 * (m + 1))) + day) + 1720994.5 + b;
}

DateFields dateFields(double jd)
{
    const double a = jd + 0.5;
    const double z = std::floor(a);
    const double f = a - z;
    double aa = z;
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        aa = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = aa + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);

    const double dd = ((b - d) - std::floor(30.6001 * e)) + f;
    const double day = std::floor(dd);
    const double fraction = dd - day;

    const double n = fraction * 1440;
    const double h = n / 60;
    const double hours = std::floor(h);
    const double minutes = std::floor((h - std::floor(h)) * 60);
    const double seconds = std::floor((n - std::floor(n)) * 60);

    const double month = e < 13.5 ? e - 1 : e - 13;
    const double year = month > 2.5 ? c - 4716 : c - 4715;

    return {day, month, year, hours, minutes, seconds};
}

QString JourJulienEnDate(double jd)
{
    return dateText(dateFields(jd));
}

QString dateText(const DateFields &d)
{
    char text[6 * 20 + 5];
    char *out = twoDigits(d.day, text);
    *out++ = '/';
    out = twoDigits(d.month, out);
    *out++ = '/';
    out = std::to_chars(out, out + 20, static_cast<long long>(d.year)).ptr;
    *out++ = ' ';
    out = twoDigits(d.hours, out);
    *out++ = ':';
    out = twoDigits(d.minutes, out);
    *out++ = ':';
    out = twoDigits(d.seconds, out);
    return QString::fromLatin1(text, out - text);
}

} // namespace Julien
