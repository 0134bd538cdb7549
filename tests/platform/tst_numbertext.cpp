#include "platform/NumberText.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The general form as the C library's printf gives it: "%.14e", the exponent
// form beyond 15 digits before the point or 5 zeros after it, trailing zeros
// dropped, a comma for the point.
QString printfGeneral(double value)
{
    // Infinities and NaN have no 'e' in their printf text, so strchr below would return null for
    // them. Negative zero is caught here as well and gets no sign.
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    char buf[64];
    // One digit before the point and 14 after it make 15 significant digits. The exponent is read
    // from the rounded text, so 999999999999999.9 already counts as 1E+15.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    char *e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    std::string text;
    if (exponent >= 15 || exponent < -5) {
        std::string mantissa(buf, e);
        // The value is not zero, so its first digit is not 0 and the loop stops at the latest at
        // the point: "1.00000000000000" becomes "1." and then "1".
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = mantissa + exp;
    } else {
        // The same digits in fixed notation: "%.*f" with 14 - exponent decimals.
        char fixed[64];
        // The exponent lies between -5 and 14 here, so there are 19 to 0 decimals. 12.5 has
        // exponent 1 and gives "12.5000000000000", which is cut to "12.5".
        std::snprintf(fixed, sizeof fixed, "%.*f", 14 - exponent, value);
        text = fixed;
        // With exponent 14 no point is written, and dropping zeros would then eat whole digits:
        // 100000000000000 would shrink to 1.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    }
    for (char &c : text)
        if (c == '.')
            c = ',';
    return QString::fromLatin1(text.c_str());
}

// Whether writeGeneral's read-back value is, to the bit, what readOrZero()
// gives for the text it writes; the failure message when not.
QString readBackFault(double value)
{
    char buf[NumberText::kGeneralChars];
    double readBack = NAN;
    const char *end = NumberText::writeGeneral(value, buf, readBack);
    const QString text = QString::fromLatin1(buf, end - buf);
    const double read = NumberText::readOrZero(text);
    if (std::bit_cast<quint64>(readBack) == std::bit_cast<quint64>(read))
        return {};
    return QString::number(value, 'g', 17) + " writes " + text + ", read back as " +
           QString::number(readBack, 'g', 17) + ", which reads as " +
           QString::number(read, 'g', 17);
}

// Values of every kind the program writes: any bit pattern, Julian days,
// angles, two-decimal measures and their near-halves, whole numbers, the
// edges of the exponent form, and exact figures that fall half-way at the
// sixteenth digit.
std::vector<double> sampleValues(int count)
{
    std::mt19937_64 random(20240613);
    // The top 53 bits divided by 2^53 give a double from 0 up to, but not including, 1, without
    // rounding.
    auto unit = [&random] { return double(random() >> 11) / double(1ull << 53); };
    std::vector<double> values;
    values.reserve(count);
    while (int(values.size()) < count) {
        // The kind follows from the number of values held. When case 0 draws an infinity or NaN
        // nothing is added, so the same case draws again and the kinds keep their rotation.
        switch (values.size() % 8) {
        case 0: {
            const std::uint64_t bits = random();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v))
                values.push_back(v);
            break;
        }
        case 1:
            values.push_back(2268923.5 + unit() * 1095750);
            break;
        case 2:
            values.push_back((unit() - 0.5) * 720);
            break;
        case 3:
            values.push_back(double(random() % 10000000) / 100 + (unit() - 0.5) * 1e-9);
            break;
        case 4:
            // Whole numbers up to 5e16 either side of zero, so they fall on both sides of 1e15,
            // where the exponent form starts.
            values.push_back(std::floor((unit() - 0.5) * 1e17));
            break;
        case 5:
            values.push_back(std::ldexp(unit() + 0.5, int(random() % 120) - 60));
            break;
        // Seven digits stand before the point, and an odd multiple of 1/512 has exactly nine
        // decimals ending in 5, as 1/512 = 0.001953125 shows.
        case 6:
            // A Julian day whose sixteenth digit is an exact 5: a tie.
            values.push_back(2268923 + double(random() % 1095750) +
                             double(2 * (random() % 256) + 1) / 512);
            break;
        default:
            // Few bits below the point, at any scale: exact decimal figures,
            // ties at the sixteenth digit among them.
            values.push_back(std::ldexp(double(random() % (1ull << 20)), int(random() % 40) - 30));
            break;
        }
    }
    return values;
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void fixed2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("pads two decimals") << 12.5 << "12,50";
        // The double nearest 1.005 is slightly smaller than it, so rounding its exact value would
        // give 1,00. The expected text follows the decimal figure instead.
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
        // fixed2 stays in plain notation at any size shown here, while general changes to an
        // exponent from 1e15 on.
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
        // A half goes to the even second decimal: 0.625 takes 0.62 and 0.635 takes 0.64. For the
        // same 0.625 fixed2 goes up to 0,63, so the two are not interchangeable.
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
        QTest::newRow("smallest without an exponent") << 0.00001 << "0,00001";
        QTest::newRow("small uses an exponent") << 0.000001 << "1E-06";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::general(value), text);
    }

    // The same texts as printf's digits on a sample of every kind of value.
    void generalMatchesPrintf()
    {
        // Compared by hand so that a failure can show the value with 17 digits, enough to identify
        // a double exactly.
        for (const double value : sampleValues(200000)) {
            const QString expected = printfGeneral(value);
            if (NumberText::general(value) != expected)
                QFAIL(qPrintable(QString::number(value, 'g', 17) + " gives " +
                                 NumberText::general(value) + ", expected " + expected));
        }
    }

    // The value writeGeneral gives with its text is read() of that text: in
    // the plain form, where it comes from the fifteen digits without reading
    // them, at the edges of the exponent form, and for what it writes as "0".
    // The largest doubles round up to a text beyond any double, which is no
    // number: their value read back is 0, as readOrZero() gives.
    void generalReadBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("infinity") << double(INFINITY);
        QTest::newRow("not a number") << double(NAN);
        QTest::newRow("two decimals") << 0.1 + 0.2;
        QTest::newRow("negative") << -12.345;
        QTest::newRow("Julian day") << 2451545.123456789;
        QTest::newRow("tie at the sixteenth digit") << 2268923 + 1.0 / 512;
        QTest::newRow("largest plain") << 999999999999999.0;
        QTest::newRow("first exponent form") << 1e15;
        QTest::newRow("smallest plain") << 0.00001;
        QTest::newRow("exponent below") << 0.0000099999999999999;
        QTest::newRow("largest double, no number once written") << 1.7976931348623157e308;
        QTest::newRow("smallest subnormal") << 4.9406564584124654e-324;
    }
    void generalReadBack()
    {
        QFETCH(double, value);
        const QString fault = readBackFault(value);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void generalReadBackOnSamples()
    {
        for (const double value : sampleValues(200000))
            if (const QString fault = readBackFault(value); !fault.isEmpty())
                QFAIL(qPrintable(fault));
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
        // For a refused text the optional is empty and must not be dereferenced, but readOrZero
        // still has to answer 0.
        QCOMPARE(NumberText::readOrZero(text), valid ? value : 0.0);
    }

    // Read back, a text gives the value that strtod gives for it, correctly
    // rounded however many digits it has; out of range it is no number, or 0.
    void readMatchesStrtod()
    {
        std::mt19937_64 random(7);
        const std::vector<double> values = sampleValues(100000);
        for (size_t i = 0; i < values.size(); ++i) {
            QString text = NumberText::general(values[i]);
            // Even positions read back a text of general. Odd ones get a built text with up to
            // nine digits before the comma and up to 29 after it.
            if (i % 2 == 1) {
                // Up to 30 digits on each side of the comma, an exponent now and then.
                text = QString::number(random() % 1000000000) + u',';
                for (int digits = int(random() % 30); digits > 0; --digits)
                    text += QChar(u'0' + int(random() % 10));
                // Reached for every tenth text. Exponents from -350 to 349 go past both ends of
                // the double range, so some texts overflow and others underflow to 0.
                if (i % 5 == 0)
                    text += u'E' + QString::number(int(random() % 700) - 350);
            }
            std::string plain = text.toStdString();
            for (char &c : plain)
                if (c == ',')
                    c = '.';
            const double expected = std::strtod(plain.c_str(), nullptr);
            const auto value = NumberText::read(text);
            // An empty optional differs from any number, so a refused text fails where strtod has
            // a finite value. Where strtod overflows, read must refuse the text.
            if (std::isfinite(expected) ? value != expected : value.has_value())
                QFAIL(qPrintable(text + " reads " + QString::number(value.value_or(NAN), 'g', 17) +
                                 ", expected " + QString::number(expected, 'g', 17)));
        }
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
