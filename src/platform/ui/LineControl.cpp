#include "platform/ui/LineControl.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

// The owner's text colour is read once here, so the owner can't be null and a later palette change
// doesn't recolour the line.
LineControl::LineControl(QWidget *owner, float x1, float y1, float x2, float y2)
    : owner_(owner), x1_(x1), y1_(y1), x2_(x2), y2_(y2),
      color_(owner->palette().color(QPalette::WindowText))
{
}

std::unique_ptr<LineControl> makeLine(QWidget *owner, const LineDesign &design)
{
    auto line = std::make_unique<LineControl>(owner, design.x1, design.y1, design.x2, design.y2);
    line->setBorderStyle(design.style);
    line->setBorderWidth(design.width);
    return line;
}

void LineControl::setX1(float v)
{
    x1_ = v;
    changed();
}
void LineControl::setY1(float v)
{
    y1_ = v;
    changed();
}
void LineControl::setX2(float v)
{
    x2_ = v;
    changed();
}
void LineControl::setY2(float v)
{
    y2_ = v;
    changed();
}
void LineControl::setEnds(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}
void LineControl::setBorderColor(const QColor &color)
{
    color_ = color;
    changed();
}
void LineControl::setBorderWidth(int pixels)
{
    width_ = pixels;
    changed();
}
void LineControl::setBorderStyle(Style style)
{
    style_ = style;
    changed();
}
void LineControl::setVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void LineControl::changed()
{
    owner_->update();
}

// repaint() draws before it returns, while the update() in changed() waits for the event loop and
// merges repeated requests.
void LineControl::Refresh()
{
    owner_->repaint();
}

void LineControl::paint(QPainter &painter) const
{
    if (!visible_)
        return;
    Qt::PenStyle pen = Qt::SolidLine;
    // A style other than solid applies to one-pixel lines only; a wider line
    // is drawn solid whatever its style. The window designs rely on it: the
    // main window's pyramid gives its hidden edges (3 pixels) a dashed style
    // and shows them as whole lines, its one-pixel axes dashed.
    if (width_ <= 1) {
        switch (style_) {
        case Style::Solid:
            pen = Qt::SolidLine;
            break;
        case Style::Dash:
            pen = Qt::DashLine;
            break;
        case Style::Dot:
            pen = Qt::DotLine;
            break;
        case Style::DashDot:
            pen = Qt::DashDotLine;
            break;
        case Style::DashDotDot:
            pen = Qt::DashDotDotLine;
            break;
        }
    }
    QPen p(color_, width_, pen, Qt::RoundCap);
    painter.setPen(p);
    const QPointF a(x1_ / Twips::kPerPixel, y1_ / Twips::kPerPixel);
    const QPointF b(x2_ / Twips::kPerPixel, y2_ / Twips::kPerPixel);
    if (a == b)
        painter.drawPoint(a); // a line of zero length is a dot of its width
    else
        painter.drawLine(a, b);
}
