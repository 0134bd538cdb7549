/*
 * Paints the about box's pictures in code, so no image files are needed. The landscape is built
 * back to front on one painter, where later shapes cover earlier ones. The sand is computed pixel
 * by pixel on an image and converted at the end.
 */
#include "pyramid/ui/AboutPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

namespace Pictures {

QPixmap aboutBackground(const QSize &size)
{
    // An empty size would give a null pixmap that cannot be filled, so each side is at least one
    // pixel.
    QPixmap pix(size.expandedTo(QSize(1, 1)));
    pix.fill(QColor(128, 127, 255));
    return pix;
}

QPixmap aboutLandscape()
{
    const int w = 150, h = 113;
    QPixmap pix(w, h);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    // Evening sky: deep blue above, orange and pink towards the horizon.
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0.0, QColor(38, 40, 110));
    sky.setColorAt(0.45, QColor(150, 80, 140));
    sky.setColorAt(0.8, QColor(245, 140, 70));
    sky.setColorAt(1.0, QColor(255, 200, 110));
    // Covers the whole pixmap, whose pixels are undefined until painted.
    p.fillRect(0, 0, w, h, sky);

    // The setting sun, half behind the far hills.
    QRadialGradient sun(112, 70, 16);
    sun.setColorAt(0, QColor(255, 245, 190));
    sun.setColorAt(0.6, QColor(255, 200, 90));
    // Alpha 0 at the rim lets the disc fade into the sky.
    sun.setColorAt(1, QColor(255, 170, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(112, 70), 16, 16);

    // A few early stars.
    p.setBrush(QColor(255, 255, 230));
    for (const QPointF &star : {QPointF(14, 8), QPointF(40, 16), QPointF(70, 6), QPointF(98, 14),
                                QPointF(130, 9), QPointF(24, 28)})
        p.drawEllipse(star, 0.7, 0.7);

    // The pyramid-shaped peak: a lit western face and a shaded eastern one.
    QPainterPath lit;
    lit.moveTo(62, 22);
    lit.lineTo(28, 82);
    lit.lineTo(66, 82);
    lit.closeSubpath();
    QPainterPath shade;
    // Shares the apex and the point (66, 82) with the lit face, so the two meet along one ridge
    // without a gap.
    shade.moveTo(62, 22);
    shade.lineTo(66, 82);
    shade.lineTo(100, 82);
    shade.closeSubpath();
    p.setBrush(QColor(176, 120, 96));
    p.drawPath(lit);
    p.setBrush(QColor(96, 62, 70));
    p.drawPath(shade);

    // Rolling green hills in three rows, darker towards the front.
    auto hill = [&](const QColor &colour, double base, double amp, double phase) {
        // Closed along the bottom edge to fill the ground below the ridge. The step of 3 lands
        // exactly on the width of 150; another width may need another step.
        QPainterPath path;
        path.moveTo(0, h);
        for (int x = 0; x <= w; x += 3)
            path.lineTo(x, base - amp * std::sin((x + phase) / 22.0) -
                               amp * 0.5 * std::sin((x + phase) / 9.0));
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    hill(QColor(92, 140, 70), 80, 4, 0);
    hill(QColor(60, 118, 52), 90, 5, 40);
    hill(QColor(38, 92, 40), 102, 4, 15);
    return pix;
}

QPixmap sandTexture()
{
    const int w = 172, h = 63;
    QImage image(w, h, QImage::Format_RGB32);
    // Fixed seed: the same grain on every run.
    QRandomGenerator grain(2009);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Mixing y into the phase slants the ripples across the rows.
            const int ripple = int(6 * std::sin((x + 2.5 * y) / 7.0));
            // The grain spans -11 to 10 and the ripple at most 6 either way, so n stays within -17
            // to 16. Adding it to all three channels changes brightness and keeps the sand hue.
            const int n = int(grain.bounded(22)) - 11 + ripple;
            image.setPixel(
                x, y,
                qRgb(qBound(0, 226 + n, 255), qBound(0, 204 + n, 255), qBound(0, 150 + n, 255)));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace Pictures
