/*
 * Checks the Julian days computed for moon phases, the reduction of angles to one turn, and the
 * civil dates read from text or from a Julian day. Most checks are table driven: Qt Test calls a
 * slot ending in _data first, then runs the slot of the same name once per row, so column names
 * and types must match in both. Expected values are either fixed numbers and texts, or come from a
 * second route to the same result, such as ReferencePhases::Angle360 or a date written out and
 * read back. The slots share no state and can run in any order.
 */
#include "moon/CivilDateTime.h"
#include "moon/JulianDay.h"
#include "moon/MoonPhases.h"
#include "reference_phases.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using Phases::CivilDateTime;

// Lets the date travel in a QVariant, which is how a test table stores its columns and QFETCH gets
// them back.
Q_DECLARE_METATYPE(CivilDateTime)

class TestPhaseLune : public QObject {
    Q_OBJECT
private slots:
    void newMoonOfJanuary2009()
    {
        const CivilDateTime date{2009, 1, 26, 0, 0, 0};
        QCOMPARE(Phases::PhaseLuneJour(Phases::NouvelleLune, date), 2454857.8300549635);
        // The text form has a decimal comma and 15 significant digits: 2454857.8300549635 keeps
        // eight decimals and becomes 2454857,83005496.
        QCOMPARE(Phases::PhaseLune(Phases::NouvelleLune, date), QString("2454857,83005496"));
    }

    void instants_data()
    {
        QTest::addColumn<CivilDateTime>("date");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("instant");
        const CivilDateTime jan26{2009, 1, 26, 0, 0, 0};
        // Codes 0 to 3 step through one lunation from the same date, about a week apart. Seconds
        // are cut, not rounded: day 2454857.83005496 is 28516.7 s after midnight, so 07:55:16.
        QTest::newRow("new moon 2009") << jan26 << 0 << "26/01/2009 07:55:16";
        QTest::newRow("first quarter follows it") << jan26 << 1 << "02/02/2009 23:13:06";
        QTest::newRow("full moon follows it") << jan26 << 2 << "09/02/2009 14:49:05";
        QTest::newRow("last quarter follows it") << jan26 << 3 << "16/02/2009 21:37:12";
        // The lunation number comes from the year fraction, not from the nearest phase. 10 January
        // gives about 9.0247 x 12.3685 = 111.6, hence 111 and the December new moon; 26 January
        // gives about 112.2, hence 112.
        QTest::newRow("estimate gives the new moon before")
            << CivilDateTime{2009, 1, 10, 0, 0, 0} << 0 << "27/12/2008 12:22:30";
        QTest::newRow("k = 0") << CivilDateTime{2000, 1, 1, 0, 0, 0} << 0 << "06/01/2000 18:13:40";
        // One day before 2000 the estimate is about -0.03. Floor makes it -1; truncation towards
        // zero would give 0 and the new moon of 6 January 2000.
        QTest::newRow("k = -1, floor below zero")
            << CivilDateTime{1999, 12, 31, 0, 0, 0} << 0 << "07/12/1999 22:31:38";
        QTest::newRow("end of 4500, phase in the next year")
            << CivilDateTime{4500, 12, 31, 0, 0, 0} << 0 << "04/01/4501 12:17:04";
        QTest::newRow("start of 1500, phase in the year before")
            << CivilDateTime{1500, 1, 1, 0, 0, 0} << 0 << "02/12/1499 20:13:00";
        // Since seconds are cut, an instant this close to a whole second changes its text when a
        // term shifts by a few milliseconds, as a change of precision can cause.
        QTest::newRow("T cubed in single precision, 2 ms before the second")
            << CivilDateTime{3722, 7, 27, 8, 35, 42} << 3 << "17/08/3722 07:41:55";
    }
    void instants()
    {
        QFETCH(CivilDateTime, date);
        QFETCH(int, code);
        QFETCH(QString, instant);
        QCOMPARE(Julien::JourJulienEnDate(Phases::PhaseLuneJour(code, date)), instant);
    }

    // The year fraction carries the time of day and is rounded to single
    // precision: (fraction - 2000) x 12.3685 reaches 112 on 21 January 2009
    // at about 4h01 in double precision, but at 4h already once the
    // fraction is rounded, which selects the next lunation.
    void singlePrecisionYearFractionSelectsTheLunation()
    {
        // Near 2009 single-precision values are 1/8192 of a year apart, a little over an hour, so
        // rounding can move the switch by up to about half an hour. Crossing it moves the result
        // by a whole lunation.
        const double before = Phases::PhaseLuneJour(0, CivilDateTime{2009, 1, 21, 3, 0, 0});
        const double after = Phases::PhaseLuneJour(0, CivilDateTime{2009, 1, 21, 4, 0, 0});
        QCOMPARE(Julien::JourJulienEnDate(before), QString("27/12/2008 12:22:30"));
        QCOMPARE(Julien::JourJulienEnDate(after), QString("26/01/2009 07:55:16"));
    }

