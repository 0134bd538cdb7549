#include "platform/ui/Controls.h"

#include "platform/ui/ProgramWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

void setForeColor(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    // The Disabled group is left out so that a disabled control stays grey. Three roles are set
    // because labels, text fields and buttons each take their text colour from a different one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
        p.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(p);
}

void setBackColor(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    control->setPalette(p);
    // Without this a plain widget such as a label would not fill its own background with the
    // palette colour.
    control->setAutoFillBackground(true);
}

bool setCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    return true;
}

void setUpWindow(ProgramWindow &window, const WindowDesign &design)
{
    window.setWindowTitle(design.title);
    if (!design.icon.isNull())
        window.setWindowIcon(design.icon);
    // A dialog's border is fixed, with no minimise or maximise button.
    constexpr Qt::WindowFlags dialog = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    // setWindowFlags() hides a window that is already visible, so the set-up belongs before
    // show(). CustomizeWindowHint turns off the default title bar hints, leaving just those
    // listed. A Main window keeps the flags it has.
    if (design.kind == WindowKind::Dialog)
        window.setWindowFlags(Qt::Dialog | dialog);
    else if (design.kind == WindowKind::TaskbarDialog)
        window.setWindowFlags(Qt::Window | dialog);
    window.setClientSizeTwips(design.width, design.height);
    // The text colour is applied together with a background; without a background the palette
    // stays untouched.
    if (design.background.isValid()) {
        QPalette p = window.palette();
        p.setColor(QPalette::Window, design.background);
        if (design.text.isValid())
            p.setColor(QPalette::WindowText, design.text);
        window.setPalette(p);
        window.setAutoFillBackground(true);
    }
}

namespace ControlsDetail {

void styleLabel(QLabel *label, const LabelLook &look)
{
    label->setFont(look.font);
    label->setAlignment(look.align);
    label->setWordWrap(look.wrap);
    if (look.background.alpha() == 0)
        label->setAttribute(Qt::WA_TranslucentBackground);
    else
        setBackColor(label, look.background);
    if (look.colour.isValid())
        setForeColor(label, look.colour);
}

void placeLabel(QLabel *label, const Twips::Place &place)
{
    // With a width the label gets its full rectangle. Otherwise the height is ignored too, and
    // wrapping is switched off, whatever the look asked for, so that adjustSize() measures a
    // single line. Font and caption must be set by then.
    if (place.width > 0) {
        label->setGeometry(Twips::rect(place));
        return;
    }
    label->setWordWrap(false);
    label->move(Twips::toPixels(place.left), Twips::toPixels(place.top));
    label->adjustSize();
}

void styleButton(QPushButton *button, const Twips::Place &place, const ButtonLook &look)
{
    // In a QDialog, push buttons start with autoDefault on, which would let Enter press a button
    // that is not the window's default.
    button->setAutoDefault(false);
    button->setFont(look.font);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, look.face);
    p.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(p);
    button->setGeometry(Twips::rect(place));
}

void showPicture(QLabel *label, const QPixmap &picture, const Twips::Place &place)
{
    label->setGeometry(Twips::rect(place));
    label->setPixmap(picture);
    label->setScaledContents(true);
}

} // namespace ControlsDetail

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler may mark the event as ignored, so it runs before accept().
    QLabel::mouseReleaseEvent(event);
    // The click is the label's own: it does not reach the window beneath.
    event->accept();
    // The position is in the label's own coordinates: letting go of the button outside the label
    // cancels the click.
    if (event->button() == Qt::LeftButton && isEnabled() &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

GraphicButton::GraphicButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent), face_(Qt::white)
{
    // Without tracking, Qt reports moves only while a mouse button is held, and mouseMoved() would
    // miss plain hovering.
    setMouseTracking(true);
    setAutoDefault(false);
}

void drawBevel(QPainter &painter, const QRect &r, bool sunken, const QColor &light,
               const QColor &dark)
{
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void drawFocusFrame(QPainter &painter, const QRect &r)
{
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(r.adjusted(3, 3, -4, -4));
}

void GraphicButton::setFace(const QColor &color)
{
    face_ = color;
    update();
}

void GraphicButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    emit mouseMoved();
}

void GraphicButton::paintEvent(QPaintEvent *)
{
    // The button's picture: a soft vertical gradient on its face colour,
    // raised or sunken like a command button, with the caption centred.
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor top = face_.lighter(down ? 95 : 104);
    const QColor bottom = face_.darker(down ? 104 : 118);
    g.setColorAt(0, down ? bottom : top);
    g.setColorAt(1, down ? top : bottom);
    p.fillRect(r, g);
    drawBevel(p, r, down, QColor(255, 255, 255), QColor(64, 64, 64));
    if (isDefault()) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(150, 150, 150));
    QRect text = r.adjusted(2, 0, -2, 0);
    if (down)
        text.translate(1, 1);
    // A caption wraps only where the button is tall enough for two lines; a
    // one-line button keeps its caption on its line.
    const bool twoLines = text.height() >= 2 * fontMetrics().lineSpacing();
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic | (twoLines ? Qt::TextWordWrap : 0),
               this->text());
    if (hasFocus())
        drawFocusFrame(p, r);
}
