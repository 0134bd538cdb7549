/*
 * Runs each caption timer's tick by hand and counts the paint events it causes in one window. A
 * data row holds three closures: one opens the window, one ticks, one changes what the tick shows.
 * The test body calls them in that order, with the counter installed only after a first tick has
 * settled. Idle ticks must then paint nothing, and the tick after the change must paint something.
 */
#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/ProgramValues.h"

#include <QTest>
#include <functional>

#include "support/KindTexts.h"
#include "support/MoonWindowTest.h"
#include "support/ProgramSandbox.h"

namespace {

// Counts the paint events of one window and of every control in it.
class PaintCounter : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, so controls need
    // no registering.
    explicit PaintCounter(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A control's window() is its top-level window, so one comparison covers the window and
        // its controls. The widget check comes first because the cast is valid only for a QWidget.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_)
            ++paints;
        // The event goes on to its widget: counting must not suppress the paint.
        return false;
    }

private:
    QWidget *window_;
};

void settle()
{
    // One pass is not enough: handling an event can post another, as a changed text leads to an
    // update request and then a paint.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct TimerCase {
    // Opens the window and gives its timer's tick.
    std::function<QWidget *()> open;
    std::function<void()> tick;
    // Changes what the tick shows.
    std::function<void()> change;
};

} // namespace

// Lets a QVariant hold the closures, which the column and QFETCH need.
Q_DECLARE_METATYPE(TimerCase)

// The timers that rewrite captions at every tick: a tick that finds every
// caption as it is repaints nothing.
class TestUnchangedCaptions : public MoonWindowTest {
    Q_OBJECT

private slots:
    void tickWithNothingNewPaintsNothing_data()
    {
        QTest::addColumn<TimerCase>("timer");
        // The sandbox is read when a row's open() runs, not while the table is built.
        auto calculated = [this] { return &sandbox->calculate("230,33", kBaseKind); };
        auto otherBase = [] { ProgramValues::BaseTriangle = QStringLiteral("250,00"); };
        auto positions = [calculated] {
            calculated()->Command4_Click();
            Windows::get<Form2>().Label7_Click();
            return &Windows::get<Form7>();
        };
        // The tick here belongs to Form1, but the paints counted are those of Form2.
        QTest::newRow("assembly plan, from the main window's timer")
            << TimerCase{[calculated] {
                             calculated()->Command4_Click();
                             return &Windows::get<Form2>();
                         },
                         [] { Windows::get<Form1>().Timer1_Timer(); }, otherBase};
        QTest::newRow("chamber positions")
            << TimerCase{positions, [] { Windows::get<Form7>().Timer1_Timer(); }, otherBase};
        QTest::newRow("king's chamber sheet")
            << TimerCase{[positions] {
                             positions()->Command3_Click();
                             return &Windows::get<Form8>();
                         },
                         [] { Windows::get<Form8>().Timer1_Timer(); }, otherBase};
        QTest::newRow("queen's chamber sheet")
            << TimerCase{[positions] {
                             positions()->Command4_Click();
                             return &Windows::get<Form9>();
                         },
                         [] { Windows::get<Form9>().Timer1_Timer(); }, otherBase};
        QTest::newRow("moon window in real time")
            << TimerCase{[] {
                             PosLune &w = Windows::get<PosLune>();
                             w.show();
                             return &w;
                         },
                         [] { Windows::get<PosLune>().Timer1_Timer(); },
                         [this] { setup->clock->set(1992, 4, 12, 0, 0, 1); }};
    }
    void tickWithNothingNewPaintsNothing()
    {
        QFETCH(TimerCase, timer);
        QWidget *window = timer.open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Captions written for the first time are painted here, before the counter exists.
        timer.tick();
        settle();

        PaintCounter counter(window);
        timer.tick();
        timer.tick();
        settle();
        QCOMPARE(counter.paints, 0);

        // What the tick shows has changed: it paints.
        timer.change();
        // The count is still 0 here, so any paint comes from the change.
        timer.tick();
        settle();
        QVERIFY(counter.paints > 0);
    }
};

QTEST_MAIN(TestUnchangedCaptions)
#include "tst_unchangedcaptions.moc"
