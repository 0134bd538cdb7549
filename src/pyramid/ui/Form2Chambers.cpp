// The plan's way to the chamber positions: a click on the king's chamber.
#include "platform/ui/Controls.h"
#include "pyramid/ui/Form2.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Navigation.h"
#include "settings/ui/WindowUtilities.h"

void Form2::Label7_Click()
{
    closeOrientationFrame();
    MainWindow::minimise();
    // The first reference loads the positions window; it is made topmost and
    // shown without being activated, then shown; the plan stays open.
    ProgramWindow &positions = Navigation::chamberPositions();
    MettreAuPremierPlan(&positions);
    positions.show();
    positions.raise();
}
