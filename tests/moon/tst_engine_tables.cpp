// The compiled-in series: sizes, order and the published facts about their
// rows, so that a damaged row shows before it shifts a report line.
#include "moon/MoonSeriesTables.h"
#include "support/MoonEngineTest.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

using namespace ModulePosLune;

namespace {

// Guards the constant tables behind the series by their sizes, row order, signs and amplitudes,
// without running the engine. A row's four multipliers are packed into an array, whose built-in
// comparison goes from left to right; the duplicate check and the sort checks both rest on that.
// The counts by sign and size catch a changed row that keeps its place, and a few rows are pinned
// to exact values by index. Inserting, removing or reordering rows therefore means revising these
// numbers too.
std::array<int, 4> multipliers(const MainTerm &t)
{
    return {t.d, t.m, t.mPrime, t.f};
}

int count(std::span<const MainTerm> rows, auto predicate)
{
    // The cast gives QCOMPARE an int to set against the plain int literals.
    return int(std::count_if(rows.begin(), rows.end(), predicate));
}

} // namespace

class TestEngineTables : public QObject {
    Q_OBJECT
private slots:
    void sizes()
    {
        // 375 + 13 + 17 = 405; the parts are also checked singly, so a row moved from one table to
        // another is noticed.
        QCOMPARE(longitudeMainTerms().size() + longitudePlanetaryTerms().size() +
                     longitudeFigureTerms().size(),
                 405u);
        QCOMPARE(longitudeMainTerms().size(), 375u);
        QCOMPARE(longitudePlanetaryTerms().size(), 13u);
        QCOMPARE(longitudeFigureTerms().size(), 17u);
        QCOMPARE(latitudeMainTerms().size(), 188u);
        QCOMPARE(latitudeFigureTerms().size(), 4u);
        QCOMPARE(latitudePlanetaryTerms().size(), 8u);
        QCOMPARE(distanceTerms().size(), 105u);
    }

