#pragma once

#include <QPointF>

// The top-left corner that centres a window on the screen, in twips and in
// single precision: top = screen height / 2 - height / 2, then left = screen
// width / 2 - width / 2.
QPointF centeredPlace(float screenWidth, float screenHeight, float width, float height);
