#pragma once

// The terms of the phase method, compiled in and known to the compiler, so
// that each sum can be laid out term by term.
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

// Periodic and planetary terms of the phase method (coefficients in days).
inline constexpr PeriodicTerm newMoon[25] = {
    // coefficient, function, power of E, M, M', F, Omega
    {-0.40720, Function::Sine, 0, 0, 1, 0, 0},   {0.17241, Function::Sine, 1, 1, 0, 0, 0},
    {0.01608, Function::Sine, 0, 0, 2, 0, 0},    {0.01039, Function::Sine, 0, 0, 0, 2, 0},
    {0.00739, Function::Sine, 1, -1, 1, 0, 0},   {-0.00514, Function::Sine, 1, 1, 1, 0, 0},
    {0.00208, Function::Sine, 2, 2, 0, 0, 0},    {-0.00111, Function::Sine, 0, 0, 1, -2, 0},
    {-0.00057, Function::Sine, 0, 0, 1, 2, 0},   {0.00056, Function::Sine, 1, 1, 2, 0, 0},
    {-0.00042, Function::Sine, 0, 0, 3, 0, 0},   {0.00042, Function::Sine, 1, 1, 0, 2, 0},
    {0.00038, Function::Sine, 1, 1, 0, -2, 0},   {-0.00024, Function::Sine, 1, -1, 2, 0, 0},
    {-0.00017, Function::Sine, 0, 0, 0, 0, 1},   {-0.00007, Function::Sine, 0, 2, 1, 0, 0},
    {0.00004, Function::Sine, 0, 0, 2, -2, 0},   {0.00004, Function::Sine, 0, 3, 0, 0, 0},
    {0.00003, Function::Sine, 0, 1, 1, -2, 0},   {0.00003, Function::Sine, 0, 0, 2, 2, 0},
    {-0.00003, Function::Sine, 0, 1, 1, 2, 0},   {0.00003, Function::Sine, 0, -1, 1, 2, 0},
    {-0.00002, Function::Sine, 0, -1, 1, -2, 0}, {-0.00002, Function::Sine, 0, 1, 3, 0, 0},
    {0.00002, Function::Sine, 0, 0, 4, 0, 0},
};

inline constexpr PeriodicTerm fullMoon[25] = {
    // coefficient, function, power of E, M, M', F, Omega
    {-0.40614, Function::Sine, 0, 0, 1, 0, 0},   {0.17302, Function::Sine, 1, 1, 0, 0, 0},
    {0.01614, Function::Sine, 0, 0, 2, 0, 0},    {0.01043, Function::Sine, 0, 0, 0, 2, 0},
    {0.00734, Function::Sine, 1, -1, 1, 0, 0},   {-0.00515, Function::Sine, 1, 1, 1, 0, 0},
    {0.00209, Function::Sine, 2, 2, 0, 0, 0},    {-0.00111, Function::Sine, 0, 0, 1, -2, 0},
    {-0.00057, Function::Sine, 0, 0, 1, 2, 0},   {0.00056, Function::Sine, 1, 1, 2, 0, 0},
    {-0.00042, Function::Sine, 0, 0, 3, 0, 0},   {0.00042, Function::Sine, 1, 1, 0, 2, 0},
    {0.00038, Function::Sine, 1, 1, 0, -2, 0},   {-0.00024, Function::Sine, 1, -1, 2, 0, 0},
    {-0.00017, Function::Sine, 0, 0, 0, 0, 1},   {-0.00007, Function::Sine, 0, 2, 1, 0, 0},
    {0.00004, Function::Sine, 0, 0, 2, -2, 0},   {0.00004, Function::Sine, 0, 3, 0, 0, 0},
    {0.00003, Function::Sine, 0, 1, 1, -2, 0},   {0.00003, Function::Sine, 0, 0, 2, 2, 0},
    {-0.00003, Function::Sine, 0, 1, 1, 2, 0},   {0.00003, Function::Sine, 0, -1, 1, 2, 0},
    {-0.00002, Function::Sine, 0, -1, 1, -2, 0}, {-0.00002, Function::Sine, 0, 1, 3, 0, 0},
    {0.00002, Function::Sine, 0, 0, 4, 0, 0},
};