    // In every main-problem table no argument appears twice and the first
    // non-zero multiplier is positive.
    void mainArgumentsAreCanonical_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("longitude") << 0;
        QTest::newRow("latitude") << 1;
        QTest::newRow("distance") << 2;
    }
    void mainArgumentsAreCanonical()
    {
        QFETCH(int, table);
        // The table number from the data row is the index here, so this order must stay longitude,
        // latitude, distance.
        const auto rows =
            std::array{longitudeMainTerms(), latitudeMainTerms(), distanceTerms()}[table];
        std::set<std::array<int, 4>> seen;
        for (const MainTerm &t : rows) {
            const auto k = multipliers(t);
            // insert reports false for an argument already present. Because the sign is fixed
            // below, an argument and its negation, which describe the same term, cannot both slip
            // through as different rows.
            QVERIFY(seen.insert(k).second);
            const auto first = std::find_if(k.begin(), k.end(), [](int v) { return v != 0; });
            // A row of four zeros would be a constant and is refused. The test against end() has
            // to come first, since *first may not be read there.
            QVERIFY(first != k.end() && *first > 0);
            QVERIFY(t.amplitude != 0);
        }
    }

    void longitudeOrder()
    {
        const auto rows = longitudeMainTerms();
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows 0 to 184 are positive and rows 185 to 374 negative, 185 and 190 of them.
            QCOMPARE(rows[i].amplitude > 0, i < 185);
            // Magnitudes fall within each block but jump at the border, from 0.00096 to 666.44186,
            // so row 185 is not compared with the one before it.
            if (i > 0 && i != 185)
                QVERIFY(std::fabs(rows[i].amplitude) <= std::fabs(rows[i - 1].amplitude));
            QVERIFY(rows[i].f % 2 == 0);
        }
        // With the order already proved, these four values bound both blocks: the largest and
        // smallest amplitude of each sign.
        QCOMPARE(rows[0].amplitude, 22639.55);
        QCOMPARE(rows[184].amplitude, 0.00096);
        QCOMPARE(rows[185].amplitude, -666.44186);
        QCOMPARE(rows[374].amplitude, -0.00098);
        double magnitudes = 0;
        for (const MainTerm &t : rows)
            magnitudes += std::fabs(t.amplitude);
        // The planetary and figure amplitudes are added with their sign, so a positive one turned
        // negative would lower the total by twice its size. In the main table the sign check by
        // row does that work.
        for (const LongitudePlanetaryTerm &t : longitudePlanetaryTerms())
            magnitudes += t.amplitude;
        for (const LongitudeFigureTerm &t : longitudeFigureTerms())
            magnitudes += t.amplitude;
        COMPARE_NEAR("sum of magnitudes", magnitudes, 33168.27, EngineTest::halfUnit(2));
        // The one figure row without zeta or phase repeats row 2's argument.
        const LongitudeFigureTerm &row403 = longitudeFigureTerms()[14];
        // Index 14 is the 15th figure row; counted from one through all three longitude tables it
        // is 375 + 13 + 15 = 403.
        QCOMPARE(row403.amplitude, 0.02206);
        QCOMPARE(row403.zeta, 0);
        QVERIFY(!row403.hasPhase);
        QCOMPARE(std::tuple(int(row403.d), int(row403.mPrime)), std::tuple(2, -1));
    }

    void latitudeFacts()
    {
        const auto rows = latitudeMainTerms();
        // is_sorted lets equal neighbours pass; the duplicate check above rules those out.
        QVERIFY(std::is_sorted(rows.begin(), rows.end(),
                               [](auto &a, auto &b) { return multipliers(a) < multipliers(b); }));
        QCOMPARE(count(rows, [](auto &t) { return t.amplitude > 0; }), 106);
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) >= 1; }), 45);
        // 94 of the 188 rows reach 0.1, so the other 94 lie between that and the smallest
        // magnitude, 0.01009.
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) >= 0.1; }), 94);
        // All 188 rows have an odd f. The test is != 0 because -3 % 2 is -1 in C++, so == 1 would
        // miss negative odd values.
        QCOMPARE(count(rows, [](auto &t) { return t.f % 2 != 0; }), 188);
        QCOMPARE(rows[0].amplitude, 18461.4);
        const auto smallest = std::min_element(rows.begin(), rows.end(), [](auto &a, auto &b) {
            return std::fabs(a.amplitude) < std::fabs(b.amplitude);
        });
        QCOMPARE(smallest->amplitude, -0.01009);
        // The parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(multipliers(*smallest), (std::array<int, 4>{3, 0, 0, -3}));
    }

    void distanceFacts()
    {
        const auto rows = distanceTerms();
        QVERIFY(std::is_sorted(rows.begin(), rows.end(),
                               [](auto &a, auto &b) { return multipliers(a) < multipliers(b); }));
        // 47 of the 105 rows are positive, which leaves 58 negative, as zero amplitudes are
        // refused above.
        QCOMPARE(count(rows, [](auto &t) { return t.amplitude > 0; }), 47);
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) >= 100; }), 11);
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) >= 10; }), 25);
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) >= 1; }), 48);
        QCOMPARE(count(rows, [](auto &t) { return t.d == 5; }), 0);
        // The complement of the count at 10 and over: 25 + 80 = 105.
        QCOMPARE(count(rows, [](auto &t) { return std::fabs(t.amplitude) < 10; }), 80);
        // The two rows whose listed values hold over the catalogue's.
        QCOMPARE(rows[13].amplitude, 48.89);
        // These rows are found by index in the sorted table, so a new row ahead of one shifts it
        // and fails here even if its value is unchanged.
        QCOMPARE(rows[60].amplitude, -2955.9665);
        QCOMPARE(rows[2].amplitude, -20905.32206);
    }
};

QTEST_APPLESS_MAIN(TestEngineTables)
#include "tst_engine_tables.moc"
