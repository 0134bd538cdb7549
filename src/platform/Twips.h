#pragma once

#include <QRect>
#include <cmath>

// Window layouts are kept in twips; this is the one place that turns them
// into pixels (15 twips to a pixel at 96 dpi).
namespace Twips {

constexpr int kPerPixel = 15;

inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kPerPixel));
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A control's place in a window's design: left, top, width, height.
struct Place {
    double left, top, width, height;
};

inline QRect rect(const Place &place)
{
    return rect(place.left, place.top, place.width, place.height);
}

inline Place place(const QRectF &r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

inline double fromPixels(int pixels)
{
    return pixels * static_cast<double>(kPerPixel);
}

} // namespace Twips
