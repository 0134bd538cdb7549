/*
 * Checks the window registry and the message recorder inside a running QApplication. Two small
 * window types write their loading and closing steps into one shared list, which the tests compare
 * with the expected order. The first Windows::get creates a window; closing it passes through
 * QueryUnload and Unload, and the object itself goes only when deferred deletes are handled.
 * init() empties the registry and the list before each test, so no window carries over.
 */
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QTest>

namespace {
// The entries stand in the order of the calls, so one comparison checks both which steps ran and
// when.
QStringList events;

class Sample : public ProgramWindow {
public:
    bool allowUnload = true;
    ~Sample() override { events << "destroyed"; }

protected:
    void Load() override { events << "load"; }
    bool QueryUnload(CloseReason reason) override
    {
        events << (reason == CloseReason::User ? "query user" : "query code");
        return allowUnload;
    }
    void Unload() override { events << "unload"; }
};

class Other : public ProgramWindow {
protected:
    void Load() override { events << "other load"; }
    void Unload() override { events << "other unload"; }
};
} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        WindowRegistry::instance().reset();
        // Also replaces the lambda set by endingSkipsClosingSteps, which refers to a local
        // variable of that test.
        WindowRegistry::instance().setEndAction([] {});
        events.clear();
    }

    void firstReferenceLoadsHiddenOnce()
    {
        QVERIFY(!Windows::isLoaded<Sample>());
        Sample &a = Windows::get<Sample>();
        Sample &b = Windows::get<Sample>();
        QCOMPARE(&a, &b);
        QVERIFY(!a.isVisible());
        QCOMPARE(events, QStringList{"load"});
    }

    void readingVisibilityLoads()
    {
        QVERIFY(!Windows::visible<Sample>());
        QVERIFY(Windows::isLoaded<Sample>());
        QCOMPARE(events, QStringList{"load"});
    }

    void unloadRunsClosingStepAndStartsAfresh()
    {
        Windows::get<Sample>().show();
        QVERIFY(Windows::unload<Sample>());
        QVERIFY(!Windows::isLoaded<Sample>());
        // An unloaded window is deleted later, by a posted event; without this call "destroyed"
        // would be missing from the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(events, (QStringList{"load", "query code", "unload", "destroyed"}));
        Windows::get<Sample>();
        QCOMPARE(events.last(), QString("load"));
    }

    void queryStepCancels()
    {
        Windows::get<Sample>().allowUnload = false;
        QVERIFY(!Windows::unload<Sample>());
        QVERIFY(Windows::isLoaded<Sample>());
    }

    void titleBarCloseGoesThroughTheSteps()
    {
        Sample &w = Windows::get<Sample>();
        w.show();
        w.close(); // the registry unloads it, so the event itself is not taken
        QVERIFY(!Windows::isLoaded<Sample>());
        // Entry 0 is "load", so mid(1, 2) picks the two closing steps after it.
        QCOMPARE(events.mid(1, 2), (QStringList{"query user", "unload"}));
    }

    void removedCloseButtonIgnoresTheTitleBar()
    {
        Sample &w = Windows::get<Sample>();
        w.show();
        w.setCloseButtonRemoved(true);
        QVERIFY(w.isVisible());
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!w.close());
        QVERIFY(Windows::isLoaded<Sample>());
        QVERIFY(w.unloadSelf()); // its own buttons still close it
        QVERIFY(!Windows::isLoaded<Sample>());
    }

    void endingSkipsClosingSteps()
    {
        Windows::get<Sample>();
        Windows::get<Other>();
        // Drops the two load entries, so that the list holds only what ending the program causes.
        events.clear();
        bool ended = false;
        WindowRegistry::instance().setEndAction([&] { ended = true; });
        WindowRegistry::instance().endProgram();
        QVERIFY(ended);
        QVERIFY(WindowRegistry::instance().hasEnded());
        QVERIFY(!Windows::isLoaded<Sample>() && !Windows::isLoaded<Other>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Other does not log its destruction, so one entry is right for two windows; a query or
        // unload entry would fail here.
        QCOMPARE(events, QStringList{"destroyed"});
    }

    void recorderAnswersAtOnce()
    {
        Messages::Recorder recorder;
        recorder.answers << Messages::Answer::No;
        // The one queued answer goes to this call; the second call finds none left and gets Ok.
        QCOMPARE(Messages::show("a", "t", Messages::Icon::Question, Messages::Buttons::YesNo),
                 Messages::Answer::No);
        QCOMPARE(Messages::show("b", "t", Messages::Icon::Critical), Messages::Answer::Ok);
        Messages::beep();
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages[1].text, QString("b"));
        QCOMPARE(recorder.messages[1].icon, Messages::Icon::Critical);
        QCOMPARE(recorder.beeps, 1);
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
