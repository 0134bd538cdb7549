/*
 * Follows the month listing through its stages: phaseCandidates gives texts made of a Julian day
 * with a decimal comma and a marker X1 to X4, monthTest turns such a text into a phase line if it
 * falls in the wanted month, selectMonth gives the lines of a month, and monthList gives a header
 * and the printed text. Each stage is tested on its own, so a failure shows where the listing went
 * wrong. The later slots cover months with five phases or none, and arguments outside the
 * calendar. Expected texts are compared whole, accents and line breaks included.
 */
#include "moon/MonthPhases.h"

#include <QTest>

using namespace Phases;

namespace {

// "name instant" of each line of a selection.
QStringList lineTexts(const MonthSelection &selection)
{
    // No separator is added between the two parts, so the "le: " in the expected texts has to come
    // from the line itself.
    QStringList texts;
    for (const PhaseLine &line : selection.lines)
        texts << line.name() + line.instant();
    return texts;
}

} // namespace

class TestMonthPhases : public QObject {
    Q_OBJECT
private slots:
    void heureTempsH_data()
    {
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("instant");
        QTest::newRow("new moon") << "26/01/2009 07:55:16"
                                  << "26/01/2009 à 07h55'16";
        QTest::newRow("last second of a day") << "31/12/2009 23:59:59"
                                              << "31/12/2009 à 23h59'59";
        QTest::newRow("empty text") << ""
                                    << "à h'";
    }
    void heureTempsH()
    {
        QFETCH(QString, dateTime);
        QFETCH(QString, instant);
        QCOMPARE(Heure_Temps_h(dateTime), instant);
    }

    void january2009()
    {
        // Every phase, the first included, is preceded by two CR LF pairs, and nothing follows the
        // last one. The lines run by date, so this month starts with a first quarter rather than a
        // new moon.
        const MonthList list = monthList(1, 2009);
        QCOMPARE(list.header, QString("Ephémérides pour le mois de Janvier: 2009"));
        QCOMPARE(list.text,
                 QString("\r\n\r\nPremier Quartier 'Lune Croissante' le: 04/01/2009 à 11h56'11"
                         "\r\n\r\nPleine Lune le: 11/01/2009 à 03h26'46"
                         "\r\n\r\nDernier Quartier 'Lune Décroissante' le: 18/01/2009 à 02h45'51"
                         "\r\n\r\nNouvelle Lune 'Lune Noire' le: 26/01/2009 à 07h55'16"));
    }

    // Eight candidates of two lunations, sorted as texts: the four phases
    // of each lunation follow one another.
    void candidatesOfJanuary2009()
    {
        // Sorting as text gives the order in time because all these numbers have seven digits
        // before the comma. The first candidate is the new moon of 27 December 2008; the second to
        // the fifth fall in January and are the four lines january2009 expects.
        QCOMPARE(phaseCandidates(1, 2009),
                 QStringList({"2454828,01563646X1", "2454835,99735307X2", "2454842,64358846X3",
                              "2454849,61518469X4", "2454857,83005496X1", "2454865,46743262X2",
                              "2454872,11742863X3", "2454879,40083453X4"}));
    }

    // The instant listed is the one read back from the candidate text, with
    // its 15 significant digits.
    void instantReadBackFromText()
    {
        const MonthSelection selection = selectMonth(1, 2009);
        QCOMPARE(selection.lines.size(), size_t(4));
        // Marker X1 stands for code 0, the new moon: the code is the marker's digit less one.
        QCOMPARE(selection.lines.back().code, 0);
        // The computed instant is 2454857.8300549635. Seven digits before the comma and eight
        // after leave out about 3.5e-9 day, or 0.3 millisecond, and the date text keeps the same
        // second.
        QCOMPARE(selection.lines.back().julianDay, 2454857.83005496);
        QCOMPARE(selection.lines.back().dateTime, QString("26/01/2009 07:55:16"));
    }

