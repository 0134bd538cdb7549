// The latitude series and the latitude line of the report.
#include "moon/MoonReport.h"
#include "support/MoonEngineTest.h"

#include <QTest>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;
using EngineTest::K;

// Checks the Moon's latitude from the summed series to the printed line. Whole runs pin the sum in
// arcseconds, the angle in radians and degrees, and the caption, so the first value that fails
// shows which stage moved. The caption function is then fed chosen angles for its sign and
// rounding cases, and a last test repeats a run after a different one to show that no state
// carries over.
class TestEngineLatitude : public QObject {
    Q_OBJECT
private slots:
    void series_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<double>("somme");
        QTest::addColumn<double>("radians");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("caption");
        QTest::newRow("12 April 1992") << instant(12, 4, 1992) << -11624.918 << -0.0563592
                                       << -3.2291439 << QStringLiteral("Latitude = -3°13'44,92''");
        QTest::newRow("T = 0") << instant(1, 1, 2000, 12) << 18615.469 << 0.0902503 << 5.1709637
                               << QStringLiteral("Latitude = +5°10'15,47''");
    }
    void series()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(double, somme);
        QFETCH(double, radians);
        QFETCH(double, degrees);
        QFETCH(QString, caption);
        const MoonEngineRun run = position_lune(moment);
        COMPARE_NEAR("somme_serie", run.position.somme_serie_latitude, somme, halfUnit(3));
        COMPARE_NEAR("latitude_lune", run.position.latitude_lune, radians, halfUnit(7));
        // The latitude is the sum itself turned into degrees: -11624.918 / 3600 = -3.2291439. K
        // converts radians to degrees.
        COMPARE_NEAR("latitude_lune, degrees", run.position.latitude_lune * K, degrees,
                     halfUnit(7));
        QCOMPARE(run.report.Label2, caption);
    }

    void caption_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("caption");
        QTest::newRow("zero shows +") << 0.0 << QStringLiteral("Latitude = +0°0'0''");
        // The sign is written apart from the degrees, which are taken from the absolute value.
        // That keeps the minus on a zero: 0.68541667 * 60 = 41.125 minutes, and 0.125 * 60 = 7.5
        // seconds.
        QTest::newRow("below one degree")
            << -0.68541667 << QStringLiteral("Latitude = -0°41'7,5''");
        // The seconds come to 59.996 and round to 60 after degrees and minutes are already fixed,
        // so the line shows 59'60'' and not 3°0'0''.
        QTest::newRow("seconds rounding to 60, no carry")
            << 2.99999889 << QStringLiteral("Latitude = +2°59'60''");
        QTest::newRow("trailing zero dropped")
            << 1 + 2.0 / 60 + 44.9 / 3600 << QStringLiteral("Latitude = +1°2'44,9''");
        QTest::newRow("whole seconds")
            << -(1 + 2.0 / 60 + 44.0 / 3600) << QStringLiteral("Latitude = -1°2'44''");
    }
    void caption()
    {
        QFETCH(double, degrees);
        QFETCH(QString, caption);
        QCOMPARE(texteLatitude(degrees / K), caption);
    }

    void runsRepeat()
    {
        const MoonEngineRun first = position_lune(instant(1, 1, 2000, 12));
        // The result is dropped on purpose: this run only has to leave other values behind, if the
        // engine kept any.
        position_lune(instant(12, 4, 1992));
        const MoonEngineRun second = position_lune(instant(1, 1, 2000, 12));
        QCOMPARE(second.position.latitude_lune, first.position.latitude_lune);
        QCOMPARE(second.report.Label2, first.report.Label2);
    }
};

QTEST_APPLESS_MAIN(TestEngineLatitude)
#include "tst_engine_latitude.moc"
