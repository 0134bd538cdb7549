#include "platform/NumberText.h"

#include <QVarLengthArray>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The 15 significant decimal digits of a finite value, correctly rounded:
// the digits of "%.14e", the first one non-zero unless the value is 0.
struct Significand {
    bool negative = false;
    char digits[15];
    int exponent = 0;        // power of ten of the first digit
    std::uint64_t whole = 0; // the digits as a whole number
};

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide; // GCC and Clang on 64-bit targets

// |value| x 10^p rounded to a whole number, for 0 <= p <= 27, computed
// exactly: the value is N x 2^q, so the product is N x 5^p x 2^(p + q),
// which 128 bits hold. False when the result passes 64 bits or the product
// falls exactly half-way (the rounding of ties is left to the library).
bool scaledWhole(double value, int p, std::uint64_t &whole)
{
    static constexpr std::uint64_t powersOfFive[28] = {
        1ull,
        5ull,
        25ull,
        125ull,
        625ull,
        3125ull,
        15625ull,
        78125ull,
        390625ull,
        1953125ull,
        9765625ull,
        48828125ull,
        244140625ull,
        1220703125ull,
        6103515625ull,
        30517578125ull,
        152587890625ull,
        762939453125ull,
        3814697265625ull,
        19073486328125ull,
        95367431640625ull,
        476837158203125ull,
        2384185791015625ull,
        11920928955078125ull,
        59604644775390625ull,
        298023223876953125ull,
        1490116119384765625ull,
        7450580596923828125ull,
    };
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return false; // zero, subnormal, infinite or not a number
    const std::uint64_t n = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int shift = -(p + biased - 1075); // the product is shifted right by this
    const Wide product = static_cast<Wide>(n) * powersOfFive[p];
    if (shift <= 0) {
        // Shifted left. The product is at least 2^52 (the significand's
        // leading bit), and a scaling to fifteen digits stays below 10^16,
        // so it shifts one place at the most (from a first guess one power
        // of ten too high). The limit of 10 places leaves room for that and
        // keeps 64 + shift a valid shift count; beyond it the library writes
        // the digits.
        if (shift < -10 || (product >> (64 + shift)) != 0)
            return false;
        whole = static_cast<std::uint64_t>(product << -shift);
        return true;
    }
    if (shift >= 120)
        return false;
    const Wide quotient = product >> shift;
    const Wide rest = product - (quotient << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest == half || (quotient >> 63) != 0)
        return false;
    whole = static_cast<std::uint64_t>(quotient) + (rest > half ? 1 : 0);
    return true;
}

// significand15 without the library: the value scaled to fifteen whole
// digits; false where that cannot be done exactly here.
bool exactSignificand15(double value, Significand &s)
{
    constexpr std::uint64_t low = 100000000000000ull; // 10^14
    constexpr std::uint64_t high = 10 * low;
    const double magnitude = std::fabs(value);
    // floor(log10) of the value, or one less, from its power of two.
    const int twos =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int exponent = static_cast<int>(std::floor(twos * 0.30102999566398120));
    std::uint64_t whole = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int p = 14 - exponent;
        if (p < 0 || p > 27 || !scaledWhole(magnitude, p, whole))
            return false;
        if (whole >= high)
            ++exponent;
        else if (whole < low)
            --exponent;
        else
            break;
    }
    if (whole < low || whole >= high)
        return false;
    s.negative = std::signbit(value);
    s.exponent = exponent;
    s.whole = whole;
    // Two digits at a time, from the last.
    for (int i = 13; i >= 1; i -= 2) {
        const auto pair = static_cast<unsigned>(whole % 100);
        whole /= 100;
        s.digits[i] = static_cast<char>('0' + pair / 10);
        s.digits[i + 1] = static_cast<char>('0' + pair % 10);
    }
    s.digits[0] = static_cast<char>('0' + whole);
    return true;
}
#endif

