// The distance series, the parallax and their report lines.
#include "moon/MoonReport.h"
#include "support/MoonEngineTest.h"

#include <QTest>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;

// Checks the Moon's distance and the parallax derived from it, first through whole engine runs and
// then through the caption functions alone. Qt Test runs each slot once per row of the matching
// _data slot, and QFETCH finds the columns by name and type, so both must agree in the pair. The
// whole runs tie the number to its two captions, while the direct calls reach distances and
// roundings that need no instant.
class TestEngineDistance : public QObject {
    Q_OBJECT
private slots:
    void series_data()
    {
        QTest::addColumn<MoonInstant>("moment");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("distanceCaption");
        QTest::addColumn<QString>("parallaxCaption");
        QTest::newRow("JD 2448724.5") << instant(12, 4, 1992) << 368405.065
                                      << QStringLiteral("Distance terre - Lune = 368405,065 kms")
                                      << QStringLiteral("Parallaxe = 59 ' 31,207''");
        QTest::newRow("T = 0") << instant(1, 1, 2000, 12) << 402446.846
                               << QStringLiteral("Distance terre - Lune = 402446,846 kms")
                               << QStringLiteral("Parallaxe = 54 ' 29,103''");
    }
    void series()
    {
        QFETCH(MoonInstant, moment);
        QFETCH(double, distance);
        QFETCH(QString, distanceCaption);
        QFETCH(QString, parallaxCaption);
        const MoonEngineRun run = position_lune(moment);
        // The tolerance follows the three decimals of the expected distance; the two captions must
        // match to the letter.
        COMPARE_NEAR("distance_lune", run.position.distance_lune, distance, halfUnit(3));
        QCOMPARE(run.report.Label3, distanceCaption);
        QCOMPARE(run.report.Label4, parallaxCaption);
    }

    void parallaxIsRoundedToThousandths()
    {
        // The field is in arcseconds and already rounded: 59 * 60 + 31.207 = 3571.207, which the
        // 1992 caption shows as 59 ' 31,207''.
        QCOMPARE(calcule_position_lune(instant(12, 4, 1992)).parallaxe, 3571.207);
    }

    void captions_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("distanceCaption");
        QTest::addColumn<QString>("parallaxCaption");
        QTest::newRow("near perigee")
            << 356527.305 << QStringLiteral("Distance terre - Lune = 356527,305 kms")
            << QStringLiteral("Parallaxe = 61 ' 30,195''");
        QTest::newRow("near apogee")
            << 406704.837 << QStringLiteral("Distance terre - Lune = 406704,837 kms")
            << QStringLiteral("Parallaxe = 53 ' 54,874''");
        QTest::newRow("no trailing zeros")
            << 384400.5 << QStringLiteral("Distance terre - Lune = 384400,5 kms")
            << QStringLiteral("Parallaxe = 57 ' 2,59''");
        // What follows the third decimal is 0.0004999 km, just under half a metre, so 123 stays.
        QTest::newRow("rounded half up to the metre")
            << 384400.1234999 << QStringLiteral("Distance terre - Lune = 384400,123 kms")
            << QStringLiteral("Parallaxe = 57 ' 2,593''");
    }
    void captions()
    {
        QFETCH(double, distance);
        QFETCH(QString, distanceCaption);
        QFETCH(QString, parallaxCaption);
        QCOMPARE(texteDistance(distance), distanceCaption);
        QCOMPARE(texteParallaxe(parallaxeArrondie(distance)), parallaxCaption);
    }

    void wholeMinutesOfParallax()
    {
        // 3420 = 57 * 60 leaves no seconds, and the remainder still prints, as a bare 0 without
        // decimals.
        QCOMPARE(texteParallaxe(3420), QStringLiteral("Parallaxe = 57 ' 0''"));
    }
};

QTEST_APPLESS_MAIN(TestEngineDistance)
#include "tst_engine_distance.moc"
