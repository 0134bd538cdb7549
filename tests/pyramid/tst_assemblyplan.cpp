/*
 * Tests the assembly plan, Form2, together with the main window that loads, fills and shows it. A
 * calculation only stores results; the main window's next tick writes them into the plan, and the
 * plan button makes it visible. Most tests start from that sequence, then print, close or press
 * keys and check which windows are still loaded. Printing goes either to a recording that keeps
 * the images or to a real PDF that is rendered back to pixels. Each test has its own sandbox.
 */
#include "platform/SingleInstance.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/ProgramFolder.h"
#include "settings/ProgramValues.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/KindTexts.h"
#include "support/PdfTools.h"

#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"
#include "support/WindowChecks.h"

namespace {

// The text the main window's Label7 must go back to when the plan button is pressed.
const QString kPrompt = "Cliquer sur les étiquettes de gauche pour plus de renseignements";

using PdfTools::run;

} // namespace

class TestAssemblyPlan : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    // Hands back the main window, so a test can go on to tick it or press its buttons.
    Form1 &calculate(const QString &measure, const QString &kindText)
    {
        return sandbox->calculate(measure, kindText);
    }
    // The plan as the plan button shows it, with the texts of a calculation.
    Form2 &shownPlan()
    {
        // The order matters: the calculation leaves the plan's texts alone, the tick writes them,
        // and only then does the button show the window.
        Form1 &f = calculate("235,62", kBaseKind);
        f.Timer1_Timer();
        f.Command4_Click();
        return Windows::get<Form2>();
    }

