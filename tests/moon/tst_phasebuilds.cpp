#include "moon/CivilDateTime.h"
#include "moon/MoonPhases.h"
#include "moon/unoptimised/UnoptimisedPhases.h"

#include <QTest>

#include <bit>
#include <cstdint>

using Phases::CivilDateTime;

namespace {

QString described(const CivilDateTime &d)
{
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", d.day, d.month, d.year, d.hour,
                             d.minute, d.second);
}

} // namespace

// The phase instants of the build under test against the same source compiled
// without optimisation: an optimiser that drops a rounding to single precision
// moves the instants in their last bits, and near a second or a step of the
// lunation estimate it changes the text a user reads.
class TestPhaseBuilds : public QObject {
    Q_OBJECT
private slots:
    void sameInstantsWithoutOptimisation_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("new moon") << 0;
        QTest::newRow("first quarter") << 1;
        QTest::newRow("full moon") << 2;
        QTest::newRow("last quarter") << 3;
    }

    // 3000 months around August 3722 (lunation 30932), two search dates in
    // each, one at midnight and one within the day; compared bit for bit.
    void sameInstantsWithoutOptimisation()
    {
        QFETCH(int, code);
        int compared = 0;
        int differing = 0;
        QStringList firstDifferences;
        for (int year = 3600; year < 3850; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (const CivilDateTime &date : {CivilDateTime{year, month, 1, 0, 0, 0},
                                                  CivilDateTime{year, month, 16, 13, 47, 29}}) {
                    const double optimised = Phases::PhaseLuneJour(qint16(code), date);
                    const double reference = PhasesUnoptimised::PhaseLuneJour(qint16(code), date);
                    ++compared;
                    if (std::bit_cast<std::uint64_t>(optimised) ==
                        std::bit_cast<std::uint64_t>(reference))
                        continue;
                    if (++differing <= 5)
                        firstDifferences
                            << QString::asprintf("%s: %.17g, without optimisation %.17g",
                                                 qPrintable(described(date)), optimised, reference);
                }
            }
        }
        QVERIFY2(
            differing == 0,
            qPrintable(QString("%1 of %2 instants differ; first:\n").arg(differing).arg(compared) +
                       firstDifferences.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(TestPhaseBuilds)
#include "tst_phasebuilds.moc"
