#pragma once

#include <QRect>
#include <cmath>

// Window layouts are kept in twips; this is the one place that turns them
// into pixels (15 twips to a pixel at 96 dpi).
namespace Twips {

constexpr int perPixel = 15;

inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / perPixel));
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline double fromPixels(int pixels)
{
    return pixels * static_cast<double>(perPixel);
}

} // namespace Twips
