#pragma once

class QImage;
class QRect;
class QWidget;

bool minimised(const QWidget &w);

// Whether every pixel of the rectangle is nearly white.
bool blank(const QImage &image, const QRect &area);
