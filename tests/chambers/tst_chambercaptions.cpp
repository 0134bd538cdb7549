#include "chambers/ChamberCaptions.h"

#include <QTest>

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
        QTest::newRow("suffix only") << " Cms"
                                     << "";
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
        QCOMPARE(ChamberCaptions::measureText(caption).value_or(QString()), measure);
    }

    void resultCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("measure"); // empty: no measure
        QTest::newRow("module") << "Module d'un Triangle ou Demi-Base: 5,00 Cms"
                                << ChamberCaptions::kModuleStart << "5,00";
        QTest::newRow("base") << "Base d'un Triangle: 10,00 Cms" << ChamberCaptions::kBaseStart
                              << "10,00";
        QTest::newRow("face height") << "Hauteur d'une Face du Triangle: 9,51 Cms"
                                     << ChamberCaptions::kFaceHeightStart << "9,51";
        QTest::newRow("base after reset")
            << "Base d'un Triangle" << ChamberCaptions::kBaseStart << "";
        QTest::newRow("prefix only") << "Base d'un Triangle: " << ChamberCaptions::kBaseStart << "";
        // At most `start` characters are taken after the prefix.
        QTest::newRow("long caption cut") << "Base d'un Triangle: 12345678901234567,00 Cms"
                                          << ChamberCaptions::kBaseStart << "12345678901234567";
    }
    void resultCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, start);
        QFETCH(QString, measure);
        QCOMPARE(ChamberCaptions::resultMeasureText(caption, start).value_or(QString()), measure);
    }

    void totalHeightKeepsItsUnit()
    {
        QCOMPARE(ChamberCaptions::totalHeightText("HTPF= 146,45 Cms"), QString("146,45 Cms"));
        QCOMPARE(ChamberCaptions::totalHeightText("HTPF= "), QString());
        QCOMPARE(ChamberCaptions::totalHeightText(""), QString());
    }
};

QTEST_APPLESS_MAIN(TestChamberCaptions)
#include "tst_chambercaptions.moc"
