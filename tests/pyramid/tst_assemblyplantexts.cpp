/*
 * Pins the wording of the assembly plan to exact strings: the advice on materials picked from the
 * base, and the labels filled from a set of scale results. Each test gets a ScaleResults that is
 * empty, has one field set or comes from calculateScale, turns it into labels through textsOf and
 * compares them. The expected strings keep every blank and line break, so a change of spacing
 * fails as a change of words does.
 */
#include "pyramid/AssemblyPlanTexts.h"
#include "settings/CalculationMethod.h"

#include <QTest>

#include "support/KindTexts.h"

namespace {

// Starts with its own line break, so it is appended straight to an advice. The stone advice goes
// without it.
const QString kCutting =
    QStringLiteral("\r\nTailler les triangles à un angle de 45° pour l'assemblage de la Zuzezizu.");

// Hands over the base and the queen's chamber height apart from the results, both taken from the
// same r, so a test that sets only one other field leaves these two empty.
AssemblyPlanTexts textsOf(const ScaleResults &r, const QString &kind)
{
    return assemblyPlanTexts(r, r.BaseTriangle, r.HauteurChambreReine, kind);
}

} // namespace

class TestAssemblyPlanTexts : public QObject {
    Q_OBJECT
private slots:
    // The upper limit of each band belongs to the band: 100,00 is still thin and 100,01 is medium.
    // The rows stand in pairs on both sides of each limit to catch a comparison that is off by one
    // step.
    void adviceByBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("advice");
        const QString thin =
            "Cette Zuzezizu peut-être réaliser en carton, verre, bois et plexiglas "
            "de 3mm à 8mm d'épaisseur." +
            kCutting;
        const QString medium = "Cette Zuzezizu peut-être réaliser en verre, bois et plexiglas de "
                               "8mm à 10mm d'épaisseur." +
                               kCutting;
        const QString thick = "Cette Zuzezizu peut-être réaliser en verre, bois et plexiglas de "
                              "10mm à 15mm d'épaisseur." +
                              kCutting;
        const QString wood =
            "Il est préférable de réaliser cette Zuzezizu en bois de 20mm à 30mm d'épaisseur." +
            kCutting;
        const QString stone = "La réalisation de cette Zuzezizu demande des matériaux de "
                              "construction telle que la brique, la pierre...";
        // An empty base falls into the thinnest band rather than giving an empty advice.
        QTest::newRow("no calculation yet") << "" << thin;
        QTest::newRow("100,00") << "100,00" << thin;
        QTest::newRow("100,01") << "100,01" << medium;
        QTest::newRow("150,00") << "150,00" << medium;
        QTest::newRow("150,01") << "150,01" << thick;
        QTest::newRow("250,00") << "250,00" << thick;
        QTest::newRow("250,01") << "250,01" << wood;
        QTest::newRow("400,00") << "400,00" << wood;
        QTest::newRow("400,01") << "400,01" << stone;
        QTest::newRow("refused size 900,00") << "900,00" << stone;
    }
    void adviceByBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, advice);
        QCOMPARE(materialsAdvice(base), advice);
        ScaleResults r;
        // BaseTriangle stays empty here, so Label11 must follow this field: read from
        // BaseTriangle, the advice for 400,01 would be the thin one instead of stone.
        r.BaseTriangleRealisationPyramide = base;
        QCOMPARE(textsOf(r, {}).Label11, advice);
    }

    // Before the first calculation every value is empty: the fixed pieces
    // stand alone, with their blanks, and the side figures read 0,00.
    void textsBeforeAnyCalculation()
    {
        const AssemblyPlanTexts t = textsOf(ScaleResults{}, kModuleKind);
        // Two blanks stand where the value is missing. BT and HFT add the unit themselves, while
        // HTPF, MT and AT end after the blank because their stored texts bring it along.
        QCOMPARE(t.Label5, QString("BT=  Cms"));
        QCOMPARE(t.Label8, QString("HTPF= "));
        QCOMPARE(t.Label3, QString("HFT=  Cms"));
        QCOMPARE(t.Label4, QString("MT= "));
        QCOMPARE(t.Label14, QString("AT= "));
        QCOMPARE(t.Label7, QString("BCDRo Un Cube Décentré et Légèrement Décalé vers le SUD de:  "
                                   "Cms * 0,00 Cms Pour Une Hauteur de: "));
        QCOMPARE(t.Label10, "Ses Mesures Sont " + kModuleKind);
        QCOMPARE(t.Label6,
                 QString("Module du Triangle ou Demi-Base (MT) \r\n"
                         "\r\n"
                         " Base du Triangle (BT)  Cms\r\n"
                         "\r\n"
                         " Hauteur d'Une Face du Triangle (HFT)  Cms\r\n"
                         "\r\n"
                         "Arête du Triangle (AT) \r\n"
                         "\r\n"
                         " Base Chambre du Roi (BCDRo) Un Cube Décentré Légèrement Décalé vers le "
                         "SUD de  Cms * 0,00 Cms Pour Une Hauteur de \r\n"
                         "\r\n"
                         "Base Chambre de la Reine (BCDRe) Un Cube Décentré Mais Décalé vers l'Est "
                         "de  Cms * 0,00 Cms Pour Une Hauteur de  Cms\r\n"
                         "\r\n"
                         " Hauteur Totale de la Zuzezizu Une Fois Fini (HTPF) "));
        QCOMPARE(t.Label12, QString("Réaliser 4 Triangles de  Cms de Base Chacun.\r\n"
                                    "Pour un Sommet de  Cms Chacun.\r\n"
                                    "Ayant pour Arête  Chacun."));
        QCOMPARE(t.Label2, QString("MT= Module ou Demi-Base du Triangle\r\n"
                                   "\r\n"
                                   " BT= Base du Triangle \r\n"
                                   "\r\n"
                                   " HFT= Hauteur d'une Face du Triangle\r\n"
                                   "\r\n"
                                   "AT= Arête du Triangle\r\n"
                                   "\r\n"
                                   " BCDRo= Base de la Chambre du Roi \r\n"
                                   "\r\n"
                                   " BCDRe= Base de la Chambre de la Reine \r\n"
                                   "\r\n"
                                   " HTPF= Hauteur Totale de la Zuzezizu Fini"));
    }

    // The net page reads the total height back from the sixth character on.
    void totalHeightLabelForm()
    {
        const ScaleResults r =
            calculateScale("146,48", MeasureKind::PyramidHeight, CalculationMethod::Warin);
        const AssemblyPlanTexts t = textsOf(r, kindListText(MeasureKind::PyramidHeight));
        QCOMPARE(t.Label8, QString("HTPF= 146,48 Cms"));
        // "HTPF= " fills positions 0 to 5, so mid(6) must give back the stored height with its
        // unit.
        QCOMPARE(t.Label8.mid(6), r.HauteurTotalePyramideFini);
    }

    // The values come from the stored texts; the chamber side figures are
    // taken from the program-wide base.
    void textsOfACalculationFromTheBase()
    {
        const ScaleResults r =
            calculateScale("235,62", MeasureKind::Base, CalculationMethod::Warin);
        const AssemblyPlanTexts t = textsOf(r, kindListText(MeasureKind::Base));
        QCOMPARE(t.Label5, QString("BT= 235,62 Cms"));
        QCOMPARE(t.Label4, "MT= " + r.ModuleTriangle);
        QVERIFY(r.ModuleTriangle.endsWith(" Cms"));
        // The field names do not match the places they fill: HauteurMaximumdeObjet gives the first
        // side and BaseCubeChambreRoi the height. 30,16 is about 0,128 of the base 235,62.
        QCOMPARE(t.Label7, "BCDRo Un Cube Décentré et Légèrement Décalé vers le SUD de: " +
                               r.HauteurMaximumdeObjet +
                               " Cms * 30,16 Cms Pour Une Hauteur de: " + r.BaseCubeChambreRoi);
        const QStringList lines = t.Label6.split("\r\n");
        // Seven lines of text with six blank ones between them make 13, so text stands at the even
        // indexes: 8 is the king's chamber and 10 the queen's.
        QCOMPARE(lines.size(), 13);
        QVERIFY(lines[8].contains(" Cms * 30,16 Cms Pour Une Hauteur de " + r.BaseCubeChambreRoi));
        QVERIFY(lines[10].endsWith(" Cms * 34,40 Cms Pour Une Hauteur de " + r.HauteurChambreReine +
                                   " Cms"));
        QCOMPARE(t.Label12.split("\r\n").first(),
                 QString("Réaliser 4 Triangles de 235,62 Cms de Base Chacun."));
        QCOMPARE(t.Label10, "Ses Mesures Sont " + kBaseKind);
        // 235,62 lies between 150,01 and 250,00, hence the thick band.
        QVERIFY(t.Label11.contains("10mm à 15mm"));
    }
};

QTEST_APPLESS_MAIN(TestAssemblyPlanTexts)
#include "tst_assemblyplantexts.moc"
