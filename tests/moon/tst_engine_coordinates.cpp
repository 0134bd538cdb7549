// Right ascension, declination, elongation with its side, phase, and the
// whole report of one instant.
#include "moon/MoonReport.h"
#include "support/MoonEngineTest.h"

#include <QTest>

using namespace ModulePosLune;
using EngineTest::halfUnit;
using EngineTest::instant;
using EngineTest::K;

namespace {
// The functions under test take radians, so each use divides this by K. A fixed value keeps their
// expected figures independent of the obliquity the engine works out for an instant.
constexpr double obliquite2000 = 23.440636; // degrees
}

// Two slots run the whole engine for one instant and check raw numbers and texts together; the
// others call single functions with typed-in arguments. QTest calls each slot ending in _data
// first, then runs its namesake once per row. Units differ: right ascension is in hours,
// declination in degrees, and longitudes, elongation and phase angle in radians, which K turns
// into degrees.
class TestEngineCoordinates : public QObject {
    Q_OBJECT
private slots:
    void reportOf12April1992()
    {
        const MoonEngineRun run = position_lune(instant(12, 4, 1992));
        const MoonPosition &p = run.position;
        COMPARE_NEAR("ascension_droite", p.ascension_droite, 8.979199, halfUnit(6));
        COMPARE_NEAR("declinaison", p.declinaison, 13.768485, halfUnit(6));
        COMPARE_NEAR("elongation", p.elongation * K, 110.7921, halfUnit(4));
        COMPARE_NEAR("angle_phase", p.angle_phase * K, 69.0690, halfUnit(4));
        // Already rounded to a tenth: an angle of 69.069 degrees gives (1 + 0.3572) / 2 = 0.6786,
        // hence 67.9.
        QCOMPARE(p.phase_pourcent, 67.9);
        QCOMPARE(p.sens_elongation, QStringLiteral("Est"));
        const MoonReport &r = run.report;
        QCOMPARE(r.Label9, QStringLiteral("Instant G.M.T. = 12/4/1992 à 00:00:00"));
        QCOMPARE(r.Label1, QStringLiteral("Longitude = 133°10'0,41''"));
        QCOMPARE(r.Label2, QStringLiteral("Latitude = -3°13'44,92''"));
        QCOMPARE(r.Label3, QStringLiteral("Distance terre - Lune = 368405,065 kms"));
        QCOMPARE(r.Label4, QStringLiteral("Parallaxe = 59 ' 31,207''"));
        // 8.979199 h leaves 0.979199 * 60 = 58.752 minutes, and 0.752 * 60 gives 45,12 seconds.
        // Texts use a decimal comma and are compared character by character, spaces included.
        QCOMPARE(r.Label5, QStringLiteral("Ascension droite = 8h58m45,12s"));
        QCOMPARE(r.Label6, QStringLiteral("Déclinaison = +13°46'6,55''"));
        QCOMPARE(r.Label7, QStringLiteral("Elongation = 110,8° Est"));
        QCOMPARE(r.Label8, QStringLiteral("Phase = 67,9%"));
        // Label17 and Label18 repeat the figure and the side of Label7 without caption or degree
        // sign, so the three must change together.
        QCOMPARE(r.Label17, QStringLiteral("110,8"));
        QCOMPARE(r.Label18, QStringLiteral("Est"));
    }

    void equatorialValues()
    {
        // These are typed in, not taken from a run, so the results differ slightly from the report
        // of 12 April 1992: 8.979231 h here against 8.979199 h there.
        const double l = 133.167265 / K, b = -3.229126 / K, e = obliquite2000 / K;
        COMPARE_NEAR("alpha in degrees", ascensionDroite(l, b, e) * 15, 134.688470, halfUnit(6));
        COMPARE_NEAR("alpha in hours", ascensionDroite(l, b, e), 8.979231, halfUnit(6));
        COMPARE_NEAR("delta", declinaisonDegres(l, b, e), 13.768368, halfUnit(6));
    }

