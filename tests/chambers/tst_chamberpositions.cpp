/*
 * Checks the window Form7 inside a new ProgramSandbox for each test row. The tests calculate a
 * pyramid base through Form1, bring up Form7 through the Windows registry, a slot or a button, and
 * then compare labels, button states, visibility and recorded prints. Windows::get loads a window
 * that is not loaded yet while Windows::isLoaded only asks, so the order of these calls is part of
 * what is proved. Timer slots are called directly, which puts a refresh exactly where a test needs
 * it instead of waiting for the interval.
 */
#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/Options.h"
#include "settings/ProgramValues.h"

#include <QTest>

#include "support/KindTexts.h"
#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"
#include "support/WindowChecks.h"

namespace {

} // namespace

// The chamber positions window: its offsets and texts, its buttons' states,
// its print, its closing rule and the ways it opens.
class TestChamberPositions : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    Form1 &calculate(const QString &base) { return sandbox->calculate(base, kBaseKind); }

private slots:
    // Qt Test calls init and cleanup around each row of a data-driven test as well as around each
    // plain test, so a window reference taken in one row must not be kept for the next.
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    void cleanup() { sandbox.reset(); }

    // Loading runs the refresh, which loads both sheets hidden by testing
    // whether they are visible; the offsets and the texts that quote the
    // side follow the base at every tick.
    void loadWritesTextsAndLoadsTheSheets()
    {
        Form1 &f = calculate("230,33");
        // Has to come before the first Windows::get below: isLoaded loads nothing, so this shows
        // that the calculation left both sheets unloaded and that loading Form7 is what brings
        // them in.
        QVERIFY(!Windows::isLoaded<Form8>() && !Windows::isLoaded<Form9>());
        Form7 &w = Windows::get<Form7>();
        QVERIFY(!w.isVisible());
        QVERIFY(Windows::isLoaded<Form8>() && Windows::isLoaded<Form9>());
        QVERIFY(!Windows::get<Form8>().isVisible() && !Windows::get<Form9>().isVisible());
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 250);
        QCOMPARE(w.Label5->text(),
                 QString("Espacement à partir du centre de la pyramide: 2,53 Cms"));
        QCOMPARE(w.Label6->text(),
                 QString("Décalage à partir du centre de la pyramide: 11,29 Cms"));
        // Two labels quote the same offset, 11,29 for this base, and only Label8 has its own,
        // 10,25.
        QCOMPARE(w.Label7->text(), w.Label6->text());
        QCOMPARE(w.Label8->text(),
                 QString("Décalage à partir du centre de la pyramide: 10,25 Cms"));
        QVERIFY(w.Label3->text().startsWith(
            "Le Socle de la Zuzezizu Etant un Carré de 230,33 Cms de Côté.\r\n\r\nLe Petit "
            "Rectangle Blanc"));
        QVERIFY(w.Label4->text().contains("Le Petit Carré Blanc"));

        // A new calculation: the page shows it alone, offsets and side.
        f.Command2_Click();
        calculate("42");
        w.Timer1_Timer();
        // The offset is proportional to the base: 2,53 for 230,33 is about 0,011 per unit, and 42
        // times that gives 0,46.
        QCOMPARE(w.Label5->text(),
                 QString("Espacement à partir du centre de la pyramide: 0,46 Cms"));
        const QString side = "Le Socle de la Zuzezizu Etant un Carré de 42,00 Cms de Côté.\r\n";
        QVERIFY(w.Label3->text().startsWith(side + "\r\nLe Petit Rectangle Blanc"));
        QVERIFY(w.Label4->text().startsWith(side + "\r\nLe Petit Carré Blanc"));
        // After "Reset" the stored base is quoted: the same side.
        f.Command2_Click();
        // The reset alone changes no label here; the tick rewrites them, so without this call the
        // next check would only read the text of the tick before.
        w.Timer1_Timer();
        QVERIFY(w.Label3->text().startsWith(side));

        // A sheet unloaded comes back, hidden, at the next tick.
        Windows::unload<Form9>();
        QVERIFY(!Windows::isLoaded<Form9>());
        w.Timer1_Timer();
        QVERIFY(Windows::isLoaded<Form9>());
    }

    // With no sheet on screen both buttons stay enabled, results or not. With one on screen the
    // other sheet's button is disabled, and the shown sheet's own button is enabled only while
    // there are results: the king's sheet gives true and false, and after a reset false and false.
    void buttonsFollowTheSheetsAndResults_data()
    {
        QTest::addColumn<bool>("results");
        QTest::addColumn<int>("shown"); // 0 none, 8 king's sheet, 9 queen's sheet
        QTest::addColumn<bool>("king");
        QTest::addColumn<bool>("queen");
        QTest::newRow("no sheet, results") << true << 0 << true << true;
        QTest::newRow("no sheet, after reset") << false << 0 << true << true;
        QTest::newRow("king's sheet, results") << true << 8 << true << false;
        QTest::newRow("king's sheet, after reset") << false << 8 << false << false;
        QTest::newRow("queen's sheet, results") << true << 9 << false << true;
        QTest::newRow("queen's sheet, after reset") << false << 9 << false << false;
    }
    void buttonsFollowTheSheetsAndResults()
    {
        QFETCH(bool, results);
        QFETCH(int, shown);
        QFETCH(bool, king);
        QFETCH(bool, queen);
        Form1 &f = calculate("230,33");
        Form7 &w = Windows::get<Form7>();
        // The sheet is opened while the results still exist and the reset comes after it, which
        // gives the "after reset" rows a sheet on screen without results. The tick must be last,
        // as it sets the button states.
        if (shown == 8)
            w.Command3_Click();
        if (shown == 9)
            w.Command4_Click();
        if (!results)
            f.Command2_Click();
        w.Timer1_Timer();
        QCOMPARE(w.Command3->isEnabled(), king);
        QCOMPARE(w.Command4->isEnabled(), queen);
    }

    void sheetButtonsShowTheSheetTopmostAndMinimise()
    {
        Form1 &f = calculate("230,33");
        Form7 &w = Windows::get<Form7>();
        w.show();
        w.Command4_Click();
        Form9 &queen = Windows::get<Form9>();
        QVERIFY(queen.isVisible());
        QVERIFY(queen.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(minimised(f));
        // Showing the queen's sheet is not what this line checks; the king's button is tested
        // after a tick because the refresh reads which sheet is visible.
        w.Timer1_Timer();
        QVERIFY(!w.Command3->isEnabled());
    }

    void printHidesTheButtonsAndShortensTheSeparator()
    {
        calculate("230,33");
        Form7 &w = Windows::get<Form7>();
        w.show();
        QCOMPARE(w.Line4->Y2(), 8520.f);
        // Taken before printing, while the button is in place, to know which area of the printed
        // image has to be empty.
        const QRect okButton = w.Command1->geometry();
        // Below 7560 twips (504 pixels, and the round end of the line).
        const QRect separatorEnd(382, 510, 5, 8);
        w.Command2_Click();
        QVERIFY(sandbox->recorder.messages.isEmpty());
        // The recorder keeps the printed window as an image, so the hiding of the buttons can be
        // checked on the paper itself and not only on the widgets.
        const QList<PrintRecord> images = currentRecording()->images();
        QCOMPARE(images.size(), 1);
        QCOMPARE(currentRecording()->records.first().setup.documentName,
                 QString("Zuzezizu de Tesmor - Positions des chambres"));
        const QImage printed =
            images[0].image.scaled(w.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The image was scaled smoothly to the window's size, which blends neighbouring pixels at
        // edges; leaving out two pixels on each side keeps that blend out of the test.
        QVERIFY(blank(printed, okButton.adjusted(2, 2, -2, -2)));
        // The area covers pixel rows 510 to 517. A line printed down to 7800 twips, that is 520
        // pixels, would cross it, so a blank area proves that the shorter length was in force
        // during the print.
        QVERIFY(blank(printed, separatorEnd));
        // Higher up the same line must leave ink; otherwise an image without any separator would
        // satisfy the check above.
        QVERIFY(!blank(printed, QRect(382, 400, 5, 50)));
        for (GraphicButton *b : {w.Command1, w.Command2, w.Command3, w.Command4})
            QVERIFY(b->isVisible());
        // The separator does not go back to its first length of 8520: it stands at 7800 after the
        // first print and still does after the second.
        QCOMPARE(w.Line4->Y2(), 7800.f);
        w.Command2_Click();
        QCOMPARE(w.Line4->Y2(), 7800.f);
        QVERIFY(Windows::isLoaded<Form7>());
    }

    void printFailureIsReportedAndTheButtonsReturn()
    {
        calculate("230,33");
        Form7 &w = Windows::get<Form7>();
        w.show();
        // Makes the next printer step fail. The message then appears in the middle of the print,
        // and the hook below uses that moment to look at the buttons while they are hidden.
        Printer::instance().failNextSteps(1);
        bool hiddenMeanwhile = false;
        sandbox->recorder.onMessage = [&](const Messages::Message &) {
            hiddenMeanwhile = w.Command1->isHidden() && w.Command4->isHidden();
        };
        w.Command2_Click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        const Messages::Message m = sandbox->recorder.messages[0];
        QCOMPARE(m.text, QString("Impossible d'imprimer la feuille."));
        QCOMPARE(m.title, QString("Zuzezizu De Tesmor"));
        QCOMPARE(m.icon, Messages::Icon::None);
        QCOMPARE(m.buttons, Messages::Buttons::Ok);
        QVERIFY(hiddenMeanwhile);
        QVERIFY(w.Command1->isVisible() && w.Command4->isVisible());
        QCOMPARE(w.Line4->Y2(), 7800.f);
    }

    void closingRule_data()
    {
        // Any of the three windows on screen keeps the main window minimised; it comes back only
        // when none of them is visible.
        QTest::addColumn<int>("shown"); // 0 nothing else, 8, 9 a sheet, 2 the plan
        QTest::addColumn<bool>("restored");
        QTest::newRow("nothing else shown") << 0 << true;
        QTest::newRow("king's sheet shown") << 8 << false;
        QTest::newRow("queen's sheet shown") << 9 << false;
        QTest::newRow("plan shown") << 2 << false;
    }
    void closingRule()
    {
        QFETCH(int, shown);
        QFETCH(bool, restored);
        Form1 &f = calculate("230,33");
        f.Command8_Click();
        Form7 &w = Windows::get<Form7>();
        QVERIFY(w.isVisible());
        QVERIFY(minimised(f));
        if (shown == 8)
            Windows::get<Form8>().show();
        if (shown == 9)
            Windows::get<Form9>().show();
        if (shown == 2)
            Windows::get<Form2>().show();
        // Closing unloads the window, so w must not be used after this line; the checks below ask
        // the registry instead.
        w.Command1->click();
        QVERIFY(!Windows::isLoaded<Form7>());
        QCOMPARE(!minimised(f), restored);
        // Both sheets are loaded in the row that restores the main window too, so the rule depends
        // on visibility and not on being loaded.
        QVERIFY(Windows::isLoaded<Form8>() && Windows::isLoaded<Form9>());
        QVERIFY(Windows::isLoaded<Form2>());
    }

    // The menu button and the king's chamber on the plan open the window.
    void menuButtonOpensIt()
    {
        Form1 &f = calculate("230,33");
        f.Timer1_Timer();
        f.showMenu();
        // Checked first because click() on a disabled button does nothing, and the failure would
        // then show up further down as a window that did not open.
        QVERIFY(f.Command8->isEnabled());
        f.Command8->click();
        QVERIFY(f.Command5->isHidden() && f.Command8->isHidden());
        QVERIFY(minimised(f));
        Form7 &w = Windows::get<Form7>();
        QVERIFY(w.isVisible());
        // Opened from the menu the window is an ordinary one; opened from the plan, in the next
        // test, it stays on top.
        QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void planChamberLabelOpensItTopmost()
    {
        Form1 &f = calculate("230,33");
        f.Timer1_Timer();
        f.Command4_Click();
        Form2 &plan = Windows::get<Form2>();
        plan.Command1_Click();
        QVERIFY(plan.Frame5->isVisible());
        // A label has no click() of its own, so a real mouse event is sent to it. The frame it
        // sits in must be visible, which Command1_Click has just seen to.
        QTest::mouseClick(plan.Label7, Qt::LeftButton);
        QVERIFY(plan.Frame5->isHidden());
        QVERIFY(plan.Command1->isEnabled() && plan.Command2->isEnabled());
        QVERIFY(minimised(f));
        Form7 &w = Windows::get<Form7>();
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(plan.isVisible());
    }

    // Closing the plan tests the three chamber windows, which loads them
    // hidden, and so writes the sheets' margin keys.
    void closingThePlanLoadsTheChamberWindows()
    {
        Form1 &f = calculate("230,33");
        f.Timer1_Timer();
        f.Command4_Click();
        // Minimised by hand so that the last check on the main window can only pass if closing the
        // plan restored it.
        f.setWindowState(Qt::WindowMinimized);
        Windows::get<Form2>().Command2_Click();
        QVERIFY(Windows::isLoaded<Form7>() && Windows::isLoaded<Form8>() &&
                Windows::isLoaded<Form9>());
        QVERIFY(!minimised(f));
        for (const QString &key : {Options::kMargeHautRoi, Options::kMargeGaucheRoi,
                                   Options::kMargeHautReine, Options::kMargeGaucheReine})
            QCOMPARE(LireOption(Options::kSection, key), QString("1"));
    }
};

// The .moc file included below holds the meta-object code of the test class. It is needed because
// the Q_OBJECT class is defined in a .cpp file; without it the program does not link.
QTEST_MAIN(TestChamberPositions)
#include "tst_chamberpositions.moc"
