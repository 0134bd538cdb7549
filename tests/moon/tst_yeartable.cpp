/*
 * Checks the text of the year table against literal French text and against the table's own month
 * selections, with no window involved. The tests on whole tables build a year with yearTable and
 * compare its start, its end or a passage within it, down to each line break. One test also sets
 * the text against the months returned with it, and another feeds trimTableEnd short strings. The
 * tests share no state, so they can run in any order.
 */
#include "moon/YearTable.h"

#include <QTest>

using namespace Phases;

class TestYearTable : public QObject {
    Q_OBJECT
private slots:
    void start2009()
    {
        // The expected text runs into February to pin the break between months: a label or a phase
        // line ends with two line breaks, and the month's end adds a third.
        const QString text = yearTable(2009).text;
        const QString start =
            "\t\t\t\tPhases Lunaire pour l'année 2009\r\n\r\n\r\n\r\n"
            "Janvier: 2009\r\n\r\n"
            "\tPremier Quartier 'Lune Croissante' le: 04/01/2009 à 11h56'11\r\n\r\n"
            "\tPleine Lune le: 11/01/2009 à 03h26'46\r\n\r\n"
            "\tDernier Quartier 'Lune Décroissante' le: 18/01/2009 à 02h45'51\r\n\r\n"
            "\tNouvelle Lune 'Lune Noire' le: 26/01/2009 à 07h55'16\r\n\r\n\r\n"
            "Février: 2009\r\n\r\n"
            "\tPremier Quartier 'Lune Croissante' le: 02/02/2009 à 23h13'06";
        QCOMPARE(text.left(start.size()), start);
    }

    // December with its five phases, the warning, and nothing after the
    // last point.
    void decemberAndTrimmedEnd2009()
    {
        const QString text = yearTable(2009).text;
        const QString end =
            "\r\n\r\n\r\nDécembre: 2009\r\n\r\n"
            "\tPleine Lune le: 02/12/2009 à 07h30'29\r\n\r\n"
            "\tDernier Quartier 'Lune Décroissante' le: 09/12/2009 à 00h13'25\r\n\r\n"
            "\tNouvelle Lune 'Lune Noire' le: 16/12/2009 à 12h02'13\r\n\r\n"
            "\tPremier Quartier 'Lune Croissante' le: 24/12/2009 à 17h36'01\r\n\r\n"
            "\tPleine Lune le: 31/12/2009 à 19h12'47\r\n\r\n\r\n"
            "ATTENTION: Les heures sont exprimées en temps universel \r\n"
            "n'oublier pas de rajouter une heure supplémentaire en hiver\r\n"
            "et 2 heures supplémentaires en été, afin d'obtenir l'heure locale\r\n"
            "(valable uniquement pour la France).";
        // Taking exactly as many characters from the right anchors the comparison at the last
        // point: a single blank or line break left after it would shift the text and fail.
        QCOMPARE(text.right(end.size()), end);
    }

    void everyMonthOnce2009()
    {
        const YearTable table = yearTable(2009);
        const QStringList labels = {
            "Janvier: ", "Février: ", "Mars: ",      "Avril: ",   "Mai: ",      "Juin: ",
            "Juillet: ", "Août: ",    "Septembre: ", "Octobre: ", "Novembre: ", "Décembre: "};
        qsizetype from = 0;
        for (const QString &label : labels) {
            const qsizetype at = table.text.indexOf("\r\n" + label + "2009\r\n", from);
            // A missing label gives -1 and fails, as does one that stands only before the previous
            // month's, because each search starts where the last label was found. January passes
            // with from at 0 since the title precedes it.
            QVERIFY2(at > from, qPrintable(label));
            from = at;
        }
        size_t phases = 0;
        for (const MonthSelection &month : table.months)
            phases += month.lines.size();
        // " le: " stands once in each phase line and nowhere in the title, labels or warning, so
        // counting it counts the printed phases.
        QCOMPARE(phases, size_t(table.text.count(" le: ")));
        QCOMPARE(phases, size_t(50)); // 12 lunations and a half: two months of five
    }

    // The year table takes its lines from the same phase instants as the
    // month list: the last quarter of August 3722 reads 07h41'55 there too.
    void august3722()
    {
        const QString text = yearTable(3722).text;
        const QString august =
            "\r\n\r\n\r\nAoût: 3722\r\n\r\n"
            "\tPremier Quartier 'Lune Croissante' le: 03/08/3722 à 19h27'36\r\n\r\n"
            "\tPleine Lune le: 10/08/3722 à 16h14'29\r\n\r\n"
            "\tDernier Quartier 'Lune Décroissante' le: 17/08/3722 à 07h41'55\r\n\r\n"
            "\tNouvelle Lune 'Lune Noire' le: 25/08/3722 à 07h38'35\r\n\r\n\r\n"
            "Septembre: 3722";
        QVERIFY2(text.contains(august), qPrintable(text.mid(text.indexOf("Août"), 400)));
    }

    // Far from 2000 every month's phases fall outside its two lunations.
    void year1500HasLabelsOnly()
    {
        const QString text = yearTable(1500).text;
        QVERIFY(text.startsWith("\t\t\t\tPhases Lunaire pour l'année 1500\r\n\r\n\r\n\r\nJanvier: "
                                "1500\r\n\r\n\r\nFévrier: 1500"));
        QVERIFY(!text.contains(" le: "));
        QVERIFY(text.contains("\r\n\r\n\r\nDécembre: 1500\r\n\r\n\r\nATTENTION: "));
    }

    void trimTableEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("blank and line ends") << "France). \r\n"
                                             << "France).";
        // The line end is reversed here: the characters are trimmed one by one, not as pairs.
        QTest::newRow("mixed run") << "a \r\n \n\r"
                                   << "a";
        // A tab ends the trimming, so QString::trimmed() could not stand in for it.
        QTest::newRow("tab stays") << "a\t\r\n"
                                   << "a\t";
        // With no other character to stop at, the trimming must end at an empty string.
        QTest::newRow("only blanks") << " \r\n "
                                     << "";
        QTest::newRow("nothing to trim") << "a"
                                         << "a";
    }
    void trimTableEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        // The qualifier is needed: inside the class the plain name finds this slot, which takes no
        // argument.
        QCOMPARE(Phases::trimTableEnd(text), trimmed);
    }
};

// No application object is created, as these tests only compare text.
QTEST_APPLESS_MAIN(TestYearTable)
#include "tst_yeartable.moc"
