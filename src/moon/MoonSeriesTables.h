#pragma once

#include <cstdint>
#include <span>

// The periodic series of the moon engine, compiled in. Each row holds an
// amplitude and the whole multipliers of the arguments it combines; rows with
// a phase hold it in degrees.
namespace ModulePosLune {

// A term of the main problem: amplitude (arcseconds for longitude and
// latitude, kilometres for distance) and multipliers of D, M, M', F.
struct MainTerm {
    double amplitude;
    std::int8_t d, m, mPrime, f;
};

// A planetary term of the longitude: multipliers of the mean longitudes of
// Venus, the Earth, Mars and Jupiter, of D and M', then a phase.
struct LongitudePlanetaryTerm {
    double amplitude;
    std::int8_t venus, terre, mars, jupiter, d, mPrime;
    double phaseDegrees;
};

// A figure-of-the-Earth term of the longitude: multipliers of zeta, D, M', F,
// and a phase when the row has one.
struct LongitudeFigureTerm {
    double amplitude;
    std::int8_t zeta, d, mPrime, f;
    bool hasPhase;
    double phaseDegrees;
};

// A figure-of-the-Earth term of the latitude: multipliers of zeta, M', F.
struct LatitudeFigureTerm {
    double amplitude;
    std::int8_t zeta, mPrime, f;
    bool hasPhase;
    double phaseDegrees;
};

// A planetary term of the latitude: multipliers of Venus, the Earth, D, M', F.
struct LatitudePlanetaryTerm {
    double amplitude;
    std::int8_t venus, terre, d, mPrime, f;
    double phaseDegrees;
};

// A nutation term: coefficient c + cT * T in units of 0.0001 arcsec and the
// multipliers of D, M, M', F, Omega.
struct NutationTerm {
    double coefficient, coefficientT;
    std::int8_t d, m, mPrime, f, omega;
};

// Longitude, 405 sine terms: 375 + 13 + 17, summed in this order.
std::span<const MainTerm> longitudeMainTerms();
std::span<const LongitudePlanetaryTerm> longitudePlanetaryTerms();
std::span<const LongitudeFigureTerm> longitudeFigureTerms();

// Latitude, 200 sine terms: 188 + 4 + 8, summed in this order.
std::span<const MainTerm> latitudeMainTerms();
std::span<const LatitudeFigureTerm> latitudeFigureTerms();
std::span<const LatitudePlanetaryTerm> latitudePlanetaryTerms();

// Distance, 105 cosine terms.
std::span<const MainTerm> distanceTerms();

// Nutation: 63 sine terms in longitude, 38 cosine terms in obliquity.
std::span<const NutationTerm> nutationLongitudeTerms();
std::span<const NutationTerm> nutationObliquityTerms();

} // namespace ModulePosLune
