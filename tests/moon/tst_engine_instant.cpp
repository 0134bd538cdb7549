// The moon instant: its two sources, its Julian day and its report line.
#include "moon/MoonReport.h"
#include "support/FixedClock.h"
#include "support/MoonEngineTest.h"

#include <QDateTime>
#include <QTest>

using namespace ModulePosLune;
using EngineTest::instant;

namespace {

// Checks how an instant reaches the engine, from the clock or from the typed boxes, and what
// becomes of it as a Julian day, as centuries and as a report line. Two helpers build the inputs:
// a fixed clock reading and the six box texts. The source tests hand both inputs to position_lune
// and let its first argument choose, with values in the unused source that would show if they
// leaked in. The number reader and the digit formatter are also tested alone, on texts and values
// the runs do not reach.
SystemTime clockReading(int year, int month, int day, int hour, int minute, int second, int ms)
{
    SystemTime t;
    t.wYear = year;
    t.wMonth = month;
    // The weekday is a constant, not worked out from the date. It counts from Sunday as 0, so 4 is
    // right for Thursday 5 March 2009 and is only a marker for other dates.
    t.wDayOfWeek = 4;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    t.wMilliseconds = ms;
    return t;
}

// The order is day, month, year, whereas clockReading takes year, month, day; all six are strings
// here, so a swap compiles unnoticed.
DateHeureTexts boxes(QString jour, QString mois, QString annee, QString heure, QString minute,
                     QString seconde)
{
    return {{jour, mois, annee}, {heure, minute, seconde}};
}

} // namespace

