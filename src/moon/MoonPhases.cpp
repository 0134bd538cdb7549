#include "moon/MoonPhases.h"

#include "moon/PhaseTerms.h"
#include "moon/UnitCircle.h"
#include "platform/NumberText.h"
#include "platform/SinglePrecision.h"

#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace Phases {

namespace {

// Degrees to radians, with the short constant the method is tuned with.
constexpr double kRad = 0.017453292;

// The working values of one phase computation. k and the powers of T are
// kept in single precision: the lunation selected near a step of the
// estimate depends on those roundings. Each is rounded through narrow(),
// which no optimiser skips.
struct WorkingValues {
    float k = 0;
    float t = 0;
    float t2 = 0;
    float t3 = 0;
    float t4 = 0;
    double jde = 0;
    double e = 0;
    double m = 0;
    double mPrime = 0;
    double f = 0;
    double omega = 0;
    double a[14] = {};
};

using UnitCircle::Unit;

// The multiple n x (angle of u1), for n of either sign, from the powers
// 0 to N of u1.
template <int N> struct Multiples {
    Unit power[N + 1];

    explicit Multiples(double degrees)
    {
        power[0] = UnitCircle::kZero;
        power[1] = UnitCircle::unit(degrees * kRad);
        for (int i = 2; i <= N; ++i)
            power[i] = power[i - 1] * power[1];
    }
    Unit operator()(int n) const
    {
        const Unit &u = power[n < 0 ? -n : n];
        return n < 0 ? Unit{u.c, -u.s} : u;
    }
};

// The periodic terms take M up to 3 times, M' up to 4 times, F only as 2F
// and Omega once: one sine and cosine of each, the multiples and sums by
// angle addition.
struct PeriodicAngles {
    Multiples<3> m;
    Multiples<4> mPrime;
    Multiples<1> twoF;
    Multiples<1> omega;

