// The moon's fundamental arguments, the nutation and the obliquity.
#include "moon/MoonSeriesTables.h"
#include "support/MoonEngineTest.h"

#include <QHash>
#include <QTest>

#include <algorithm>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;
using EngineTest::K;

// Checks the values the engine derives before any coordinate: arguments, nutation and obliquity,
// then the nutation tables themselves. The engine's angles are in radians and are multiplied by K
// to meet references in degrees.
class TestEngineArguments : public QObject {
    Q_OBJECT
private slots:
    // Noon on 1 January 2000 is T = 0, where all powers of T vanish and each polynomial leaves its
    // constant.
    void atT0IsTheConstantTerms()
    {
        const MoonPosition p = calcule_position_lune(instant(1, 1, 2000, 12));
        QCOMPARE(p.D, 297.8502042 / K);
        QCOMPARE(p.M, 357.5291092 / K);
        QCOMPARE(p.M_prime, 134.9634114 / K);
        QCOMPARE(p.F, 93.2720993 / K);
        QCOMPARE(p.Omega, 125.044555 / K);
        QCOMPARE(p.L_prime, 218.3164591 / K);
        // zeta and L' part as T moves away from 0: the 1992 rows below have 134.182311 and
        // 134.290186 degrees.
        QCOMPARE(p.zeta, p.L_prime);
    }

