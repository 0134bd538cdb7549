#include "moon/JulianDay.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using Julien::JourJulien;
using Julien::JourJulienEnDate;

namespace {

// The calendar fields by the floating formulas of the method, each quotient
// rounded down as a double: what the program's whole-number calendar is held
// against.
Julien::DateFields floatingFields(double jd)
{
    // A Julian day begins at noon, so half a day is added to make the whole part change at
    // midnight. For 2451545.0, z is 2451545 and f is 0.5, which is noon.
    const double a = jd + 0.5;
    const double z = std::floor(a);
    const double f = a - z;
    double aa = z;
    // 2299161 is z at 0h on 15 October 1582; smaller values keep aa = z and so stay in the Julian
    // calendar. Above it, alpha counts centuries and the century leap days are put back. For 1
    // January 2009, z = 2454833 gives alpha = 16 and aa = z + 1 + 16 - 4, the 13 days between the
    // calendars.
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        aa = z + 1 + alpha - std::floor(alpha / 4);
    }
    // Continuing with 1 January 2009: b = 2456370, c = 6724, d = 2455941 and e = 14. Then b - d is
    // 429, less floor(30.6001 * 14) = 428, which leaves day 1 plus the fraction f.
    const double b = aa + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    const double dd = ((b - d) - std::floor(30.6001 * e)) + f;
    const double day = std::floor(dd);
    const double n = (dd - day) * 1440;
    const double h = n / 60;
    // e runs from 4 for March to 15 for February, because the counted year starts in March and a
    // leap day falls at its end. With e = 14 the month is 1, and January and February take c -
    // 4715, here 2009.
    const double month = e < 13.5 ? e - 1 : e - 13;
    return {day,
            month,
            month > 2.5 ? c - 4716 : c - 4715,
            std::floor(h),
            std::floor((h - std::floor(h)) * 60),
            std::floor((n - std::floor(n)) * 60)};
}