    explicit PeriodicAngles(const WorkingValues &w)
        : m(w.m), mPrime(w.mPrime), twoF(2 * w.f), omega(w.omega)
    {
    }
    // The product M x M' x 2F x Omega of the term's multiples, left to
    // right, leaving out the zero multiples: a product by the unit {1, 0}
    // gives back every nonzero component exactly and can only turn the sign
    // of a zero one, which no sum of the instant keeps.
    template <PhaseTerms::PeriodicTerm term> Unit of() const
    {
        Unit product = UnitCircle::kZero;
        bool first = true;
        const auto times = [&product, &first]<int n>(const auto &multiples) {
            if constexpr (n != 0) {
                product = first ? multiples(n) : product * multiples(n);
                first = false;
            }
        };
        times.template operator()<term.m>(m);
        times.template operator()<term.mPrime>(mPrime);
        times.template operator()<term.f / 2>(twoF);
        times.template operator()<term.omega>(omega);
        return product;
    }
};

// One term: coefficient x E^ePower x the sine or cosine of its argument.
template <PhaseTerms::PeriodicTerm term>
double periodicTerm(const WorkingValues &w, const PeriodicAngles &angles)
{
    double factor = term.coefficient;
    for (int p = 0; p < term.ePower; ++p)
        factor *= w.e;
    if constexpr (term.function == PhaseTerms::Function::Sine)
        return factor * angles.of<term>().s;
    else if constexpr (term.function == PhaseTerms::Function::Cosine)
        return factor * angles.of<term>().c;
    else
        return factor;
}

// The terms summed in table order, laid out one by one at compile time.
template <const auto &terms, size_t... i>
double periodicSum(const WorkingValues &w, const PeriodicAngles &angles, std::index_sequence<i...>)
{
    double sum = 0;
    ((sum += periodicTerm<terms[i]>(w, angles)), ...);
    return sum;
}

template <const auto &terms>
double periodicSum(const WorkingValues &w, const PeriodicAngles &angles)
{
    return periodicSum<terms>(w, angles, std::make_index_sequence<std::size(terms)>());
}

double TermesNouvelleLune(const WorkingValues &w, const PeriodicAngles &angles)
{
    return periodicSum<PhaseTerms::newMoon>(w, angles);
}

double TermesPleineLune(const WorkingValues &w, const PeriodicAngles &angles)
{
    return periodicSum<PhaseTerms::fullMoon>(w, angles);
}

double TermesQuartiers(const WorkingValues &w, const PeriodicAngles &angles)
{
    return periodicSum<PhaseTerms::quarters>(w, angles);
}

double CorrectionW(const WorkingValues &w, const PeriodicAngles &angles)
{
    return periodicSum<PhaseTerms::wQuarters>(w, angles);
}

double TermesPlanetaires(const WorkingValues &w)
{
    double sum = 0;
    for (int i = 0; i < 14; ++i)
        sum += PhaseTerms::planetary[i].coefficient * std::sin(w.a[i]);
    return sum;
}

// Whole part as a signed 32-bit number; beyond that range the reduction
// falls back to fmod so no conversion overflows.
bool fitsInt32(double x)
{
    return x > std::numeric_limits<qint32>::min() && x < std::numeric_limits<qint32>::max();
}

// floor(x) for x within the 32-bit range, from the truncation towards zero.
qint32 floor32(double x)
{
    qint32 n = static_cast<qint32>(x);
    if (n > x)
        --n;
    return n;
}

// Angle360, inlined where the phase computation reduces its 18 angles.
inline double reduce360(double x)
{
    if (x < 0 || x > 360) {
        if (!fitsInt32(x)) { // also infinities and not-a-number
            const double r = std::fmod(x, 360.0);
            return r < 0 ? r + 360 : r;
        }
        const qint32 n = floor32(x);
        const double f = x - n;
        const double q = n / 360.0;
        return (q - floor32(q)) * 360 + f;
    }
    return x;
}

// The lunation that the date's year fraction selects.
float newMoonLunation(const CivilDateTime &date)
{
    using SinglePrecision::narrow;
    const float yearFraction = narrow(date.year + date.daysSinceNewYear() / 365);
    return narrow(std::floor((static_cast<double>(yearFraction) - 2000) * 12.3685));
}

// The lunation number of the phase: the new moon's plus the quarter of the
// phase code.
float lunation(qint16 code, float k)
{
    using SinglePrecision::narrow;
    if (code == PremierQuartier)
        return narrow(k + 0.25);
    if (code == PleineLune)
        return narrow(k + 0.5);
    if (code == DernierQuartier)
        return narrow(k + 0.75);
    return k;
}

// The instant of the phase from its lunation number alone.
double phaseInstant(qint16 code, float lunationNumber)
{
    using SinglePrecision::narrow;
    WorkingValues w;
    w.k = lunationNumber;
    const double k = w.k;
    w.t = narrow(k / 1236.85);
    const double t = w.t;
    w.t2 = narrow(t * t);
    w.t3 = narrow(t * t * t);
    w.t4 = narrow(t * t * t * t);
    const double t2 = w.t2;
    const double t3 = w.t3;
    const double t4 = w.t4;

    w.jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    w.e = 1 - 0.002516 * t - 0.0000074 * t2;

    w.m = reduce360(2.5534 + 29.1053567 * k - 0.0000014 * t2 - 0.00000011 * t3);
    w.mPrime = reduce360(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 -
                         0.000000058 * t4);
    w.f = reduce360(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 +
                    0.000000011 * t4);
    w.omega = reduce360(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    for (int i = 0; i < 14; ++i) {
        const PhaseTerms::PlanetaryTerm &term = PhaseTerms::planetary[i];
        w.a[i] = reduce360(term.aConstant + term.aRate * k + term.aT2 * t2) * kRad;
    }

    const PeriodicAngles angles(w);
    float s = 0;
    switch (code) {
    case NouvelleLune:
        s = narrow(TermesNouvelleLune(w, angles));
        break;
    case PleineLune:
        s = narrow(TermesPleineLune(w, angles));
        break;
    case PremierQuartier:
        s = narrow(TermesQuartiers(w, angles) + CorrectionW(w, angles));
        break;
    case DernierQuartier:
        s = narrow(TermesQuartiers(w, angles) - CorrectionW(w, angles));
        break;
    default:
        break;
    }
    const double p = TermesPlanetaires(w);

    w.jde = ((s + w.jde) + p) - (1.1 / 60) / 24;
    return w.jde;
}

// The last instants computed, by phase code and lunation number: the two
// search dates of a month often select the same lunation, and so do those of
// consecutive months of a year table.
class InstantCache {
public:
    double instant(qint16 code, float lunationNumber)
    {
        const quint32 bits = std::bit_cast<quint32>(lunationNumber);
        Entry &entry = entries_[slot(lunationNumber)];
        if (!entry.filled || entry.code != code || entry.bits != bits) {
            entry = {true, code, bits, phaseInstant(code, lunationNumber)};
            ++computed_;
        }
        return entry.instant;
    }
    quint64 computed() const { return computed_; }

private:
    struct Entry {
        bool filled = false;
        qint16 code = 0;
        quint32 bits = 0;
        double instant = 0;
    };
    static constexpr int kSize = 64;

    // The slot of the phase's quarter of a lunation, 4k modulo 64: the
    // phases of consecutive lunations take consecutive slots, so the cache
    // holds the last 16 lunations whole, more than the searches of a year
    // table reach (about 14). For the years of the program's dates the
    // lunation number and 4k are exact in single precision; beyond, the slot
    // is only a place, since an entry is taken on its whole key alone.
    static int slot(float lunationNumber)
    {
        const double quarters = 4.0 * static_cast<double>(lunationNumber);
        if (!(quarters > -2147483648.0 && quarters < 2147483648.0))
            return 0; // far beyond any date, or not a number
        return static_cast<int>(static_cast<qint32>(quarters) & (kSize - 1));
    }

    Entry entries_[kSize];
    quint64 computed_ = 0;
};

thread_local InstantCache instantCache;

} // namespace

double Angle360(double x)
{
    return reduce360(x);
}

double PhaseLuneJour(qint16 code, const CivilDateTime &date)
{
    // The four phases of a search date come one after another: its lunation
    // is kept with it.
    thread_local std::optional<std::pair<CivilDateTime, float>> lastDate;
    if (!lastDate || !(lastDate->first == date))
        lastDate.emplace(date, newMoonLunation(date));
    return instantCache.instant(code, lunation(code, lastDate->second));
}

quint64 computedInstants()
{
    return instantCache.computed();
}

QString PhaseLune(qint16 code, const CivilDateTime &date)
{
    return NumberText::general(PhaseLuneJour(code, date));
}

} // namespace Phases
