#include "moon/MonthPhases.h"
#include "moon/MoonEngine.h"
#include "moon/MoonPhases.h"
#include "moon/fma/FmaBuild.h"
#include "support/MoonEngineTest.h"

#include <QLibrary>
#include <QTest>

#include <bit>
#include <cstdint>
#include <random>

using namespace ModulePosLune;
using Phases::CivilDateTime;

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Why the module built for processors with FMA cannot run here; empty when
// it can.
QString whyNotHere()
{
#ifndef FMA_MODULE
    return QStringLiteral("the FMA build is made only for x86-64 with GCC or Clang");
#else
#if defined(__clang__)
    // Clang tells these features one by one; every processor that has them
    // has the rest of x86-64-v3.
    const bool level3 = __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
                        __builtin_cpu_supports("fma") && __builtin_cpu_supports("bmi") &&
                        __builtin_cpu_supports("bmi2");
#else
    const bool level3 = __builtin_cpu_supports("x86-64-v3");
#endif
    if (!level3)
        return QStringLiteral("this processor has no FMA (x86-64-v3): the FMA build cannot run");
    return {};
#endif
}

} // namespace

// The phase instants and the engine's series of the build under test against
// the same sources compiled for processors with fused multiply-add: a
// compiler that fuses a product and a sum there, against the written order,
// moves the raw values in their last bits, and near a second or a rounded
// figure that changes a text a user reads. Compared bit for bit on the
// doubles, before any rounding.
class TestFmaBuilds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString why = whyNotHere();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
#ifdef FMA_MODULE
        module.setFileName(QStringLiteral(FMA_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        fmaPhaseLuneJour =
            reinterpret_cast<FmaBuild::PhaseLuneJour>(module.resolve(FmaBuild::phaseLuneJourName));
        fmaSommesSeries =
            reinterpret_cast<FmaBuild::SommesSeries>(module.resolve(FmaBuild::sommesSeriesName));
        QVERIFY(fmaPhaseLuneJour && fmaSommesSeries);
#endif
    }

    // Both search dates of every month of 1500 to 4500, the four phases.
    void samePhaseInstants()
    {
        int compared = 0;
        int differing = 0;
        QStringList first;
        for (int year = 1500; year <= 4500; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (const std::optional<CivilDateTime> &date : Phases::searchDates(month, year)) {
                    if (!date)
                        continue;
                    for (qint16 code = 0; code < 4; ++code) {
                        const double program = Phases::PhaseLuneJour(code, *date);
                        const double fma = fmaPhaseLuneJour(code, &*date);
                        ++compared;
                        if (!sameBits(program, fma) && ++differing <= 5)
                            first << QString::asprintf("%02d/%04d code %d: %.17g, with FMA %.17g",
                                                       month, year, code, program, fma);
                    }
                }
            }
        }
        QVERIFY2(
            differing == 0,
            qPrintable(QString("%1 of %2 instants differ; first:\n").arg(differing).arg(compared) +
                       first.join(u'\n')));
    }

    // The five sums at the arguments of instants spread over 1500 to 4500.
    void sameSeries()
    {
        std::mt19937_64 random(3);
        int differing = 0;
        QStringList first;
        constexpr int count = 20000;
        for (int n = 0; n < count; ++n) {
            const MoonPosition p = argumentsInstant(EngineTest::randomInstant(random));
            const SommesSeries program = sommesSeries(p);
            SommesSeries fma;
            fmaSommesSeries(&p, &fma);
            const struct {
                const char *name;
                double program, fma;
            } sums[] = {
                {"nutationLongitude", program.nutationLongitude, fma.nutationLongitude},
                {"nutationObliquite", program.nutationObliquite, fma.nutationObliquite},
                {"longitude", program.longitude, fma.longitude},
                {"latitude", program.latitude, fma.latitude},
                {"distance", program.distance, fma.distance},
            };
            bool same = true;
            for (const auto &s : sums) {
                if (sameBits(s.program, s.fma))
                    continue;
                same = false;
                if (first.size() < 5)
                    first << QString::asprintf("JD %.6f %s: %.17g, with FMA %.17g", p.jour_julien,
                                               s.name, s.program, s.fma);
            }
            differing += same ? 0 : 1;
        }
        QVERIFY2(
            differing == 0,
            qPrintable(QString("%1 of %2 instants differ; first:\n").arg(differing).arg(count) +
                       first.join(u'\n')));
    }

private:
    QLibrary module;
    FmaBuild::PhaseLuneJour fmaPhaseLuneJour = nullptr;
    FmaBuild::SommesSeries fmaSommesSeries = nullptr;
};

QTEST_APPLESS_MAIN(TestFmaBuilds)
#include "tst_fmabuilds.moc"