// Compares the stored bytes, so 0.0 and -0.0 count as different and a change in the last bit is
// seen. Padding bytes would be compared as well, so DateFields must stay free of them.
bool sameFields(const Julien::DateFields &a, const Julien::DateFields &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestJulianDay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot first, then runs jourJulien once for each row. QFETCH finds a column
    // by its name and type, so both must match the declarations here.
    void jourJulien_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<double>("day");
        QTest::addColumn<double>("jd");
        QTest::newRow("1 January 2009") << 2009 << 1 << 1.0 << 2454832.5;
        // 0.81 of a day is 19.44 hours, or 19:26:24; jourJulienEnDate_data holds the same pair in
        // the other direction.
        QTest::newRow("fraction of the day") << 1957 << 10 << 4.81 << 2436116.31;
        QTest::newRow("15 October 1582, first Gregorian day") << 1582 << 10 << 15.0 << 2299160.5;
        QTest::newRow("4 October 1582, last Julian day") << 1582 << 10 << 4.0 << 2299159.5;
        QTest::newRow("1 October 1582, Julian") << 1582 << 10 << 1.0 << 2299156.5;
        QTest::newRow("1 January 1583, Gregorian") << 1583 << 1 << 1.0 << 2299238.5;
        // 60 days after the 1 January 1500 row below: 31 for January and 29 for February.
        QTest::newRow("1 March 1500, Julian after a leap day") << 1500 << 3 << 1.0 << 2268992.5;
        QTest::newRow("1 January 1500") << 1500 << 1 << 1.0 << 2268932.5;
        QTest::newRow("noon of 1 January 2000") << 2000 << 1 << 1.5 << 2451545.0;
    }
    void jourJulien()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(double, day);
        QFETCH(double, jd);
        // QCOMPARE accepts doubles within a relative 1e-12, which for these day numbers is about
        // 2.4e-6 day, or 0.2 second.
        QCOMPARE(JourJulien(year, month, day), jd);
    }

    void lastDayOfFebruary()
    {
        // The month list's J0: the first of the month less one day.
        QCOMPARE(JourJulienEnDate(JourJulien(2009, 3, 1.0) - 1), QString("28/02/2009 00:00:00"));
        // 1500 is divisible by 4 and therefore a leap year in the Julian calendar; the Gregorian
        // century rule would end this February on the 28th.
        QCOMPARE(JourJulienEnDate(JourJulien(1500, 3, 1.0) - 1), QString("29/02/1500 00:00:00"));
    }

    void jourJulienEnDate_data()
    {
        QTest::addColumn<double>("jd");
        QTest::addColumn<QString>("text");
        QTest::newRow("0h of 1 January 2009") << 2454832.5 << "01/01/2009 00:00:00";
        QTest::newRow("fraction of a day") << 2436116.31 << "04/10/1957 19:26:24";
        QTest::newRow("whole Julian day is noon") << 2451545.0 << "01/01/2000 12:00:00";
        QTest::newRow("first Gregorian instant") << 2299160.5 << "15/10/1582 00:00:00";
        QTest::newRow("last Julian quarter hour") << 2299160.49 << "04/10/1582 23:45:36";
        QTest::newRow("one second after midnight lies below it")
            << 2451544.5 + 1.0 / 86400 << "01/01/2000 00:00:00";
        QTest::newRow("one minute after midnight lies below it")
            << 2451544.5 + 1.0 / 1440 << "01/01/2000 00:00:59";
        QTest::newRow("just before midnight never reaches 24h")
            << 2451545.5 - 1e-9 << "01/01/2000 23:59:59";
        QTest::newRow("new moon of January 2009") << 2454857.8300549635 << "26/01/2009 07:55:16";
        QTest::newRow("Julian leap day 1500") << 2268991.75 << "29/02/1500 06:00:00";
        QTest::newRow("year without leading zeros") << 2086307.5 << "01/01/1000 00:00:00";
        QTest::newRow("year 999, 18 characters") << 2086306.5 << "31/12/999 00:00:00";
        // Far outside the calendar a field may leave the 64-bit range: it is
        // held at the end on its side, not-a-number at the lowest value.
        const QString lowest = QStringLiteral("-9223372036854775808");
        const QString highest = QStringLiteral("9223372036854775807");
        const QString allLowest = QStringLiteral("%1/%1/%1 %1:%1:%1").arg(lowest);
        QTest::newRow("year on 18 digits") << 1e20 << "00/-1/273790700698846112 00:00:00";
        QTest::newRow("year beyond 64 bits") << 3.4e22 << "00/-1/" + highest + " 00:00:00";
        QTest::newRow("far beyond the calendar") << 1e300 << "00/-1/" + highest + " 00:00:00";
        QTest::newRow("far before the calendar")
            << -1e300 << "00/" + highest + "/" + lowest + " 00:00:00";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << allLowest;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << allLowest;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << allLowest;
    }
    void jourJulienEnDate()
    {
        QFETCH(double, jd);
        QFETCH(QString, text);
        QCOMPARE(JourJulienEnDate(jd), text);
    }

    // Over the supported years every instant is written on two digits a field
    // and the year on four, and the text read back is the instant truncated
    // to its second: never later, less than a second earlier.
    void truncatedTextOfAnyInstant()
    {
        const QRegularExpression form(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4}) "
                                                     "(\\d\\d):(\\d\\d):(\\d\\d)$"));
        // The constant seed gives the same 100000 instants on every run.
        std::mt19937_64 random(1582);
        const double first = JourJulien(1500, 1, 1.0);
        const double span = JourJulien(4501, 1, 1.0) - first;
        for (int n = 0; n < 100000; ++n) {
            // Shifting by 11 keeps 53 random bits, as many as a double's significand holds.
            // Dividing by 2^53 gives a value from 0 up to but not including 1, which is then
            // stretched over the span.
            const double jd = first + double(random() >> 11) / double(1ull << 53) * span;
            const QString text = JourJulienEnDate(jd);
            const auto m = form.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const double back =
                JourJulien(m.captured(3).toShort(), m.captured(2).toShort(),
                           m.captured(1).toInt() + m.captured(4).toInt() / 24.0 +
                               m.captured(5).toInt() / 1440.0 + m.captured(6).toInt() / 86400.0);
            // The slack of 1e-9 day, about 86 microseconds, absorbs the rounding in the sum of
            // hours, minutes and seconds; the lower bound is one second, the most that truncation
            // can remove.
            QVERIFY2(back <= jd + 1e-9 && back > jd - 1.0 / 86400 - 1e-9,
                     qPrintable(text + " for " + QString::number(jd, 'f', 8)));
        }
    }

    // The calendar on whole numbers gives every field of the floating
    // formulas, to the bit: every day from 4713 BC to AD 10000 (at 0h, or
    // at a time of day), random instants over a wider span, and the switch of calendars.
    void dateFieldsMatchFloatingFormulas()
    {
        int compared = 0;
        // QFAIL returns from the lambda and not from the slot, so the loops go on after a
        // mismatch.
        const auto check = [&compared](double jd) {
            ++compared;
            const Julien::DateFields program = Julien::dateFields(jd);
            if (!sameFields(program, floatingFields(jd)))
                QFAIL(qPrintable(QString::number(jd, 'f', 9) + " gives " +
                                 Julien::dateText(program) + ", floating formulas " +
                                 Julien::dateText(floatingFields(jd))));
        };
        for (int day = 0; day < 5373485; ++day)
            check(day % 3 == 0 ? day + 0.2468 : day - 0.5);
        std::mt19937_64 random(2299161);
        // Spreads the instants over 1e8 days on both sides of zero, about 270000 years each way.
        for (int n = 0; n < 200000; ++n)
            check((double(random() >> 11) / double(1ull << 53) - 0.5) * 2e8);
        for (const double jd : {2299160.5, 2299160.4999999998, 2299159.5, -0.5, -1e9, 1e9, 0.0})
            check(jd);
        // Guards against loops that silently shrink: the daily sweep alone makes 5373485
        // comparisons.
        QVERIFY(compared > 5000000);
    }

    // Both directions agree on every day around the calendar switch: the
    // day after 4 October 1582 is 15 October.
    void roundTripAroundSwitch()
    {
        // 5 to 14 October 1582 exist in neither calendar as used here, so these days are skipped.
        for (int day = 1; day <= 31; ++day) {
            if (day > 4 && day < 15)
                continue;
            const QString text = QString("%1/10/1582 00:00:00").arg(day, 2, 10, QChar('0'));
            QCOMPARE(JourJulienEnDate(JourJulien(1582, 10, day)), text);
        }
        QCOMPARE(JourJulienEnDate(JourJulien(1582, 10, 4.0) + 1), QString("15/10/1582 00:00:00"));
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(TestJulianDay)
#include "tst_julianday.moc"
