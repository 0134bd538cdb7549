#include "chambers/ui/Form8.h"

#include "chambers/CenteredPlace.h"
#include "chambers/ui/SheetDesign.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

Form8::Form8() : FeuilleChambre(kingsSheetDesign()) {}

void Form8::CenterForm(QWidget &frm)
{
    const QScreen *screen = frm.screen() ? frm.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->size();
    const QRect frame = frm.frameGeometry();
    const QPointF place = centeredPlace(
        float(Twips::fromPixels(size.width())), float(Twips::fromPixels(size.height())),
        float(Twips::fromPixels(frame.width())), float(Twips::fromPixels(frame.height())));
    frm.move(Twips::toPixels(place.x()), Twips::toPixels(place.y()));
}
