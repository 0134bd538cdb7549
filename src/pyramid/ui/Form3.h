#pragma once

#include "platform/ui/ProgramWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The about box: the program's description, a landscape and the version.
// It has no working close box and closes by "&OK" (or by its timer when
// that is left running).
class Form3 : public ProgramWindow {
    Q_OBJECT
public:
    Form3();

    QLabel *Label1{}, *Label2{};
    QLabel *Image1{};
    QPushButton *Command1{};
    QTimer *Timer1{};

    // "&OK": stops the timer, unloads the box and brings the main window
    // back in its normal state.
    void Command1_Click();
    // Ten seconds after the load: unloads the box and shows the main window.
    void Timer1_Timer();

protected:
    void Load() override;
    void paintEvent(QPaintEvent *event) override;
};
