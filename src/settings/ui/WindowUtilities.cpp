/*
 * Helpers for window behaviour that do nothing for a null window.
 */
#include "settings/ui/WindowUtilities.h"

#include "platform/ui/ProgramWindow.h"

void MettreAuPremierPlan(QWidget *window)
{
    if (!window)
        return;
    const QPoint place = window->pos();
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Changing a flag hides a visible window, so move() and show() must follow.
    if (!(window->windowFlags() & Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->move(place);
    window->show();
}

void RetireMenuFermer(ProgramWindow *window)
{
    if (window)
        window->setCloseButtonRemoved(true);
}
