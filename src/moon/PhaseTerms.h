#pragma once

// The terms of the phase method, compiled in (PhaseTermsTable.cpp).
namespace PhaseTerms {

enum class Function { Sine, Cosine, Constant };

// coefficient x E^ePower x function(m M + mPrime M' + f F + omega Omega), in days.
struct PeriodicTerm {
    double coefficient;
    Function function;
    int ePower;
    int m;
    int mPrime;
    int f;
    int omega;
};

// coefficient x sin(A), A = aConstant + aRate k + aT2 T^2 in degrees.
struct PlanetaryTerm {
    double coefficient;
    double aConstant;
    double aRate;
    double aT2;
};

extern const PeriodicTerm newMoon[25];
extern const PeriodicTerm fullMoon[25];
extern const PeriodicTerm quarters[25];
extern const PeriodicTerm wQuarters[6]; // the correction W of the quarters
extern const PlanetaryTerm planetary[14];

} // namespace PhaseTerms
