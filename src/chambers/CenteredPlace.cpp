/*
 * Halves the screen and window sizes separately in float, then widens the finished corner.
 */
#include "chambers/CenteredPlace.h"

QPointF centeredPlace(float screenWidth, float screenHeight, float width, float height)
{
    const float top = screenHeight / 2 - height / 2;
    const float left = screenWidth / 2 - width / 2;
    return QPointF(left, top);
}
