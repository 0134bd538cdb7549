#include "platform/QtTranslations.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::installSubstitutions();
    QtTranslations::installFrench();
    // The main window is the first one shown; its load step ends a second
    // copy of the program before anything appears.
    MainWindow::open();
    if (WindowRegistry::instance().hasEnded())
        return 0;
    return app.exec();
}
