/*
 * Drives the real main window through its labels, buttons and timer slots, and checks which lines,
 * texts and stored options result. Most tests get the window from withResults, which calculates
 * first and ties the animation to the clock value held in the test object. Such a test then calls
 * Timer2_Timer by hand and raises that value to end a pause, so no real time has to pass. Order
 * matters: a tick must first begin the pause, then the clock moves, and only the next tick
 * restarts the line. A new sandbox and clock value before each test keep stored options and
 * animation state apart.
 */
#include "platform/SingleInstance.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "settings/Options.h"
#include "settings/ProgramFolder.h"
#include "settings/ProgramValues.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "support/KindTexts.h"
#include "support/ProgramSandbox.h"

namespace {

// Compared letter for letter with Label7 after a calculation, and after OK when results are on
// show. A reset or an OK without results leaves Label7 empty instead.
const QString kPrompt =
    QStringLiteral("Cliquer sur les étiquettes de gauche pour plus de renseignements");

// Counts the paint events of the object it is installed on. An event filter does not see the
// events of child widgets, so the count concerns the window itself.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on; true would swallow it and the window would no
        // longer paint.
        return false;
    }
};

} // namespace

// The main window's explanation diagram, method frame and reset.
class TestForm1Diagram : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;
    // Time in milliseconds as the animation sees it. The clock lambda reads this member at each
    // call, so adding 500 here takes effect on the next tick.
    qint64 now = 0;

    // The main window with the results of a module of 1 on show; the
    // animation runs on the test's clock.
    Form1 &withResults(const QString &measure = "1", const QString &kind = kModuleKind)
    {
        Form1 &f = Windows::get<Form1>();
        f.Animation.setClock([this] { return now; });
        f.Text1->setText(measure);
        f.Combo1->setEditText(kind);
        f.Command1_Click();
        return f;
    }

    // Taken from the window's own palette, so the colour checks hold under any desktop theme.
    static QColor windowText(const Form1 &f) { return f.palette().color(QPalette::WindowText); }

    static void verifyRestLayout(const Form1 &f)
    {
        const auto &L = f.Line;
        QCOMPARE(QList<float>({L[1]->X1(), L[1]->Y1(), L[1]->X2(), L[1]->Y2()}),
                 QList<float>({6360, 1320, 5280, 3360}));
        QCOMPARE(QList<float>({L[2]->X1(), L[2]->Y1(), L[2]->X2(), L[2]->Y2()}),
                 QList<float>({7320, 3360, 6360, 1320}));
        QCOMPARE(QList<float>({L[3]->X1(), L[3]->X2(), L[4]->Y1(), L[4]->Y2()}),
                 QList<float>({7320, 5280, 3360, 1320}));
        QCOMPARE(QList<float>({L[5]->Y1(), L[5]->Y2(), L[6]->Y1(), L[6]->Y2()}),
                 QList<float>({3360, 2999, 3360, 3000}));
        QCOMPARE(QList<float>({L[7]->X1(), L[7]->X2()}), QList<float>({6720, 6000}));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(L[n]->BorderColor(), windowText(f));
        for (int n = 5; n <= 7; ++n)
            QVERIFY(!L[n]->Visible());
    }

