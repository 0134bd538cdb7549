#include "moon/MoonSeriesSums.h"

#include "moon/MoonEngine.h"
#include "moon/MoonSeriesTables.h"
#include "moon/UnitCircle.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace ModulePosLune {

namespace {

using namespace UnitCircle;

// The arguments the series combine.
enum Argument { D, M, MPrime, F, Omega, Zeta, Venus, Terre, Mars, Jupiter, kArguments };

// The largest multiplier of an argument that the tables may hold.
constexpr int kLargest = 20;

// k times each argument, for k from -kLargest to kLargest (as far as the
// tables ask), built from the argument's one sine and cosine.
class Multiples {
public:
    static constexpr int kSpan = 2 * kLargest + 1;
    static int place(int argument, int k) { return argument * kSpan + kLargest + k; }

    void build(int argument, double angle, int largest)
    {
        const Unit one = unit(angle);
        Unit u = kZero;
        units[place(argument, 0)] = u;
        for (int k = 1; k <= largest; ++k) {
            u = u * one;
            units[place(argument, k)] = u;
            units[place(argument, -k)] = {u.c, -u.s};
        }
    }
    Unit operator[](int place) const { return units[place]; }
    Unit operator()(int argument, int k) const { return units[place(argument, k)]; }

private:
    std::array<Unit, kArguments * kSpan> units;
};

// Every row of the main problem and of the nutation combines a multiple of D
// with one of M, and a multiple of M' with one of F (the nutation's with a
// multiple of Omega too): the combinations the tables hold, each made once a
// run, as the places of their two multiples.
struct Pair {
    int first;
    int second;
};

// At most that many combinations.
constexpr int kMostPairs = 160;

struct MainRow {
    double amplitude;
    int dm; // places among the combinations
    int mf;
};

struct NutationRow {
    double coefficient, coefficientT;
    int dm;
    int mf;
    int omega;
};

// A row of the planetary and figure-of-the-Earth groups: any arguments and a
// phase ({1, 0} for a row without).
struct OtherTerm {
    double amplitude;
    std::array<int, kArguments> k{};
    Unit phase = kZero;
};

// The same row as the places of its multiples.
struct OtherRow {
    double amplitude;
    Unit phase;
    int count = 0;
    std::array<int, kArguments> places{};
};

// A row from its amplitude, its multipliers and its phase in degrees, if any.
OtherTerm otherTerm(double amplitude, std::initializer_list<std::pair<Argument, int>> multipliers,
                    std::optional<double> phaseDegrees)
{
    OtherTerm r{amplitude};
    for (const auto &[argument, k] : multipliers)
        r.k[argument] = k;
    if (phaseDegrees)
        r.phase = unit(*phaseDegrees / degres_par_radian);
    return r;
}

OtherTerm otherTerm(const LongitudePlanetaryTerm &t)
{
    return otherTerm(t.amplitude,
                     {{Venus, t.venus},
                      {Terre, t.terre},
                      {Mars, t.mars},
                      {Jupiter, t.jupiter},
                      {D, t.d},
                      {MPrime, t.mPrime}},
                     t.phaseDegrees);
}

OtherTerm otherTerm(const LongitudeFigureTerm &t)
{
    return otherTerm(t.amplitude, {{Zeta, t.zeta}, {D, t.d}, {MPrime, t.mPrime}, {F, t.f}},
                     t.hasPhase ? std::optional(t.phaseDegrees) : std::nullopt);
}

OtherTerm otherTerm(const LatitudeFigureTerm &t)
{
    return otherTerm(t.amplitude, {{Zeta, t.zeta}, {MPrime, t.mPrime}, {F, t.f}},
                     t.hasPhase ? std::optional(t.phaseDegrees) : std::nullopt);
}

OtherTerm otherTerm(const LatitudePlanetaryTerm &t)
{
    return otherTerm(t.amplitude,
                     {{Venus, t.venus}, {Terre, t.terre}, {D, t.d}, {MPrime, t.mPrime}, {F, t.f}},
                     t.phaseDegrees);
}

// The tables as the sums read them, made once: the rows of the main problem
// and of the nutation as places among the combinations, the other rows with
// the sine and cosine of their phase, and the largest multiplier of each
// argument.
struct SeriesLayout {
    std::vector<MainRow> longitudeMain, latitudeMain, distance;
    std::vector<NutationRow> nutationLongitude, nutationObliquity;
    std::vector<OtherRow> longitudeOther, latitudeOther; // in the order they are summed
    std::vector<Pair> pairs;
    std::array<int, kArguments> largest{};