    void angle360_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("reduced");
        QTest::newRow("negative") << -10.5 << 349.5;
        QTest::newRow("minus a turn") << -360.0 << 0.0;
        QTest::newRow("two turns") << 720.0 << 0.0;
        QTest::newRow("fraction kept to the last bits") << 725.25 << 5.249999999999982;
        // The both-ends rule: 360 and 0 come back as they are, while other whole turns, such as
        // -360 and 720, become 0.
        QTest::newRow("360 unchanged") << 360.0 << 360.0;
        QTest::newRow("0 unchanged") << 0.0 << 0.0;
        // 3e10 + 90 does not fit a 32-bit integer, yet must still reduce correctly, to 210.
        QTest::newRow("beyond a 32-bit whole part") << 3e10 + 90 << std::fmod(3e10 + 90, 360.0);
    }
    void angle360()
    {
        QFETCH(double, x);
        QFETCH(double, reduced);
        // QCOMPARE accepts a small relative difference between doubles; equality to the bit is the
        // business of angle360MatchesDivision.
        QCOMPARE(Phases::Angle360(x), reduced);
    }

    // The reduction, whose whole parts come from a truncation towards zero,
    // gives the result of the library's floor to the bit: every whole degree
    // and a fraction of it over a few thousand turns, random angles up to the
    // 32-bit range, and its edges.
    void angle360MatchesDivision()
    {
        const auto check = [](double x) {
            const double program = Phases::Angle360(x);
            const double division = ReferencePhases::Angle360(x);
            // Comparing the bit patterns also tells 0.0 from -0.0, which == would treat as equal.
            if (std::bit_cast<quint64>(program) != std::bit_cast<quint64>(division))
                QFAIL(qPrintable(QString::number(x, 'g', 17) + " gives " +
                                 QString::number(program, 'g', 17) + ", by division " +
                                 QString::number(division, 'g', 17)));
        };
        // Even n are tried as whole degrees, odd n with 0.3125 added. That fraction is exact in
        // binary, so no input is itself rounded.
        for (int n = -2000000; n <= 2000000; ++n)
            check(n + (n % 2 == 0 ? 0.0 : 0.3125));
        // The fixed seed gives the same angles on each run, so a failure can be repeated.
        std::mt19937_64 random(360);
        // The top 53 bits give a number from 0 up to but excluding 1, scaled here to about
        // ±2.15e9, slightly past the 32-bit limit of 2147483648.
        for (int n = 0; n < 1000000; ++n)
            check((double(random() >> 11) / double(1ull << 53) - 0.5) * 4.3e9);
        // Tiny negative angles matter because truncation gives 0 turns where floor gives -1.
        for (const double x : {-359.999, -360.0, -360.5, 360.5, 2147483646.5, -2147483646.5,
                               -2147483647.5, 2147483647.0, -2147483648.0, 1e-300, -1e-300})
            check(x);
    }

    void dayFirstText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("daysSinceNewYear");
        QTest::newRow("date and time")
            << "26/01/2009 07:55:16" << true << 25 + (7 * 3600 + 55 * 60 + 16) / 86400.0;
        QTest::newRow("Gregorian leap day") << "29/02/2000 12:00:00" << true << 59.5;
        // 1500 is divisible by 100 but not by 400, so the Gregorian rule refuses this day. For the
        // same reason 1 March 1500 is day 31 + 28 = 59 in the row below, not 60.
        QTest::newRow("Julian leap day 1500 is no Gregorian date")
            << "29/02/1500 06:00:00" << false << 0.0;
        QTest::newRow("1500 counted without leap day") << "01/03/1500 00:00:00" << true << 59.0;
        QTest::newRow("31 April") << "31/04/2009 00:00:00" << false << 0.0;
        QTest::newRow("hour 24") << "01/01/2009 24:00:00" << false << 0.0;
        QTest::newRow("not a date") << "Janvier" << false << 0.0;
        QTest::newRow("date alone is 0h") << "26/01/2009" << true << 25.0;
        QTest::newRow("blanks around and between")
            << "  26/01/2009   07:55:16 " << true << 25 + (7 * 3600 + 55 * 60 + 16) / 86400.0;
        QTest::newRow("a third part") << "26/01/2009 07:55:16 0" << false << 0.0;
        QTest::newRow("two date fields") << "26/01 07:55:16" << false << 0.0;
        QTest::newRow("four date fields") << "26/01/2009/1 07:55:16" << false << 0.0;
        QTest::newRow("two time fields") << "26/01/2009 07:55" << false << 0.0;
        QTest::newRow("empty field") << "26//2009 07:55:16" << false << 0.0;
        QTest::newRow("five-digit year") << "26/01/02009 07:55:16" << false << 0.0;
        QTest::newRow("tab between date and time") << "26/01/2009\t07:55:16" << false << 0.0;
        QTest::newRow("blank only") << "   " << false << 0.0;
    }
    void dayFirstText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, daysSinceNewYear);
        const auto date = CivilDateTime::fromDayFirstText(text);
        QCOMPARE(date.has_value(), valid);
        // Rows marked invalid hold 0.0 only as a filler, which is not compared.
        if (date)
            QCOMPARE(date->daysSinceNewYear(), daysSinceNewYear);
    }

    // Dates built without a check: one the calendar does not hold has no day
    // count, and a time beyond a day still counts in whole seconds.
    void daysSinceNewYearOfUncheckedDates_data()
    {
        QTest::addColumn<CivilDateTime>("date");
        QTest::addColumn<double>("days");
        // NaN stands for "no day count" and selects the isnan branch of the test.
        const double none = std::numeric_limits<double>::quiet_NaN();
        constexpr int most = std::numeric_limits<int>::max();
        QTest::newRow("month 13") << CivilDateTime{2000, 13, 1, 0, 0, 0} << none;
        QTest::newRow("month 0") << CivilDateTime{2000, 0, 1, 0, 0, 0} << none;
        QTest::newRow("31 April") << CivilDateTime{2009, 4, 31, 0, 0, 0} << none;
        QTest::newRow("year 0") << CivilDateTime{0, 3, 1, 0, 0, 0} << none;
        QTest::newRow("25 hours") << CivilDateTime{2009, 1, 1, 25, 0, 0} << 25 / 24.0;
        // Hours, minutes and seconds all at the int maximum make 3661 times that value in seconds,
        // about 7.9e12. The double factor keeps the expected value from overflowing, and the
        // program's sum must not overflow either.
        QTest::newRow("largest time fields")
            << CivilDateTime{2009, 1, 1, most, most, most} << (most * 3661.0) / 86400;
    }
    void daysSinceNewYearOfUncheckedDates()
    {
        QFETCH(CivilDateTime, date);
        QFETCH(double, days);
        const double program = date.daysSinceNewYear();
        if (std::isnan(days))
            QVERIFY2(std::isnan(program), qPrintable(QString::number(program)));
        else
            QCOMPARE(program, days);
    }

    // The date of a Julian day taken from its fields is the one its date
    // text reads back as, also where the text reads as no date.
    void julianDayAsItsTextReadsBack_data()
    {
        QTest::addColumn<double>("julianDay");
        QTest::newRow("new moon") << 2454857.83005496;
        // About 9 ms before midnight on 31 December 2009: rounding the seconds up would move the
        // date into the next year.
        QTest::newRow("last second of a day") << 2455197.4999999;
        QTest::newRow("Julian leap day 1500") << Julien::JourJulien(1500, 2, 29.25);
        QTest::newRow("calendar change") << Julien::JourJulien(1582, 10, 15.0);
        QTest::newRow("year 99") << Julien::JourJulien(99, 12, 31.5);
        QTest::newRow("year 100") << Julien::JourJulien(100, 1, 1.5);
        QTest::newRow("year 9999") << Julien::JourJulien(9999, 12, 31.5);
        QTest::newRow("year 10000") << Julien::JourJulien(10000, 1, 1.5);
        QTest::newRow("negative year") << -1000.25;
        QTest::newRow("far beyond the calendar") << 1e300;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    }
    void julianDayAsItsTextReadsBack()
    {
        QFETCH(double, julianDay);
        // An empty optional equals only another empty one, so a day whose text is no date passes
        // only if both routes refuse it.
        QCOMPARE(CivilDateTime::fromJulianDay(julianDay),
                 CivilDateTime::fromDayFirstText(Julien::JourJulienEnDate(julianDay)));
    }

    // The same over the years of the phase search, at times of day that run
    // through every second's fraction.
    void julianDaysOfTheSearchReadBack()
    {
        int differing = 0;
        QString first;
        // The range goes one year beyond 1500 to 4500 on both sides, as a phase can fall in the
        // neighbouring year. The step's fraction moves the time of day by nearly three hours each
        // time.
        for (double jd = Julien::JourJulien(1499, 1, 1.0); jd < Julien::JourJulien(4501, 1, 1.0);
             jd += 11.123456789) {
            if (CivilDateTime::fromJulianDay(jd) ==
                CivilDateTime::fromDayFirstText(Julien::JourJulienEnDate(jd)))
                continue;
            // Failures are counted and only the first day is kept, so one message sums up the
            // whole run.
            if (differing++ == 0)
                first = QString::number(jd, 'f', 8);
        }
        QVERIFY2(differing == 0,
                 qPrintable(QString("%1 days differ, first %2").arg(differing).arg(first)));
    }
};

// No application object is created, as these checks need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestPhaseLune)
#include "tst_phaselune.moc"
