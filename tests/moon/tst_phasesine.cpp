#include "moon/PhaseSine.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Distance in units in the last place between two doubles of the same sign
// (or both tiny).
quint64 ulpsApart(double a, double b)
{
    if (a == b)
        return 0;
    if (std::signbit(a) != std::signbit(b))
        return std::fabs(a - b) < 1e-300 ? 0 : std::numeric_limits<quint64>::max();
    const quint64 x = std::bit_cast<quint64>(std::fabs(a));
    const quint64 y = std::bit_cast<quint64>(std::fabs(b));
    return x > y ? x - y : y - x;
}

} // namespace

// The phase routine's own sine and cosine against the C library's, which is
// correctly rounded nearly always: within one unit in the last place, and
// the C library's own results where the routine hands over to it.
class TestPhaseSine : public QObject {
    Q_OBJECT
private slots:
    void withinOneUnitOfTheLibrary_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("reduced angles of the phases, 0 to 2 pi") << 0.0 << 6.2831853;
        QTest::newRow("twice an angle, to 4 pi") << 6.0 << 12.6;
        QTest::newRow("negative") << -12.6 << 0.0;
        QTest::newRow("small") << -1e-3 << 1e-3;
        QTest::newRow("up to the widest angle") << -99999.0 << 99999.0;
    }
    void withinOneUnitOfTheLibrary()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        std::mt19937_64 random(314159);
        for (int n = 0; n < 200000; ++n) {
            const double x = low + double(random() >> 11) / double(1ull << 53) * (high - low);
            const PhaseSine::CosSin cs = PhaseSine::cosSin(x);
            const quint64 sine = ulpsApart(PhaseSine::sin(x), std::sin(x));
            const quint64 cosine = ulpsApart(cs.c, std::cos(x));
            if (sine > 1 || cosine > 1 || cs.s != PhaseSine::sin(x))
                QFAIL(qPrintable(QString("x = %1: sine %2 units off, cosine %3")
                                     .arg(x, 0, 'g', 17)
                                     .arg(sine)
                                     .arg(cosine)));
        }
    }

    // Near the multiples of pi/2, where the quadrant changes and one result
    // is tiny: within a unit in the last place, or, for a result so small
    // that pi/2 in two parts cannot give it to its last bit, within 1e-24.
    void nearQuarterTurns()
    {
        const auto close = [](double a, double b) {
            return ulpsApart(a, b) <= 1 || std::fabs(a - b) < 1e-24;
        };
        for (int k = -8; k <= 8; ++k) {
            const double quarter = k * 1.5707963267948966;
            for (double x = std::nextafter(quarter, -1e9), i = 0; i < 64;
                 ++i, x = std::nextafter(x, 1e9)) {
                QVERIFY2(close(PhaseSine::sin(x), std::sin(x)),
                         qPrintable(QString::number(x, 'g', 17)));
                QVERIFY2(close(PhaseSine::cosSin(x).c, std::cos(x)),
                         qPrintable(QString::number(x, 'g', 17)));
            }
        }
        QCOMPARE(PhaseSine::sin(0.0), 0.0);
        QCOMPARE(PhaseSine::cosSin(0.0).c, 1.0);
    }

    void beyondTheRangeTheLibrary()
    {
        for (const double x : {1e5, -1e5, 1e12, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
            const double expected = std::sin(x);
            const double sine = PhaseSine::sin(x);
            QVERIFY(std::isnan(expected) ? std::isnan(sine) : sine == expected);
        }
    }
};

QTEST_APPLESS_MAIN(TestPhaseSine)
#include "tst_phasesine.moc"
