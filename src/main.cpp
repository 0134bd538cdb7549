#include "platform/ui/Fonts.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::installSubstitutions();
    // The main window is the first one shown; its load step ends a second
    // copy of the program before anything appears.
    Windows::get<Form1>();
    if (WindowRegistry::instance().hasEnded())
        return 0;
    return app.exec();
}
