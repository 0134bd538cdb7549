#include "platform/NumberText.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The 15 significant decimal digits of a finite value, correctly rounded:
// the digits of "%.14e", the first one non-zero unless the value is 0.
struct Significand {
    bool negative = false;
    char digits[15];
    int exponent = 0; // power of ten of the first digit
};

Significand significand15(double value)
{
    char buf[32];
    const char *end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    // "-d.dddddddddddddde-xx"
    Significand s;
    const char *p = buf;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    s.digits[0] = *p;
    std::memcpy(s.digits + 1, p + 2, 14);
    p += 17; // the first digit, the point, 14 digits, 'e'
    if (*p == '+')
        ++p;
    std::from_chars(p, end, s.exponent);
    return s;
}

// A finite value as its 15 significant decimal digits: sign, integer part and
// fraction part, without exponent.
struct DecimalFigure {
    bool negative = false;
    std::string integer; // at least one digit
    std::string fraction;
};

DecimalFigure figure15(double value)
{
    const Significand s = significand15(value);
    DecimalFigure f;
    f.negative = s.negative;
    const std::string digits(s.digits, 15);
    const int point = s.exponent + 1; // digits before the decimal point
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
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Number of leading digits to keep so that no zero ends them (at least `from`).
int withoutTrailingZeros(const char *digits, int from, int count)
{
    while (count > from && digits[count - 1] == '0')
        --count;
    return count;
}

char *copy(const char *from, int count, char *out)
{
    std::memcpy(out, from, static_cast<size_t>(count));
    return out + count;
}

// A plain number text ("-12.5e3") as the standard conversion reads it,
// correctly rounded: out of range it gives an infinity or a zero; no value
// when the text is not wholly a number.
std::optional<double> parsePlain(const char *begin, const char *end)
{
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range)
        return std::strtod(std::string(begin, end).c_str(), nullptr);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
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
    const std::string plain =
        digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    const double magnitude = parsePlain(plain.data(), plain.data() + plain.size()).value_or(0.0);
    return f.negative ? -magnitude : magnitude;
}

char *writeGeneral(double value, char *out)
{
    if (!std::isfinite(value) || value == 0) {
        *out = '0';
        return out + 1;
    }
    const Significand s = significand15(value);
    if (s.negative)
        *out++ = '-';
    const int e = s.exponent;
    if (e >= 15 || e < -5) {
        // Mantissa without trailing zeros, then the exponent on two digits at least.
        const int kept = withoutTrailingZeros(s.digits, 1, 15);
        *out++ = s.digits[0];
        if (kept > 1) {
            *out++ = ',';
            out = copy(s.digits + 1, kept - 1, out);
        }
        *out++ = 'E';
        *out++ = e < 0 ? '-' : '+';
        const int magnitude = std::abs(e);
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    if (e >= 0) {
        // e + 1 digits before the comma, then the fraction without trailing zeros.
        out = copy(s.digits, e + 1, out);
        const int kept = withoutTrailingZeros(s.digits, e + 1, 15);
        if (kept > e + 1) {
            *out++ = ',';
            out = copy(s.digits + e + 1, kept - e - 1, out);
        }
        return out;
    }
    // 0, the comma, -e - 1 zeros, then the digits without trailing zeros.
    *out++ = '0';
    *out++ = ',';
    for (int i = 0; i < -e - 1; ++i)
        *out++ = '0';
    return copy(s.digits, withoutTrailingZeros(s.digits, 1, 15), out);
}

QString general(double value)
{
    char buf[kGeneralChars];
    const char *end = writeGeneral(value, buf);
    return QString::fromLatin1(buf, end - buf);
}

namespace {

// read() on `n` code units given by `at`, already trimmed.
template <class At> std::optional<double> readUnits(qsizetype n, At at)
{
    qsizetype i = 0;
    auto isDigit = [&at](qsizetype index) { return at(index) >= u'0' && at(index) <= u'9'; };
    // The text as the standard conversion reads it: a point for the comma and
    // no plus sign.
    QVarLengthArray<char, 64> plain;
    if (i < n && (at(i) == u'-' || at(i) == u'+')) {
        if (at(i) == u'-')
            plain.append('-');
        ++i;
    }
    int digits = 0;
    for (; i < n && isDigit(i); ++i, ++digits)
        plain.append(static_cast<char>(at(i)));
    if (i < n && at(i) == u',') {
        plain.append('.');
        for (++i; i < n && isDigit(i); ++i, ++digits)
            plain.append(static_cast<char>(at(i)));
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (at(i) == u'e' || at(i) == u'E')) {
        plain.append('e');
        qsizetype j = i + 1;
        if (j < n && (at(j) == u'-' || at(j) == u'+')) {
            if (at(j) == u'-')
                plain.append('-');
            ++j;
        }
        int expDigits = 0;
        for (; j < n && isDigit(j); ++j, ++expDigits)
            plain.append(static_cast<char>(at(j)));
        if (expDigits == 0)
            return std::nullopt;
        i = j;
    }
    if (i != n)
        return std::nullopt;
    const auto value = parsePlain(plain.data(), plain.data() + plain.size());
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> read(QStringView text)
{
    const QStringView t = text.trimmed();
    return readUnits(t.size(), [t](qsizetype at) { return t[at].unicode(); });
}

std::optional<double> readLatin1(std::string_view text)
{
    return readUnits(qsizetype(text.size()), [text](qsizetype at) {
        return static_cast<char16_t>(static_cast<unsigned char>(text[size_t(at)]));
    });
}

double readOrZero(QStringView text)
{
    return read(text).value_or(0.0);
}

} // namespace NumberText
