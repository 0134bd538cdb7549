#pragma once

#include <QColor>
#include <QObject>
#include <memory>

class QPainter;
class QWidget;

// A line drawn on a window's surface, below its child controls, with its
// ends in twips of the client area (single precision, as the layouts hold
// them). Changing a property repaints the window.
class LineControl {
public:
    enum class Style { Solid, Dash, Dot, DashDot, DashDotDot };

    LineControl(QWidget *owner, float x1, float y1, float x2, float y2);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    void setEnds(float x1, float y1, float x2, float y2);

    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor &color);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int pixels);
    Style BorderStyle() const { return style_; }
    void setBorderStyle(Style style);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    // Repaints the line at once.
    void Refresh();

    void paint(QPainter &painter) const;

private:
    void changed();

    QWidget *owner_;
    float x1_, y1_, x2_, y2_;
    QColor color_;
    int width_ = 1;
    Style style_ = Style::Solid;
    bool visible_ = true;
};

// A line of a window's design: its number in the window's array of lines,
// its ends in twips of the client area, its style and its width in pixels.
struct LineDesign {
    int number;
    float x1, y1, x2, y2;
    LineControl::Style style = LineControl::Style::Solid;
    int width = 1;
};

std::unique_ptr<LineControl> makeLine(QWidget *owner, const LineDesign &design);
