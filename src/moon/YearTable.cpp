/*
 * Puts the year table together: YearTableBuilder hands out the months in order, yearTable appends
 * each one's text and keeps its selection, then adds the warning and trims the end. The other
 * functions give the fixed wording and phase lines, and keep no state between calls.
 */
#include "moon/YearTable.h"

#include "moon/YearTableBuilder.h"

#include <utility>

namespace Phases {

namespace {

const char16_t *const monthLabels[12] = {
    u"Janvier: ", u"Février: ", u"Mars: ",      u"Avril: ",   u"Mai: ",      u"Juin: ",
    u"Juillet: ", u"Août: ",    u"Septembre: ", u"Octobre: ", u"Novembre: ", u"Décembre: ",
};

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString monthLabel(int month)
{
    // Month 1 reads entry 0; a month outside 1 to 12 gives a null string instead of reading past
    // the array.
    return month >= 1 && month <= 12 ? QString::fromUtf16(monthLabels[month - 1]) : QString();
}

QString yearTitle(int year)
{
    return QStringLiteral("\t\t\t\tPhases Lunaire pour l'année ") + QString::number(year) +
           kCrLf.repeated(4);
}

void appendYearPhaseLine(QString &out, const PhaseLine &line)
{
    appendPhaseLine(out, u"\r\n\r\n\t", line);
}

QString yearPhaseLine(const PhaseLine &line)
{
    QString out;
    // The 5 counts the two CR LF and the TAB before the name.
    out.reserve(5 + phaseName(line.code).size() + 21);
    appendYearPhaseLine(out, line);
    return out;
}

QString yearWarning()
{
    return kCrLf.repeated(3) +
           QStringLiteral("ATTENTION: Les heures sont exprimées en temps universel ") + kCrLf +
           QStringLiteral("n'oublier pas de rajouter une heure supplémentaire en hiver") + kCrLf +
           QStringLiteral("et 2 heures supplémentaires en été, afin d'obtenir l'heure locale") +
           kCrLf + QStringLiteral("(valable uniquement pour la France). ") + kCrLf;
}

bool trimmedFromEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u' ';
}

QString trimTableEnd(QString text)
{
    // The empty test comes first because back() needs a character; a text of blanks only ends
    // empty.
    while (!text.isEmpty() && trimmedFromEnd(text.back()))
        text.chop(1);
    return text;
}

YearTable yearTable(int year)
{
    YearTable table;
    table.year = year;
    QString text;
    text.reserve(8192);
    YearTableBuilder builder(year);
    while (builder.hasNextMonth()) {
        // Only the first month finds the text empty, and so starts with the title.
        YearTableMonth month = builder.nextMonth(text.isEmpty());
        month.appendText(text);
        // Moved only after appendText has read the selection; January goes to index 0.
        table.months[month.month - 1] = std::move(month.selection);
    }
    text += YearTableBuilder::end();
    table.text = trimTableEnd(std::move(text));
    return table;
}

} // namespace Phases
