// The main window's menu: the buttons that open the moon program, the help
// documents, the chamber positions and the about box.
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form3.h"
#include "pyramid/ui/Form4.h"
#include "pyramid/ui/Form5.h"
#include "pyramid/ui/MainWindow.h"
#include "pyramid/ui/Navigation.h"

#include <QEventLoop>
#include <QPointer>

void Form1::connectMenu()
{
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
}

namespace {
// Shows a window that may already be open: an open one is brought forward.
void showModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

void Form1::Command5_Click()
{
    MainWindow::minimise();
    showModeless(Navigation::moonProgram());
    hideMenu();
}

void Form1::Command6_Click()
{
    showModeless(Windows::get<Form4>());
    hideMenu();
}

void Form1::Command7_Click()
{
    showModeless(Windows::get<Form5>());
    hideMenu();
}

void Form1::Command9_Click()
{
    hideMenu();
    // The first reference loads the box; with its timer off it stays until
    // its own button closes it.
    Form3 &box = Windows::get<Form3>();
    box.Timer1->stop();
    MainWindow::minimise();
    // Modal: the handler waits until the box is gone.
    QPointer<Form3> open(&box);
    QEventLoop wait;
    connect(&box, &QObject::destroyed, &wait, &QEventLoop::quit);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (open && Windows::isLoaded<Form3>())
        wait.exec();
}

void Form1::Command8_Click()
{
    hideMenu();
    MainWindow::minimise();
    showModeless(Navigation::chamberPositions());
}
