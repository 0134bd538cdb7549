#pragma once

#include "moon/MoonInstant.h"
#include "moon/MoonProgramValues.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/WindowRegistry.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>

// A UTC clock that shows the instant the test sets.
class FixedClock : public ModulePosLune::UtcClock {
public:
    ModulePosLune::SystemTime now;
    ModulePosLune::SystemTime maintenant() const override { return now; }

    void set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        now = {};
        now.wYear = year;
        now.wMonth = month;
        now.wDay = day;
        now.wHour = hour;
        now.wMinute = minute;
        now.wSecond = second;
    }
};

// Gives the moon window a fixed clock and a folder opener that only records,
// for as long as it lives.
struct MoonWindowSetup {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    QStringList openedFolders;
    bool openerSucceeds = true;

    MoonWindowSetup()
    {
        clock->set(1992, 4, 12);
        ModulePosLune::setHorloge(clock);
        PosLune::setFolderOpener([this](const QString &path) {
            openedFolders << path;
            return openerSucceeds;
        });
    }
    ~MoonWindowSetup()
    {
        PosLune::setFolderOpener({});
        ModulePosLune::setHorloge(nullptr);
    }

    // The moon window opened, real-time mode then stopped, so that the test
    // types its instant.
    PosLune &openTyped()
    {
        PosLune &w = Windows::get<PosLune>();
        w.Command6_Click();
        return w;
    }

    // Types an instant into the six boxes (whole texts, as the user would
    // after selecting each box).
    static void type(PosLune &w, const QString &day, const QString &month, const QString &year,
                     const QString &hour = "00", const QString &minute = "00",
                     const QString &second = "00")
    {
        const QString texts[6] = {day, month, year, hour, minute, second};
        QLineEdit *boxes[6] = {w.Date[0], w.Date[1], w.Date[2], w.Heure[0], w.Heure[1], w.Heure[2]};
        for (int i = 0; i < 6; ++i) {
            boxes[i]->setFocus();
            boxes[i]->selectAll();
            if (texts[i].isEmpty())
                QTest::keyClick(boxes[i], Qt::Key_Backspace);
            else
                QTest::keyClicks(boxes[i], texts[i]);
        }
    }
};
