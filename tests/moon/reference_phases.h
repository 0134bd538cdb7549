#pragma once

#include "moon/CivilDateTime.h"
#include "moon/MoonPhases.h"
#include "moon/PhaseTerms.h"
#include "platform/SinglePrecision.h"

#include <cmath>

// The phase instants with every periodic term summed one by one, a sine or
// cosine of the C library of the whole argument for each row, and nothing
// kept between calls: the plain form that the program's angle-addition sums,
// its terms laid out at compile time and its caches are held against.
namespace ReferencePhases {

using namespace Phases;

// An angle in degrees brought into 0..360 by the division by 360, with the
// library's floor where the program truncates.
inline double Angle360(double x)
{
    if (x >= 0 && x <= 360)
        return x;
    if (!(x > -2147483648.0 && x < 2147483647.0)) {
        const double r = std::fmod(x, 360.0);
        return r < 0 ? r + 360 : r;
    }
    const qint32 n = static_cast<qint32>(std::floor(x));
    const double f = x - n;
    const double q = n / 360.0;
    return (q - static_cast<qint32>(std::floor(q))) * 360 + f;
}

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

inline double periodicSum(const WorkingValues &w, const PhaseTerms::PeriodicTerm *terms, int count)
{
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const PhaseTerms::PeriodicTerm &term = terms[i];
        double factor = term.coefficient;
        for (int p = 0; p < term.ePower; ++p)
            factor *= w.e;
        const double argument =
            (term.m * w.m + term.mPrime * w.mPrime + term.f * w.f + term.omega * w.omega) * kRad;
        switch (term.function) {
        case PhaseTerms::Function::Sine:
            sum += factor * std::sin(argument);
            break;
        case PhaseTerms::Function::Cosine:
            sum += factor * std::cos(argument);
            break;
        case PhaseTerms::Function::Constant:
            sum += factor;
            break;
        }
    }
    return sum;
}

inline double TermesNouvelleLune(const WorkingValues &w)
{
    return periodicSum(w, PhaseTerms::newMoon, 25);
}

inline double TermesPleineLune(const WorkingValues &w)
{
    return periodicSum(w, PhaseTerms::fullMoon, 25);
}

inline double TermesQuartiers(const WorkingValues &w)
{
    return periodicSum(w, PhaseTerms::quarters, 25);
}

inline double CorrectionW(const WorkingValues &w)
{
    return periodicSum(w, PhaseTerms::wQuarters, 6);
}

inline double TermesPlanetaires(const WorkingValues &w)
{
    double sum = 0;
    for (int i = 0; i < 14; ++i)
        sum += PhaseTerms::planetary[i].coefficient * std::sin(w.a[i]);
    return sum;
}

inline double phaseLuneJour(qint16 code, const CivilDateTime &date)
{
    using SinglePrecision::narrow;
    WorkingValues w;
    const float yearFraction = narrow(date.year + date.daysSinceNewYear() / 365);

    w.k = narrow(std::floor((static_cast<double>(yearFraction) - 2000) * 12.3685));
    if (code == PremierQuartier)
        w.k = narrow(w.k + 0.25);
    else if (code == PleineLune)
        w.k = narrow(w.k + 0.5);
    else if (code == DernierQuartier)
        w.k = narrow(w.k + 0.75);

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

    w.m = Angle360(2.5534 + 29.1053567 * k - 0.0000014 * t2 - 0.00000011 * t3);
    w.mPrime =
        Angle360(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    w.f =
        Angle360(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    w.omega = Angle360(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    for (int i = 0; i < 14; ++i) {
        const PhaseTerms::PlanetaryTerm &term = PhaseTerms::planetary[i];
        w.a[i] = Angle360(term.aConstant + term.aRate * k + term.aT2 * t2) * kRad;
    }

    float s = 0;
    switch (code) {
    case NouvelleLune:
        s = narrow(TermesNouvelleLune(w));
        break;
    case PleineLune:
        s = narrow(TermesPleineLune(w));
        break;
    case PremierQuartier:
        s = narrow(TermesQuartiers(w) + CorrectionW(w));
        break;
    case DernierQuartier:
        s = narrow(TermesQuartiers(w) - CorrectionW(w));
        break;
    default:
        break;
    }
    const double p = TermesPlanetaires(w);

    w.jde = ((s + w.jde) + p) - (1.1 / 60) / 24;
    return w.jde;
}

} // namespace ReferencePhases
