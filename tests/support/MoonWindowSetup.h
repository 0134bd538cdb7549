#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "FixedClock.h"

class PosLune;

// Gives the moon window a fixed clock and a folder opener that only records,
// for as long as it lives.
struct MoonWindowSetup {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    QStringList openedFolders;
    bool openerSucceeds = true;

    MoonWindowSetup();
    ~MoonWindowSetup();
    MoonWindowSetup(const MoonWindowSetup &) = delete;
    MoonWindowSetup &operator=(const MoonWindowSetup &) = delete;

    // The moon window opened, real-time mode then stopped, so that the test
    // types its instant.
    PosLune &openTyped();

    // Types an instant into the six boxes (whole texts, as the user would
    // after selecting each box).
    static void type(PosLune &w, const QString &day, const QString &month, const QString &year,
                     const QString &hour = "00", const QString &minute = "00",
                     const QString &second = "00");
};
