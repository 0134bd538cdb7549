// The engine's series, built by angle addition, against the same series summed
// term by term: on instants spread over the years 1500 to 4500 the moon's
// place agrees to 1e-12 radian and 1e-6 km, and every report text is the same.
#include "moon/MoonReport.h"
#include "reference_series.h"
#include "support/MoonEngineTest.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

using namespace ModulePosLune;

namespace {

QString describe(const MoonInstant &i)
{
    return QStringLiteral("%1/%2/%3 %4:%5:%6: ")
        .arg(i.jour_calcul)
        .arg(i.mois_calcul)
        .arg(i.annee_calcul)
        .arg(i.heure_calcul)
        .arg(i.minute_calcul)
        .arg(i.seconde_calcul);
}

// What differs between the two engines at one instant; empty when nothing does.
QString difference(const MoonInstant &moment)
{
    const MoonEngineRun fast = position_lune(moment);
    const MoonPosition reference = ReferenceSeries::position(moment);
    const MoonPosition &p = fast.position;

    const struct {
        const char *name;
        double fast, reference, tolerance;
    } values[] = {
        {"longitude_lune", p.longitude_lune, reference.longitude_lune, 1e-12},
        {"latitude_lune", p.latitude_lune, reference.latitude_lune, 1e-12},
        {"obliquite", p.obliquite, reference.obliquite, 1e-12},
        {"distance_lune", p.distance_lune, reference.distance_lune, 1e-6},
    };
    for (const auto &v : values) {
        if (!Near::near(v.fast, v.reference, v.tolerance))
            return describe(moment) + Near::describe(v.name, v.fast, v.reference, v.tolerance);
    }

    const MoonReport &r = fast.report;
    const MoonReport e = redige_rapport(moment, reference);
    const QString texts[][2] = {
        {r.Label9, e.Label9}, {r.Label1, e.Label1},   {r.Label2, e.Label2},   {r.Label3, e.Label3},
        {r.Label4, e.Label4}, {r.Label5, e.Label5},   {r.Label6, e.Label6},   {r.Label7, e.Label7},
        {r.Label8, e.Label8}, {r.Label17, e.Label17}, {r.Label18, e.Label18},
    };
    for (const auto &t : texts) {
        if (t[0] != t[1])
            return describe(moment) + t[0] + ", expected " + t[1];
    }
    if (p.phase_pourcent != reference.phase_pourcent ||
        p.sens_elongation != reference.sens_elongation)
        return describe(moment) + "phase " + QString::number(p.phase_pourcent) + u' ' +
               p.sens_elongation + ", expected " + QString::number(reference.phase_pourcent) +
               u' ' + reference.sens_elongation;
    return {};
}

} // namespace

class TestEngineReference : public QObject {
    Q_OBJECT
private slots:
    void sameTextsAsTermByTerm()
    {
        std::mt19937_64 random(15004500);
        std::vector<MoonInstant> instants(100000);
        std::generate(instants.begin(), instants.end(),
                      [&random] { return EngineTest::randomInstant(random); });

        // The term-by-term sums take most of the time: a few threads share the
        // instants, each keeping the first difference of its share.
        const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        std::vector<QString> found(threads);
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&, w] {
                for (size_t n = w; n < instants.size() && found[w].isEmpty(); n += threads)
                    found[w] = difference(instants[n]);
            });
        }
        for (std::thread &worker : workers)
            worker.join();
        for (const QString &f : found)
            QVERIFY2(f.isEmpty(), qPrintable(f));
    }
};

QTEST_APPLESS_MAIN(TestEngineReference)
#include "tst_engine_reference.moc"
