/*
 * Fills a MoonInstant either from a UTC clock or from the six typed boxes, and converts between
 * numbers and box texts. Typed texts go through leadingNumber, a tolerant parser that copies the
 * usable characters into a plain string for strtod. It tells "no number", which reads 0, from "too
 * large", which gives no value; store then keeps the field's former value, so a typed reading
 * depends on what the instant held before.
 */
#include "moon/MoonInstant.h"

#include "platform/SinglePrecision.h"

#include <QDateTime>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace ModulePosLune {

// A field added to MoonInstant needs its own comparison here, or instants differing only in that
// field would count as the same.
bool SameInstant::operator()(const MoonInstant &a, const MoonInstant &b) const
{
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a.jour_calcul) == bits(b.jour_calcul) &&
           bits(a.mois_calcul) == bits(b.mois_calcul) &&
           bits(a.annee_calcul) == bits(b.annee_calcul) &&
           bits(a.heure_calcul) == bits(b.heure_calcul) &&
           bits(a.minute_calcul) == bits(b.minute_calcul) &&
           std::bit_cast<std::uint32_t>(a.seconde_calcul) ==
               std::bit_cast<std::uint32_t>(b.seconde_calcul);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// QChar::isDigit would also accept digits of other scripts, which the casts to char below cannot
// carry.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number the text begins with; no value when it does not fit a double.
std::optional<double> leadingNumber(const QString &text)
{
    // The text with its blanks removed, as far as it can form a number.
    std::string plain;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        plain += static_cast<char>(text[i].unicode());
        ++i;
    }
    int digits = 0;
    // Blanks are skipped between digits too, so "2 009" reads 2009. The digit count runs on
    // through the decimals, which lets ".5" read 0.5.
    for (skipBlanks(); i < n && isAsciiDigit(text[i]); ++i, skipBlanks(), ++digits)
        plain += static_cast<char>(text[i].unicode());
    if (i < n && text[i] == u'.') {
        plain += '.';
        ++i;
        for (skipBlanks(); i < n && isAsciiDigit(text[i]); ++i, skipBlanks(), ++digits)
            plain += static_cast<char>(text[i].unicode());
    }
    // A lone sign or point also ends here and reads 0.
    if (digits == 0)
        return 0.0;
    // "d" is accepted as an exponent letter and written as "e" for strtod: "1d2" reads 100.
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        // The exponent is scanned with its own index and text, and joined only if it has a digit,
        // so "12e" still reads 12.
        int j = i + 1;
        std::string exponent = "e";
        while (j < n && isBlank(text[j]))
            ++j;
        if (j < n && (text[j] == u'-' || text[j] == u'+'))
            exponent += static_cast<char>(text[j++].unicode());
        int exponentDigits = 0;
        for (; j < n && (isAsciiDigit(text[j]) || isBlank(text[j])); ++j)
            if (!isBlank(text[j])) {
                exponent += static_cast<char>(text[j].unicode());
                ++exponentDigits;
            }
        if (exponentDigits > 0)
            plain += exponent;
    }
    const double value = std::strtod(plain.c_str(), nullptr);
    // A number such as 1e999 comes back from strtod as infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Stores the number a box begins with; a number too large for its value
// leaves the value as it was.
void store(const QString &text, double &value)
{
    if (const auto v = leadingNumber(text))
        value = *v;
}

void store(const QString &text, float &value)
{
    // 1e39 fits a double but not a float, so the limit is tested before narrowing and the old
    // second stays.
    if (const auto v = leadingNumber(text); v && std::fabs(*v) <= FLT_MAX)
        value = SinglePrecision::narrow(*v);
}

} // namespace

SystemTime SystemUtcClock::maintenant() const
{
    // Date and time come from a single reading, so they cannot fall on either side of midnight.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    SystemTime s;
    s.wYear = static_cast<std::uint16_t>(d.year());
    s.wMonth = static_cast<std::uint16_t>(d.month());
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others
    // alone.
    s.wDayOfWeek = static_cast<std::uint16_t>(d.dayOfWeek() % 7);
    s.wDay = static_cast<std::uint16_t>(d.day());
    s.wHour = static_cast<std::uint16_t>(t.hour());
    s.wMinute = static_cast<std::uint16_t>(t.minute());
    s.wSecond = static_cast<std::uint16_t>(t.second());
    s.wMilliseconds = static_cast<std::uint16_t>(t.msec());
    return s;
}

// Here a number too large for a double reads 0, whereas store leaves its target unchanged.
double valeurTexte(const QString &text)
{
    return leadingNumber(text).value_or(0.0);
}

QString chiffres(double value, int digits)
{
    // Infinities and not-a-number become plain zeros; further down they would be printed as "inf"
    // or "nan".
    if (!std::isfinite(value))
        return QString(digits, u'0');
    const double rounded = std::round(value); // halves away from zero
    // Whole magnitudes below 1e15 fit a 64-bit integer, whose digits are the same.
    const double magnitude = std::fabs(rounded);
    QString text = magnitude < 1e15 ? QString::number(static_cast<qint64>(magnitude))
                                    : QString::number(magnitude, 'f', 0);
    if (text.size() < digits)
        text.prepend(QString(digits - text.size(), u'0'));
    // The sign goes on after the padding and is not counted in the digits: -7 with 2 digits gives
    // "-07". -0.4 rounds to negative zero, which is not below 0, and gives "00".
    if (rounded < 0)
        text.prepend(u'-');
    return text;
}

void lit_date_heure(const UtcClock &clock, SystemTime &temps_systeme, MoonInstant &instant)
{
    temps_systeme = clock.maintenant();
    instant.heure_calcul = temps_systeme.wHour;
    instant.minute_calcul = temps_systeme.wMinute;
    instant.seconde_calcul = temps_systeme.wSecond;
    instant.jour_calcul = temps_systeme.wDay;
    instant.mois_calcul = temps_systeme.wMonth;
    instant.annee_calcul = temps_systeme.wYear;
}

// An empty box stores 0 and does not keep the earlier value; only a number too large for its field
// does that.
void lit_date_heure(const DateHeureTexts &boxes, MoonInstant &instant)
{
    store(boxes.heure[0], instant.heure_calcul);
    store(boxes.heure[1], instant.minute_calcul);
    store(boxes.heure[2], instant.seconde_calcul);
    store(boxes.date[0], instant.jour_calcul);
    store(boxes.date[1], instant.mois_calcul);
    store(boxes.date[2], instant.annee_calcul);
}

void lit_date_heure(bool tempsReel, const UtcClock &clock, const DateHeureTexts &boxes,
                    SystemTime &temps_systeme, MoonInstant &instant)
{
    // In typed mode the clock is not read at all.
    if (tempsReel)
        lit_date_heure(clock, temps_systeme, instant);
    else
        lit_date_heure(boxes, instant);
}

} // namespace ModulePosLune
