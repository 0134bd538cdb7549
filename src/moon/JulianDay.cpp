#include "moon/JulianDay.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Julien {

namespace {

// The whole part of a field, truncated towards zero, the same on every
// processor: a field beyond the 64-bit range (of a Julian day far outside
// the calendar) is held at the end of the range on its side, and
// not-a-number at the lowest value, the one x86-64 gives for it.
long long wholePart(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit)
        return std::numeric_limits<long long>::max();
    if (!(value > -limit))
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

// The whole part in plain digits, on two digits at least.
char *twoDigits(double value, char *out)
{
    const long long whole = wholePart(value);
    if (whole >= 0 && whole < 100) {
        *out++ = static_cast<char>('0' + whole / 10);
        *out++ = static_cast<char>('0' + whole % 10);
        return out;
    }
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

namespace {

// Division rounded down, for either sign of the dividend.
long long floorDiv(long long n, long long d)
{
    const long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The calendar fields by the floating formulas, for days beyond the range
// of the whole-number path.
DateFields floatingDateFields(double z, double f)
{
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
    const double month = e < 13.5 ? e - 1 : e - 13;
    const double year = month > 2.5 ? c - 4716 : c - 4715;
    return {dd, month, year, 0, 0, 0};
}

// The same fields on whole numbers. Each quotient of the floating formulas
// is a fraction of whole numbers: (z - 1867216.25) / 36524.25 is
// (4z - 7468865) / 146097, (b - 122.1) / 365.25 is (20b - 2442) / 7305,
// 365.25 c is 1461 c / 4, (b - d) / 30.6001 is 10000 (b - d) / 306001 and
// 30.6001 e is 306001 e / 10000. A fraction n / q that is not whole lies at
// least 1 / q from every whole number: 1 / 306001 (3.3e-6) at the least here.
// While |z| stays below 10^9 the roundings move a floating quotient by less
// than 5e-10 (the most in (b - 122.1) / 365.25: half a unit of 2^-23 in
// b - 122.1, over 365.25, and the division's own half unit of 2^-31), so
// both forms round down to the same number. (b - 122.1) / 365.25 and the two
// with 30.6001 are never whole; the other two are exact in the floating form
// when whole, every operand and result a multiple of 1/4 below 2^51.
DateFields wholeDateFields(long long z, double f)
{
    long long aa = z;
    if (z >= 2299161) {
        const long long alpha = floorDiv(4 * z - 7468865, 146097);
        aa = z + 1 + alpha - floorDiv(alpha, 4);
    }
    const long long b = aa + 1524;
    const long long c = floorDiv(20 * b - 2442, 7305);
    const long long d = floorDiv(1461 * c, 4);
    const long long e = floorDiv(10000 * (b - d), 306001);
    const double dd = static_cast<double>((b - d) - floorDiv(306001 * e, 10000)) + f;
    const long long month = e < 14 ? e - 1 : e - 13;
    const long long year = month > 2 ? c - 4716 : c - 4715;
    return {dd, static_cast<double>(month), static_cast<double>(year), 0, 0, 0};
}

} // namespace

DateFields dateFields(double jd)
{
    const double a = jd + 0.5;
    const double z = std::floor(a);
    const double f = a - z;
    // The day with its fraction in the first field, then split.
    DateFields fields = z > -1e9 && z < 1e9 ? wholeDateFields(static_cast<long long>(z), f)
                                            : floatingDateFields(z, f);
    const double dd = fields.day;
    fields.day = std::floor(dd);
    const double fraction = dd - fields.day;

    const double n = fraction * 1440;
    const double h = n / 60;
    fields.hours = std::floor(h);
    fields.minutes = std::floor((h - std::floor(h)) * 60);
    fields.seconds = std::floor((n - std::floor(n)) * 60);
    return fields;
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
    out = std::to_chars(out, out + 20, wholePart(d.year)).ptr;
    *out++ = ' ';
    out = twoDigits(d.hours, out);
    *out++ = ':';
    out = twoDigits(d.minutes, out);
    *out++ = ':';
    out = twoDigits(d.seconds, out);
    return QString::fromLatin1(text, out - text);
}

} // namespace Julien
