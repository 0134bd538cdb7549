#include "platform/NumberText.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void fixed2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("pads two decimals") << 12.5 << "12,50";
        QTest::newRow("decimal half held just below by the double") << 1.005 << "1,01";
        QTest::newRow("third decimal decides, not the fourth") << 42.50 * 13.3 / 100 << "5,65";
        QTest::newRow("share of a base") << 4.71 * 13.3 / 100 << "0,63";
        QTest::newRow("0,625 goes up") << 0.625 << "0,63";
        QTest::newRow("below half goes down") << 1.6249 << "1,62";
        QTest::newRow("carry into the integer part") << 9.999 << "10,00";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("small value") << 0.004 << "0,00";
        QTest::newRow("leading zero kept") << 0.27 << "0,27";
        QTest::newRow("negative") << -1.005 << "-1,01";
        QTest::newRow("negative rounding to zero has no sign") << -0.001 << "0,00";
        QTest::newRow("large") << 123456.789 << "123456,79";
        QTest::newRow("beyond 15 digits") << 1e17 << "100000000000000000,00";
    }
    void fixed2()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::fixed2(value), text);
    }

    void roundEven2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half to even, down") << 0.625 << 0.62;
        QTest::newRow("half to even, up") << 0.635 << 0.64;
        QTest::newRow("above half") << 0.6251 << 0.63;
        QTest::newRow("face height of module 1") << 2 / 1.23 << 1.63;
        QTest::newRow("total height of base 10") << 5 * 1.273239544 << 6.37;
        QTest::newRow("negative") << -2.345 << -2.34;
    }
    void roundEven2()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(NumberText::roundEven2(value), rounded);
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("drops one trailing zero") << 1.90 << "1,9";
        QTest::newRow("drops the comma") << 2.00 << "2";
        QTest::newRow("keeps decimals") << 1.91 << "1,91";
        QTest::newRow("sum of two-decimal texts") << 0.29 + 0.27 << "0,56";
        QTest::newRow("difference") << 2.92 - 1.11 << "1,81";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -12.5 << "-12,5";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("large uses an exponent") << 1e15 << "1E+15";
        QTest::newRow("small uses an exponent") << 0.000001 << "1E-06";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::general(value), text);
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("integer") << "007" << true << 7.0;
        QTest::newRow("trailing comma") << "0," << true << 0.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("blanks and unit-less") << " 2,00 " << true << 2.0;
        QTest::newRow("sign") << "-1,5" << true << -1.5;
        QTest::newRow("exponent") << "1E+15" << true << 1e15;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("comma alone") << "," << false << 0.0;
        QTest::newRow("point") << "1.5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("letters") << "12 Cms" << false << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const auto number = NumberText::read(text);
        QCOMPARE(number.has_value(), valid);
        if (valid)
            QCOMPARE(*number, value);
        QCOMPARE(NumberText::readOrZero(text), valid ? value : 0.0);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
