// The plan's way to the chamber positions: a click on the king's chamber.
#include "chambers/ui/Form7.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/ui/WindowUtilities.h"

void Form2::Label7_Click()
{
    closeOrientationFrame();
    Form1 &main = Windows::get<Form1>();
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
    // The first reference loads the positions window; it is made topmost and
    // shown without being activated, then shown; the plan stays open.
    Form7 &positions = Windows::get<Form7>();
    MettreAuPremierPlan(&positions);
    positions.show();
    positions.raise();
}
