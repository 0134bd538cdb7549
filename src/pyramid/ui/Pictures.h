#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the calculator's windows, drawn for this program.
namespace Pictures {

// The window icon: a small pyramid.
QIcon pyramidIcon();

// The small moon of the main window's menu.
QPixmap smallMoon(const QSize &size);

// The main window's background: white with a faint sand-coloured desert
// under the diagram; kept light so every text reads on it.
QPixmap mainBackground(const QSize &size);

} // namespace Pictures
