#pragma once

#include <QLabel>
#include <QPushButton>

class QColor;
class QWidget;

// The text colour of a control while it is enabled (a disabled control keeps
// the greyed text of its kind), and its background colour, filled.
void setForeColor(QWidget *control, const QColor &colour);
void setBackColor(QWidget *control, const QColor &colour);

// Sets a label's caption; returns whether it changed. A caption set to the
// text it already holds changes nothing: no repaint, and nothing for the
// caller to fit again.
bool setCaption(QLabel *label, const QString &text);

// A label that raises a click, like the labels of the original windows; a
// disabled label raises none.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A command button drawn with a picture behind its caption.
class GraphicButton : public QPushButton {
    Q_OBJECT
public:
    explicit GraphicButton(const QString &caption, QWidget *parent = nullptr);
    void setFace(const QColor &color);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};
