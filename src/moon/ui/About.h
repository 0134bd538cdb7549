#pragma once

#include "platform/ui/ProgramWindow.h"

#include <QLabel>
#include <QPushButton>

// The moon program's about box: one sentence, a picture and the version.
class About : public ProgramWindow {
    Q_OBJECT
public:
    About();

    QLabel *Label1{}, *Label2{};
    QLabel *Image2{};
    QPushButton *Command1{};

    // "Retour": unloads the box and brings the moon window forward (loading
    // it again when it was closed meanwhile).
    void Command1_Click();

protected:
    void Load() override;
};
