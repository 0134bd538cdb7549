// The longitude series and the longitude line of the report.
#include "moon/MoonReport.h"
#include "support/MoonEngineTest.h"

#include <QTest>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;
using EngineTest::K;

// Checks the Moon's longitude from the summed series to the printed line, with instants chosen so
// that the angle also falls below 0 and above 360 degrees. The engine leaves such angles
// unreduced, and the caption shows them as they are. The caption function is also called alone for
// rounding and negative angles, and two equal runs with another between them must agree.
class TestEngineLongitude : public QObject {
    Q_OBJECT
private slots:
    // The series sum to 0.0001 arcsec, the longitude to the printed degrees,
    // and the caption, which also shows the side of 0 and 360 degrees.
    void series_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<double>("somme");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("caption");
        QTest::newRow("T = 0") << instant(1, 1, 2000, 12) << 18008.5826 << 223.314976
                               << QStringLiteral("Longitude = 223°18'53,91''");
        QTest::newRow("12 April 1992, leading zero of the seconds")
            << instant(12, 4, 1992) << -4060.8529 << 133.166781
            << QStringLiteral("Longitude = 133°10'0,41''");
        // The degrees are rounded down, not towards zero: -3.682641 becomes -4, and the remaining
        // 0.317359 degree gives 19 minutes 2.49 seconds.
        QTest::newRow("12 January 2000, below 0")
            << instant(12, 1, 2000, 12) << -24968.6347 << -3.682641
            << QStringLiteral("Longitude = -4°19'2,49''");
        // 360.991879 is not brought back to 0.991879. Reducing the longitude anywhere before the
        // caption would change this line.
        QTest::newRow("31 January 1998, 360 or more")
            << instant(31, 1, 1998, 21) << 4366.4743 << 360.991879
            << QStringLiteral("Longitude = 360°59'30,76''");
    }
    void series()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(double, somme);
        QFETCH(double, degrees);
        QFETCH(QString, caption);
        const MoonEngineRun run = position_lune(moment);
        COMPARE_NEAR("somme_serie", run.position.somme_serie_longitude, somme, halfUnit(4));
        COMPARE_NEAR("longitude_lune", run.position.longitude_lune * K, degrees, halfUnit(6));
        QCOMPARE(run.report.Label1, caption);
    }

    void longitudeInRadians1992()
    {
        const MoonPosition p = calcule_position_lune(instant(12, 4, 1992));
        COMPARE_NEAR("longitude_lune", p.longitude_lune, 2.3241988, halfUnit(7));
        // The sum is in arcseconds and L_prime in radians, so the sum is divided by 3600 and by K
        // before they are added. The result is 0.004609 degree, about 16.6 arcseconds, short of
        // the 133.166781 that longitude_lune gives for this instant, so the engine adds more than
        // these two.
        COMPARE_NEAR("L' + sum", (p.L_prime + p.somme_serie_longitude / 3600 / K) * K, 133.162172,
                     halfUnit(6));
    }

    void caption_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("caption");
        // 59.996 seconds round to 60 at two decimals, and the minute is not raised.
        QTest::newRow("seconds rounding to 60, no carry")
            << 10 + 59.0 / 60 + 59.996 / 3600 << QStringLiteral("Longitude = 10°59'60''");
        QTest::newRow("whole seconds without decimals")
            << 45 + 30.0 / 60 + 7.0 / 3600 << QStringLiteral("Longitude = 45°30'7''");
        QTest::newRow("one decimal")
            << 45 + 30.0 / 60 + 7.5 / 3600 << QStringLiteral("Longitude = 45°30'7,5''");
        // -0.5 lies half a degree above -1, hence -1°30'. The latitude line treats negatives
        // differently, with a sign before the absolute value.
        QTest::newRow("negative counts up from the degree below")
            << -0.5 << QStringLiteral("Longitude = -1°30'0''");
    }
    void caption()
    {
        QFETCH(double, degrees);
        QFETCH(QString, caption);
        QCOMPARE(texteLongitude(degrees / K), caption);
    }

    // A run depends on its instant alone, whatever ran before it.
    void runsRepeat()
    {
        const MoonInstant moment = instant(12, 4, 1992);
        const MoonEngineRun first = position_lune(moment);
        // The run in between is one whose longitude passes 360 degrees, far from the first one's
        // values.
        position_lune(instant(31, 1, 1998, 21));
        const MoonEngineRun second = position_lune(moment);
        QCOMPARE(second.position.somme_serie_longitude, first.position.somme_serie_longitude);
        QCOMPARE(second.position.longitude_lune, first.position.longitude_lune);
        QCOMPARE(second.report.Label1, first.report.Label1);
    }
};

QTEST_APPLESS_MAIN(TestEngineLongitude)
#include "tst_engine_longitude.moc"
