// The Sun's apparent longitude and the mean longitudes of the planets.
#include "support/MoonEngineTest.h"

#include <QTest>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;
using EngineTest::K;

// Checks the angles the engine works out for the Sun and the planets, read straight from
// calcule_position_lune without any report text. Known instants pin the Sun's longitude in degrees
// and in radians and the planets' longitudes at the year 2000 origin. Dates centuries away then
// check only that the reduced angles stay within one turn, and reduit, which does that reduction,
// is tested alone. The Sun's anomaly is the exception, being kept unreduced.
class TestEngineSun : public QObject {
    Q_OBJECT
private slots:
    void sunLongitude_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<double>("degrees");
        QTest::newRow("1 January 2000 12h, T1 = 1") << instant(1, 1, 2000, 12) << 280.367654;
        QTest::newRow("12 April 1992 0h") << instant(12, 4, 1992) << 22.340048;
        QTest::newRow("new moon 26 January 2009") << instant(26, 1, 2009, 7, 55, 16) << 306.496743;
    }
    void sunLongitude()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(double, degrees);
        const MoonPosition p = calcule_position_lune(moment);
        COMPARE_NEAR("longitude_soleil", p.longitude_soleil * K, degrees, halfUnit(6));
    }

    void sunLongitudeInRadians()
    {
        // The same two instants as in the degree table, with nine decimals in radians, a tighter
        // check than six decimals in degrees.
        COMPARE_NEAR("T1 = 1", calcule_position_lune(instant(1, 1, 2000, 12)).longitude_soleil,
                     4.893338674, halfUnit(9));
        COMPARE_NEAR("1992", calcule_position_lune(instant(12, 4, 1992)).longitude_soleil,
                     0.389907391, halfUnit(9));
    }

    void sunAnomalyIsNotReduced()
    {
        const MoonPosition p = calcule_position_lune(instant(1, 1, 2000, 12));
        // 634.56 radians is about 101 turns. Code that wants this angle within one turn must call
        // reduit itself, as the 1992 check below does.
        COMPARE_NEAR("anomalie_soleil", p.anomalie_soleil, 634.56, halfUnit(2));
        const MoonPosition q = calcule_position_lune(instant(12, 4, 1992));
        COMPARE_NEAR("anomalie_soleil 1992 modulo 360", reduit(q.anomalie_soleil) * K, 97.639897,
                     halfUnit(6));
    }

    void planetsAtT0()
    {
        // siecles_2000 is 0 at this instant, so whatever is multiplied by it vanishes and the
        // constant of each planet stands alone.
        const MoonPosition p = calcule_position_lune(instant(1, 1, 2000, 12));
        COMPARE_NEAR("venus", p.longitude_venus, 181.979801 / K, 1e-15);
        COMPARE_NEAR("terre", p.longitude_terre, 100.46645 / K, 1e-15);
        // Near 6.2 radians neighbouring doubles are about 9e-16 apart, so 1e-15 leaves room for a
        // single rounding step.
        COMPARE_NEAR("mars", p.longitude_mars, 355.433275 / K, 1e-15);
        COMPARE_NEAR("jupiter", p.longitude_jupiter, 34.351484 / K, 1e-15);
    }

    // Every reduced angle lies in [0, 2 pi), far before 2000 (negative
    // raw angles) and far after.
    void reducedAngles_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::newRow("1500") << instant(1, 1, 1500);
        QTest::newRow("1582") << instant(4, 10, 1582);
        QTest::newRow("1992") << instant(12, 4, 1992);
        QTest::newRow("4500") << instant(31, 12, 4500, 23, 59, 59);
    }
    void reducedAngles()
    {
        QFETCH(MoonInstant, moment);
        const MoonPosition p = calcule_position_lune(moment);
        for (double a : {p.longitude_soleil, p.longitude_venus, p.longitude_terre, p.longitude_mars,
                         p.longitude_jupiter}) {
            QVERIFY(a >= 0);
            // The upper end is excluded: a full turn has to come out as 0, so that each direction
            // has one value.
            QVERIFY(a < deux_pi);
        }
    }

    void reduction_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("reduced");
        QTest::newRow("inside") << 1.0 << 1.0;
        QTest::newRow("one turn above") << deux_pi + 1 << 1.0;
        QTest::newRow("negative") << -1.0 << deux_pi - 1;
        // One added turn would not be enough here: the angle lies almost three turns below zero
        // and must still come back to 0.5.
        QTest::newRow("several turns below") << -3 * deux_pi + 0.5 << 0.5;
        QTest::newRow("full turn") << deux_pi << 0.0;
    }
    void reduction()
    {
        QFETCH(double, angle);
        QFETCH(double, reduced);
        // An absolute tolerance is used because one expected value is 0, where a relative one
        // would allow no rounding error. A full turn coming out just below deux_pi would still
        // fail.
        COMPARE_NEAR("reduit", reduit(angle), reduced, 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestEngineSun)
#include "tst_engine_sun.moc"
