#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the moon program, drawn for it.
namespace MoonPictures {

// The moon window's icon: a crescent moon on a night-blue square.
QIcon moonIcon();

// The about box's picture: a full moon behind clouds, 327 x 162 pixels.
QPixmap fullMoonInClouds();

} // namespace MoonPictures
