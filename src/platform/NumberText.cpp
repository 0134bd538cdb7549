#include "platform/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A finite value as its 15 significant decimal digits: sign, integer part and
// fraction part, without exponent.
struct DecimalFigure {
    bool negative = false;
    std::string integer; // at least one digit
    std::string fraction;
};

DecimalFigure figure15(double value)
{
    DecimalFigure f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char *p = buf;
    if (*p == '-') {
        f.negative = true;
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        f.integer = "0";
        f.fraction = std::string(-point, '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        f.integer = digits + std::string(point - digits.size(), '0');
    } else {
        f.integer = digits.substr(0, point);
        f.fraction = digits.substr(point);
    }
    return f;
}

// Adds one unit in the last place of a digit string, carrying to the left.
std::string incremented(std::string digits)
{
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
    }
    if (i < 0)
        digits.insert(digits.begin(), '1');
    return digits;
}

enum class Tie { AwayFromZero, ToEven };

// Rounds the figure to two decimals; returns the digits of the hundredths
// count (integer part followed by the two decimals).
std::string hundredths(const DecimalFigure &f, Tie tie)
{
    std::string fraction = f.fraction + "000";
    std::string kept = f.integer + fraction.substr(0, 2);
    const std::string rest = fraction.substr(2);
    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        up = !exactHalf || tie == Tie::AwayFromZero || ((kept.back() - '0') % 2 == 1);
    }
    if (up)
        kept = incremented(kept);
    const size_t nonZero = kept.find_first_not_of('0');
    if (nonZero == std::string::npos)
        return "000";
    kept = kept.substr(nonZero);
    if (kept.size() < 3)
        kept = std::string(3 - kept.size(), '0') + kept;
    return kept;
}

QString fromHundredths(bool negative, const std::string &digits)
{
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (negative && !zero) ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += ',';
    text += digits.substr(digits.size() - 2);
    return QString::fromStdString(text);
}

} // namespace

namespace NumberText {

QString fixed2(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0,00");
    const DecimalFigure f = figure15(value);
    return fromHundredths(f.negative, hundredths(f, Tie::AwayFromZero));
}

double roundEven2(double value)
{
    if (!std::isfinite(value))
        return value;
    const DecimalFigure f = figure15(value);
    const std::string digits = hundredths(f, Tie::ToEven);
    const double magnitude = std::strtod(
        (digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2)).c_str(),
        nullptr);
    return f.negative ? -magnitude : magnitude;
}

QString general(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    std::string text;
    if (exponent >= 15 || exponent < -5) {
        // Mantissa without trailing zeros, then the exponent on two digits.
        std::string mantissa(buf, std::strchr(buf, 'e'));
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = mantissa + exp;
    } else {
        const DecimalFigure f = figure15(value);
        std::string fraction = f.fraction;
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        text = (f.negative ? "-" : "") + f.integer;
        if (!fraction.empty())
            text += "." + fraction;
    }
    for (char &c : text)
        if (c == '.')
            c = ',';
    return QString::fromStdString(text);
}

std::optional<double> read(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = t.size();
    std::string plain;
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        plain += static_cast<char>(t[i++].unicode());
    int digits = 0;
    for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits)
        plain += static_cast<char>(t[i].unicode());
    if (i < n && t[i] == u',') {
        plain += '.';
        for (++i; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits)
            plain += static_cast<char>(t[i].unicode());
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        std::string exp = "e";
        int j = i + 1;
        if (j < n && (t[j] == u'-' || t[j] == u'+'))
            exp += static_cast<char>(t[j++].unicode());
        int expDigits = 0;
        for (; j < n && t[j].isDigit() && t[j].unicode() < 128; ++j, ++expDigits)
            exp += static_cast<char>(t[j].unicode());
        if (expDigits == 0)
            return std::nullopt;
        plain += exp;
        i = j;
    }
    if (i != n)
        return std::nullopt;
    const double value = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double readOrZero(const QString &text)
{
    return read(text).value_or(0.0);
}

} // namespace NumberText