private slots:
    // Qt Test calls init and cleanup around every data row too, and calls cleanup even after a
    // failed check, so no row inherits the messages or recordings of the one before.
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    void cleanup() { sandbox.reset(); }

    void firstTickLoadsThePlanHidden()
    {
        Form1 &f = Windows::get<Form1>();
        // Has to be asked before any get<Form2>(), which loads the window itself and would hide
        // whether the tick did it.
        QVERIFY(!Windows::isLoaded<Form2>());
        f.Timer1_Timer();
        QVERIFY(Windows::isLoaded<Form2>());
        Form2 &plan = Windows::get<Form2>();
        QVERIFY(!plan.isVisible());
        // With no result stored the value between "BT= " and " Cms" is empty, which leaves two
        // spaces.
        QCOMPARE(plan.Label5->text(), QString("BT=  Cms"));
        QCOMPARE(plan.Label8->text(), QString("HTPF= "));
        QCOMPARE(plan.Label10->text(), "Ses Mesures Sont " + kModuleKind);
        QVERIFY(plan.Label11->text().contains("de 3mm à 8mm d'épaisseur."));
        QCOMPARE(plan.Label1->text(), QString("MT"));
        QCOMPARE(plan.Label9->text(), QString("MT"));
        QVERIFY(!f.Command8->isEnabled());
    }

    void calculationShowsAtTheNextTick()
    {
        Windows::get<Form1>().Timer1_Timer();
        Form1 &f = calculate("146,48", kPyramidHeightKind);
        QVERIFY(!f.Command8->isEnabled());
        // The plan is already loaded, yet it keeps its old text until the tick below.
        QCOMPARE(Windows::get<Form2>().Label8->text(), QString("HTPF= "));
        f.Timer1_Timer();
        Form2 &plan = Windows::get<Form2>();
        QCOMPARE(plan.Label8->text(), QString("HTPF= 146,48 Cms"));
        // mid(6) drops the six characters of "HTPF= ", leaving "146,48 Cms": the stored height
        // carries its unit, whereas BaseTriangle, compared next, does not.
        QCOMPARE(plan.Label8->text().mid(6), f.Resultats.HauteurTotalePyramideFini);
        QCOMPARE(plan.Label5->text(), "BT= " + ProgramValues::BaseTriangle + " Cms");
        QVERIFY(f.Command8->isEnabled());
    }

    // "Reset" keeps the stored results, enables the calculation button and
    // puts the module kind back in the list.
    void titleLineFollowsTheKindAfterReset()
    {
        Form1 &f = calculate("235,62", kBaseKind);
        f.Timer1_Timer();
        Form2 &plan = Windows::get<Form2>();
        QCOMPARE(plan.Label10->text(), "Ses Mesures Sont " + kBaseKind);
        QVERIFY(plan.Label7->text().contains(" Cms * 30,16 Cms Pour Une Hauteur de: "));
        const QString measures = plan.Label6->text();

        f.Command2_Click();
        f.Timer1_Timer();
        // The title follows the kind now chosen in the list, while the measures come from the
        // stored results. After a reset the two therefore differ: module kind in the title, 235,62
        // still in Label5.
        QCOMPARE(plan.Label10->text(), "Ses Mesures Sont " + kModuleKind);
        QCOMPARE(plan.Label6->text(), measures);
        QCOMPARE(plan.Label5->text(), QString("BT= 235,62 Cms"));
        QVERIFY(!f.Command8->isEnabled());
    }

    void planButtonShowsThePlanTopmost()
    {
        Form1 &f = calculate("235,62", kBaseKind);
        f.showMenu();
        // Moves the diagram and its caption away from their resting state, so the checks after the
        // click prove that the button restores them. Line[1], for instance, is collapsed to the
        // point 5280, 3360 and must get back a first end at 6360, 1320.
        f.Label7->setText("Base du Triangle 235,62 Cms");
        f.Line[1]->setEnds(5280, 3360, 5280, 3360);
        f.Line[3]->setBorderColor(Qt::red);
        f.Line[5]->setVisible(true);
        f.Line[7]->setEnds(6600, 3000, 5880, 3000);
        f.Command4->click();

        QVERIFY(Windows::isLoaded<Form2>());
        Form2 &plan = Windows::get<Form2>();
        QVERIFY(plan.isVisible());
        QVERIFY(plan.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));
        QVERIFY(f.Command5->isHidden() && f.Command8->isHidden());
        QCOMPARE(f.Label7->text(), kPrompt);
        // The diagram at rest.
        QCOMPARE(f.Line[1]->X1(), 6360.f);
        QCOMPARE(f.Line[1]->Y1(), 1320.f);
        QCOMPARE(f.Line[1]->X2(), 5280.f);
        QCOMPARE(f.Line[3]->X1(), 7320.f);
        QCOMPARE(f.Line[5]->Y2(), 2999.f);
        // Both ends were shifted by 120 above, from 6720 to 6600 and from 6000 to 5880.
        QCOMPARE(f.Line[7]->X1(), 6720.f);
        QCOMPARE(f.Line[7]->X2(), 6000.f);
        QCOMPARE(f.Line[3]->BorderColor(), f.palette().color(QPalette::WindowText));
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(f.Line[n]->Visible(), n <= 4);

        // Shown again: the same window.
        f.Command4_Click();
        // Compares addresses: a second press must not load another plan.
        QCOMPARE(&Windows::get<Form2>(), &plan);
    }

    void orientationFrameOpensAndCancels()
    {
        Form2 &plan = shownPlan();
        QVERIFY(plan.Frame5->isHidden());
        plan.Command1->click();
        QVERIFY(plan.Frame5->isVisible());
        // While the frame is open the two buttons of the plan are disabled; cancelling has to
        // enable both again and leave the plan open.
        QVERIFY(!plan.Command1->isEnabled() && !plan.Command2->isEnabled());
        QVERIFY(plan.Option1[0]->isChecked());
        plan.Command4->click();
        QVERIFY(plan.Frame5->isHidden());
        QVERIFY(plan.Command1->isEnabled() && plan.Command2->isEnabled());
        QVERIFY(Windows::isLoaded<Form2>() && plan.isVisible());
        // Cancelling sends nothing at all to the printer, not even an empty document.
        QVERIFY(currentRecording()->records.isEmpty());
    }

    void landscapePrintIsOnePageAndClosesThePlan()
    {
        Form2 &plan = shownPlan();
        const QString pdf = sandbox->folder.filePath("plan.pdf");
        Printer::instance().usePdfFile(pdf);
        // Taken before printing, because printing unloads the plan.
        const QRect okButton = plan.Command2->geometry();
        const QRect baseEdge(152, 631, 540, 2); // the front base edge, 3 pixels wide
        plan.Command1->click();
        plan.Option1[1]->click();
        plan.Command3->click();

        QVERIFY(sandbox->recorder.messages.isEmpty());
        QVERIFY(!Windows::isLoaded<Form2>());
        QCOMPARE(PdfTools::info(pdf, "Pages:"), QString("1"));
        // The size reads like "842 x 595 pts", so item 0 is the width and item 2 the height; a
        // landscape page has the larger number first.
        const QStringList size = PdfTools::info(pdf, "Page size:").split(' ');
        QVERIFY2(size.size() > 2 && size[0].toDouble() > size[2].toDouble(),
                 qPrintable(PdfTools::info(pdf, "Page size:")));

        // At 96 dpi a page pixel is a window pixel; the image starts at the
        // printable area's corner, 5 mm in.
        const QString base = sandbox->folder.filePath("page");
        // With -singlefile pdftoppm adds no page number to the name, so the result is the page.png
        // opened next.
        run("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, base});
        const QImage page(base + ".png");
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        // 5 mm is 5 / 25.4 * 96 = 18.9 pixels, rounded to 19.
        const QPoint corner(qRound(5 / 25.4 * 96), qRound(5 / 25.4 * 96));
        // The place of the OK button must be empty and the base edge must be drawn. The second
        // check keeps an empty or misplaced page from passing the first.
        QVERIFY(blank(page, okButton.adjusted(2, 2, -2, -2).translated(corner)));
        QVERIFY(!blank(page, baseEdge.translated(corner)));

        // A new load starts from the design state: portrait.
        QVERIFY(Windows::get<Form2>().Option1[0]->isChecked());
    }

    void printedImageHasNoButtons()
    {
        Form2 &plan = shownPlan();
        const QRect buttons = plan.Command1->geometry().united(plan.Command2->geometry());
        const QImage withButtons = plan.grab().toImage();
        // On screen the area is not blank, which gives the blank check on the printed image its
        // meaning.
        QVERIFY(!blank(withButtons, buttons));
        plan.Command1_Click();
        plan.Command3_Click();
        const QList<PrintRecord> images = currentRecording()->images();
        QCOMPARE(images.size(), 1);
        // Nothing was chosen in the frame, so this is the value for the default, portrait.
        QCOMPARE(images[0].setup.orientation, 1);
        QCOMPARE(currentRecording()->records.first().setup.documentName,
                 QString("Zuzezizu de Tesmor - Plan de montage"));
        const QImage printed =
            images[0].image.scaled(plan.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Shrunk by 2 pixels on each side, so that neighbouring pixels blended in by the smooth
        // scaling do not count.
        QVERIFY(blank(printed, buttons.adjusted(2, 2, -2, -2)));
        // The orientation frame is not printed either; the texts are.
        QVERIFY(blank(printed, QRect(400, 322, 30, 16)));
        QVERIFY(!blank(printed, QRect(10, 10, 300, 10)));
    }

    // Setting the orientation and printing the image fail independently, in that order. One
    // failing step costs only the orientation and the page still comes out; two cost the image as
    // well. Each failure gives its own message, and the plan closes in both cases.
    void printFailuresAreReportedPerStep_data()
    {
        QTest::addColumn<int>("failingSteps");
        QTest::addColumn<int>("pages");
        QTest::newRow("orientation fails") << 1 << 1;
        QTest::newRow("orientation and image fail") << 2 << 0;
    }
    void printFailuresAreReportedPerStep()
    {
        QFETCH(int, failingSteps);
        QFETCH(int, pages);
        Form2 &plan = shownPlan();
        plan.Command1_Click();
        Printer::instance().failNextSteps(failingSteps);
        bool buttonsHidden = true;
        // The buttons are looked at while each message is up, since the plan is unloaded once
        // Command3_Click returns. One message with a visible button is enough to turn the flag
        // false for good.
        sandbox->recorder.onMessage = [&](const Messages::Message &) {
            buttonsHidden = buttonsHidden && plan.Command1->isHidden() && plan.Command2->isHidden();
        };
        plan.Command3_Click();
        QCOMPARE(sandbox->recorder.messages.size(), failingSteps);
        for (const Messages::Message &m : sandbox->recorder.messages) {
            QCOMPARE(m.text, QString("Impossible d'imprimer la feuille."));
            QCOMPARE(m.title, QString("Zuzezizu De Tesmor"));
            QCOMPARE(m.icon, Messages::Icon::None);
            QCOMPARE(m.buttons, Messages::Buttons::Ok);
        }
        QVERIFY(buttonsHidden);
        // Counts printed images: 1 when only the orientation failed, 0 when the image failed too.
        QCOMPARE(currentRecording()->images().size(), pages);
        QVERIFY(!Windows::isLoaded<Form2>());
    }

    void noPrinterShowsTheMessageTwice()
    {
        Form2 &plan = shownPlan();
        Printer::instance().useNoPrinter();
        plan.Command1_Click();
        plan.Command3_Click();
        // Without a printer both steps fail, as in the row with two failing steps, and the plan
        // closes all the same.
        QCOMPARE(sandbox->recorder.messages.size(), 2);
        QVERIFY(!Windows::isLoaded<Form2>());
    }

    void closingRestoresTheMainWindow_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("OK button") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Enter") << 2;
    }
    void closingRestoresTheMainWindow()
    {
        QFETCH(int, how);
        Form2 &plan = shownPlan();
        Form1 &f = Windows::get<Form1>();
        // Minimized on purpose: each way of closing has to bring the main window back.
        f.setWindowState(Qt::WindowMinimized);
        // Copied now, because the plan it comes from is about to be unloaded; the text is compared
        // with that of the newly loaded plan.
        const QString measures = plan.Label6->text();
        // The key goes to the window and not to a button, so Enter has to reach OK as the default
        // button.
        if (how == 0)
            plan.Command2->click();
        else if (how == 1)
            plan.close();
        else
            QTest::keyClick(&plan, Qt::Key_Return);
        QVERIFY(!Windows::isLoaded<Form2>());
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));
        // The next tick loads the plan again, hidden, with the same texts.
        f.Timer1_Timer();
        QVERIFY(!Windows::get<Form2>().isVisible());
        QCOMPARE(Windows::get<Form2>().Label6->text(), measures);
    }

    // An access key presses its button (shown a moment as pressed).
    void accessKeys()
    {
        Form2 &plan = shownPlan();
        // No tick may load the plan again while the test waits.
        Windows::get<Form1>().Timer1->stop();
        // Qt matches a window's shortcuts only while that window is active.
        plan.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&plan));
        // The press takes effect after a delay, hence the polling QTRY_VERIFY in place of a plain
        // check.
        QTest::keyClick(plan.windowHandle(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(plan.Frame5->isVisible());
        QTest::keyClick(plan.windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(plan.Frame5->isHidden());
        plan.Command1_Click();
        // "&OK" is disabled while the frame is open: Alt+O is "&Ok".
        QTest::keyClick(plan.windowHandle(), Qt::Key_O, Qt::AltModifier);
        // The frame's "&Ok" prints and then closes the plan; the plan's own "&OK" would close it
        // without an image, so the count below tells them apart.
        QTRY_VERIFY(!Windows::isLoaded<Form2>());
        QCOMPARE(currentRecording()->images().size(), 1);
    }

    void enterDoesNothingWhileTheFrameIsOpen()
    {
        Form2 &plan = shownPlan();
        plan.Command1_Click();
        // Enter would normally press the default button and close the plan, but opening the frame
        // has disabled that button.
        QTest::keyClick(&plan, Qt::Key_Return);
        QVERIFY(Windows::isLoaded<Form2>());
    }

    // Enter presses the button with the focus, the keypad's Enter as well
    // (it comes with the keypad modifier).
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form2 &plan = shownPlan();
        // With the focus on Command1, Enter must open the frame. Had it gone to the default
        // button, Command2, the plan would be unloaded, which the last check rules out.
        plan.Command1->setFocus();
        QCOMPARE(plan.focusWidget(), plan.Command1);
        QTest::keyClick(&plan, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(plan.Frame5->isVisible());
        QVERIFY(Windows::isLoaded<Form2>());
    }

    // A plan loaded outside a tick shows its design texts.
    void designTexts()
    {
        // get() loads the window without a tick, so the labels that a tick fills are still empty,
        // unlike the "BT=  Cms" that a first tick writes.
        Form2 &plan = Windows::get<Form2>();
        QCOMPARE(plan.Label3->text(), QString("HFT"));
        QCOMPARE(plan.Label4->text(), QString("MT"));
        QCOMPARE(plan.Label14->text(), QString("AT"));
        QVERIFY(plan.Label8->text().isEmpty() && plan.Label5->text().isEmpty() &&
                plan.Label6->text().isEmpty() && plan.Label10->text().isEmpty());
        QVERIFY(plan.Frame5->isHidden() && plan.Option1[0]->isChecked());
        QVERIFY(plan.Command2->isDefault());
        // The fixed rectangles of the print tests are pixels of a window of this size; a new
        // layout means measuring them again.
        QCOMPARE(plan.size(), QSize(794, 675));
    }

    // A one-line label whose text is wider than its design width grows, from
    // its left edge or about its centre, and shows all of it.
    void oneLineLabelsShowTheirWholeText()
    {
        Form2 &plan = Windows::get<Form2>();
        const QRect edge = plan.Label14->geometry();
        const QRect base = plan.Label5->geometry();
        // Only two texts are set; writeTexts receives the other members as they are by default.
        AssemblyPlanTexts t;
        t.Label14 = "AT= 1234,5678901234 Cms";
        t.Label5 = "BT= 12345678,90 Cms, et encore un peu";
        plan.writeTexts(t);
        QCOMPARE(plan.Label14->x(), edge.x());
        QVERIFY(plan.Label14->width() >= plan.Label14->sizeHint().width());
        QVERIFY(plan.Label14->width() > edge.width());
        // A centred label may be off by 1 pixel, because the centre of an integer rectangle is
        // rounded when its width changes between odd and even.
        QVERIFY(qAbs(plan.Label5->geometry().center().x() - base.center().x()) <= 1);
        QVERIFY(plan.Label5->width() >= plan.Label5->sizeHint().width());
        t.Label14 = "AT";
        plan.writeTexts(t);
        // A short text gives back the exact design geometry, so the growth is worked out from the
        // design and does not build up from one write to the next.
        QCOMPARE(plan.Label14->geometry(), edge);
    }

    void tooltipsComeWithThePointer_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Label8") << "Label8"
                                << "Ceci est la hauteur totale de la Zuzezizu une fois fini";
        QTest::newRow("Label14") << "Label14"
                                 << "Ceci est l'arête du Triangle";
        QTest::newRow("Label3") << "Label3"
                                << "Ceci est la hauteur d'une face du Triangle";
        QTest::newRow("Label7")
            << "Label7"
            << "Ceci est aussi appeler la chambre du roi (Cliquer ici pour sa fabrication)";
        QTest::newRow("Label4") << "Label4"
                                << "Ceci est le module du Triangle ou sa demi-base";
        QTest::newRow("Label9") << "Label9"
                                << "Ceci est le module du Triangle ou sa demi-base";
        // This text ends in "demi-Base" with a capital, unlike those of Label4 and Label9, and the
        // comparison is case-sensitive.
        QTest::newRow("Label1") << "Label1"
                                << "Ceci est le module du Triangle ou sa demi-Base";
        QTest::newRow("Label5") << "Label5"
                                << "Ceci est la base du Triangle";
    }
    void tooltipsComeWithThePointer()
    {
        QFETCH(QString, label);
        QFETCH(QString, tooltip);
        Form2 &plan = Windows::get<Form2>();
        // The rows name the labels because no plan is loaded while the table is built. A new row
        // needs an entry here too, or at() throws.
        const std::map<QString, QLabel *> labels{
            {"Label1", plan.Label1}, {"Label3", plan.Label3},  {"Label4", plan.Label4},
            {"Label5", plan.Label5}, {"Label7", plan.Label7},  {"Label8", plan.Label8},
            {"Label9", plan.Label9}, {"Label14", plan.Label14}};
        QLabel *l = labels.at(label);
        // The tooltip is empty until the pointer moves over the label; checking this first shows
        // that the move below sets it.
        QVERIFY(l->toolTip().isEmpty());
        // Sent straight to the label, so the test does not depend on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), l->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &move);
        QCOMPARE(l->toolTip(), tooltip);
        // Label10 has not been pointed at, and the move over another label must not give it a
        // tooltip.
        QVERIFY(plan.Label10->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestAssemblyPlan)
#include "tst_assemblyplan.moc"