    // Values in degrees as printed, with the decimals they are printed with.
    void arguments_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("decimals");
        const MoonInstant t0 = instant(1, 1, 2000, 12);
        const MoonInstant y1992 = instant(12, 4, 1992);
        // Nutation is compared in arcseconds as the engine gives it, without K. With 3 decimals,
        // -13.923 accepts values within about 0.0005.
        QTest::newRow("T0 nutation in longitude") << t0 << "nutation_longitude" << -13.923 << 3;
        QTest::newRow("T0 nutation in obliquity") << t0 << "nutation_obliquite" << -5.774 << 3;
        QTest::newRow("T0 obliquity, rad") << t0 << "obliquite_rad" << 0.4090648 << 7;
        QTest::newRow("T0 obliquity") << t0 << "obliquite" << 23.4376872 << 7;
        QTest::newRow("1992 L'") << y1992 << "L_prime" << 134.290186 << 6;
        QTest::newRow("1992 D") << y1992 << "D" << 113.842309 << 6;
        QTest::newRow("1992 M'") << y1992 << "M_prime" << 5.150839 << 6;
        QTest::newRow("1992 F") << y1992 << "F" << 219.889726 << 6;
        QTest::newRow("1992 Omega") << y1992 << "Omega" << 274.400655 << 6;
        // M is left as the polynomial gives it: adding seven turns, 2520 degrees, would bring it
        // to 97.643514.
        QTest::newRow("1992 M, unreduced") << y1992 << "M" << -2422.356486 << 6;
        QTest::newRow("1992 zeta") << y1992 << "zeta" << 134.182311 << 6;
        QTest::newRow("1992 nutation in longitude") << y1992 << "nutation_longitude" << 16.595 << 3;
        QTest::newRow("1992 nutation in obliquity") << y1992 << "nutation_obliquite" << 1.223 << 3;
        QTest::newRow("1992 obliquity") << y1992 << "obliquite" << 23.4406350 << 7;
    }
    void arguments()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(QString, name);
        QFETCH(double, expected);
        QFETCH(int, decimals);
        const MoonPosition p = calcule_position_lune(moment);
        // Maps the name in a row to its value. The obliquity appears twice, once in degrees and
        // once in radians, to serve both kinds of reference.
        const QHash<QString, double> values = {
            {"D", p.D * K},
            {"M", p.M * K},
            {"M_prime", p.M_prime * K},
            {"F", p.F * K},
            {"Omega", p.Omega * K},
            {"L_prime", p.L_prime * K},
            {"zeta", p.zeta * K},
            {"nutation_longitude", p.nutation_longitude},
            {"nutation_obliquite", p.nutation_obliquite},
            {"obliquite", p.obliquite * K},
            {"obliquite_rad", p.obliquite},
        };
        // Looking up an absent key in a const QHash yields 0, so a misspelt name is caught here
        // before it can pass for a value.
        QVERIFY(values.contains(name));
        COMPARE_NEAR(qPrintable(name), values[name], expected, halfUnit(decimals));
    }

    void unreducedArgumentsMayLieFarOut()
    {
        const MoonPosition p = calcule_position_lune(instant(12, 4, 1992));
        COMPARE_NEAR("M in radians", p.M, -42.28, halfUnit(2));
        // Omega at 274.4 degrees is its raw polynomial value, not a reduction.
        QVERIFY(p.Omega > 0 && p.Omega < deux_pi);
        // Omega falls with time, from 274.4 degrees in 1992 to 125.0 in 2000, so five centuries
        // earlier it lies many turns above the first.
        const MoonPosition q = calcule_position_lune(instant(1, 1, 1500));
        QVERIFY(q.Omega > deux_pi);
    }

    // Instants before T0. Noon on 31 December 1899 is 36525 days earlier, exactly T = -1, and the
    // last row is just over 12 hours before T0.
    void reducedArgumentsForNegativeT_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::newRow("1500") << instant(1, 1, 1500);
        QTest::newRow("1899") << instant(31, 12, 1899, 12);
        QTest::newRow("1999") << instant(31, 12, 1999, 23, 59, 59);
    }
    void reducedArgumentsForNegativeT()
    {
        QFETCH(MoonInstant, moment);
        const MoonPosition p = calcule_position_lune(moment);
        QVERIFY(p.siecles_2000 < 0);
        // M and Omega are left out because they are not reduced. The lower bound matters for
        // negative T, where a plain fmod() would return a negative remainder.
        for (double a : {p.D, p.M_prime, p.F, p.L_prime}) {
            QVERIFY(a >= 0);
            QVERIFY(a < deux_pi);
        }
    }

    // A term too small in obliquity counts in longitude alone: the obliquity
    // table holds the 38 terms of 3 or more, the first Omega and the last
    // 2M' + 2F + Omega.
    void nutationTables()
    {
        const auto lon = nutationLongitudeTerms();
        const auto obl = nutationObliquityTerms();
        QCOMPARE(lon.size(), 63u);
        QCOMPARE(obl.size(), 38u);
        QCOMPARE(lon.front().coefficient, -171996.0);
        QCOMPARE(lon.front().coefficientT, -174.2);
        QCOMPARE(obl.front().coefficient, 92025.0);
        QCOMPARE(obl.front().coefficientT, 8.9);
        QCOMPARE(obl.back().mPrime, 2);
        QCOMPARE(obl.back().f, 2);
        QCOMPARE(obl.back().omega, 1);
        QCOMPARE(obl.back().coefficient, 3.0);
        const NutationTerm &last = lon.back();
        QCOMPARE(last.d, 2);
        QCOMPARE(last.m, -1);
        QCOMPARE(last.f, 2);
        QCOMPARE(last.omega, 2);
        QCOMPARE(last.coefficient, -3.0);
        // Longitude rows run from the largest coefficient to the smallest, signs aside, with equal
        // neighbours allowed.
        for (size_t i = 1; i < lon.size(); ++i)
            QVERIFY(std::fabs(lon[i].coefficient) <= std::fabs(lon[i - 1].coefficient));
        for (const NutationTerm &t : obl)
            QVERIFY(std::fabs(t.coefficient) >= 3);
        // The row is found by its multiples, not its position. Its -158 in longitude shows that a
        // sizeable term there may have no row at all in obliquity.
        const auto minusTwoDPlusMPrime = std::find_if(lon.begin(), lon.end(), [](auto &t) {
            return t.d == -2 && t.m == 0 && t.mPrime == 1 && t.f == 0 && t.omega == 0;
        });
        // Must come before the coefficient is read, as the end iterator cannot be dereferenced.
        QVERIFY(minusTwoDPlusMPrime != lon.end());
        QCOMPARE(minusTwoDPlusMPrime->coefficient, -158.0);
        QVERIFY(std::none_of(obl.begin(), obl.end(), [](auto &t) {
            return t.d == -2 && t.m == 0 && t.mPrime == 1 && t.f == 0 && t.omega == 0;
        }));
    }
};

// The tests only calculate, so no application object is created.
QTEST_APPLESS_MAIN(TestEngineArguments)
#include "tst_engine_arguments.moc"
