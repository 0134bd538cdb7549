#include "moon/ui/About.h"

#include "moon/ui/MoonPictures.h"
#include "moon/ui/PosLune.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/ui/WindowUtilities.h"

namespace {

QLabel *colouredLabel(const QString &text, const QRect &place, const QColor &colour,
                      QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::sansSerif(9.75, true));
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TranslucentBackground);
    setForeColor(label, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

About::About()
{
    setWindowTitle(QStringLiteral("A Propos..."));
    // Fixed dialog border with a Close button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setClientSizeTwips(6360, 4710);

    Label1 = colouredLabel(QStringLiteral("Vorna 2009 est un programme qui permet de connaître à "
                                          "tout moment la phase de la Lune à partir d'une date "
                                          "donnée."),
                           Twips::rect(240, 120, 5775, 735), QColor(128, 255, 128), this);
    Label1->setWordWrap(true);

    Image2 = new QLabel(this);
    Image2->setGeometry(Twips::rect(1080, 1080, 4665, 2655));
    Image2->setPixmap(MoonPictures::fullMoonInClouds());
    Image2->setScaledContents(true);

    Label2 = colouredLabel(QStringLiteral("Version 2.0.0"), Twips::rect(240, 3960, 3855, 255),
                           QColor(128, 128, 255), this);

    Command1 = new QPushButton(QStringLiteral("Retour"), this);
    Command1->setAutoDefault(false);
    Command1->setFont(Fonts::sansSerif(8.25));
    Command1->setGeometry(Twips::rect(4920, 4080, 1275, 420));
    QPalette button = Command1->palette();
    button.setColor(QPalette::Button, Qt::white);
    button.setColor(QPalette::ButtonText, Qt::black);
    Command1->setPalette(button);
    connect(Command1, &QPushButton::clicked, this, &About::Command1_Click);

    centerOnScreen();
}

void About::Load()
{
    // The moon window's icon, taken from its picture so that the box does
    // not load that window.
    setWindowIcon(MoonPictures::moonIcon());
    MettreAuPremierPlan(this);
}

void About::Command1_Click()
{
    unloadSelf();
    PosLune &moon = Windows::get<PosLune>();
    moon.show();
    moon.raise();
    moon.activateWindow();
}