class TestEngineInstant : public QObject {
    Q_OBJECT
private slots:
    void julianDay_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<double>("jourJulien");
        QTest::newRow("12 April 1992 0h") << instant(12, 4, 1992) << 2448724.5;
        QTest::newRow("31 December 1899 12h") << instant(31, 12, 1899, 12) << 2415020.0;
        QTest::newRow("1 January 2000 12h") << instant(1, 1, 2000, 12) << 2451545.0;
        // This row and the next are consecutive days: the calendar goes from 4 to 15 October 1582,
        // yet the Julian day rises by exactly 1.
        QTest::newRow("4 October 1582, Julian calendar") << instant(4, 10, 1582) << 2299159.5;
        QTest::newRow("15 October 1582, Gregorian calendar") << instant(15, 10, 1582) << 2299160.5;
        // February 2009 has 28 days, so day 31 counts on to 3 March and must give the same Julian
        // day as the next row.
        QTest::newRow("31 February 2009 runs on") << instant(31, 2, 2009) << 2454893.5;
        QTest::newRow("3 March 2009") << instant(3, 3, 2009) << 2454893.5;
        QTest::newRow("hours, minutes and seconds")
            << instant(5, 3, 2009, 7, 4, 9) << 2454895.5 + 7.0 / 24 + 4.0 / 1440 + 9.0 / 86400;
    }
    void julianDay()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(double, jourJulien);
        const MoonPosition p = calcule_position_lune(moment);
        QCOMPARE(p.jour_julien, jourJulien);
        // Both arguments count centuries of 36525 days, from 2415020 and from 2451545. The two
        // origins are themselves 36525 days apart, so siecles_1900 runs one ahead of siecles_2000.
        QCOMPARE(p.siecles_1900, (jourJulien - 2415020) / 36525);
        QCOMPARE(p.siecles_2000, (jourJulien - 2451545) / 36525);
    }

    void timeArgumentsAtTheirOrigins()
    {
        // Against 0.0 Qt's relative comparison leaves no margin, so the century count must be
        // exactly zero at its origin.
        QCOMPARE(calcule_position_lune(instant(31, 12, 1899, 12)).siecles_1900, 0.0);
        const MoonPosition p = calcule_position_lune(instant(1, 1, 2000, 12));
        QCOMPARE(p.siecles_2000, 0.0);
        QCOMPARE(p.siecles_1900, 1.0);
        // An instant away from the origin is needed here: at T = 0 every power is 0 and a wrong
        // one would pass.
        const MoonPosition q = calcule_position_lune(instant(12, 4, 1992));
        QCOMPARE(q.siecles_2000_carre, q.siecles_2000 * q.siecles_2000);
        QCOMPARE(q.siecles_2000_cube, q.siecles_2000_carre * q.siecles_2000);
        QCOMPARE(q.siecles_2000_quatre, q.siecles_2000_carre * q.siecles_2000_carre);
    }

    void instantLine_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<QString>("line");
        QTest::newRow("12 April 1992 0h")
            << instant(12, 4, 1992) << QStringLiteral("Instant G.M.T. = 12/4/1992 à 00:00:00");
        QTest::newRow("clock instant 5 March 2009")
            << instant(5, 3, 2009, 7, 4, 9)
            << QStringLiteral("Instant G.M.T. = 5/3/2009 à 07:04:09");
        QTest::newRow("two-digit fields kept")
            << instant(31, 12, 2010, 23, 59, 59)
            << QStringLiteral("Instant G.M.T. = 31/12/2010 à 23:59:59");
        // The date is echoed as typed, without being turned into a real calendar day. Day, month
        // and year carry no leading zeros, while the time fields are padded to two digits.
        QTest::newRow("day 0 as typed")
            << instant(0, 1, 1500) << QStringLiteral("Instant G.M.T. = 0/1/1500 à 00:00:00");
    }
    void instantLine()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(QString, line);
        QCOMPARE(position_lune(moment).report.Label9, line);
    }

    void boxFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("7 on two digits") << 7.0 << 2 << "07";
        QTest::newRow("0 on two digits") << 0.0 << 2 << "00";
        QTest::newRow("59 on two digits") << 59.0 << 2 << "59";
        QTest::newRow("year on four digits") << 2009.0 << 4 << "2009";
        QTest::newRow("short year padded") << 5.0 << 4 << "0005";
        // A half goes up: 6.5 gives 07, where rounding to even would give 06.
        QTest::newRow("rounded to whole") << 6.5 << 2 << "07";
        // The digit count is a minimum width, so a longer number is kept whole and not cut.
        QTest::newRow("wider than the format") << 123.0 << 2 << "123";
    }
    void boxFormats()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(chiffres(value, digits), text);
    }

    void clockSource()
    {
        const FixedClock clock(clockReading(2009, 3, 5, 7, 4, 9, 750));
        SystemTime temps;
        // The instant starts with other values in every field, so a field the clock path failed to
        // write would show below.
        MoonInstant moment = instant(1, 1, 1600, 1, 1, 1);
        const MoonEngineRun run =
            position_lune(true, clock, boxes("9", "9", "1999", "9", "9", "9"), temps, moment);
        // The caller's temps receives the complete reading, milliseconds and weekday included,
        // although the instant keeps whole seconds only.
        QCOMPARE(temps.wMilliseconds, 750);
        QCOMPARE(temps.wDayOfWeek, 4);
        QCOMPARE(moment.jour_calcul, 5.0);
        QCOMPARE(moment.mois_calcul, 3.0);
        QCOMPARE(moment.annee_calcul, 2009.0);
        QCOMPARE(moment.heure_calcul, 7.0);
        QCOMPARE(moment.minute_calcul, 4.0);
        // This field is a float, unlike the other five, hence the f: QCOMPARE wants both sides of
        // one type.
        QCOMPARE(moment.seconde_calcul, 9.0f);
        // The whole second: no milliseconds in the Julian day.
        QCOMPARE(run.position.jour_julien, 2454895.5 + 7.0 / 24 + 4.0 / 1440 + 9.0 / 86400);
        QCOMPARE(run.report.Label9, QStringLiteral("Instant G.M.T. = 5/3/2009 à 07:04:09"));
    }

    void systemClockIsUtc()
    {
        // The clock is read between two Qt readings and must fall between them, with a millisecond
        // of slack at each end. A reading in local time would land outside wherever the zone is
        // off UTC.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const SystemTime t = SystemUtcClock().maintenant();
        const QDateTime after = QDateTime::currentDateTimeUtc();
        const QDateTime read(QDate(t.wYear, t.wMonth, t.wDay),
                             QTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds), Qt::UTC);
        QVERIFY(read >= before.addMSecs(-1) && read <= after.addMSecs(1));
        // Qt numbers Monday 1 to Sunday 7; the remainder by 7 turns Sunday into 0 and leaves the
        // other days alone.
        QCOMPARE(int(t.wDayOfWeek), read.date().dayOfWeek() % 7);
    }

    void boxReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty counts 0") << "" << 0.0;
        QTest::newRow("leading zero") << "07" << 7.0;
        QTest::newRow("year") << "2009" << 2009.0;
        QTest::newRow("blanks skipped") << "  12" << 12.0;
        QTest::newRow("stops at a letter") << "12h" << 12.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("sign") << "-3" << -3.0;
        QTest::newRow("decimal point") << "1.5" << 1.5;
        // Typed numbers take a decimal point only, although the report writes its decimals with a
        // comma: 1,5 reads as 1.
        QTest::newRow("comma ends the number") << "1,5" << 1.0;
        QTest::newRow("exponent") << "2e3" << 2000.0;
        // An e with no digits after it is not part of the number, so the 9 before it still counts.
        QTest::newRow("exponent without digits") << "9e" << 9.0;
    }
    void boxReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(valeurTexte(text), value);
    }

    void typedSource()
    {
        const FixedClock clock(clockReading(2020, 6, 6, 6, 6, 6, 0));
        // This earlier reading differs from the fixed clock's 2020, so the year tells whether the
        // typed path touched temps.
        SystemTime temps = clockReading(1999, 1, 2, 3, 4, 5, 6);
        MoonInstant moment;
        const MoonEngineRun run =
            position_lune(false, clock, boxes("31", "02", "2009", "", "07", ""), temps, moment);
        QCOMPARE(moment.jour_calcul, 31.0);
        QCOMPARE(moment.mois_calcul, 2.0);
        QCOMPARE(moment.annee_calcul, 2009.0);
        QCOMPARE(moment.heure_calcul, 0.0);
        QCOMPARE(moment.minute_calcul, 7.0);
        QCOMPARE(moment.seconde_calcul, 0.0f);
        QCOMPARE(temps.wYear, 1999); // the last clock reading is kept
        // The Julian day is that of 3 March, plus 7 minutes out of the day's 1440, while the
        // report line keeps 31/2.
        QCOMPARE(run.position.jour_julien, 2454893.5 + 7.0 / 1440);
        QCOMPARE(run.report.Label9, QStringLiteral("Instant G.M.T. = 31/2/2009 à 00:07:00"));
    }

    void typedValueTooLargeIsPassedOver()
    {
        MoonInstant moment = instant(3, 4, 2000, 5, 6, 7);
        // 9e999 is beyond a double, and 9e99 fits a double but not the float that holds the
        // seconds. Each such field keeps its old value, 2000 and 7, while the other boxes are
        // still taken over.
        lit_date_heure(boxes("1", "2", "9e999", "8", "9", "9e99"), moment);
        QCOMPARE(moment.annee_calcul, 2000.0);
        QCOMPARE(moment.seconde_calcul, 7.0f);
        QCOMPARE(moment.jour_calcul, 1.0);
        QCOMPARE(moment.minute_calcul, 9.0);
    }
};

QTEST_APPLESS_MAIN(TestEngineInstant)
#include "tst_engine_instant.moc"
