#pragma once

#include <QColor>
#include <QGroupBox>
#include <QList>

class QPainter;

// The fixed drawings of the chamber windows, kept in twips of the surface
// they are drawn on and painted below the window's controls.
namespace ChamberDrawing {

enum class Pen { Solid, Dash, Dot };

struct Line {
    float x1, y1, x2, y2;
    int width = 1; // pixels
    Pen pen = Pen::Solid;
    QColor color = Qt::black;
};

// A thin line with a small arrowhead at each end.
struct Dimension {
    float x1, y1, x2, y2;
    Pen pen = Pen::Solid;
};

// A rectangle: its outline, and its inside left clear, white, black or
// hatched with upward diagonals on white.
struct Shape {
    enum class Fill { None, White, Black, Hatched };
    float left, top, width, height;
    int border = 1; // pixels; 0 for none
    Fill fill = Fill::None;
    QColor borderColor = Qt::black;
};

void paint(QPainter &p, const Shape &shape);
void paint(QPainter &p, const Line &line);
void paint(QPainter &p, const Dimension &dimension);

template <class T> void paintAll(QPainter &p, const QList<T> &items)
{
    for (const T &item : items)
        paint(p, item);
}

} // namespace ChamberDrawing

// A frame in the chamber windows' style (black, white bold caption) that
// draws rules of its own below its controls.
class RuledFrame : public QGroupBox {
public:
    RuledFrame(const QString &caption, QWidget *parent);
    QList<ChamberDrawing::Line> rules;

protected:
    void paintEvent(QPaintEvent *event) override;
};