private slots:
    // Qt Test runs this before each test function and each data row, and cleanup after each, even
    // a failed one.
    void init()
    {
        sandbox = std::make_unique<ProgramSandbox>();
        now = 1000;
    }
    void cleanup() { sandbox.reset(); }

    void clickingAResultLabelExplainsIt()
    {
        Form1 &f = withResults();
        // The menu is opened first so that the click on the label has something to close.
        f.showMenu();
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        // A module of 1 is half the base, hence 2,00.
        QCOMPARE(f.Label7->text(), QString("Base du Triangle 2,00 Cms"));
        QVERIFY(f.Command5->isHidden() && f.Command12->isHidden());
        QCOMPARE(f.Line[3]->BorderColor(), QColor(255, 0, 0));
        QCOMPARE(f.Line[3]->X2(), 5280.f);
        QVERIFY(f.Line[4]->Visible() && !f.Line[5]->Visible());

        // The second label must also undo the first: the base loses its red while the three
        // chamber lines appear.
        QTest::mouseClick(f.Label6, Qt::LeftButton);
        QVERIFY(f.Label7->text().startsWith("Base de la Chambre du Roi: Un Cube"));
        QCOMPARE(f.Line[3]->BorderColor(), windowText(f));
        QVERIFY(f.Line[5]->Visible() && f.Line[6]->Visible() && f.Line[7]->Visible());
        QCOMPARE(f.Line[7]->X1(), 6600.f);
    }

    void moonClickTogglesTheMenu()
    {
        // The moon's click is its own: the window beneath, which closes the
        // menu on a click, does not see it.
        Form1 &f = Windows::get<Form1>();
        QTest::mouseClick(f.Image1, Qt::LeftButton);
        QVERIFY(f.Command5->isVisible());
        QTest::mouseClick(f.Image1, Qt::LeftButton);
        QVERIFY(f.Command5->isHidden());
    }

    // Without a calculation no label is active, so the click selects no explanation and a tick
    // finds nothing to animate or pause.
    void disabledLabelsExplainNothing()
    {
        Form1 &f = Windows::get<Form1>();
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QVERIFY(f.Label7->text().isEmpty());
        f.Timer2_Timer();
        QVERIFY(!f.Animation.pausePending());
    }

    void timerAnimatesTheLabelsExplanation()
    {
        Form1 &f = withResults();
        f.Label4_Click();
        f.Timer2_Timer(); // whole axis: the run ends and the pause begins
        QCOMPARE(f.Line[4]->Y2(), 1320.f);
        // The pause began at 1000, so the clock now reads 1500: a wait of exactly 500 already
        // counts as over.
        now += 500;
        // The axis is 3360 - 1320 = 2040 long. Forty ticks bring Y2 from 3360 to 1360, which is
        // 2000 in steps of 50. The remaining 40 is less than a step, so tick 41 ends the run and
        // begins the next pause.
        for (int tick = 1; tick <= 40; ++tick)
            f.Timer2_Timer();
        QCOMPARE(f.Line[4]->Y2(), 1360.f);
        QVERIFY(!f.Animation.pausePending());
        f.Timer2_Timer();
        QVERIFY(f.Animation.pausePending());

        // A click on another label switches the animation at once.
        f.Label2_Click();
        // The switch happens during a pause: the axis is whole and uncoloured again, and the
        // pending pause is dropped rather than carried over to the new label.
        QCOMPARE(f.Line[4]->Y2(), 1320.f);
        QCOMPARE(f.Line[4]->BorderColor(), windowText(f));
        QCOMPARE(f.Line[3]->BorderColor(), QColor(0, 0, 255));
        QVERIFY(!f.Animation.pausePending());
        // This tick begins the new pause at 1500. Moving the clock before it would only delay the
        // start of the pause, and the next tick would not restart the line.
        f.Timer2_Timer();
        now += 500;
        f.Timer2_Timer();
        QCOMPARE(f.Line[3]->X1(), 6320.f);
        QCOMPARE(f.Line[4]->Y2(), 1320.f);

        // A new calculation writes the prompt: nothing moves any more.
        f.Text1->setEnabled(true);
        f.Command1_Click();
        QCOMPARE(f.Label7->text(), kPrompt);
        const float x1 = f.Line[3]->X1();
        for (int tick = 0; tick < 30; ++tick)
            f.Timer2_Timer();
        QCOMPARE(f.Line[3]->X1(), x1);
    }

    void pauseLetsTheProgramRun()
    {
        // The test's clock stands still: the pause lasts as long as the test
        // needs, and the program's timers, input and painting go on.
        Form1 &f = withResults();
        f.Label3_Click();
        f.Timer2_Timer();
        QVERIFY(f.Animation.pausePending());
        // The spies and the filter are in place before the event loop runs, so no timeout or paint
        // is missed.
        QSignalSpy plan(f.Timer1, &QTimer::timeout);
        QSignalSpy diagram(f.Timer2, &QTimer::timeout);
        PaintCounter paints;
        f.installEventFilter(&paints);
        f.update();
        // A click on the moon, queued as the platform delivers input.
        const QPoint moon = f.Image1->rect().center();
        // postEvent takes ownership of the event and only queues it. The menu can therefore open
        // only if the event loop really runs during the pause.
        QCoreApplication::postEvent(
            f.Image1, new QMouseEvent(QEvent::MouseButtonRelease, moon, f.Image1->mapToGlobal(moon),
                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // Spins the event loop until both timers have fired, for five seconds at most. At least
        // three diagram ticks must pass without ending the pause, since the test's clock has not
        // moved.
        QTRY_VERIFY_WITH_TIMEOUT(plan.count() >= 1 && diagram.count() >= 3, 5000);
        QVERIFY(paints.count > 0);
        QVERIFY(f.Command5->isVisible()); // the menu opened
        QVERIFY(f.Animation.pausePending());
        QCOMPARE(f.Line[3]->X2(), 5280.f); // the whole base, still

        now += 500;
        QTRY_VERIFY_WITH_TIMEOUT(f.Line[3]->X2() > 5280.f, 5000);
        QVERIFY(!f.Animation.pausePending());
    }

    void pauseLastsHalfASecond()
    {
        Form1 &f = withResults();
        // An empty function takes the test's clock away, so the pause is now measured in real
        // time.
        f.Animation.setClock({});
        f.Label3_Click();
        QElapsedTimer shown;
        // Started before the tick that begins the pause, so the measured time contains the whole
        // pause and a value under 500 means it was cut short.
        shown.start();
        f.Timer2_Timer();
        QTRY_VERIFY_WITH_TIMEOUT(f.Line[3]->X2() != 5280.f, 5000);
        QVERIFY2(shown.elapsed() >= 500, qPrintable(QString::number(shown.elapsed())));
        // Restarted at the right corner and growing by steps of 50 (a busy
        // machine may have run a further tick before this look).
        const float x2 = f.Line[3]->X2();
        // After one step X2 is 7270, and 7320 - 7270 = 50 leaves no remainder; after two it is
        // 7220. The strict comparison with 7320 demands at least one step.
        QVERIFY2(x2 < 7320.f && std::fmod(7320.f - x2, 50.f) == 0.f,
                 qPrintable(QString::number(x2)));
    }

    // For a module of 1 the methods differ only in the second decimal, 1,63 against 1,62. That is
    // enough to tell which one the calculation used.
    void okStoresTheMethodAndComputesAgain_data()
    {
        QTest::addColumn<bool>("warin");
        QTest::addColumn<QString>("faceHeight");
        QTest::addColumn<QString>("header");
        QTest::newRow("warin") << true << "Hauteur d'une Face du Triangle: 1,63 Cms"
                               << "Résultats des calculs méthode de calcul employée: (Méthode "
                                  "Warin)";
        QTest::newRow("common") << false << "Hauteur d'une Face du Triangle: 1,62 Cms"
                                << "Résultats des calculs méthode de calcul employée: (Méthode "
                                   "la Plus Courante)";
    }
    void okStoresTheMethodAndComputesAgain()
    {
        QFETCH(bool, warin);
        QFETCH(QString, faceHeight);
        QFETCH(QString, header);
        // Stored beforehand: the other method.
        EcrireOption(Options::kSection, Options::kMethodeWarin, warin ? "0" : "1");
        EcrireOption(Options::kSection, Options::kMethodeCourante, warin ? "1" : "0");
        // This first calculation uses the opposite method, so the expected face height can only
        // come from the second one, run by OK.
        Form1 &f = withResults();
        // Leaves a coloured axis and a pending pause, which OK has to clear.
        f.Label4_Click();
        f.Timer2_Timer();
        f.Command12_Click();
        QVERIFY(f.Frame1->isVisible());
        (warin ? f.Option1 : f.Option2)->click();
        f.Command11_Click();

        QVERIFY(f.Frame1->isHidden());
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString(warin ? "1" : "0"));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante),
                 QString(warin ? "0" : "1"));
        QCOMPARE(f.Label4->text(), faceHeight);
        QCOMPARE(f.Label1->text(), header);
        // The line's end follows the label's width: a label 400 wide gives 400 × 15 + 300 = 6300.
        // The width is read after the text has changed, as the two headers differ in length.
        QCOMPARE(f.Line[11]->X2(), float(f.Label1->width() * 15 + 300));
        QCOMPARE(f.Label7->text(), kPrompt);
        verifyRestLayout(f);
        QVERIFY(!f.Animation.pausePending());
        QVERIFY(f.Label2->isEnabled() && !f.Command1->isEnabled());
    }

    // With no results on show, OK changes only the method: the header has another wording, no
    // prompt appears and the labels keep their bare titles.
    void okWithoutResultsWritesTheHeader()
    {
        Form1 &f = Windows::get<Form1>();
        f.Option2->click();
        f.Command11_Click();
        QCOMPARE(f.Label1->text(), QString("Résultats des calculs Avec Méthode la Plus Courante:"));
        QCOMPARE(f.Line[11]->X2(), float(f.Label1->width() * 15 + 300));
        QVERIFY(f.Label7->text().isEmpty());
        QCOMPARE(f.Label2->text(), QString("Module d'un Triangle"));
    }

    // Explaining the total height hides the axis. OK restores the colours but not that line; only
    // the reset shows it again.
    void okKeepsTheAxisHiddenAfterTheTotalHeight()
    {
        Form1 &f = withResults();
        f.Label5_Click();
        f.Command11_Click();
        QVERIFY(!f.Line[4]->Visible());
        QVERIFY(f.Line[1]->Visible());
        QCOMPARE(f.Line[1]->BorderColor(), windowText(f));
        f.Command2_Click();
        QVERIFY(f.Line[4]->Visible());
    }

    void cancelShowsTheStoredMethod_data()
    {
        QTest::addColumn<QString>("warinKey");
        QTest::addColumn<QString>("commonKey");
        QTest::addColumn<bool>("option1");
        // Two columns rather than one, because with both keys at 0 neither option is checked.
        QTest::addColumn<bool>("option2");
        QTest::newRow("warin") << "1"
                               << "0" << true << false;
        QTest::newRow("common") << "0"
                                << "1" << false << true;
        QTest::newRow("both: the second wins") << "1"
                                               << "1" << false << true;
        QTest::newRow("neither") << "0"
                                 << "0" << false << false;
        QTest::newRow("not numbers: warin") << "oui"
                                            << "" << true << false;
    }
    void cancelShowsTheStoredMethod()
    {
        QFETCH(QString, warinKey);
        QFETCH(QString, commonKey);
        QFETCH(bool, option1);
        QFETCH(bool, option2);
        Form1 &f = Windows::get<Form1>();
        EcrireOption(Options::kSection, Options::kMethodeWarin, warinKey);
        EcrireOption(Options::kSection, Options::kMethodeCourante, commonKey);
        // Opens the frame, then the option opposite to the expected one is clicked, so Cancel
        // passes only if it reloads the stored choice. In the row with neither, it has to uncheck
        // Option1.
        f.Command12_Click();
        (option1 ? f.Option2 : f.Option1)->click();
        f.Command10_Click();
        QCOMPARE(f.Option1->isChecked(), option1);
        QCOMPARE(f.Option2->isChecked(), option2);
        QVERIFY(f.Frame1->isHidden());
        // Cancel writes nothing: even a value such as "oui" stays as it was stored.
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), warinKey);
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante), commonKey);
    }

    // Same fallback as in the Cancel test: when neither key is a number, the first method is
    // taken.
    void headerWithKeysThatAreNoNumbers()
    {
        Form1 &f = Windows::get<Form1>();
        EcrireOption(Options::kSection, Options::kMethodeWarin, "x");
        EcrireOption(Options::kSection, Options::kMethodeCourante, "x");
        f.applyMethodHeader();
        QCOMPARE(f.Label1->text(), QString("Résultats des calculs Avec Méthode Warin:"));
    }

    void resetOpensTheInputAndKeepsTheResults()
    {
        // The measure is entered as a base here, so the reset has a kind to change back and the
        // stored base reads 1,00 rather than 2,00.
        Form1 &f = withResults("1", kBaseKind);
        f.Combo1->setCurrentIndex(1);
        f.Label6_Click();
        f.Timer2_Timer();
        f.showMenu();
        // Copies made before the reset, so the comparisons below set old values against current
        // ones.
        const ScaleResults stored = f.Resultats;
        const QString base = ProgramValues::BaseTriangle;

        f.Command2_Click();

        QVERIFY(f.Command5->isHidden());
        const QStringList titles{f.Label2->text(), f.Label3->text(), f.Label4->text(),
                                 f.Label5->text(), f.Label6->text(), f.Label10->text(),
                                 f.Label11->text()};
        QCOMPARE(titles,
                 QStringList({"Module d'un Triangle", "Base d'un Triangle",
                              "Hauteur d'une Face du Triangle",
                              "Hauteur Totale de la Zuzezizu Fini", "Base de la Chambre du Roi",
                              "Base de la Chambre de la Reine", "Arête d'un Triangle"}));
        for (QWidget *l : {f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label10, f.Label11})
            QVERIFY(!l->isEnabled());
        QVERIFY(f.Command1->isEnabled() && f.Text1->isEnabled() && f.Combo1->isEnabled());
        QVERIFY(!f.Command2->isEnabled() && !f.Command4->isEnabled());
        QCOMPARE(f.Text1->text(), QString("1"));
        QCOMPARE(f.Text1->selectedText(), QString("1"));
        // focusWidget gives the child that last took the focus within the window, even when the
        // window is not the active one.
        QCOMPARE(f.focusWidget(), f.Text1);
        QCOMPARE(f.Combo1->currentText(), kModuleKind);
        // The Active group is named because the palette's current group depends on the window's
        // state.
        QCOMPARE(f.Combo1->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
        QVERIFY(f.Label7->text().isEmpty());
        QCOMPARE(f.Label1->text(), QString("Résultats des calculs Avec Méthode Warin:"));
        QCOMPARE(f.Line[11]->X2(), float(f.Label1->width() * 15 + 300));
        verifyRestLayout(f);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(f.Line[n]->Visible());
        QVERIFY(!f.Animation.pausePending());

        QCOMPARE(f.Resultats.BaseTriangle, stored.BaseTriangle);
        QCOMPARE(f.Resultats.HauteurFaceTriangle, stored.HauteurFaceTriangle);
        QCOMPARE(ProgramValues::BaseTriangle, base);
        QCOMPARE(base, QString("1,00"));

        // The input is open again: a new calculation runs.
        f.Command1_Click();
        // The same 1 now counts as a module, since the reset put the kind back; still read as a
        // base, it would give a module of 0,50.
        QCOMPARE(f.Label2->text(), QString("Module d'un Triangle ou Demi-Base: 1,00 Cms"));
    }
};

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(TestForm1Diagram)
#include "tst_form1diagram.moc"
