/*
 * Tests a window's state flag and scans an image's pixels for grey levels below 240.
 */
#include "WindowChecks.h"

#include <QImage>
#include <QRect>
#include <QWidget>

bool minimised(const QWidget &w)
{
    return w.windowState() & Qt::WindowMinimized;
}

bool blank(const QImage &image, const QRect &area)
{
    // QRect's bottom and right are inclusive; an empty area counts as blank.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                return false;
    return true;
}
