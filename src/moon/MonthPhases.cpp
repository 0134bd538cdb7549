#include "moon/MonthPhases.h"

#include "moon/JulianDay.h"
#include "moon/MoonPhases.h"
#include "platform/NumberText.h"

#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace Phases {

namespace {

const char16_t *const phaseNames[4] = {
    u"Nouvelle Lune 'Lune Noire' le: ",
    u"Premier Quartier 'Lune Croissante' le: ",
    u"Pleine Lune le: ",
    u"Dernier Quartier 'Lune Décroissante' le: ",
};

const char16_t *const headerTexts[12] = {
    u"Ephémérides pour le mois de Janvier: ",   u"Ephémérides pour le mois de Février: ",
    u"Ephémérides pour le mois de Mars: ",      u"Ephémérides pour le mois de Avril: ",
    u"Ephémérides pour le mois de Mai: ",       u"Ephémérides pour le mois de Juin: ",
    u"Ephémérides pour le mois de Juillet: ",   u"Ephémérides pour le mois de Août: ",
    u"Ephémérides pour le mois de Septembre: ", u"Ephémérides pour le mois de Octobre: ",
    u"Ephémérides pour le mois de Novembre: ",  u"Ephémérides pour le mois de Décembre: ",
};

bool fitsInt16(int value)
{
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

} // namespace

QStringView phaseName(int code)
{
    return code >= 0 && code < 4 ? QStringView(phaseNames[code]) : QStringView();
}

QString nomPhase(int code)
{
    return phaseName(code).toString();
}

QString enTeteMois(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf16(headerTexts[month - 1]) : QString();
}

std::optional<QString> monthHeader(int month, int year)
{
    if (month < 1 || month > 12)
        return std::nullopt;
    char digits[12];
    const char *end = std::to_chars(digits, digits + sizeof digits, year).ptr;
    const QStringView text(headerTexts[month - 1]);
    QString header;
    header.reserve(text.size() + (end - digits));
    header.append(text).append(QLatin1StringView(digits, end - digits));
    return header;
}

namespace {

// Copies a text to `end`, returns what follows it.
char16_t *put(char16_t *end, QStringView part)
{
    return std::copy(part.utf16(), part.utf16() + part.size(), end);
}

// The instant of a date text ("26/01/2009 à 07h55'16"): at most 21
// characters whatever the text.
char16_t *putInstant(char16_t *end, QStringView text)
{
    end = put(end, text.left(11));
    end = put(end, u"à ");
    end = put(end, text.mid(11, 2));
    *end++ = u'h';
    end = put(end, text.mid(14, 2));
    *end++ = u'\'';
    return put(end, text.right(2));
}

void appendBuffer(QString &out, const char16_t *begin, const char16_t *end)
{
    out.append(reinterpret_cast<const QChar *>(begin), end - begin);
}

} // namespace

void appendInstant(QString &out, QStringView text)
{
    char16_t buffer[24];
    appendBuffer(out, buffer, putInstant(buffer, text));
}

void appendPhaseLine(QString &out, QStringView lead, const PhaseLine &line)
{
    // Built in place (a lead of up to 8 characters, a name of up to 41, an
    // instant of up to 21), then appended once.
    char16_t buffer[72];
    char16_t *end = buffer;
    if (lead.size() <= 8)
        end = put(end, lead);
    else
        out.append(lead);
    end = put(end, phaseName(line.code));
    appendBuffer(out, buffer, putInstant(end, line.dateTime));
}

QString Heure_Temps_h(const QString &AA3)
{
    QString out;
    out.reserve(AA3.size() + 2);
    appendInstant(out, AA3);
    return out;
}

SearchDates searchDates(int month, int year)
{
    // The Julian day routine takes 16-bit year and month: anything wider
    // cannot be searched.
    if (!fitsInt16(month) || !fitsInt16(year))
        return {};

    // 0h of the last day of the month before, then the mean new moon near it.
    const double j0 =
        Julien::JourJulien(static_cast<qint16>(year), static_cast<qint16>(month), 1.0) - 1;
    const double t = (j0 - 2415020) / 36525;
    const double k = std::floor((year + month / 12.0 - 1900) * 12.3685);
    const double jm = 2415020.75933 + 29.53058868 * k + 0.0001178 * t * t - 0.000000155 * t * t * t;

    // Each as its date text reads back.
    return {CivilDateTime::fromJulianDay(jm - 29), CivilDateTime::fromJulianDay(jm)};
}

namespace {

Candidate makeCandidate(qint16 code, const CivilDateTime &date)
{
    Candidate c;
    c.code = code;
    char *out = NumberText::writeGeneral(PhaseLuneJour(code, date), c.text, c.julianDay);
    *out++ = 'X';
    *out++ = static_cast<char>('1' + code);
    c.size = static_cast<int>(out - c.text);
    return c;
}

Candidates sortedCandidates(int month, int year)
{
    // Ascending text order, as QString compares these ASCII texts; every
    // Julian day of the supported years has seven digits before the comma,
    // so this is the order of the instants. Each of the (at most eight)
    // candidates goes to its place among those before it as it is made.
    Candidates set;
    for (const std::optional<CivilDateTime> &date : searchDates(month, year)) {
        if (!date)
            continue;
        for (qint16 code = 0; code < 4; ++code) {
            const Candidate c = makeCandidate(code, *date);
            size_t i = size_t(set.count++);
            for (; i > 0 && c.view() < set.items[i - 1].view(); --i)
                set.items[i] = set.items[i - 1];
            set.items[i] = c;
        }
    }
    return set;
}

// The month test on the Julian day read back from a candidate text.
std::optional<PhaseLine> lineInMonth(double julianDay, int code, int month)
{
    // The month field of the date text: while the day and the month take two
    // digits each, it is the month itself, and a candidate of another month
    // needs no text.
    const Julien::DateFields fields = Julien::dateFields(julianDay);
    const bool twoDigitFields =
        fields.day >= 0 && fields.day < 100 && fields.month >= 0 && fields.month < 100;
    if (twoDigitFields && static_cast<int>(fields.month) != month)
        return std::nullopt;
    const QString aa3 = Julien::dateText(fields);
    bool isNumber = false;
    if (!twoDigitFields && (QStringView(aa3).mid(3, 2).toInt(&isNumber) != month || !isNumber))
        return std::nullopt;
    return PhaseLine{code, julianDay, aa3};
}

} // namespace

QStringList Candidates::texts() const
{
    QStringList out;
    out.reserve(count);
    for (const Candidate &c : *this)
        out << c.toString();
    return out;
}

QString candidateText(qint16 code, const CivilDateTime &date)
{
    return makeCandidate(code, date).toString();
}

QStringList phaseCandidates(int month, int year)
{
    return sortedCandidates(month, year).texts();
}

std::optional<PhaseLine> monthTest(const QString &candidate, int month)
{
    const qsizetype x = candidate.indexOf(u'X');
    if (x < 0)
        return std::nullopt;
    // The phase digit: the number that the text after the marker begins with.
    int n = 0;
    for (qsizetype i = x + 1; i < candidate.size() && candidate[i].isDigit() && n < 10; ++i)
        n = n * 10 + candidate[i].digitValue();
    const auto julianDay = NumberText::read(QStringView(candidate).left(x));
    if (!julianDay)
        return std::nullopt;
    return lineInMonth(*julianDay, n - 1, month);
}

MonthSelection selectMonth(int month, int year)
{
    MonthSelection selection;
    selection.month = month;
    selection.year = year;
    selection.candidates = sortedCandidates(month, year);
    selection.lines.reserve(size_t(selection.candidates.count));
    // What monthTest reads from each text, taken from the candidate itself:
    // the phase digit is its code + 1, the day what its text reads back as.
    for (int i = 0; i < selection.candidates.count; ++i) {
        const Candidate &c = selection.candidates.items[size_t(i)];
        if (auto line = lineInMonth(c.julianDay, c.code, month)) {
            selection.lines.push_back(std::move(*line));
            selection.passed[size_t(i)] = true;
        }
    }
    return selection;
}

MonthList monthList(int month, int year)
{
    MonthList list;
    list.header = monthHeader(month, year);
    list.selection = selectMonth(month, year);
    list.text.reserve(qsizetype(list.selection.lines.size()) * 72);
    for (const PhaseLine &line : list.selection.lines)
        appendPhaseLine(list.text, u"\r\n\r\n", line);
    return list;
}

} // namespace Phases
