/*
 * Draws rectangles, lines and dimension lines whose places are in twips but whose pen widths are
 * in pixels. Each paint overload converts its points through px and restores the painter
 * afterwards, so no pen or brush carries over to the next item. RuledFrame draws its rules with
 * the same functions, over its own background.
 */
#include "chambers/ui/ChamberDrawing.h"

#include "platform/Twips.h"
#include "platform/ui/Fonts.h"

#include <QPainter>
#include <QtMath>

namespace ChamberDrawing {

namespace {

QPointF px(float x, float y)
{
    return {x / Twips::kPerPixel, y / Twips::kPerPixel};
}

Qt::PenStyle style(Pen pen)
{
    switch (pen) {
    case Pen::Dash:
        return Qt::DashLine;
    case Pen::Dot:
        return Qt::DotLine;
    case Pen::Solid:
        break;
    }
    return Qt::SolidLine;
}

// A small filled arrowhead at `tip`, pointing away from `from`.
void arrowHead(QPainter &p, QPointF from, QPointF tip)
{
    // The two rear corners lie 5 px behind the tip, turned 0.45 radian to either side of the line.
    // For a line running right to (100, 50) they fall near (95.5, 52.2) and (95.5, 47.8).
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    constexpr double length = 5, spread = 0.45;
    const QPointF a =
        tip - QPointF(length * std::cos(angle - spread), length * std::sin(angle - spread));
    const QPointF b =
        tip - QPointF(length * std::cos(angle + spread), length * std::sin(angle + spread));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF{tip, a, b});
}

} // namespace

void paint(QPainter &p, const Shape &s)
{
    const QRectF r(px(s.left, s.top), px(s.left + s.width, s.top + s.height));
    p.save();
    switch (s.fill) {
    case Shape::Fill::None:
        break;
    case Shape::Fill::White:
        p.fillRect(r, Qt::white);
        break;
    case Shape::Fill::Black:
        p.fillRect(r, Qt::black);
        break;
    case Shape::Fill::Hatched:
        // The pattern brush paints only its diagonals, so without this white base whatever lies
        // below would show between them.
        p.fillRect(r, Qt::white);
        p.fillRect(r, QBrush(Qt::black, Qt::BDiagPattern));
        break;
    }
    if (s.border > 0) {
        // The border lies inside the rectangle, as a shape control draws it.
        const double inset = s.border / 2.0;
        // The pen is centred on its path: a 2 px border moved in by 1 px ends exactly on the
        // rectangle's edge.
        p.setPen(QPen(s.borderColor, s.border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(inset, inset, -inset, -inset));
    }
    p.restore();
}

void paint(QPainter &p, const Line &l)
{
    p.save();
    p.setPen(QPen(l.color, l.width, style(l.pen), Qt::FlatCap));
    p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2));
    p.restore();
}

void paint(QPainter &p, const Dimension &d)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF a = px(d.x1, d.y1), b = px(d.x2, d.y2);
    p.setPen(QPen(Qt::black, 1, style(d.pen), Qt::FlatCap));
    // Drawn before the heads, because arrowHead leaves the painter without a pen.
    p.drawLine(a, b);
    arrowHead(p, b, a);
    arrowHead(p, a, b);
    p.restore();
}

} // namespace ChamberDrawing

RuledFrame::RuledFrame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    setFont(Fonts::sansSerif(9.75, true));
    setStyleSheet(
        QStringLiteral("QGroupBox { background: black; color: white; border: 1px solid #a0a0a0;"
                       " margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0px 2px;"
                       " background: black; }"));
}

void RuledFrame::paintEvent(QPaintEvent *event)
{
    {
        // Filled whole, above its border too, so that a frame laid over
        // another hides it entirely.
        QPainter back(this);
        back.fillRect(rect(), Qt::black);
    }
    // The painter above has ended with its block; Qt allows one active painter on a widget at a
    // time, and the base class opens its own.
    QGroupBox::paintEvent(event);
    QPainter p(this);
    ChamberDrawing::paintAll(p, rules);
}
