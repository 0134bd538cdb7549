/*
 * Draws the pictures in code with QPainter, on a new pixmap at each call, with nothing cached. The
 * icon has a fixed size, while the moon and the background derive their measures from the size
 * asked for.
 */
#include "pyramid/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures {

QIcon pyramidIcon()
{
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath lit;
    lit.moveTo(16, 3);
    lit.lineTo(3, 28);
    lit.lineTo(16, 28);
    lit.closeSubpath();
    QPainterPath shade;
    shade.moveTo(16, 3);
    shade.lineTo(29, 28);
    shade.lineTo(16, 28);
    shade.closeSubpath();
    p.fillPath(lit, QColor(230, 190, 110));
    p.fillPath(shade, QColor(170, 125, 60));
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.drawLine(16, 3, 3, 28);
    p.drawLine(16, 3, 29, 28);
    p.drawLine(3, 28, 29, 28);
    return QIcon(pix);
}

QPixmap smallMoon(const QSize &size)
{
    // The square's side is four times the shorter side, itself taken as at least 8: a request of
    // 20 by 16 gives 64 by 64, so the result is larger than the size asked for.
    const int s = qMax(8, qMin(size.width(), size.height())) * 4;
    QPixmap pix(s, s);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(s * 0.38, s * 0.35, s * 0.6);
    g.setColorAt(0, QColor(255, 252, 225));
    g.setColorAt(1, QColor(200, 190, 140));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 110, 80), s / 24.0));
    // The 0.04 margin leaves room for the outer half of the outline: 2.56 pixels against 1.33 when
    // s is 64.
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 160, 120, 140));
    p.drawEllipse(QRectF(s * 0.25, s * 0.30, s * 0.18, s * 0.16));
    p.drawEllipse(QRectF(s * 0.55, s * 0.52, s * 0.20, s * 0.18));
    p.drawEllipse(QRectF(s * 0.40, s * 0.70, s * 0.10, s * 0.09));
    return pix;
}

QPixmap mainBackground(const QSize &size)
{
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    QLinearGradient sand(0, size.height() * 0.55, 0, size.height());
    sand.setColorAt(0, QColor(255, 255, 255));
    sand.setColorAt(1, QColor(250, 240, 215));
    // For a height of 300 the fill starts at 165, where the gradient is still white, so no seam
    // shows; what falls below the pixmap is clipped.
    p.fillRect(QRect(0, size.height() * 55 / 100, size.width(), size.height()), sand);
    return pix;
}

} // namespace Pictures
