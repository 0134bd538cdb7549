#pragma once

#include <QObject>
#include <memory>

#include "MoonWindowSetup.h"
#include "ProgramSandbox.h"

// The base of the moon window's test classes: each test function runs in a
// fresh program with the moon window's fixed clock and recording folder
// opener, both made before it and put back after it.
class MoonWindowTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<ProgramSandbox> sandbox;
    std::unique_ptr<MoonWindowSetup> setup;

private slots:
    void init();
    void cleanup();
};
