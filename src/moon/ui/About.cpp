#include "moon/ui/About.h"

#include "moon/ui/MoonColours.h"
#include "moon/ui/MoonPictures.h"
#include "moon/ui/PosLune.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/ui/WindowUtilities.h"

About::About()
{
    // The icon comes with the load step.
    setUpWindow(*this, {.title = QStringLiteral("A Propos..."),
                        .width = 6360,
                        .height = 4710,
                        .background = Qt::black});

    const QFont bold = Fonts::sansSerif(9.75, true);
    Label1 = makeLabel(this,
                       QStringLiteral("Vorna 2009 est un programme qui permet de connaître à "
                                      "tout moment la phase de la Lune à partir d'une date "
                                      "donnée."),
                       {240, 120, 5775, 735}, {.font = bold, .colour = MoonColours::kVertClair});

    Image2 = makePicture(this, MoonPictures::fullMoonInClouds(), {1080, 1080, 4665, 2655});

    Label2 = makeLabel(this, QStringLiteral("Version 2.0.0"), {240, 3960, 3855, 255},
                       {.font = bold, .wrap = false, .colour = MoonColours::kBleu});

    // A plain push button of the system's style, on a white face.
    Command1 = makeButton<QPushButton>(this, QStringLiteral("Retour"), {4920, 4080, 1275, 420});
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
