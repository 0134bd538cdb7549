#pragma once

#include <cmath>

// Sine and cosine for the phase instants, whose angles are already brought
// into a few turns: the quadrant by a multiple of pi/2 taken off in two parts
// (the first exact for any multiple below 2^20), then minimax polynomials on
// [-pi/4, pi/4] that keep the remainder's lost low part. Within one unit in
// the last place (near a zero of the result, within 1e-24), with no call
// into the C library; the same operations in
// every build, so the same results everywhere. Wider or non-finite angles go
// to the C library.
namespace PhaseSine {

namespace detail {

// pi/2 in two parts: 33 leading bits, then the next 53.
inline constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
inline constexpr double kHalfPiLow = 6.07710050650619224932e-11;
inline constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// Adding then taking off 1.5 x 2^52 rounds to the nearest whole number.
inline constexpr double kRounder = 6755399441055744.0;
inline constexpr double kWidest = 1.0e5;

// sin(x + y) for |x| <= pi/4, y the small low part of x.
inline double sineKernel(double x, double y)
{
    constexpr double s1 = -1.66666666666666324348e-01;
    constexpr double s2 = 8.33333333332248946124e-03;
    constexpr double s3 = -1.98412698298579493134e-04;
    constexpr double s4 = 2.75573137070700676789e-06;
    constexpr double s5 = -2.50507602534068634195e-08;
    constexpr double s6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
    return x - ((z * (0.5 * y - v * r) - y) - v * s1);
}

// cos(x + y) for |x| <= pi/4, y the small low part of x.
inline double cosineKernel(double x, double y)
{
    constexpr double c1 = 4.16666666666666019037e-02;
    constexpr double c2 = -1.38888888888741095749e-03;
    constexpr double c3 = 2.48015872894767294178e-05;
    constexpr double c4 = -2.75573143513906633035e-07;
    constexpr double c5 = 2.08757232129817482790e-09;
    constexpr double c6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (c1 + z * (c2 + z * c3)) + w * w * (c4 + z * (c5 + z * c6));
    const double hz = 0.5 * z;
    const double one = 1.0 - hz;
    return one + (((1.0 - one) - hz) + (z * r - x * y));
}

// x less its nearest multiple of pi/2, as a high and a low part, and that
// multiple's quadrant (0 to 3).
struct Reduced {
    double high;
    double low;
    int quadrant;
};

inline Reduced reduce(double x)
{
    const double n = (x * kTwoOverPi + kRounder) - kRounder;
    const double rest = x - n * kHalfPiHigh;
    const double tail = n * kHalfPiLow;
    const double high = rest - tail;
    const double low = (rest - high) - tail;
    return {high, low, static_cast<int>(static_cast<long long>(n) & 3)};
}

inline bool inRange(double x)
{
    return x > -kWidest && x < kWidest;
}

} // namespace detail

inline double sin(double x)
{
    if (!detail::inRange(x))
        return std::sin(x);
    const detail::Reduced r = detail::reduce(x);
    switch (r.quadrant) {
    case 0:
        return detail::sineKernel(r.high, r.low);
    case 1:
        return detail::cosineKernel(r.high, r.low);
    case 2:
        return -detail::sineKernel(r.high, r.low);
    default:
        return -detail::cosineKernel(r.high, r.low);
    }
}

struct CosSin {
    double c;
    double s;
};

// Inlined: each phase instant takes four.
[[gnu::always_inline]] inline CosSin cosSin(double x)
{
    if (!detail::inRange(x))
        return {std::cos(x), std::sin(x)};
    const detail::Reduced r = detail::reduce(x);
    const double s = detail::sineKernel(r.high, r.low);
    const double c = detail::cosineKernel(r.high, r.low);
    switch (r.quadrant) {
    case 0:
        return {c, s};
    case 1:
        return {-s, c};
    case 2:
        return {-c, -s};
    default:
        return {s, -c};
    }
}

} // namespace PhaseSine
