#pragma once

#include "moon/CivilDateTime.h"
#include "platform/NumberText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The phases that fall in one calendar month: eight candidates from two
// lunations, kept as sortable texts, then a month test on each instant read
// back from its text. Used by the month list and by every month of the year
// table.
namespace Phases {

// "Nouvelle Lune 'Lune Noire' le: " ... for the phase codes 0 to 3; empty
// for any other code.
QString nomPhase(int code);

// nomPhase without a copy: the same text, empty for any other code.
QStringView phaseName(int code);

// "Ephémérides pour le mois de Janvier: " ... for the months 1 to 12.
QString enTeteMois(int month);

// The header of the month list: the header text followed by the year, or no
// value for a month outside 1 to 12 (the caption then stays as it was).
std::optional<QString> monthHeader(int month, int year);

// "26/01/2009 07:55:16" gives "26/01/2009 à 07h55'16"; cuts by position.
QString Heure_Temps_h(const QString &AA3);

// Heure_Temps_h appended to `out`.
void appendInstant(QString &out, QStringView AA3);

// One phase that passed the month test.
struct PhaseLine {
    int code = 0;         // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    double julianDay = 0; // read back from the candidate text
    QString dateTime;     // its "DD/MM/YYYY HH:MM:SS" text

    QString name() const { return nomPhase(code); }
    QString instant() const { return Heure_Temps_h(dateTime); }
};

// A lead (line breaks, a TAB), the phase name and its instant appended to
// `out`: one line of the month list or of the year table.
void appendPhaseLine(QString &out, QStringView lead, const PhaseLine &line);

// The two search dates of a month, whose lunations give its candidates: the
// mean new moon near the month's start and 29 days before it, each read back
// from its date text. A date the Gregorian calendar lacks (29/02/1500), or a
// month and year beyond 16 bits, is none.
using SearchDates = std::array<std::optional<CivilDateTime>, 2>;
SearchDates searchDates(int month, int year);

// One candidate of a phase code 0 to 3: the phase's Julian day text, "X",
// the phase code + 1.
QString candidateText(qint16 code, const CivilDateTime &date);

// The candidates of a month, in ascending text order (the order of the
// instants): Julian day text, "X", the phase code + 1. A search date that
// the Gregorian calendar lacks (29/02/1500) adds none of its four.
QStringList phaseCandidates(int month, int year);

// The month test on one candidate: the line when the instant read back from
// the text falls in the month (month field of its date text), else none.
std::optional<PhaseLine> monthTest(const QString &candidate, int month);

// One candidate as ASCII characters, so that sorting and reading back build
// no text: the Julian day text, "X", the phase code + 1.
struct Candidate {
    char text[NumberText::kGeneralChars + 2] = {};
    int size = 0;
    qint16 code = 0;
    double julianDay = 0; // what the Julian day text reads back as

    std::string_view view() const { return {text, static_cast<size_t>(size)}; }
    QString toString() const { return QString::fromLatin1(text, size); }
};

// The candidates of a month, two search dates of four phases each, in
// ascending text order.
struct Candidates {
    std::array<Candidate, 8> items;
    int count = 0;

    const Candidate *begin() const { return items.data(); }
    const Candidate *end() const { return items.data() + count; }
    qsizetype size() const { return count; }
    // The texts, as phaseCandidates gives them.
    QStringList texts() const;
};

struct MonthSelection {
    int month = 0;
    int year = 0;
    Candidates candidates;        // sorted, as phaseCandidates gives them
    std::array<bool, 8> passed{}; // whether each candidate, in order, passed
    std::vector<PhaseLine> lines; // the candidates that passed, in list order
};

// phaseCandidates, then monthTest on each candidate in order.
MonthSelection selectMonth(int month, int year);

// The month list of the moon window.
struct MonthList {
    std::optional<QString> header; // none: leave the header caption alone
    MonthSelection selection;
    QString text; // what is appended to the lines caption: CR LF CR LF name instant, per line
};

MonthList monthList(int month, int year);

} // namespace Phases
