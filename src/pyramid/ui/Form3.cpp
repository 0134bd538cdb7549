/*
 * Builds and runs the about box: fixed labels, a landscape picture and one button, over a
 * background painted at the window's current size. The constructor starts a single countdown, and
 * two exits compete from then on, the button and the timer. Both stop the timer before unloading
 * the box and then show the main window, but only the button also restores its normal state.
 */
#include "pyramid/ui/Form3.h"

#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "pyramid/ui/AboutPictures.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Pictures.h"
#include "settings/ui/WindowUtilities.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// A command button whose face is a picture, stretched to the button, with a
// raised or sunken edge and the caption centred.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString &caption, const QPixmap &face, QWidget *parent)
        : QPushButton(caption, parent), face_(face)
    {
        // Qt makes push buttons in a dialog auto-default, which lets Enter press them from
        // elsewhere; this turns that off.
        setAutoDefault(false);
    }

protected:
    // Replaces the whole of QPushButton's own painting, so the pressed look, the caption and the
    // focus mark exist only because they are drawn here.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.drawPixmap(r, face_);
        drawBevel(p, r, down, QColor(255, 250, 235), QColor(80, 64, 40));
        QRect text = r.adjusted(2, 1, -2, -1);
        // The caption moves one pixel right and down with the sunken edge.
        if (down)
            text.translate(1, 1);
        p.setFont(font());
        p.setPen(Qt::black);
        // Without TextShowMnemonic the "&" of "&OK" would be drawn as a character instead of
        // underlining the O.
        p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
        if (hasFocus())
            drawFocusFrame(p, r);
    }

private:
    QPixmap face_;
};

} // namespace

Form3::Form3()
{
    // The window paints its own background.
    setUpWindow(*this, {.title = QStringLiteral("A Propos de..."),
                        .icon = Pictures::pyramidIcon(),
                        .width = 5010,
                        .height = 3750});

    const QFont bold = Fonts::sansSerif(8.25, true);
    Label1 =
        makeLabel(this,
                  QStringLiteral("Module de calcul et de mise à l'échelle pour la "
                                 "conception de la pyramide Tesmor."),
                  {120, 120, 4815, 615},
                  {.font = bold, .align = Qt::AlignHCenter | Qt::AlignTop, .colour = Qt::white});

    Image1 = makePicture(this, Pictures::aboutLandscape(), {960, 720, 3090, 2295});

    Label2 = makeLabel(this, QStringLiteral("Version 2.0.0"), {120, 3240, 3855, 255},
                       {.font = bold, .colour = Qt::white});

    Command1 = new PictureButton(QStringLiteral("&OK"), Pictures::sandTexture(), this);
    Command1->setFont(bold);
    // The right edge, 3960 + 975 = 4935, lines up with that of Label1, 120 + 4815.
    Command1->setGeometry(Twips::rect(3960, 3240, 975, 375));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start(); // enabled at design

    centerOnScreen();
}

void Form3::Load()
{
    RetireMenuFermer(this);
}

void Form3::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(rect(), Pictures::aboutBackground(size()));
}

void Form3::Command1_Click()
{
    // Stopped first, so that no later timeout can unload the box a second time.
    Timer1->stop();
    unloadSelf();
    MainWindow::restore();
    MainWindow::show();
}

void Form3::Timer1_Timer()
{
    // The timer fires once: the box is going away.
    Timer1->stop();
    unloadSelf();
    MainWindow::show();
}