inline constexpr PeriodicTerm quarters[25] = {
    // coefficient, function, power of E, M, M', F, Omega
    {-0.62801, Function::Sine, 0, 0, 1, 0, 0},   {0.17172, Function::Sine, 1, 1, 0, 0, 0},
    {-0.01183, Function::Sine, 1, 1, 1, 0, 0},   {0.00862, Function::Sine, 0, 0, 2, 0, 0},
    {0.00804, Function::Sine, 0, 0, 0, 2, 0},    {0.00454, Function::Sine, 1, -1, 1, 0, 0},
    {0.00204, Function::Sine, 2, 2, 0, 0, 0},    {-0.00180, Function::Sine, 0, 0, 1, -2, 0},
    {-0.00070, Function::Sine, 0, 0, 1, 2, 0},   {-0.00040, Function::Sine, 0, 0, 3, 0, 0},
    {-0.00034, Function::Sine, 1, -1, 2, 0, 0},  {0.00032, Function::Sine, 1, 1, 0, 2, 0},
    {0.00032, Function::Sine, 1, 1, 0, -2, 0},   {-0.00028, Function::Sine, 2, 2, 1, 0, 0},
    {0.00027, Function::Sine, 1, 1, 2, 0, 0},    {-0.00017, Function::Sine, 0, 0, 0, 0, 1},
    {-0.00005, Function::Sine, 0, -1, 1, -2, 0}, {0.00004, Function::Sine, 0, 0, 2, 2, 0},
    {-0.00004, Function::Sine, 0, 1, 1, 2, 0},   {0.00004, Function::Sine, 0, -2, 1, 0, 0},
    {0.00003, Function::Sine, 0, 1, 1, -2, 0},   {0.00003, Function::Sine, 0, 3, 0, 0, 0},
    {0.00002, Function::Sine, 0, 0, 2, -2, 0},   {0.00002, Function::Sine, 0, -1, 1, 2, 0},
    {-0.00002, Function::Sine, 0, 1, 3, 0, 0},
};

// The correction W of the quarters.
inline constexpr PeriodicTerm wQuarters[6] = {
    // coefficient, function, power of E, M, M', F, Omega
    {0.00306, Function::Constant, 0, 0, 0, 0, 0}, {-0.00038, Function::Cosine, 1, 1, 0, 0, 0},
    {0.00026, Function::Cosine, 0, 0, 1, 0, 0},   {-0.00002, Function::Cosine, 0, -1, 1, 0, 0},
    {0.00002, Function::Cosine, 0, 1, 1, 0, 0},   {0.00002, Function::Cosine, 0, 0, 0, 2, 0},
};

inline constexpr PlanetaryTerm planetary[14] = {
    // coefficient; argument in degrees: constant + rate x k + T2 part x T^2
    {0.000325, 299.77, 0.107408, -0.009173}, {0.000165, 251.88, 0.016321, 0},
    {0.000164, 251.83, 26.651886, 0},        {0.000126, 349.42, 36.412478, 0},
    {0.000110, 84.66, 18.206239, 0},         {0.000062, 141.74, 53.303771, 0},
    {0.000060, 207.14, 2.453732, 0},         {0.000056, 154.84, 7.306860, 0},
    {0.000047, 34.52, 27.261239, 0},         {0.000042, 207.19, 0.121824, 0},
    {0.000040, 291.34, 1.844379, 0},         {0.000037, 161.72, 24.198154, 0},
    {0.000035, 239.56, 25.513099, 0},        {0.000023, 331.55, 3.592518, 0},
};

} // namespace PhaseTerms
