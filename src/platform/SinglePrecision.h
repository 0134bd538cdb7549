#pragma once

// Rounding to single precision that holds in every build type. A plain
// static_cast<float> can be lost: GCC 12 at -O2 and -O3 vectorises a float
// that is stored and read back as a double, and feeds the unrounded double
// on. The value here passes through a volatile float, which the compiler
// must store and load as 32 bits, so the rounding always happens.
namespace SinglePrecision {

inline float narrow(double value)
{
    volatile float stored = static_cast<float>(value);
    return stored;
}

} // namespace SinglePrecision
