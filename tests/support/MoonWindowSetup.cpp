/*
 * Installs a fixed clock and a recording folder opener for the moon window while a setup object
 * lives, and fills the window's boxes through key events.
 */
#include "MoonWindowSetup.h"

#include "moon/MoonProgramValues.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/WindowRegistry.h"

#include <QLineEdit>
#include <QTest>

MoonWindowSetup::MoonWindowSetup()
{
    clock->set(1992, 4, 12);
    ModulePosLune::setHorloge(clock);
    // The opener keeps a pointer to this object, so the destructor has to take it out again.
    PosLune::setFolderOpener([this](const QString &path) {
        openedFolders << path;
        return openerSucceeds;
    });
}

MoonWindowSetup::~MoonWindowSetup()
{
    PosLune::setFolderOpener({});
    ModulePosLune::setHorloge(nullptr);
}

PosLune &MoonWindowSetup::openTyped()
{
    PosLune &w = Windows::get<PosLune>();
    w.Command6_Click();
    return w;
}

void MoonWindowSetup::type(PosLune &w, const QString &day, const QString &month,
                           const QString &year, const QString &hour, const QString &minute,
                           const QString &second)
{
    const QString texts[6] = {day, month, year, hour, minute, second};
    QLineEdit *boxes[6] = {w.Date[0], w.Date[1], w.Date[2], w.Heure[0], w.Heure[1], w.Heure[2]};
    for (int i = 0; i < 6; ++i) {
        boxes[i]->setFocus();
        boxes[i]->selectAll();
        // Typing an empty text sends no key and would leave the old one, so Backspace deletes the
        // selection.
        if (texts[i].isEmpty())
            QTest::keyClick(boxes[i], Qt::Key_Backspace);
        else
            QTest::keyClicks(boxes[i], texts[i]);
    }
}
