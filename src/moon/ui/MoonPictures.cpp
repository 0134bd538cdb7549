/*
 * Paints the program's two pictures with QPainter, with no image file behind them. The icon comes
 * from one helper, run once for each of three sizes, whose shapes are all fractions of the side;
 * the larger picture has a fixed size and absolute pixel positions. No state is kept, so each call
 * paints afresh and returns its result by value. Later shapes cover earlier ones, so the order of
 * the drawing calls is part of each picture. QPixmap needs the GUI application object, which must
 * exist before either picture is asked for.
 */
#include "moon/ui/MoonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace MoonPictures {

namespace {

QPixmap iconPicture(int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap's pixels are undefined; without this fill the corners outside the rounded
    // square would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 24, 64));
    p.drawRoundedRect(QRectF(0, 0, side, side), side / 8.0, side / 8.0);
    // The crescent: a lit disc with a night-coloured disc over its left part.
    const QRectF disc(side * 0.16, side * 0.16, side * 0.68, side * 0.68);
    QPainterPath lit;
    lit.addEllipse(disc);
    QPainterPath shade;
    shade.addEllipse(disc.translated(-side * 0.24, -side * 0.06));
    p.setBrush(QColor(250, 240, 200));
    // At side 32 the disc spans 5.12 to 26.88 across and the shade lies 7.68 further left and 1.92
    // higher, so what remains is lit on the right.
    p.drawPath(lit.subtracted(shade));
    return pixmap;
}

} // namespace

QIcon moonIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addPixmap(iconPicture(side));
    return icon;
}

QPixmap fullMoonInClouds()
{
    const QSize size(327, 162);
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Night sky, darker at the top.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(6, 10, 30));
    sky.setColorAt(1, QColor(30, 40, 78));
    p.fillRect(pixmap.rect(), sky);
    // A few stars.
    p.setPen(QColor(220, 220, 255));
    const QPoint stars[] = {{20, 14},  {60, 40}, {95, 12},  {250, 22}, {300, 50},
                            {280, 10}, {40, 70}, {205, 16}, {315, 90}, {12, 110}};
    for (const QPoint &s : stars)
        p.drawPoint(s);
    // The full moon with its halo.
    const QPointF centre(170, 72);
    QRadialGradient halo(centre, 70);
    halo.setColorAt(0, QColor(255, 255, 230, 140));
    // The same colour at zero opacity, so the glow fades out with no visible rim.
    halo.setColorAt(1, QColor(255, 255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 70, 70);
    // Centred up and left of the disc, which puts the bright spot there; beyond 46 pixels the last
    // colour simply continues to the far rim.
    QRadialGradient face(centre - QPointF(10, 10), 46);
    face.setColorAt(0, QColor(255, 252, 235));
    face.setColorAt(1, QColor(215, 210, 185));
    p.setBrush(face);
    p.drawEllipse(centre, 40, 40);
    // Its seas.
    p.setBrush(QColor(190, 185, 160, 150));
    p.drawEllipse(centre + QPointF(-12, -8), 11, 8);
    p.drawEllipse(centre + QPointF(8, 6), 9, 7);
    p.drawEllipse(centre + QPointF(-4, 16), 6, 5);
    // Clouds drifting over the lower part of the moon and across the sky.
    const auto cloud = [&p](QPointF at, double scale, const QColor &colour) {
        // Only the brush is set: the cloud relies on the pen still being off, and its translucent
        // ellipses grow denser where they overlap.
        p.setBrush(colour);
        p.drawEllipse(at, 38 * scale, 13 * scale);
        p.drawEllipse(at + QPointF(-26 * scale, 4 * scale), 24 * scale, 10 * scale);
        p.drawEllipse(at + QPointF(24 * scale, 3 * scale), 28 * scale, 11 * scale);
        p.drawEllipse(at + QPointF(-2 * scale, -9 * scale), 20 * scale, 11 * scale);
    };
    cloud({70, 120}, 1.4, QColor(70, 78, 110, 230));
    cloud({165, 104}, 1.2, QColor(110, 115, 140, 215));
    cloud({260, 132}, 1.5, QColor(80, 86, 118, 235));
    cloud({210, 60}, 0.8, QColor(120, 125, 150, 150));
    cloud({40, 40}, 0.7, QColor(60, 66, 96, 200));
    return pixmap;
}

} // namespace MoonPictures