Significand significand15(double value)
{
    Significand s;
#ifdef __SIZEOF_INT128__
    if (exactSignificand15(value, s))
        return s;
#endif
    char buf[32];
    const char *end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    // "-d.dddddddddddddde-xx"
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
    for (const char digit : s.digits)
        s.whole = s.whole * 10 + static_cast<std::uint64_t>(digit - '0');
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
        // A character, not the one-character literal: GCC 12 at -O3 warns
        // falsely of overlapping copies (-Wrestrict) on that assignment.
        f.integer = '0';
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

// A decimal number of at most 15 significant digits and at most 22 decimals,
// without exponent: the whole number of its digits and ten to the power of
// its decimals are both exact doubles, so their quotient is the correctly
// rounded value.
std::optional<double> exactQuotient(bool negative, std::uint64_t digits, int count, int decimals)
{
    static constexpr double powersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (count > 19 || digits > (1ull << 53) || decimals > 22)
        return std::nullopt;
    const double value = static_cast<double>(digits) / powersOfTen[decimals];
    return negative ? -value : value;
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

namespace {

// read() on `n` code units given by `at`, already trimmed.
template <class At> std::optional<double> readUnits(qsizetype n, At at)
{
    qsizetype i = 0;
    auto isDigit = [&at](qsizetype index) { return at(index) >= u'0' && at(index) <= u'9'; };
    // The text as the standard conversion reads it: a point for the comma and
    // no plus sign; and its digits as a whole number while they fit.
    QVarLengthArray<char, 64> plain;
    bool negative = false;
    if (i < n && (at(i) == u'-' || at(i) == u'+')) {
        if (at(i) == u'-') {
            plain.append('-');
            negative = true;
        }
        ++i;
    }
    int digits = 0;
    int decimals = 0;
    std::uint64_t whole = 0;
    const auto takeDigit = [&](qsizetype index) {
        const auto c = static_cast<char>(at(index));
        plain.append(c);
        if (++digits <= 19)
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    };
    for (; i < n && isDigit(i); ++i)
        takeDigit(i);
    if (i < n && at(i) == u',') {
        plain.append('.');
        for (++i; i < n && isDigit(i); ++i, ++decimals)
            takeDigit(i);
    }
    if (digits == 0)
        return std::nullopt;
    if (i == n) {
        if (const auto value = exactQuotient(negative, whole, digits, decimals))
            return value;
    }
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

// read() on an ASCII text without surrounding blanks.
std::optional<double> readAscii(std::string_view text)
{
    return readUnits(qsizetype(text.size()), [text](qsizetype at) {
        return static_cast<char16_t>(static_cast<unsigned char>(text[size_t(at)]));
    });
}

} // namespace

namespace {

// The general form of a finite non-zero value from its 15 digits.
char *writeSignificand(const Significand &s, char *out)
{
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

} // namespace

char *writeGeneral(double value, char *out)
{
    if (!std::isfinite(value) || value == 0) {
        *out = '0';
        return out + 1;
    }
    return writeSignificand(significand15(value), out);
}

char *writeGeneral(double value, char *out, double &readBack)
{
    if (!std::isfinite(value) || value == 0) {
        *out = '0';
        readBack = 0;
        return out + 1;
    }
    const Significand s = significand15(value);
    char *end = writeSignificand(s, out);
    // The text's value is its fifteen digits over a power of ten (trailing
    // zeros left out or not), an exact quotient while the power is small.
    const int decimals = 14 - s.exponent;
    // The plain form only; the exponent form is read back as written.
    if (const auto exact = s.exponent < 15 && s.exponent >= -5
                               ? exactQuotient(s.negative, s.whole, 15, decimals)
                               : std::nullopt) {
        readBack = *exact;
        return end;
    }
    readBack = readAscii({out, static_cast<size_t>(end - out)}).value_or(0);
    return end;
}

QString general(double value)
{
    char buf[kGeneralChars];
    const char *end = writeGeneral(value, buf);
    return QString::fromLatin1(buf, end - buf);
}

std::optional<double> read(QStringView text)
{
    const QStringView t = text.trimmed();
    return readUnits(t.size(), [t](qsizetype at) { return t[at].unicode(); });
}

double readOrZero(QStringView text)
{
    return read(text).value_or(0.0);
}

} // namespace NumberText
