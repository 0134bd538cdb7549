#include "moon/YearTable.h"

namespace Phases {

namespace {

const char16_t *const monthLabels[12] = {
    u"Janvier: ", u"Février: ", u"Mars: ",      u"Avril: ",   u"Mai: ",      u"Juin: ",
    u"Juillet: ", u"Août: ",    u"Septembre: ", u"Octobre: ", u"Novembre: ", u"Décembre: ",
};

const QString crlf = QStringLiteral("\r\n");

} // namespace

QString monthLabel(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf16(monthLabels[month - 1]) : QString();
}

QString yearTitle(int year)
{
    return QStringLiteral("\t\t\t\tPhases Lunaire pour l'année ") + QString::number(year) +
           crlf.repeated(4);
}

QString yearPhaseLine(const PhaseLine &line)
{
    return crlf + crlf + u'\t' + line.name() + line.instant();
}

QString yearWarning()
{
    return crlf.repeated(3) +
           QStringLiteral("ATTENTION: Les heures sont exprimées en temps universel ") + crlf +
           QStringLiteral("n'oublier pas de rajouter une heure supplémentaire en hiver") + crlf +
           QStringLiteral("et 2 heures supplémentaires en été, afin d'obtenir l'heure locale") +
           crlf + QStringLiteral("(valable uniquement pour la France). ") + crlf;
}

QString trimTableEnd(QString text)
{
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (last != u'\n' && last != u'\r' && last != u' ')
            break;
        text.chop(1);
    }
    return text;
}

YearTable yearTable(int year)
{
    YearTable table;
    table.year = year;
    QString text;
    for (int month = 1; month <= 12; ++month) {
        text += text.isEmpty() ? yearTitle(year) : crlf.repeated(3);
        text += monthLabel(month) + QString::number(year);
        MonthSelection &selection = table.months[month - 1];
        selection = selectMonth(month, year);
        for (const PhaseLine &line : selection.lines)
            text += yearPhaseLine(line);
    }
    text += yearWarning();
    table.text = trimTableEnd(text);
    return table;
}

} // namespace Phases
