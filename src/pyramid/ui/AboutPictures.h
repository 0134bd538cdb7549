#pragma once

#include <QPixmap>

// The pictures of the about box, drawn for this program.
namespace Pictures {

// The box's background: a plain light violet-blue field.
QPixmap aboutBackground(const QSize &size);

// The box's landscape, 150 x 113 pixels: a pyramid-shaped peak among green
// hills under an evening sky.
QPixmap aboutLandscape();

// The face of the box's "OK" button, 172 x 63 pixels: a sand texture.
QPixmap sandTexture();

} // namespace Pictures
