/*
 * Checks the Windows-1252 conversion in both directions, first on chosen characters and then on
 * all 256 bytes. fromUnicode answers -1 for a character that has no byte, so its result is
 * compared as an int and not as a byte.
 */
#include "platform/Windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject {
    Q_OBJECT
private slots:
    void characters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("ASCII") << 0x41 << 0x41;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("right single quote") << 0x92 << 0x2019;
        QTest::newRow("oe ligature") << 0x9C << 0x0153;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0xA0;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    }
    void characters()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(Windows1252::toUnicode(static_cast<unsigned char>(byte)).unicode(), unicode);
        QCOMPARE(Windows1252::fromUnicode(QChar(unicode)), byte);
    }

    void everyDefinedByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar c = Windows1252::toUnicode(static_cast<unsigned char>(b));
            // Five bytes have no character in Windows-1252. Whatever toUnicode gives for them must
            // not convert back: 0x81 ends as -1, while 0x80 becomes U+20AC and returns as 0x80.
            const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            QCOMPARE(Windows1252::fromUnicode(c), undefined ? -1 : b);
        }
    }

    void charactersOutsideTheCodePage()
    {
        QCOMPARE(Windows1252::fromUnicode(QChar(0x03B1)), -1); // Greek alpha
        QCOMPARE(Windows1252::fromUnicode(QChar(0x0080)), -1); // C1 control, not the euro
    }
};

QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
