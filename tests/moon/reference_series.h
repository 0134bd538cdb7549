/*
 * Sums the engine's series with one library sine or cosine per table row, giving tests a slow but
 * simple result to hold the engine against. The entry point is position(), which takes the
 * arguments of an instant from the engine, passes them to sommesTermeATerme() and gives the sums
 * back to the engine to finish. Only the summing is done here, so the coefficient tables and the
 * remaining steps are the engine's own.
 */
#pragma once

#include "moon/MoonEngine.h"
#include "moon/MoonSeriesTables.h"

#include <cmath>

// The engine's series summed term by term, one sine or cosine of the whole
// argument for each row: the plain form that the engine's angle-addition
// sums are held against.
namespace ReferenceSeries {

using namespace ModulePosLune;

inline SommesSeries sommesTermeATerme(const MoonPosition &p)
{
    // Phases are tabulated in degrees while the arguments are in radians, so each phase is divided
    // by d before it joins them.
    constexpr double d = degres_par_radian;
    const double T = p.siecles_2000;
    SommesSeries sums;

    auto nutationArgument = [&p](const NutationTerm &t) {
        return t.d * p.D + t.m * p.M + t.mPrime * p.M_prime + t.f * p.F + t.omega * p.Omega;
    };
    // Coefficients drift with T: the first row, -171996 with -174.2 per century, gives about
    // -171982.5 at T = -0.0772. Both nutation sums need their members to start at zero.
    for (const NutationTerm &t : nutationLongitudeTerms())
        sums.nutationLongitude +=
            (t.coefficient + t.coefficientT * T) * std::sin(nutationArgument(t));
    for (const NutationTerm &t : nutationObliquityTerms())
        sums.nutationObliquite +=
            (t.coefficient + t.coefficientT * T) * std::cos(nutationArgument(t));

    auto mainArgument = [&p](const MainTerm &t) {
        return t.d * p.D + t.m * p.M + t.mPrime * p.M_prime + t.f * p.F;
    };
    double somme = 0;
    for (const MainTerm &t : longitudeMainTerms())
        somme += t.amplitude * std::sin(mainArgument(t));
    for (const LongitudePlanetaryTerm &t : longitudePlanetaryTerms())
        somme +=
            t.amplitude * std::sin(t.venus * p.longitude_venus + t.terre * p.longitude_terre +
                                   t.mars * p.longitude_mars + t.jupiter * p.longitude_jupiter +
                                   t.d * p.D + t.mPrime * p.M_prime + t.phaseDegrees / d);
    for (const LongitudeFigureTerm &t : longitudeFigureTerms()) {
        double theta = t.zeta * p.zeta + t.d * p.D + t.mPrime * p.M_prime + t.f * p.F;
        if (t.hasPhase)
            theta += t.phaseDegrees / d;
        somme += t.amplitude * std::sin(theta);
    }
    sums.longitude = somme;

    // Restarts the shared accumulator, or the latitude would carry the whole longitude sum.
    somme = 0;
    for (const MainTerm &t : latitudeMainTerms())
        somme += t.amplitude * std::sin(mainArgument(t));
    for (const LatitudeFigureTerm &t : latitudeFigureTerms()) {
        double theta = t.zeta * p.zeta + t.mPrime * p.M_prime + t.f * p.F;
        if (t.hasPhase)
            theta += t.phaseDegrees / d;
        somme += t.amplitude * std::sin(theta);
    }
    for (const LatitudePlanetaryTerm &t : latitudePlanetaryTerms())
        somme += t.amplitude *
                 std::sin(t.venus * p.longitude_venus + t.terre * p.longitude_terre + t.d * p.D +
                          t.mPrime * p.M_prime + t.f * p.F + t.phaseDegrees / d);
    sums.latitude = somme;

    // The distance starts from its constant term and takes cosines of the same arguments that give
    // sines above.
    sums.distance = 385000.56;
    for (const MainTerm &t : distanceTerms())
        sums.distance += t.amplitude * std::cos(mainArgument(t));
    return sums;
}

// The engine's run with the series summed term by term.
inline MoonPosition position(const MoonInstant &instant)
{
    // The arguments must be filled in first, since the sums read them from p; achevePosition()
    // then completes the same p.
    MoonPosition p = argumentsInstant(instant);
    achevePosition(p, sommesTermeATerme(p));
    return p;
}

} // namespace ReferenceSeries
