/*
 * Forwards each request to Form1 or Form2 through the window registry, so no window pointer is
 * kept here that could outlive its window.
 */
#include "pyramid/ui/MainWindow.h"

#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"

namespace MainWindow {

void open()
{
    Windows::get<Form1>();
}

void show()
{
    Windows::get<Form1>().show();
}

void minimise()
{
    Form1 &main = Windows::get<Form1>();
    // Adding the flag keeps the other state bits, so a maximised window stays marked as maximised
    // while minimised.
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
}

void restore()
{
    // Tested first because get() would load the window merely to reset its state.
    if (!Windows::isLoaded<Form1>())
        return;
    Form1 &main = Windows::get<Form1>();
    main.setWindowState(main.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

QString resultCaption(Result result)
{
    const Form1 &main = Windows::get<Form1>();
    switch (result) {
    case Result::Module:
        return main.Label2->text();
    case Result::Base:
        return main.Label3->text();
    case Result::FaceHeight:
        return main.Label4->text();
    }
    return {};
}

bool resultsOnShow()
{
    return Windows::get<Form1>().Command4->isEnabled();
}

QString planTotalHeightCaption()
{
    return Windows::get<Form2>().Label8->text();
}

bool planVisible()
{
    return Windows::visible<Form2>();
}

void unloadPlan()
{
    Windows::unload<Form2>();
}

} // namespace MainWindow
