#include "moon/MonthPhases.h"
#include "moon/YearTable.h"
#include "moon/YearTableBuilder.h"

#include <QTest>

using namespace Phases;

namespace {

void compareSelections(const MonthSelection &actual, const MonthSelection &expected)
{
    QCOMPARE(actual.month, expected.month);
    QCOMPARE(actual.year, expected.year);
    QCOMPARE(actual.candidates.texts(), expected.candidates.texts());
    QCOMPARE(actual.passed, expected.passed);
    QCOMPARE(actual.lines.size(), expected.lines.size());
    for (size_t i = 0; i < expected.lines.size(); ++i) {
        QCOMPARE(actual.lines[i].code, expected.lines[i].code);
        QCOMPARE(actual.lines[i].julianDay, expected.lines[i].julianDay);
        QCOMPARE(actual.lines[i].dateTime, expected.lines[i].dateTime);
    }
}

} // namespace

// The year table given a month at a time, against the month selections of
// the month list and the table's own layout.
class TestYearTableBuilder : public QObject {
    Q_OBJECT
private slots:
    void monthByMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("1500, no phase line") << 1500;
        QTest::newRow("2009") << 2009;
        QTest::newRow("3722") << 3722;
        QTest::newRow("4500, last year") << 4500;
    }
    // Each month holds the selection of the month list, one addition per
    // candidate (its line, or nothing when it fails the month test), and
    // the months, the warning and the trim give the year table.
    void monthByMonth()
    {
        QFETCH(int, year);
        YearTableBuilder builder(year);
        QCOMPARE(builder.year(), year);
        QString text;
        QString assembled; // the layout of the table from the selections
        for (int m = 1; m <= 12; ++m) {
            QVERIFY(builder.hasNextMonth());
            const YearTableMonth month = builder.nextMonth(text.isEmpty());
            QCOMPARE(month.month, m);
            const MonthSelection expected = selectMonth(m, year);
            compareSelections(month.selection, expected);
            if (QTest::currentTestFailed())
                return;

            QCOMPARE(month.additionCount(), expected.candidates.size());
            QStringList added;
            for (qsizetype i = 0; i < month.additionCount(); ++i) {
                QCOMPARE(month.addition(i).isEmpty(), !expected.passed[size_t(i)]);
                if (!month.addition(i).isEmpty())
                    added << month.addition(i);
            }
            QStringList lines;
            for (const PhaseLine &line : expected.lines)
                lines << yearPhaseLine(line);
            QCOMPARE(added, lines);

            text += month.text();
            assembled += (m == 1 ? yearTitle(year) : "\r\n\r\n\r\n") + monthLabel(m) +
                         QString::number(year) + lines.join(QString());
            QCOMPARE(text, assembled);
        }
        QVERIFY(!builder.hasNextMonth());
        text += YearTableBuilder::end();
        QCOMPARE(trimTableEnd(text), yearTable(year).text);
        QVERIFY(text.endsWith("(valable uniquement pour la France). \r\n"));
    }

    // The head starts with the title whenever the text before it is empty,
    // whichever month it is.
    void headFollowsTheTextBefore_data()
    {
        QTest::addColumn<int>("months"); // months given before the one checked
        QTest::addColumn<bool>("tableEmpty");
        QTest::addColumn<QString>("head");
        QTest::newRow("January, empty table")
            << 0 << true << "\t\t\t\tPhases Lunaire pour l'année 2009\r\n\r\n\r\n\r\nJanvier: 2009";
        QTest::newRow("January after text") << 0 << false << "\r\n\r\n\r\nJanvier: 2009";
        QTest::newRow("March after text") << 2 << false << "\r\n\r\n\r\nMars: 2009";
        QTest::newRow("March, emptied table")
            << 2 << true << "\t\t\t\tPhases Lunaire pour l'année 2009\r\n\r\n\r\n\r\nMars: 2009";
    }
    void headFollowsTheTextBefore()
    {
        QFETCH(int, months);
        QFETCH(bool, tableEmpty);
        QFETCH(QString, head);
        YearTableBuilder builder(2009);
        for (int i = 0; i < months; ++i)
            builder.nextMonth(i == 0);
        QCOMPARE(builder.nextMonth(tableEmpty).head, head);
    }
};

QTEST_APPLESS_MAIN(TestYearTableBuilder)
#include "tst_yeartablebuilder.moc"
