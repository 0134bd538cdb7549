/*
 * Minimises or restores the main window by changing single state flags.
 */
#include "chambers/ui/MainWindowState.h"

#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"

void minimiseMainWindow()
{
    Form1 &main = Windows::get<Form1>();
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
}

void restoreMainWindow()
{
    if (!Windows::isLoaded<Form1>())
        return;
    Form1 &main = Windows::get<Form1>();
    // Clearing both flags brings even a maximised window back at normal size.
    main.setWindowState(main.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}