    void note(Argument a, int multiplier)
    {
        largest[a] = std::max(largest[a], std::abs(multiplier));
        if (largest[a] > kLargest)
            qFatal("A moon series row has a multiplier beyond %d", kLargest);
    }
    int pair(Argument x, int kx, Argument y, int ky)
    {
        note(x, kx);
        note(y, ky);
        const Pair p{Multiples::place(x, kx), Multiples::place(y, ky)};
        const auto found = std::find_if(pairs.begin(), pairs.end(), [&p](const Pair &q) {
            return q.first == p.first && q.second == p.second;
        });
        if (found != pairs.end())
            return int(found - pairs.begin());
        if (pairs.size() == kMostPairs)
            qFatal("The moon series combine more than %d pairs of arguments", kMostPairs);
        pairs.push_back(p);
        return int(pairs.size()) - 1;
    }
    template <class Term> std::pair<int, int> pairsOf(const Term &t)
    {
        return {pair(D, t.d, M, t.m), pair(MPrime, t.mPrime, F, t.f)};
    }
    std::vector<MainRow> mainRows(std::span<const MainTerm> terms)
    {
        std::vector<MainRow> rows;
        for (const MainTerm &t : terms) {
            const auto [dm, mf] = pairsOf(t);
            rows.push_back({t.amplitude, dm, mf});
        }
        return rows;
    }
    std::vector<NutationRow> nutationRows(std::span<const NutationTerm> terms)
    {
        std::vector<NutationRow> rows;
        for (const NutationTerm &t : terms) {
            const auto [dm, mf] = pairsOf(t);
            note(Omega, t.omega);
            rows.push_back({t.coefficient, t.coefficientT, dm, mf, t.omega});
        }
        return rows;
    }
    template <class Term> void addOther(std::vector<OtherRow> &rows, std::span<const Term> terms)
    {
        for (const Term &t : terms) {
            const OtherTerm term = otherTerm(t);
            OtherRow row{term.amplitude, term.phase, 0, {}};
            for (int a = 0; a < kArguments; ++a) {
                note(Argument(a), term.k[a]);
                if (term.k[a] != 0)
                    row.places[row.count++] = Multiples::place(a, term.k[a]);
            }
            rows.push_back(row);
        }
    }
};

SeriesLayout buildLayout()
{
    SeriesLayout l;
    l.longitudeMain = l.mainRows(longitudeMainTerms());
    l.latitudeMain = l.mainRows(latitudeMainTerms());
    l.distance = l.mainRows(distanceTerms());
    l.nutationLongitude = l.nutationRows(nutationLongitudeTerms());
    l.nutationObliquity = l.nutationRows(nutationObliquityTerms());
    l.addOther(l.longitudeOther, longitudePlanetaryTerms());
    l.addOther(l.longitudeOther, longitudeFigureTerms());
    l.addOther(l.latitudeOther, latitudeFigureTerms());
    l.addOther(l.latitudeOther, latitudePlanetaryTerms());
    return l;
}

const SeriesLayout &layout()
{
    static const SeriesLayout l = buildLayout();
    return l;
}

// The multiples of every argument at one instant, and the combinations.
struct Arguments {
    Arguments(const MoonPosition &p, const SeriesLayout &l)
    {
        const double angles[kArguments] = {
            p.D,
            p.M,
            p.M_prime,
            p.F,
            p.Omega,
            p.zeta,
            p.longitude_venus,
            p.longitude_terre,
            p.longitude_mars,
            p.longitude_jupiter,
        };
        for (int a = 0; a < kArguments; ++a)
            multiples.build(a, angles[a], l.largest[a]);
        for (size_t i = 0; i < l.pairs.size(); ++i)
            pairs[i] = multiples[l.pairs[i].first] * multiples[l.pairs[i].second];
    }
    Multiples multiples;
    std::array<Unit, kMostPairs> pairs;
};

// The sums of a main-problem table, in table order, from a first value.
double sineSum(const Arguments &a, const std::vector<MainRow> &rows, double sum)
{
    for (const MainRow &r : rows)
        sum += r.amplitude * sineOfSum(a.pairs[r.dm], a.pairs[r.mf]);
    return sum;
}

double cosineSum(const Arguments &a, const std::vector<MainRow> &rows, double sum)
{
    for (const MainRow &r : rows)
        sum += r.amplitude * cosineOfSum(a.pairs[r.dm], a.pairs[r.mf]);
    return sum;
}

// The sum of planetary and figure-of-the-Earth rows, in table order, from a
// first value.
double sineSum(const Arguments &a, const std::vector<OtherRow> &rows, double sum)
{
    for (const OtherRow &r : rows) {
        Unit theta = r.phase;
        for (int i = 0; i < r.count; ++i)
            theta = theta * a.multiples[r.places[i]];
        sum += r.amplitude * theta.s;
    }
    return sum;
}

Unit nutationArgument(const Arguments &a, const NutationRow &r)
{
    return a.pairs[r.dm] * a.pairs[r.mf] * a.multiples(Omega, r.omega);
}

} // namespace

SommesSeries sommesSeries(const MoonPosition &p)
{
    const SeriesLayout &l = layout();
    const Arguments a(p, l);
    const double T = p.siecles_2000;
    SommesSeries sums;
    for (const NutationRow &r : l.nutationLongitude)
        sums.nutationLongitude += (r.coefficient + r.coefficientT * T) * nutationArgument(a, r).s;
    for (const NutationRow &r : l.nutationObliquity)
        sums.nutationObliquite += (r.coefficient + r.coefficientT * T) * nutationArgument(a, r).c;
    sums.longitude = sineSum(a, l.longitudeOther, sineSum(a, l.longitudeMain, 0));
    sums.latitude = sineSum(a, l.latitudeOther, sineSum(a, l.latitudeMain, 0));
    sums.distance = cosineSum(a, l.distance, 385000.56);
    return sums;
}

} // namespace ModulePosLune
