/*
 * Checks the pyramid calculation, the texts that name the kinds of measure, the size-limit message
 * and the checks on typed input. Table rows give a measure as a user types it, with a kind and a
 * method; calculate() passes them to calculateScale(), turns the result into a map from name to
 * text with textsOf() and compares the entries a row names. The validate() pair treats refusals
 * and their French messages in the same way. Results are compared as finished text, so the
 * rounding, the decimal comma and the "Cms" unit are part of what the rows pin down. The test
 * object holds no state of its own.
 */
#include "pyramid/MeasureValidation.h"
#include "pyramid/ScaleCalculation.h"

#include <QTest>

#include "support/KindTexts.h"

using Texts = QMap<QString, QString>;
// Registers the two enums as metatypes so that the columns of a test table can hold them and
// QFETCH can take them out again by type.
Q_DECLARE_METATYPE(MeasureKind)
Q_DECLARE_METATYPE(CalculationMethod)

namespace {

// Flattens a result into a map so that a row can list just the texts it cares about. The last two
// entries are not fields of the result: they are worked out here from the BaseTriangle text, which
// ties kingsSideFigure() and queensSideFigure() to the same rows.
Texts textsOf(const ScaleResults &r)
{
    // The keys must match those used in calculate_data() letter for letter, because they are the
    // sole link between an expected text and its field.
    return {
        {"ModuleTriangle", r.ModuleTriangle},
        {"HauteurFaceTriangle", r.HauteurFaceTriangle},
        {"ArreteTriangle", r.ArreteTriangle},
        {"HauteurTotalePyramideFini", r.HauteurTotalePyramideFini},
        {"HauteurMaximumdeObjet", r.HauteurMaximumdeObjet},
        {"BaseTriangleRealisationPyramide", r.BaseTriangleRealisationPyramide},
        {"BaseCubeChambreRoi", r.BaseCubeChambreRoi},
        {"BaseTriangle", r.BaseTriangle},
        {"HauteurChambreRoi", r.HauteurChambreRoi},
        {"HauteurChambreReine", r.HauteurChambreReine},
        {"king's side", kingsSideFigure(r.BaseTriangle)},
        {"queen's side", queensSideFigure(r.BaseTriangle)},
    };
}

// Short names for the enum values keep a table row on one line.
constexpr auto Module = MeasureKind::Module;
constexpr auto Base = MeasureKind::Base;
constexpr auto King = MeasureKind::KingsChamberHeight;
constexpr auto Height = MeasureKind::PyramidHeight;
constexpr auto Warin = CalculationMethod::Warin;
constexpr auto Common = CalculationMethod::Common;

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class TestScaleCalculation : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the texts it expects; texts it leaves out are not checked.
    void calculate_data()
    {
        // Column names and types must agree with the QFETCH calls in calculate(), and the values
        // of a row must follow this order: measure, kind, method, expected, limit.
        QTest::addColumn<QString>("measure");
        QTest::addColumn<MeasureKind>("kind");
        QTest::addColumn<CalculationMethod>("method");
        QTest::addColumn<Texts>("expected");
        QTest::addColumn<bool>("limit");

        // With module 1 the base is twice the module, 2,00. The Warin face height fits base /
        // 1,23, here 2 / 1,23 = 1,626, shown as 1,63. Some texts carry the unit and some are bare
        // numbers, and a row has to repeat that exactly.
        const Texts module1Warin = {{"ModuleTriangle", "1,00 Cms"},
                                    {"BaseTriangle", "2,00"},
                                    {"HauteurFaceTriangle", "1,63"},
                                    {"ArreteTriangle", "1,91 Cms"},
                                    {"HauteurTotalePyramideFini", "1,27 Cms"},
                                    {"HauteurMaximumdeObjet", "0,27"},
                                    {"BaseCubeChambreRoi", "0,42 Cms"},
                                    {"HauteurChambreRoi", "0,42"},
                                    {"HauteurChambreReine", "0,19"},
                                    {"BaseTriangleRealisationPyramide", "2,00"},
                                    {"king's side", "0,26"},
                                    {"queen's side", "0,29"}};
        QTest::newRow("module 1, Warin") << "1" << Module << Warin << module1Warin << false;
        // The method changes just two texts, the face height and the edge, so the common row
        // starts as a copy of the Warin one. Its face height fits Pythagoras on the half base and
        // the total height: sqrt(1 + 1,273²) = 1,619, shown as 1,62.
        Texts module1Common = module1Warin;
        module1Common["HauteurFaceTriangle"] = "1,62";
        // The edge text drops a trailing zero: sqrt(1,619² + 1) is about 1,903 and shows as "1,9
        // Cms", not "1,90 Cms". The other lengths keep two decimals.
        module1Common["ArreteTriangle"] = "1,9 Cms";
        QTest::newRow("module 1, common") << "1" << Module << Common << module1Common << false;

        // The two base 10 rows show the methods part at a larger size: 10 / 1,23 = 8,13 for Warin
        // against 8,09 for common, with the same total height of 6,37.
        QTest::newRow("base 10, Warin") << "10" << Base << Warin
                                        << Texts{{"ModuleTriangle", "5,00 Cms"},
                                                 {"BaseTriangle", "10,00"},
                                                 {"HauteurTotalePyramideFini", "6,37 Cms"},
                                                 {"HauteurChambreRoi", "2,12"},
                                                 {"BaseCubeChambreRoi", "2,12 Cms"},
                                                 {"HauteurChambreReine", "0,94"},
                                                 {"HauteurFaceTriangle", "8,13"},
                                                 {"ArreteTriangle", "9,54 Cms"}}
                                        << false;
        QTest::newRow("base 10, common") << "10" << Base << Common
                                         << Texts{{"HauteurTotalePyramideFini", "6,37 Cms"},
                                                  {"HauteurChambreRoi", "2,12"},
                                                  {"HauteurChambreReine", "0,94"},
                                                  {"HauteurFaceTriangle", "8,09"},
                                                  {"ArreteTriangle", "9,51 Cms"}}
                                         << false;

        // Here the measure is the height of the king's chamber, a third of the total height, so 1
        // gives a total of 3,00 and a base of about 4,71. The module is half the unrounded base:
        // 2,356 shows as 2,36.
        const Texts king1Warin = {{"BaseTriangle", "4,71"},
                                  {"ModuleTriangle", "2,36 Cms"},
                                  {"HauteurTotalePyramideFini", "3,00 Cms"},
                                  {"HauteurChambreRoi", "1,00"},
                                  {"BaseCubeChambreRoi", "1,00 Cms"},
                                  {"HauteurChambreReine", "0,44"},
                                  {"HauteurFaceTriangle", "3,83"},
                                  {"ArreteTriangle", "4,5 Cms"},
                                  {"HauteurMaximumdeObjet", "0,63"},
                                  {"king's side", "0,60"},
                                  {"queen's side", "0,69"},
                                  {"BaseTriangleRealisationPyramide", "4,71"}};
        QTest::newRow("king's chamber 1, Warin") << "1" << King << Warin << king1Warin << false;
        Texts king1Common = king1Warin;
        king1Common["HauteurFaceTriangle"] = "3,81";
        king1Common["ArreteTriangle"] = "4,48 Cms";
        QTest::newRow("king's chamber 1, common") << "1" << King << Common << king1Common << false;

        // Starting from the total height the calculation runs back to the base: 10 gives 15,71,
        // and half of it, 7,854, shows as 7,85. The results must not depend on which measure was
        // typed, so the chamber is again a third, 3,33.
        const Texts height10Warin = {{"BaseTriangle", "15,71"},
                                     {"ModuleTriangle", "7,85 Cms"},
                                     {"HauteurTotalePyramideFini", "10,00 Cms"},
                                     {"HauteurChambreRoi", "3,33"},
                                     {"HauteurChambreReine", "1,48"},
                                     {"HauteurFaceTriangle", "12,77"},
                                     {"ArreteTriangle", "14,99 Cms"}};
        QTest::newRow("pyramid height 10, Warin")
            << "10" << Height << Warin << height10Warin << false;
        Texts height10Common = height10Warin;
        height10Common["HauteurFaceTriangle"] = "12,72";
        height10Common["ArreteTriangle"] = "14,95 Cms";
        QTest::newRow("pyramid height 10, common")
            << "10" << Height << Common << height10Common << false;

        // The measure is read with a decimal comma, so "12,5" gives a module of 12,50 and a base
        // of 25,00.
        QTest::newRow("typed decimal measure")
            << "12,5" << Module << Warin
            << Texts{{"ModuleTriangle", "12,50 Cms"}, {"BaseTriangle", "25,00"}} << false;
        // validateMeasure() accepts "05" as well, see validate_data(), so the calculation has to
        // read it as the same number.
        QTest::newRow("leading zero read as 5")
            << "05" << Module << Warin << Texts{{"ModuleTriangle", "5,00 Cms"}} << false;
        // "0,0" passes validateMeasure() although "0" does not, so a zero can reach the
        // calculation. It must give plain zeros, and the edge then shows as "0 Cms" without
        // decimals.
        QTest::newRow("zero measure gives zero results")
            << "0,0" << Module << Common
            << Texts{{"ModuleTriangle", "0,00 Cms"},
                     {"BaseTriangle", "0,00"},
                     {"HauteurFaceTriangle", "0,00"},
                     {"ArreteTriangle", "0 Cms"},
                     {"HauteurTotalePyramideFini", "0,00 Cms"},
                     {"HauteurChambreReine", "0,00"}}
            << false;

        // The size limit: only the base, brought to two decimals, counts.
        QTest::newRow("base 800 passes")
            << "800" << Base << Warin << Texts{{"BaseTriangle", "800,00"}} << false;
        // One hundredth over 800 is enough to fire; exactly 800 in the row before is not.
        QTest::newRow("base 800,01 fires")
            << "800,01" << Base << Common << Texts{{"BaseTriangle", "800,01"}} << true;
        QTest::newRow("module 400 passes")
            << "400" << Module << Common << Texts{{"BaseTriangle", "800,00"}} << false;
        // The module counts through its double: 400,01 gives a base of 800,02, while 400 lands on
        // 800,00 and passes.
        QTest::newRow("module 400,01 fires")
            << "400,01" << Module << Warin << Texts{{"BaseTriangle", "800,02"}} << true;
        // The base is about 4,71 times this height, so one hundredth here moves it by about five:
        // 169,76 gives 799,97 and 169,77 gives 800,02. No measure with two decimals lands on
        // 800,00 itself.
        QTest::newRow("king's chamber 169,77 fires")
            << "169,77" << King << Warin << Texts{{"BaseTriangle", "800,02"}} << true;
        QTest::newRow("king's chamber 169,76 passes")
            << "169,76" << King << Common << Texts{{"BaseTriangle", "799,97"}} << false;
        QTest::newRow("pyramid height 509,29 passes")
            << "509,29" << Height << Warin << Texts{{"BaseTriangle", "799,99"}} << false;
        // The base comes to about 800,006, which two decimals turn into 800,01, so the limit
        // fires.
        QTest::newRow("pyramid height 509,3 fires")
            << "509,3" << Height << Common << Texts{{"BaseTriangle", "800,01"}} << true;
        // Twice the value, or the results drawn from it, lie beyond any
        // double: the limit fires, as for any base above 800.
        QTest::newRow("module 9e307 fires") << "9e307" << Module << Warin << Texts{} << true;
        // Doubles end near 1,798e308, so twice 1e308 overflows, and so does twice 9e307 in the row
        // before. The empty map means no text is compared, but calculate() still demands that none
        // of them is empty.
        QTest::newRow("module 1e308 fires") << "1e308" << Module << Common << Texts{} << true;
        // The base itself still fits in a double here; it is a result drawn from it, such as a
        // square, that does not.
        QTest::newRow("base 1e308 fires") << "1e308" << Base << Common << Texts{} << true;
        QTest::newRow("king's chamber 9e307 fires") << "9e307" << King << Warin << Texts{} << true;
        QTest::newRow("pyramid height 1e308 fires")
            << "1e308" << Height << Common << Texts{} << true;
        // The limit is a flag beside the texts and does not blank them: base 900 fires, yet the
        // face height still reads 900 / 1,23 = 731,71.
        QTest::newRow("after a limit the texts hold the refused values")
            << "900" << Base << Warin
            << Texts{{"ModuleTriangle", "450,00 Cms"},
                     {"BaseTriangle", "900,00"},
                     {"BaseTriangleRealisationPyramide", "900,00"},
                     {"HauteurFaceTriangle", "731,71"},
                     {"HauteurTotalePyramideFini", "572,96 Cms"},
                     {"HauteurChambreRoi", "190,99"},
                     {"HauteurMaximumdeObjet", "119,70"}}
            << true;
    }
    void calculate()
    {
        QFETCH(QString, measure);
        QFETCH(MeasureKind, kind);
        QFETCH(CalculationMethod, method);
        QFETCH(Texts, expected);
        QFETCH(bool, limit);
        const ScaleResults r = calculateScale(measure, kind, method);
        const Texts texts = textsOf(r);
        // The key stands in front of both sides so that a failure names the text that differs. A
        // key textsOf() does not know yields an empty string, so a misspelt name in a row fails
        // instead of passing unnoticed.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(it.key() + QStringLiteral(": ") + texts.value(it.key()),
                     it.key() + QStringLiteral(": ") + it.value());
        QCOMPARE(r.limitFires, limit);
        // Covers the texts a row leaves out, including those of the overflowing rows.
        for (const QString &text : texts)
            QVERIFY(!text.isEmpty());
    }

    void kindTexts()
    {
        QStringList texts;
        // Going from kind to text and back must return the same kind. The texts gathered on the
        // way are then compared with the order the list shows, so a reordered or missing kind
        // fails too.
        for (MeasureKind kind : kKindsInListOrder) {
            texts << kindListText(kind);
            QCOMPARE(kindFromListText(kindListText(kind)), kind);
        }
        QCOMPARE(texts,
                 (QStringList{kModuleKind, kBaseKind, kKingsChamberKind, kPyramidHeightKind}));
        // A null string, a text one character short and a phrase starting in lower case must give
        // no kind: a near match does not count.
        QVERIFY(!kindFromListText(QString()));
        QVERIFY(!kindFromListText(kModuleKind.chopped(1)));
        QVERIFY(!kindFromListText("calculer à partir du module d'un triangle"));
    }

    void limitMessage()
    {
        // The message uses CR LF line ends. The count is checked first because the lines below are
        // taken by index, and a failed QCOMPARE leaves the function before they are reached.
        const QStringList lines = kLimitMessage.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[2].endsWith(QStringLiteral("Triangle. ")));
        // The figure is the largest king's chamber height the limit lets through, as the 169,76
        // and 169,77 rows of calculate_data() show. If the limit moves, this text has to move with
        // it.
        QCOMPARE(
            lines[4],
            QStringLiteral("169,76 Cms Maximum Pour la Hauteur de la Base de la Chambre du Roi."));
    }

    void validate_data()
    {
        QTest::addColumn<QString>("text");
        // The refusal travels as an int because MeasureRefusal is not declared as a metatype here.
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("message");
        const QString calcul = QStringLiteral(" avant de cliquer sur le bouton Calcul");
        // Taken from refusalMessage() itself, so the rows that use it check which refusal is
        // chosen; the other refusals have their wording spelt out.
        const QString notANumber = refusalMessage(MeasureRefusal::NotANumber);
        QTest::newRow("empty") << "" << int(MeasureRefusal::Empty)
                               << "Veuillez entrer un chiffre" + calcul;
        QTest::newRow("0") << "0" << int(MeasureRefusal::Zero)
                           << "Veuillez entrer un chiffre supérieur à zéro" + calcul;
        QTest::newRow("0,") << "0," << int(MeasureRefusal::Zero)
                            << "Veuillez entrer un chiffre supérieur à zéro" + calcul;
        // Two zeros at the start are refused whatever follows, even "00,5", which is above zero.
        // One leading zero is allowed, as "05" and "0,5" show. The message differs from that for
        // zero: "des nombres" against "un chiffre".
        QTest::newRow("007") << "007" << int(MeasureRefusal::LeadingZeros)
                             << "Veuillez entrer des nombres supérieur à zéro" + calcul;
        QTest::newRow("00") << "00" << int(MeasureRefusal::LeadingZeros)
                            << "Veuillez entrer des nombres supérieur à zéro" + calcul;
        QTest::newRow("00,5") << "00,5" << int(MeasureRefusal::LeadingZeros)
                              << "Veuillez entrer des nombres supérieur à zéro" + calcul;
        QTest::newRow("pasted letters") << "abc" << int(MeasureRefusal::NotANumber) << notANumber;
        QTest::newRow("two commas") << "1,2,3" << int(MeasureRefusal::NotANumber) << notANumber;
        QTest::newRow("a point") << "1.5" << int(MeasureRefusal::NotANumber) << notANumber;
        QTest::newRow("a lone comma") << "," << int(MeasureRefusal::NotANumber) << notANumber;
        // A negative number counts as no number rather than as zero, but "-0" and "-0,0" do count
        // as zero.
        QTest::newRow("below zero") << "-5" << int(MeasureRefusal::NotANumber) << notANumber;
        QTest::newRow("below zero, with decimals")
            << "-0,5" << int(MeasureRefusal::NotANumber) << notANumber;
        QTest::newRow("-0 is zero") << "-0" << int(MeasureRefusal::Zero)
                                    << "Veuillez entrer un chiffre supérieur à zéro" + calcul;
        QTest::newRow("-0,0 is zero") << "-0,0" << int(MeasureRefusal::Zero)
                                      << "Veuillez entrer un chiffre supérieur à zéro" + calcul;
        // Without a sign "0,0" is accepted, unlike "0", "0," and "-0,0". An accepted text has an
        // empty message.
        QTest::newRow("0,0 accepted") << "0,0" << int(MeasureRefusal::None) << "";
        QTest::newRow("05 accepted") << "05" << int(MeasureRefusal::None) << "";
        QTest::newRow("1,5 accepted") << "1,5" << int(MeasureRefusal::None) << "";
        QTest::newRow("0,5 accepted") << "0,5" << int(MeasureRefusal::None) << "";
    }
    void validate()
    {
        QFETCH(QString, text);
        QFETCH(int, refusal);
        QFETCH(QString, message);
        QCOMPARE(int(validateMeasure(text)), refusal);
        QCOMPARE(refusalMessage(validateMeasure(text)), message);
    }
};

// Runs the tests without creating an application object. The .moc include after it holds the code
// moc makes for Q_OBJECT, needed because the class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestScaleCalculation)
#include "tst_scalecalculation.moc"
