/*
 * Table-driven tests for reading a measure back out of a caption such as "3,99 Cms". A slot ending
 * in _data fills the rows that Qt Test then runs through the slot named without that ending.
 * Hand-written captions fix the parsing rules first; then captions built from a real calculation
 * are parsed again and compared with the figures that calculation stored, so that the text built
 * and the text read cannot drift apart.
 */
#include "chambers/ChamberCaptions.h"
#include "chambers/ChamberPositions.h"
#include "chambers/PrintChoice.h"
#include "platform/NumberText.h"
#include "pyramid/ResultCaptions.h"
#include "pyramid/ScaleCalculation.h"

#include <QTest>

// Test columns are stored by meta-type, so both enums are declared to it for addColumn and QFETCH
// to carry them.
Q_DECLARE_METATYPE(MeasureKind)
Q_DECLARE_METATYPE(CalculationMethod)

// Measures read back from the captions the windows show.
class TestChamberCaptions : public QObject {
    Q_OBJECT

private slots:
    void sheetCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("measure"); // empty: no measure
        QTest::newRow("two decimals") << "3,99 Cms"
                                      << "3,99";
        QTest::newRow("general form") << "54,3 Cms"
                                      << "54,3";
        QTest::newRow("whole number") << "2 Cms"
                                      << "2";
        QTest::newRow("design caption") << "Label14"
                                        << "";
        // Four characters, exactly the suffix with its leading space, so nothing is left in front
        // of it.
        QTest::newRow("suffix only") << " Cms"
                                     << "";
        // Three characters: taking a four-character suffix off would go past the start of the
        // text.
        QTest::newRow("shorter than the suffix") << "Cms"
                                                 << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("point is not a decimal separator") << "3.99 Cms"
                                                          << "";
    }
    void sheetCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, measure);
        // A caption without a measure gives an empty optional, which value_or turns into the empty
        // string of the table.
        QCOMPARE(ChamberCaptions::measureText(caption).value_or(QString()), measure);
    }

    void resultCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("measure"); // empty: no measure
        QTest::newRow("module") << "Module d'un Triangle ou Demi-Base: 5,00 Cms"
                                << ResultCaptions::kModulePrefix << "5,00";
        QTest::newRow("base") << "Base d'un Triangle: 10,00 Cms" << ResultCaptions::kBasePrefix
                              << "10,00";
        QTest::newRow("face height") << "Hauteur d'une Face du Triangle: 9,51 Cms"
                                     << ResultCaptions::kFaceHeightPrefix << "9,51";
        // Eighteen characters against a prefix of 20: without the colon and the space the prefix
        // cannot match.
        QTest::newRow("base after reset")
            << "Base d'un Triangle" << ResultCaptions::kBasePrefix << "";
        QTest::newRow("prefix only") << "Base d'un Triangle: " << ResultCaptions::kBasePrefix << "";
        // At most 21 characters are taken after the 20 of the prefix.
        QTest::newRow("long caption cut") << "Base d'un Triangle: 12345678901234567,00 Cms"
                                          << ResultCaptions::kBasePrefix << "12345678901234567";
    }
    // Reads the text after the prefix, without the unit. In the long row the 21 characters kept
    // are "12345678901234567,00 ", and four fewer leave the 17 digits, so the decimals go along
    // with the cut unit.
    void resultCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(QString, measure);
        QCOMPARE(ChamberCaptions::resultMeasureText(caption, prefix).value_or(QString()), measure);
    }

    // The captions the main window builds from a calculation read back, in
    // every reader, as the figures the calculation stored. Measures near the
    // size limit give the longest figures.
    void builtCaptionsReadBack_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<MeasureKind>("kind");
        QTest::addColumn<CalculationMethod>("method");
        const struct {
            const char *name;
            const char *measure;
            MeasureKind kind;
        } kinds[] = {
            {"module", "399,99", MeasureKind::Module},
            {"base", "799,99", MeasureKind::Base},
            {"king's chamber height", "169,75", MeasureKind::KingsChamberHeight},
            {"pyramid height", "509,28", MeasureKind::PyramidHeight},
        };
        for (const auto &k : kinds) {
            QTest::addRow("%s, Warin", k.name) << k.measure << k.kind << CalculationMethod::Warin;
            QTest::addRow("%s, common", k.name) << k.measure << k.kind << CalculationMethod::Common;
        }
    }
    void builtCaptionsReadBack()
    {
        QFETCH(QString, measure);
        QFETCH(MeasureKind, kind);
        QFETCH(CalculationMethod, method);
        const ScaleResults r = calculateScale(measure, kind, method);
        const ResultCaptions::Captions c = ResultCaptions::fromResults(r);

        // Of the three stored figures compared here, the module alone carries its unit. The check
        // also guards chopped(4), which must not be asked for more characters than the text has.
        QVERIFY(r.ModuleTriangle.endsWith(" Cms"));
        // Compared without value_or, so a caption that yields no measure fails instead of passing
        // as an empty text.
        QCOMPARE(ChamberCaptions::resultMeasureText(c.Label2, ResultCaptions::kModulePrefix),
                 r.ModuleTriangle.chopped(4));
        QCOMPARE(ChamberCaptions::resultMeasureText(c.Label3, ResultCaptions::kBasePrefix),
                 r.BaseTriangle);
        QCOMPARE(ChamberCaptions::resultMeasureText(c.Label4, ResultCaptions::kFaceHeightPrefix),
                 r.HauteurFaceTriangle);
        // The base caption has two more readers, one giving a number and one giving the text with
        // its unit.
        QCOMPARE(PrintChoice::baseOfCaption(c.Label3), NumberText::read(r.BaseTriangle));
        QCOMPARE(ChamberPositions::quotedSide(c.Label3, QString()), r.BaseTriangle + " Cms");
    }

    void totalHeightKeepsItsUnit()
    {
        // Here the unit stays: taking "HTPF= " off leaves "146,45 Cms".
        QCOMPARE(ChamberCaptions::totalHeightText("HTPF= 146,45 Cms"), QString("146,45 Cms"));
        QCOMPARE(ChamberCaptions::totalHeightText("HTPF= "), QString());
        QCOMPARE(ChamberCaptions::totalHeightText(""), QString());
    }
};

QTEST_APPLESS_MAIN(TestChamberCaptions)
#include "tst_chambercaptions.moc"
