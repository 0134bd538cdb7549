#pragma once

#include "platform/Twips.h"
#include "platform/ui/Fonts.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

class ProgramWindow;
class QPainter;
class QWidget;

// The text colour of a control while it is enabled (a disabled control keeps
// the greyed text of its kind), and its background colour, filled.
void setForeColor(QWidget *control, const QColor &colour);
void setBackColor(QWidget *control, const QColor &colour);

// Sets a label's caption; returns whether it changed. A caption set to the
// text it already holds changes nothing: no repaint, and nothing for the
// caller to fit again.
bool setCaption(QLabel *label, const QString &text);

// A label that raises a click when the left button is released over it, for
// the captions and pictures that a window answers clicks on (the main
// window's results and moon, the plan's drawing); a disabled label raises
// none.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The one-pixel edge of a command button drawn by the program: light at the
// top and left and dark at the bottom and right while raised, the other way
// round while pressed (sunken).
void drawBevel(QPainter &painter, const QRect &rect, bool sunken, const QColor &light,
               const QColor &dark);
// The dotted frame inside a command button that has the focus.
void drawFocusFrame(QPainter &painter, const QRect &rect);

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

// How a window is framed.
enum class WindowKind {
    Dialog,        // fixed border with a close button only, not in the taskbar
    TaskbarDialog, // the same, with its place in the taskbar
    Main,          // the border every window has: minimise and close buttons
};

// A window's frame: its title, icon (none: the program's), client size in
// twips, background (none: the window paints its own), text colour (none:
// the palette's) and kind.
struct WindowDesign {
    QString title{};
    QIcon icon{};
    double width = 0, height = 0;
    QColor background{};
    QColor text{};
    WindowKind kind = WindowKind::Dialog;
};

void setUpWindow(ProgramWindow &window, const WindowDesign &design);

// How a label looks: its font, alignment and wrapping, its text colour
// (none: the palette's) and its background. A transparent background shows
// the window through the label; any other colour fills it.
struct LabelLook {
    QFont font = Fonts::sansSerif(8.25);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = true;
    QColor colour{};
    QColor background = Qt::transparent;
};

// How a command button looks: its font and the colour of its face. Its
// caption is black.
struct ButtonLook {
    QFont font = Fonts::sansSerif(8.25);
    QColor face = Qt::white;
};

namespace ControlsDetail {
void styleLabel(QLabel *label, const LabelLook &look);
void placeLabel(QLabel *label, const Twips::Place &place);
void styleButton(QPushButton *button, const Twips::Place &place, const ButtonLook &look);
void showPicture(QLabel *label, const QPixmap &picture, const Twips::Place &place);
} // namespace ControlsDetail

// A label of a window's design, with its caption, at its place. A place of
// no width sizes the label to its caption, on one line, from its top left
// corner. A label kind that keeps its caption (SetCaption) is given it so.
template <class Label = QLabel>
Label *makeLabel(QWidget *parent, const QString &caption, const Twips::Place &place,
                 const LabelLook &look = {})
{
    auto *label = new Label(parent);
    ControlsDetail::styleLabel(label, look);
    if constexpr (requires { label->SetCaption(caption); })
        label->SetCaption(caption);
    else
        label->setText(caption);
    ControlsDetail::placeLabel(label, place);
    return label;
}

// A command button of a window's design, at its place: a picture button
// draws the face, a plain push button takes it as its button colour. Enter
// presses it only while it has the focus or is the window's default button.
template <class Button = GraphicButton>
Button *makeButton(QWidget *parent, const QString &caption, const Twips::Place &place,
                   const ButtonLook &look = {})
{
    auto *button = new Button(caption, parent);
    if constexpr (requires { button->setFace(look.face); })
        button->setFace(look.face);
    ControlsDetail::styleButton(button, place, look);
    return button;
}

// A picture of a window's design, stretched over its place.
template <class Label = QLabel>
Label *makePicture(QWidget *parent, const QPixmap &picture, const Twips::Place &place)
{
    auto *label = new Label(parent);
    ControlsDetail::showPicture(label, picture, place);
    return label;
}
