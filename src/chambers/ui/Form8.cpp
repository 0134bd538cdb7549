/*
 * Builds the king's sheet from its design and centres a window through twips, the unit
 * centeredPlace is given here, before converting back to pixels.
 */
#include "chambers/ui/Form8.h"

#include "chambers/CenteredPlace.h"
#include "chambers/ui/SheetDesign.h"
#include "platform/SinglePrecision.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

Form8::Form8() : FeuilleChambre(kingsSheetDesign()) {}

void Form8::CenterForm(QWidget &frm)
{
    // A widget without a screen falls back to the primary one; with neither, the window stays put.
    const QScreen *screen = frm.screen() ? frm.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->size();
    const QRect frame = frm.frameGeometry();
    using SinglePrecision::narrow;
    const QPointF place = centeredPlace(
        narrow(Twips::fromPixels(size.width())), narrow(Twips::fromPixels(size.height())),
        narrow(Twips::fromPixels(frame.width())), narrow(Twips::fromPixels(frame.height())));
    frm.move(Twips::toPixels(place.x()), Twips::toPixels(place.y()));
}
