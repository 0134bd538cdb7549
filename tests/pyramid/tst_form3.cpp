/*
 * Checks the box that opens over a minimised main window: its initial state, its refusal of an
 * ordinary close, and the two ways it does go away. Command1 unloads the box and restores the main
 * window, while Timer1 unloads it and leaves the main window minimised.
 */
#include "platform/SingleInstance.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form3.h"
#include "settings/ProgramFolder.h"

#include <QTemporaryDir>
#include <QTest>

#include "support/ProgramSandbox.h"

class TestForm3 : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    // The main window minimised, as the opener leaves it, and the box loaded.
    Form3 &openOverMinimisedMain()
    {
        Form1 &main = Windows::get<Form1>();
        Form3 &box = Windows::get<Form3>();
        main.setWindowState(Qt::WindowMinimized);
        box.show();
        return box;
    }

private slots:
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    void cleanup() { sandbox.reset(); }

    void designState()
    {
        Form3 &box = Windows::get<Form3>();
        QCOMPARE(box.windowTitle(), QString("A Propos de..."));
        QCOMPARE(box.Label2->text(), QString("Version 2.0.0"));
        QCOMPARE(box.Command1->text(), QString("&OK"));
        QVERIFY(box.Timer1->isActive());
        // Ten seconds, in milliseconds, counted from loading.
        QCOMPARE(box.Timer1->interval(), 10000);
        QVERIFY(
            !(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void closeBoxDoesNotClose()
    {
        Form3 &box = openOverMinimisedMain();
        // A timeout during the checks would unload the box and look like a successful close.
        box.Timer1->stop(); // as the opener does
        QVERIFY(box.closeButtonRemoved());
        QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
        // The box has to refuse this request, staying both loaded and visible.
        box.close();
        QVERIFY(Windows::isLoaded<Form3>());
        QVERIFY(box.isVisible());
    }

    void okRestoresTheMainWindow()
    {
        Form3 &box = openOverMinimisedMain();
        box.Timer1->stop();
        QTest::mouseClick(box.Command1, Qt::LeftButton);
        // From here on the reference box must not be used; the window is looked up anew.
        QVERIFY(!Windows::isLoaded<Form3>());
        Form1 &main = Windows::get<Form1>();
        QVERIFY(main.isVisible());
        QVERIFY(!(main.windowState() & Qt::WindowMinimized));
        // The next opening loads a fresh box, its timer running again.
        QVERIFY(Windows::get<Form3>().Timer1->isActive());
    }

    void runningTimerClosesTheBoxAndLeavesTheMainWindowState()
    {
        Form3 &box = openOverMinimisedMain();
        // Shortened from 10000 so that the timeout falls well within the wait of 2000.
        box.Timer1->setInterval(30);
        box.Timer1->start();
        QTRY_VERIFY_WITH_TIMEOUT(!Windows::isLoaded<Form3>(), 2000);
        Form1 &main = Windows::get<Form1>();
        // Qt counts a minimised window as visible, so this and the next check hold together.
        QVERIFY(main.isVisible());
        QVERIFY(main.windowState() & Qt::WindowMinimized);
    }
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
