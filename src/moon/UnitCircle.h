#pragma once

#include <cmath>

// An angle as its cosine and sine, a point of the unit circle: the product
// of two points is the point of the sum of their angles. The engine's series
// and the phase instants take one sine and cosine of each argument and build
// every multiple and combination of them so.
//
// Each product is summed in the order written, in every build: the four
// partial products pass through written(), so that no compiler fuses one of
// them into the sum that takes it. -ffp-contract=off alone does not hold
// GCC 12's vectoriser, which turns the two sums of a product into one fused
// multiply-add-subtract on processors with FMA (any -march from haswell or
// x86-64-v3 on), and the sums would change in their last bits.
namespace UnitCircle {

struct Unit {
    double c;
    double s;
};

// The angle 0.
inline constexpr Unit kZero{1, 0};

inline Unit unit(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// The value unchanged, as one the compiler knows nothing of: an empty
// assembly statement that takes it and gives it back in the same register
// costs no instruction. Elsewhere a volatile store and load does the same.
inline double written(double x)
{
#if defined(__GNUC__) && defined(__SSE2__)
    __asm__("" : "+x"(x));
#elif defined(__GNUC__) && defined(__aarch64__)
    __asm__("" : "+w"(x));
#else
    volatile double stored = x;
    x = stored;
#endif
    return x;
}

// The cosine and the sine of the sum of the angles of a and b.
inline double cosineOfSum(Unit a, Unit b)
{
    return written(a.c * b.c) - written(a.s * b.s);
}

inline double sineOfSum(Unit a, Unit b)
{
    return written(a.s * b.c) + written(a.c * b.s);
}

inline Unit operator*(Unit a, Unit b)
{
    return {cosineOfSum(a, b), sineOfSum(a, b)};
}

} // namespace UnitCircle