    void monthTest_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("code");
        QTest::newRow("in the month") << "2454857,83005496X1" << 1 << true << 0;
        // In a row that does not pass, the code is only a filler; monthTest reads it when a line
        // came back.
        QTest::newRow("other month") << "2454865,46743262X2" << 1 << false << 0;
        QTest::newRow("next month") << "2454865,46743262X2" << 2 << true << 1;
        // With two markers the first decides: X4 gives code 3, and the X1 behind it is ignored.
        QTest::newRow("code from the first X") << "2454879,40083453X4X1" << 2 << true << 3;
        QTest::newRow("no marker") << "2454857,83005496" << 1 << false << 0;
        // Month 0 is asked for here, so a missing number must be refused by itself and not taken
        // as a date whose month is 0.
        QTest::newRow("no number") << "X1" << 0 << false << 0;
        // An exponent is accepted as part of the number, and the month is still tested on a day
        // number this large.
        QTest::newRow("far future, December") << "1E+16X3" << 12 << true << 2;
        QTest::newRow("far future, other month") << "1E+16X3" << 11 << false << 0;
        // Beyond the calendar the fields lose their two digits: the test
        // reads what the date text holds at the month's place ("00/-1/...").
        QTest::newRow("fields beyond two digits") << "1E+300X1" << -1 << true << 0;
        QTest::newRow("fields beyond two digits, month 1") << "1E+300X1" << 1 << false << 0;
    }
    void monthTest()
    {
        QFETCH(QString, candidate);
        QFETCH(int, month);
        QFETCH(bool, passes);
        QFETCH(int, code);
        // The slot bears the same name and hides the function inside the class, so the namespace
        // has to be written out despite the using directive.
        const auto line = Phases::monthTest(candidate, month);
        QCOMPARE(line.has_value(), passes);
        if (line)
            QCOMPARE(line->code, code);
    }

    void months_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("lines");
        // Full moons are about 29.5 days apart, so a month of 31 days can hold two, here on the
        // 2nd and the 31st. The list then has five lines, and the same phase opens and closes it.
        QTest::newRow("December 2009, two full moons")
            << 12 << 2009
            << QStringList{"Pleine Lune le: 02/12/2009 à 07h30'29",
                           "Dernier Quartier 'Lune Décroissante' le: 09/12/2009 à 00h13'25",
                           "Nouvelle Lune 'Lune Noire' le: 16/12/2009 à 12h02'13",
                           "Premier Quartier 'Lune Croissante' le: 24/12/2009 à 17h36'01",
                           "Pleine Lune le: 31/12/2009 à 19h12'47"};
        QTest::newRow("June 4000 misses its last quarter")
            << 6 << 4000
            << QStringList{"Nouvelle Lune 'Lune Noire' le: 15/06/4000 à 19h06'27",
                           "Premier Quartier 'Lune Croissante' le: 22/06/4000 à 10h23'46",
                           "Pleine Lune le: 30/06/4000 à 05h03'07"};
        // The last quarter lies at 07h41'55.998: T cubed left unrounded
        // moves it 5 ms later, past the whole second.
        QTest::newRow("August 3722, last quarter in single precision")
            << 8 << 3722
            << QStringList{"Premier Quartier 'Lune Croissante' le: 03/08/3722 à 19h27'36",
                           "Pleine Lune le: 10/08/3722 à 16h14'29",
                           "Dernier Quartier 'Lune Décroissante' le: 17/08/3722 à 07h41'55",
                           "Nouvelle Lune 'Lune Noire' le: 25/08/3722 à 07h38'35"};
        QTest::newRow("June 1500 lists nothing") << 6 << 1500 << QStringList{};
        // From here on the arguments lie outside the calendar or the year's range; the expected
        // result is an empty list, not an error.
        QTest::newRow("month 0 lists nothing") << 0 << 2009 << QStringList{};
        QTest::newRow("month 13 lists nothing") << 13 << 2009 << QStringList{};
        QTest::newRow("year 0 lists nothing") << 1 << 0 << QStringList{};
        // 40000 exceeds 32767, the largest signed 16-bit value.
        QTest::newRow("year beyond 16 bits") << 1 << 40000 << QStringList{};
    }
    void months()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QStringList, lines);
        // Comparing the complete lists checks the number of lines, their order and their wording
        // together.
        QCOMPARE(lineTexts(selectMonth(month, year)), lines);
    }

    // Explains the empty June 1500 row in months_data. The candidates are sorted, so the first and
    // the last bound all eight: they run from 29 March to 20 May.
    void june1500CandidatesLieBefore()
    {
        const QStringList candidates = phaseCandidates(6, 1500);
        QCOMPARE(candidates.size(), 8);
        // monthTest returns an optional that is dereferenced at once, so the month passed must be
        // the candidate's own: 3 here, 5 for the last one.
        QCOMPARE(Phases::monthTest(candidates.first(), 3)->dateTime.left(10),
                 QString("29/03/1500"));
        QCOMPARE(Phases::monthTest(candidates.last(), 5)->dateTime.left(10), QString("20/05/1500"));
    }

    // One search date of March 1500 is the Julian leap day 29/02/1500, which
    // the Gregorian calendar lacks: its four candidates are missing.
    void march1500LosesTheLeapDayCandidates()
    {
        // February 1500 still has the full eight, which shows that the loss is particular to
        // March.
        QCOMPARE(phaseCandidates(2, 1500).size(), 8);
        const QStringList candidates = phaseCandidates(3, 1500);
        // A search date yields one candidate for each phase, so losing one date leaves four,
        // marked X1 to X4 in that order.
        QCOMPARE(candidates.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(candidates[i].endsWith(QString("X%1").arg(i + 1)));
        QVERIFY(selectMonth(3, 1500).lines.empty());
    }

    void header_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("header");
        QTest::newRow("February") << 2 << "Ephémérides pour le mois de Février: 2009";
        QTest::newRow("August") << 8 << "Ephémérides pour le mois de Août: 2009";
        QTest::newRow("December") << 12 << "Ephémérides pour le mois de Décembre: 2009";
    }
    void header()
    {
        // This local variable hides the slot of the same name; the header compared below is the
        // member of the returned list.
        QFETCH(int, month);
        QFETCH(QString, header);
        QCOMPARE(monthList(month, 2009).header, header);
    }

    // Outside months 1 to 12 the header is absent, which callers can test as false, and the text
    // is empty.
    void noHeaderOutsideTheMonths()
    {
        QVERIFY(!monthList(0, 2009).header);
        QVERIFY(!monthList(13, 2009).header);
        QVERIFY(monthList(0, 2009).text.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestMonthPhases)
#include "tst_monthphases.moc"