    // At latitude 0, longitudes half a turn apart share one tangent. Only the choice of quadrant
    // separates 10 degrees (0h36m45,46s) from 190 degrees (12h36m45,46s), and the declination
    // changes sign.
    void quadrants_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("ascension");
        QTest::addColumn<QString>("declinaison");
        QTest::newRow("10 degrees") << 10.0 << QStringLiteral("Ascension droite = 0h36m45,46s")
                                    << QStringLiteral("Déclinaison = +3°57'39,51''");
        QTest::newRow("100 degrees") << 100.0 << QStringLiteral("Ascension droite = 6h43m30,94s")
                                     << QStringLiteral("Déclinaison = +23°3'49,53''");
        QTest::newRow("190 degrees") << 190.0 << QStringLiteral("Ascension droite = 12h36m45,46s")
                                     << QStringLiteral("Déclinaison = -3°57'39,51''");
        QTest::newRow("280 degrees") << 280.0 << QStringLiteral("Ascension droite = 18h43m30,94s")
                                     << QStringLiteral("Déclinaison = -23°3'49,53''");
        // Just short of a full turn the right ascension must stay below 24 h and not turn
        // negative. The declination keeps its minus sign although its degrees and minutes are both
        // 0.
        QTest::newRow("359.999 degrees")
            << 359.999 << QStringLiteral("Ascension droite = 23h59m59,78s")
            << QStringLiteral("Déclinaison = -0°0'1,43''");
    }
    void quadrants()
    {
        QFETCH(double, longitude);
        QFETCH(QString, ascension);
        QFETCH(QString, declinaison);
        const double l = longitude / K, e = obliquite2000 / K;
        QCOMPARE(texteAscensionDroite(ascensionDroite(l, 0, e)), ascension);
        QCOMPARE(texteDeclinaison(declinaisonDegres(l, 0, e)), declinaison);
    }

    // At a longitude of 90 or 270 degrees the quotient is huge: 6 h or 18 h.
    void rightAscensionAtTheSolstices()
    {
        const double e = obliquite2000 / K;
        // M_PI / 2 is not exactly a quarter turn: its cosine is about 6e-17, so the quotient stays
        // finite.
        COMPARE_NEAR("90 degrees", ascensionDroite(M_PI / 2, 0, e), 6.0, 1e-9);
        COMPARE_NEAR("270 degrees", ascensionDroite(3 * M_PI / 2, 0, e), 18.0, 1e-9);
    }

    // The rows hold finished texts, so the formatting functions run while the table is built and
    // captions() only compares.
    void captions_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // 59.996 seconds round to 60 at two decimals, and the minutes stay at 59. Carrying into
        // the minutes would change this text.
        QTest::newRow("right ascension seconds of 60, no carry")
            << texteAscensionDroite(5 + 59.0 / 60 + 59.996 / 3600)
            << QStringLiteral("Ascension droite = 5h59m60s");
        // 0.01 degree is 36 seconds of arc. The whole degrees are 0, which has no sign of its own,
        // so the minus must come from the value itself.
        QTest::newRow("small negative declination")
            << texteDeclinaison(-0.01) << QStringLiteral("Déclinaison = -0°0'36''");
        QTest::newRow("tiny negative declination")
            << texteDeclinaison(-0.0001) << QStringLiteral("Déclinaison = -0°0'0,36''");
        QTest::newRow("zero declination shows +")
            << texteDeclinaison(0) << QStringLiteral("Déclinaison = +0°0'0''");
        // Cutting instead of rounding would give 110,7.
        QTest::newRow("elongation rounded half up to a tenth")
            << texteElongation(110.75 / K, kSensOuest)
            << QStringLiteral("Elongation = 110,8° Ouest");
        QTest::newRow("whole elongation")
            << texteValeurElongation(90.0 / K) << QStringLiteral("90");
        QTest::newRow("phase of 100") << textePhase(100) << QStringLiteral("Phase = 100%");
    }
    void captions()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The side follows from moon minus Sun, taken into one turn: from 0 to half a turn is Est,
    // beyond it Ouest. For 10 and 350 degrees, -340 becomes 20, so Est.
    void side_data()
    {
        QTest::addColumn<double>("lune");
        QTest::addColumn<double>("soleil");
        QTest::addColumn<QString>("sens");
        QTest::newRow("ahead of the Sun") << 100.0 / K << 22.0 / K << "Est";
        QTest::newRow("behind the Sun") << 10.0 / K << 22.0 / K << "Ouest";
        QTest::newRow("behind across 0") << 350.0 / K << 10.0 / K << "Ouest";
        QTest::newRow("ahead across 0") << 10.0 / K << 350.0 / K << "Est";
        QTest::newRow("equal longitudes") << 1.0 << 1.0 << "Est";
        // This figure lies about 8e-13 below pi, and the next row's 3.1416 about 7e-6 above it, so
        // the two rows close in on the limit from both sides.
        QTest::newRow("exactly half a turn") << 3.141592653589 << 0.0 << "Est";
        QTest::newRow("just past half a turn") << 3.1416 << 0.0 << "Ouest";
        QTest::newRow("Sun half a turn ahead, less a little") << 21.9 / K << 202.0 / K << "Est";
        // The moon's longitude is first taken into [0, 2 pi).
        QTest::newRow("moon below 0, Sun just below 360")
            << -2.763057 / K << 359.697137 / K << "Ouest";
        // 361 degrees counts as 1: ahead of a Sun at 0.5, but behind the Sun at 2 in the next row.
        QTest::newRow("moon above 360, Sun just above 0") << 361.0 / K << 0.5 / K << "Est";
        QTest::newRow("moon above 360, Sun further") << 361.0 / K << 2.0 / K << "Ouest";
    }
    void side()
    {
        QFETCH(double, lune);
        QFETCH(double, soleil);
        QFETCH(QString, sens);
        QCOMPARE(sensElongation(lune, soleil), sens);
    }

    // 20 March 2034 06:00 UT: the moon's longitude lies just below 0 and the
    // Sun's just below 360 degrees; the moon is west of the Sun.
    void sideNearLongitudeZero()
    {
        const MoonEngineRun run = position_lune(instant(20, 3, 2034, 6));
        // This check and the next make sure the instant still has the two longitudes on either
        // side of 0; otherwise the side below would prove nothing about that case.
        QVERIFY(run.position.longitude_lune < 0);
        QVERIFY(run.position.longitude_soleil * K > 359);
        QCOMPARE(run.position.sens_elongation, QStringLiteral("Ouest"));
        QCOMPARE(run.report.Label18, QStringLiteral("Ouest"));
        QCOMPARE(run.report.Label7, QStringLiteral("Elongation = 2,5° Ouest"));
        // The report shows the longitude with its sign; taking it into one turn serves only the
        // side.
        QCOMPARE(run.report.Label1, QStringLiteral("Longitude = -3°14'12,99''"));
    }

    void phase_data()
    {
        QTest::addColumn<double>("elongation");
        QTest::addColumn<double>("angle");
        // Number of decimals to which the angle of the row is compared.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("pourcent");
        QTest::newRow("quarter") << 90.0 / K << 89.8532 << 4 << 50.1;
        QTest::newRow("new") << 0.0 << 180.0 << 9 << 0.0;
        QTest::newRow("full") << 3.141592653589 << 0.0 << 9 << 100.0;
    }
    void phase()
    {
        QFETCH(double, elongation);
        QFETCH(double, angle);
        QFETCH(int, decimals);
        QFETCH(double, pourcent);
        const double i = anglePhase(elongation, 0, 0);
        COMPARE_NEAR("angle_phase", i * K, angle, halfUnit(decimals));
        // QCOMPARE gives doubles a relative margin, which is nil at an expected 0, so the new moon
        // row needs exactly 0.
        QCOMPARE(phasePourcent(i), pourcent);
    }

    void quarterFraction()
    {
        // The lit fraction before rounding: cos(89.8532 degrees) is about 0.002562, and half of
        // 1.002562 is 0.501281. The 50.1 of the quarter row would hide a small shift that shows
        // here.
        const double k = (1 + std::cos(anglePhase(90.0 / K, 0, 0))) * 0.5;
        COMPARE_NEAR("k", k, 0.501281, halfUnit(6));
    }
};

// No application object is created; these tests need only numbers and strings.
QTEST_APPLESS_MAIN(TestEngineCoordinates)
#include "tst_engine_coordinates.moc"
