/*
 * Runs the two chamber sheets, Form8 and Form9, mostly through their common type FeuilleChambre
 * and a sheet number, 8 or 9, taken from the data rows. Helpers calculate a base, open a sheet
 * from the positions window Form7 and, for prints, choose one of four options. The tests then
 * press the sheet's buttons and read back labels, stored options, recorded messages and print
 * records. A print or a close can unload the sheet, so many of the checks that follow fetch it
 * anew or ask the registry whether it is loaded.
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

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "support/FieldMenu.h"
#include "support/KindTexts.h"
#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"
#include "support/WindowChecks.h"

namespace {

const QString kFailure = "Impossible d'imprimer la feuille.";

// How a text gets into a margin field.
enum Paste { Written, FromMenu, ShiftInsert };

} // namespace

// The two chamber sheets: their measures, margins, print choice, prints and
// closing, each case run on the king's sheet (8) and on the queen's (9).
class TestChamberSheets : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    Form1 &calculate(const QString &base) { return sandbox->calculate(base, kBaseKind); }
    // Loads the sheet, hidden, if it is not loaded yet, so calling this after a close gives a new
    // sheet and not the old one. Any number other than 8 means the queen's.
    static FeuilleChambre &sheet(int number)
    {
        if (number == 8)
            return Windows::get<Form8>();
        return Windows::get<Form9>();
    }
    // Unlike sheet(), this loads nothing, which makes it the one to use for checking that a sheet
    // has gone.
    static bool sheetLoaded(int number)
    {
        return number == 8 ? Windows::isLoaded<Form8>() : Windows::isLoaded<Form9>();
    }
    static void bothSheets()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("king's sheet") << 8;
        QTest::newRow("queen's sheet") << 9;
    }
    // A sheet shown from the chamber positions, as the program shows it.
    FeuilleChambre &shownSheet(int number, const QString &base = "20")
    {
        // The default base of 20 is below both limits of the fit test, 25 and 42, so the four
        // print options are available unless a test passes a larger base.
        calculate(base);
        Windows::get<Form1>().Timer1_Timer(); // loads the plan, hidden
        Form7 &positions = Windows::get<Form7>();
        positions.show();
        // Going through the positions window's buttons also minimises the main window and leaves
        // the positions visible. Tests of what a close restores rely on that starting point.
        if (number == 8)
            positions.Command3_Click();
        else
            positions.Command4_Click();
        return sheet(number);
    }

    // A shown sheet with its print choice open and `option` (1 to 4) chosen.
    FeuilleChambre &sheetWithPrintChosen(int number, int option)
    {
        FeuilleChambre &s = shownSheet(number);
        // The queen's sheet writes its measures only at a tick, so one is forced here; otherwise a
        // print could start while the labels still hold their design texts.
        s.Timer1_Timer();
        // Opens the choice and runs the fit test, so it has to come before an option is chosen.
        s.Command2_Click();
        QRadioButton *options[] = {s.Option1, s.Option2, s.Option3, s.Option4};
        // `option` counts from 1 and the array from 0: 4, the triangles, reads options[3]. A value
        // outside 1 to 4 would read past the array.
        options[option - 1]->setChecked(true);
        return s;
    }

private slots:
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    void cleanup() { sandbox.reset(); }

    // The king's sheet writes its measures when it loads; the queen's shows
    // its labels' names until the first tick.
    void measuresOnTheWindows()
    {
        // The values are set directly, without a calculation, so that the labels can be checked
        // against round input. They must be in place before the king's sheet is fetched, because
        // it writes its measures while loading.
        ProgramValues::BaseTriangle = "100,00";
        ProgramValues::HauteurChambreRoi = "21,22";
        ProgramValues::HauteurChambreReine = "9,43";
        Form8 &king = Windows::get<Form8>();
        QCOMPARE(king.Timer1->interval(), 100);
        QVERIFY(king.Timer1->isActive());
        // Labels are compared as text, decimals included: this measure shows one decimal, 54,3,
        // while the next one shows two, 9,04.
        QCOMPARE(king.Label[11]->text(), QString("54,3 Cms"));
        QCOMPARE(king.Label[32]->text(), QString("9,04 Cms"));
        // This label repeats the chamber height as it was set above; the two before it are worked
        // out from the base of 100.
        QCOMPARE(king.Label[22]->text(), QString("21,22 Cms"));
        QCOMPARE(king.Label[36]->text(), QString("Méthode de Calcul  Employée (Méthode Warin)"));

        Form9 &queen = Windows::get<Form9>();
        QVERIFY(queen.Timer1->isActive());
        // Label[2] and Label[32] still show design texts here, which proves that loading alone did
        // not run the refresh.
        QCOMPARE(queen.Label[2]->text(), QString("Label2"));
        QCOMPARE(queen.Label[32]->text(), QString("Label32"));
        queen.Timer1_Timer();
        QCOMPARE(queen.Label[10]->text(), QString("38,63 Cms"));
        QCOMPARE(queen.Label[11]->text(), QString("57,9 Cms"));
        QCOMPARE(queen.Label[26]->text(), QString("13,30 Cms"));
        QCOMPARE(queen.Label[32]->text(), QString("Méthode de Calcul  Employée (Méthode Warin)"));

        // A new calculation and a change of method show at the next tick.
        ProgramValues::BaseTriangle = "230,33";
        // The height is changed together with the base to keep the two in proportion: 21,22 for
        // 100 becomes 48,88 for 230,33.
        ProgramValues::HauteurChambreRoi = "48,88";
        // With "0" stored under this key the sheet names the other method; before this line it
        // named the Warin method without the test having stored anything.
        EcrireOption(Options::kSection, Options::kMethodeWarin, "0");
        king.Timer1_Timer();
        QCOMPARE(king.Label[10]->text(), QString("110,14 Cms"));
        QCOMPARE(king.Label[36]->text(),
                 QString("Méthode de Calcul Employée: (Méthode la Plus Courante)"));
    }

    // The measures follow the timer on its own.
    void timerRefreshes()
    {
        ProgramValues::BaseTriangle = "100,00";
        ProgramValues::HauteurChambreReine = "9,43";
        Form9 &queen = Windows::get<Form9>();
        // QTRY_COMPARE runs the event loop and repeats the comparison until it holds or its time
        // is up. That lets the real timer fire, where the other tests call the slot themselves.
        QTRY_COMPARE(queen.Label[7]->text(), QString("9,05 Cms"));
    }

    void marginKeysWrittenOnFirstLoad_data() { bothSheets(); }
    void marginKeysWrittenOnFirstLoad()
    {
        QFETCH(int, number);
        const QString top = number == 8 ? Options::kMargeHautRoi : Options::kMargeHautReine;
        const QString left = number == 8 ? Options::kMargeGaucheRoi : Options::kMargeGaucheReine;
        // Read before the sheet is fetched, since fetching writes the key. A QString() compares
        // equal to an empty string, so this holds for a missing key.
        QCOMPARE(LireOption(Options::kSection, top), QString());
        FeuilleChambre &s = sheet(number);
        QCOMPARE(LireOption(Options::kSection, top), QString("1"));
        QCOMPARE(LireOption(Options::kSection, left), QString("1"));
        QCOMPARE(s.Text1->text(), QString("1"));
        QCOMPARE(s.Text2->text(), QString("1"));
        // The other sheet's keys are its own.
        const QString other = number == 8 ? Options::kMargeHautReine : Options::kMargeHautRoi;
        // Only the sheet under test may have been loaded by now; loading the other one would write
        // its key and break this check.
        QCOMPARE(LireOption(Options::kSection, other), QString());
        QVERIFY(sandbox->recorder.messages.isEmpty());
    }

    void storedMarginsAreKept_data() { bothSheets(); }
    void storedMarginsAreKept()
    {
        QFETCH(int, number);
        const QString top = number == 8 ? Options::kMargeHautRoi : Options::kMargeHautReine;
        const QString left = number == 8 ? Options::kMargeGaucheRoi : Options::kMargeGaucheReine;
        // Stored before the sheet loads, because loading reads the keys and fills in "1" where
        // there is none.
        EcrireOption(Options::kSection, top, "12");
        EcrireOption(Options::kSection, left, "5,5");
        FeuilleChambre &s = sheet(number);
        QCOMPARE(s.Text1->text(), QString("12"));
        QCOMPARE(s.Text2->text(), QString("5,5"));
        QCOMPARE(LireOption(Options::kSection, top), QString("12"));

        // Typed and confirmed, the margins are stored as typed; typed and not
        // confirmed, they are lost with the window.
        s.Text1->setText("0");
        // Zero is the smallest margin accepted, so it must be stored like any other number and not
        // be taken for an empty field.
        s.Text2->setText("0");
        s.Command5_Click();
        QCOMPARE(LireOption(Options::kSection, top), QString("0"));
        QCOMPARE(LireOption(Options::kSection, left), QString("0"));
        // Typed but not confirmed with Command5, then the sheet is unloaded. The new sheet reads
        // the stored "0" again, so the 9 is gone.
        s.Text1->setText("9");
        s.unloadSelf();
        QCOMPARE(sheet(number).Text1->text(), QString("0"));
    }

    // A margin that is not a number of zero or more, whether written or
    // pasted (the key rule sees typed characters only), gets the
    // empty-margin message and neither margin is stored.
    void marginThatIsNoNumberIsRefused_data()
    {
        // Each row has one field that is refused and one that is valid, such as "2" above an empty
        // left margin. The valid one must not be stored either, which shows that both are checked
        // before anything is written.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("pasted"); // into the left field, else both written
        QTest::newRow("king's, left empty") << 8 << "2"
                                            << "" << int(Written);
        QTest::newRow("king's, top one blank") << 8 << " "
                                               << "3" << int(Written);
        QTest::newRow("queen's, left two blanks") << 9 << "2"
                                                  << "  " << int(Written);
        QTest::newRow("queen's, top empty") << 9 << ""
                                            << "3" << int(Written);
        QTest::newRow("king's, -7 from the menu") << 8 << "2"
                                                  << "-7" << int(FromMenu);
        QTest::newRow("queen's, -7 with Shift+Insert") << 9 << "2"
                                                       << "-7" << int(ShiftInsert);
        QTest::newRow("king's, letters from the menu") << 8 << "2"
                                                       << "a5" << int(FromMenu);
    }
    void marginThatIsNoNumberIsRefused()
    {
        QFETCH(int, number);
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(int, pasted);
        FeuilleChambre &s = shownSheet(number);
        s.Command2_Click();
        // The slot is called with the right button because only that opens the margin frame.
        s.Option4_MouseUp(Qt::RightButton);
        QVERIFY(s.Frame1->isVisible());
        s.Text1->setText(top);
        if (pasted == Written) {
            s.Text2->setText(left);
        } else if (pasted == FromMenu) {
            // Emptied first, because the field holds the stored "1" and a paste would be added to
            // it.
            s.Text2->clear();
            QVERIFY(pasteFromContextMenu(s.Text2, left));
        } else {
            s.Text2->clear();
            QApplication::clipboard()->setText(left);
            QTest::keyClick(s.Text2, Qt::Key_Insert, Qt::ShiftModifier);
        }
        // Confirms that the text really arrived. Had a paste failed, the field would be empty, the
        // same message would appear and the row would pass for the wrong reason.
        QCOMPARE(s.Text2->text(), left);
        s.Command5->click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        const Messages::Message m = sandbox->recorder.messages[0];
        QCOMPARE(m.text, QString("Les champs de saisies des marges d'impressions ne peuvent pas "
                                 "rester vides.\r\n\r\nVeuillez entrer un chiffre pour les "
                                 "marges d'impression S.V.P."));
        QCOMPARE(m.title, QString("Zuzezizu De Tesmor"));
        QCOMPARE(m.icon, Messages::Icon::Exclamation);
        QVERIFY(s.Frame1->isVisible());
        const QString topKey = number == 8 ? Options::kMargeHautRoi : Options::kMargeHautReine;
        const QString leftKey = number == 8 ? Options::kMargeGaucheRoi : Options::kMargeGaucheReine;
        // "1" is what loading the sheet stored, so finding it here means that the refused entry
        // wrote nothing.
        QCOMPARE(LireOption(Options::kSection, topKey), QString("1"));
        QCOMPARE(LireOption(Options::kSection, leftKey), QString("1"));
        // The refused texts stay in the fields, so the user can correct them.
        QCOMPARE(s.Text1->text(), top);
        QCOMPARE(s.Text2->text(), left);
    }

    // The margin fields take digits and one comma, three characters at most.
    void marginEntryFilter_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        // A point is taken as a comma, and a comma at the start gets a zero before it, so "."
        // becomes "0,". A second comma and a fourth digit are dropped without a sound; only the
        // letter beeps.
        QTest::newRow("king's, point") << 8 << "."
                                       << "0," << 0;
        QTest::newRow("king's, 2,5") << 8 << "2,5"
                                     << "2,5" << 0;
        QTest::newRow("king's, second comma") << 8 << "2,,"
                                              << "2," << 0;
        QTest::newRow("queen's, letter") << 9 << "1a"
                                         << "1" << 1;
        QTest::newRow("queen's, four digits") << 9 << "1234"
                                              << "123" << 0;
        QTest::newRow("queen's, point after digit") << 9 << "7.5"
                                                    << "7,5" << 0;
    }
    void marginEntryFilter()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        FeuilleChambre &s = sheet(number);
        for (QLineEdit *field : {s.Text1, s.Text2}) {
            // Cleared for each field, so that the count of beeps belongs to this field alone.
            sandbox->recorder.clear();
            field->clear();
            QTest::keyClicks(field, typed);
            QCOMPARE(field->text(), text);
            QCOMPARE(sandbox->recorder.beeps, beeps);
        }
    }

    // Control characters typed into the margin fields are refused with a
    // beep (Ctrl+V pastes nothing, Enter presses nothing); a paste from the
    // field's menu passes.
    void marginFieldsRefuseControlKeys_data() { bothSheets(); }
    void marginFieldsRefuseControlKeys()
    {
        QFETCH(int, number);
        FeuilleChambre &s = shownSheet(number);
        s.Command2->click();
        QTest::mouseClick(s.Option4, Qt::RightButton);
        QVERIFY(s.Frame1->isVisible());
        for (QLineEdit *field : {s.Text1, s.Text2}) {
            sandbox->recorder.clear();
            field->setFocus();
            // The field holds the stored "1". Selecting it lets the first typed character replace
            // it; typed behind it, "2,5" would run into the limit of three characters.
            field->selectAll();
            QTest::keyClicks(field, "2,5");
            // The clipboard holds a valid digit, so if Ctrl+V did paste, the text would no longer
            // be "2,5".
            QApplication::clipboard()->setText("9");
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QCOMPARE(field->text(), QString("2,5"));
            // One beep for each of the three keys: Ctrl+V, Enter and Escape.
            QCOMPARE(sandbox->recorder.beeps, 3);
            QVERIFY(s.Frame1->isVisible());
            field->clear();
            QVERIFY(pasteFromContextMenu(field, "7a"));
            QCOMPARE(field->text(), QString("7a"));
            // Still three: the menu paste adds no beep, although "7a" contains a letter that the
            // key rule would refuse. Such a text is only caught when the margins are confirmed.
            QCOMPARE(sandbox->recorder.beeps, 3);
        }
    }

    void rightClickOnTheTrianglesOpensTheMargins_data() { bothSheets(); }
    void rightClickOnTheTrianglesOpensTheMargins()
    {
        QFETCH(int, number);
        FeuilleChambre &s = shownSheet(number);
        s.Command2->click();
        QVERIFY(s.Frame5->isVisible() && s.Frame1->isHidden());
        QCOMPARE(s.Option4->toolTip(),
                 QString("Permet d'imprimer les 4 triangles pour l'assemblage de la pyramide, "
                         "faites un clic droit pour paramétrer les marges d'impressions."));
        QTest::mouseClick(s.Option4, Qt::LeftButton);
        QVERIFY(s.Option4->isChecked());
        QVERIFY(s.Frame1->isHidden());
        // Moves the choice away from the triangles, so that the check below proves the right click
        // selects them as well as opening the frame.
        s.Option1->setChecked(true);
        QTest::mouseClick(s.Option4, Qt::RightButton);
        QVERIFY(s.Frame1->isVisible());
        QVERIFY(s.Option4->isChecked() && !s.Option1->isChecked());
        // Only the top margin is changed; the left one keeps its stored "1", which is valid, so
        // the confirmation goes through and closes the frame.
        s.Text1->setText("3");
        s.Command5->click();
        QVERIFY(s.Frame1->isHidden() && s.Frame5->isVisible());
        const QString key = number == 8 ? Options::kMargeHautRoi : Options::kMargeHautReine;
        QCOMPARE(LireOption(Options::kSection, key), QString("3"));
    }

    void fitTestOnTheSheet_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("nets");
        QTest::addColumn<bool>("triangles");
        QTest::addColumn<QString>("info");
        const QString one =
            "Infos: Une partie ne peut pas être imprimée, car elle ne tiendrait pas sur la page.";
        const QString some = "Infos: Certaines parties ne peuvent pas être imprimées, car elles "
                             "ne tiendront pas sur la page.";
        // There are two limits, each included in what still fits. The triangles fit up to a base
        // of 25,00, and the nets up to 42,00. One refused kind of page gives the singular text,
        // both give the plural: 42,00 still prints nets, 42,01 prints neither.
        QTest::newRow("king's, 25,00") << 8 << "25" << true << true << QString();
        QTest::newRow("king's, 25,01") << 8 << "25,01" << true << false << one;
        QTest::newRow("queen's, 42,00") << 9 << "42" << true << false << one;
        QTest::newRow("queen's, 42,01") << 9 << "42,01" << false << false << some;
    }
    void fitTestOnTheSheet()
    {
        QFETCH(int, number);
        QFETCH(QString, base);
        QFETCH(bool, nets);
        QFETCH(bool, triangles);
        QFETCH(QString, info);
        FeuilleChambre &s = shownSheet(number, base);
        s.Command2_Click();
        // Option1, the window image, is not drawn to scale, so it stays available for each of
        // these bases and is the choice at the start. That is also why "&Ok" is enabled further
        // down even when the other three are not.
        QVERIFY(s.Option1->isEnabled() && s.Option1->isChecked());
        QCOMPARE(s.Option2->isEnabled(), nets);
        // Option2 and Option3 both contain the net, so they are allowed or refused together.
        QCOMPARE(s.Option3->isEnabled(), nets);
        QCOMPARE(s.Option4->isEnabled(), triangles);
        // isVisible() is also false when a parent is hidden, so this needs the shown sheet and the
        // open print choice.
        QCOMPARE(s.Label[35]->isVisible(), !info.isEmpty());
        if (!info.isEmpty())
            QCOMPARE(s.Label[35]->text(), info);
        QVERIFY(s.Command3->isEnabled());

        // "&Annuler" changes nothing else; a new calculation shows at the next
        // press of "&Imprimer", which hides an info line that no longer holds.
        s.Command4->click();
        QVERIFY(s.Frame5->isHidden());
        QCOMPARE(s.Option4->isEnabled(), triangles);
        calculate("10");
        // Base 10 would allow the triangles, yet the option keeps its old state: the fit test runs
        // on pressing "&Imprimer" and not on a new calculation.
        QCOMPARE(s.Option4->isEnabled(), triangles);
        s.Command2_Click();
        QVERIFY(s.Option2->isEnabled() && s.Option4->isEnabled());
        QVERIFY(s.Label[35]->isHidden());
    }

    // An option that a later fit test withdraws keeps its selection, but its
    // print is not run: "&Ok" waits for a choice that fits.
    void withdrawnChoiceIsNotPrinted()
    {
        FeuilleChambre &s = shownSheet(8, "20");
        // Base 20 allows the triangles, and 30 no longer does, being above 25 though still below
        // 42. The option is therefore chosen while it fits and withdrawn afterwards.
        s.Command2_Click();
        s.Option4->setChecked(true);
        s.Command4_Click();
        calculate("30");
        s.Command2_Click();
        QVERIFY(s.Option4->isChecked() && !s.Option4->isEnabled());
        QVERIFY(!s.Command3->isEnabled());
        // The slot is called directly because click() on the disabled button would do nothing.
        // This shows that the slot itself refuses the choice, whatever the button's state.
        s.Command3_Click();
        QVERIFY(s.Frame5->isVisible());
        QVERIFY(Windows::isLoaded<Form8>());
        QVERIFY(currentRecording()->records.isEmpty());
        // Choosing an option that fits is enough to enable "&Ok" again, without another fit test.
        s.Option1->setChecked(true);
        QVERIFY(s.Command3->isEnabled());
    }

    // The window print carries the footer and no buttons, then the sheet, the
    // positions and the plan close and the main window comes back.
    void windowPrintClosesTheThreeWindows_data() { bothSheets(); }
    void windowPrintClosesTheThreeWindows()
    {
        QFETCH(int, number);
        FeuilleChambre &s = shownSheet(number);
        Form1 &f = Windows::get<Form1>();
        QVERIFY(minimised(f));
        // The plan is shown as well, so that all three windows are on screen and their closing can
        // be observed.
        Windows::get<Form2>().show();
        // The QPointer turns null once the old sheet is destroyed. A plain pointer could match the
        // new sheet by chance if it were created at the same address.
        QPointer<FeuilleChambre> old(&s);
        s.Command2->click();
        s.Command3->click();
        QVERIFY(sandbox->recorder.messages.isEmpty());
        const QList<PrintRecord> images = currentRecording()->images();
        QCOMPARE(images.size(), 1);
        QCOMPARE(currentRecording()->endedDocuments(), 1);
        QVERIFY(!minimised(f));
        // get() loads the window again if the print unloaded it, and a window loaded this way is
        // hidden, so the check holds in either case.
        QVERIFY(!Windows::get<Form2>().isVisible());
        QVERIFY(!Windows::get<Form7>().isVisible());
        // The sheet starts again from its design state.
        FeuilleChambre &again = sheet(number);
        QVERIFY(&again != old.data());
        QVERIFY(again.Option1->isChecked() && again.Option4->isEnabled());
        QVERIFY(again.Frame5->isHidden() && again.Label[35]->isHidden());
    }

    void windowPrintShowsTheFooter()
    {
        FeuilleChambre &s = shownSheet(9);
        const QString footer = s.Label30[4]->text();
        QVERIFY(footer.startsWith("Plan de Fabrication de la chambre de la Reinne"));
        QVERIFY(s.Label30[4]->isHidden());
        bool shownWhilePrinting = false;
        // The failure is only a means here: its message appears while the window is set up for
        // printing, and the hook below reads the footer and the buttons at that moment.
        Printer::instance().failNextSteps(1);
        sandbox->recorder.onMessage = [&](const Messages::Message &) {
            shownWhilePrinting =
                s.Label30[4]->isVisible() && s.Command1->isHidden() && s.Command2->isHidden();
        };
        s.Command2_Click();
        s.Command3_Click();
        QVERIFY(shownWhilePrinting);
        QVERIFY(s.Label30[4]->isHidden() && !s.Command1->isHidden() && !s.Command2->isHidden());
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        // isLoaded is asked first so that the check does not itself load a new sheet.
        QVERIFY(!Windows::isLoaded<Form9>() || !Windows::get<Form9>().isVisible());
        QVERIFY(!minimised(Windows::get<Form1>()));
    }

    // Each failing step of the window print says so once; the path goes on.
    void windowPrintFailures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        // A value below zero stands for having no printer at all; a positive one is the number of
        // printer steps that will fail.
        QTest::addColumn<int>("failingSteps");
        QTest::addColumn<int>("messages");
        QTest::newRow("king's window print fails") << 8 << 1 << 1 << 1;
        QTest::newRow("queen's window print fails") << 9 << 1 << 1 << 1;
        QTest::newRow("no printer, window print") << 8 << 1 << -1 << 1;
    }
    void windowPrintFailures()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        QFETCH(int, failingSteps);
        QFETCH(int, messages);
        FeuilleChambre &s = shownSheet(number);
        s.Command2_Click();
        (option == 1 ? s.Option1 : s.Option3)->setChecked(true);
        if (failingSteps < 0)
            Printer::instance().useNoPrinter();
        else
            Printer::instance().failNextSteps(failingSteps);
        s.Command3_Click();
        // Even with no printer there is a single message, so the failure is not reported again by
        // later steps.
        QCOMPARE(sandbox->recorder.messages.size(), messages);
        for (const Messages::Message &m : sandbox->recorder.messages) {
            QCOMPARE(m.text, kFailure);
            QCOMPARE(m.title, QString("Zuzezizu De Tesmor"));
            QCOMPARE(m.icon, Messages::Icon::None);
            QCOMPARE(m.buttons, Messages::Buttons::Ok);
        }
        // A failed print still closes the windows and brings the main window back, as a successful
        // one does.
        QVERIFY(!minimised(Windows::get<Form1>()));
        QVERIFY(!Windows::get<Form7>().isVisible());
    }

    // The pages at scale, entered from the print choice: the net alone, the
    // net then the window image in one document, or the four triangles.
    void pagesAtScale_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        // The net with the window gives two pages with one image, the four triangles give four
        // pages with none.
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("images");
        QTest::newRow("king's net") << 8 << 2 << 1 << 0;
        QTest::newRow("queen's net and window") << 9 << 3 << 2 << 1;
        QTest::newRow("king's triangles") << 8 << 4 << 4 << 0;
        QTest::newRow("queen's triangles") << 9 << 4 << 4 << 0;
    }
    void pagesAtScale()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        QFETCH(int, pages);
        QFETCH(int, images);
        FeuilleChambre &s = sheetWithPrintChosen(number, option);
        s.Command3->click();
        QVERIFY(sandbox->recorder.messages.isEmpty());
        const PrintRecording &r = *currentRecording();
        // One document begun and one ended, whatever the number of pages: the net with the window
        // is a single job of two pages.
        QCOMPARE(r.ofKind(PrintRecord::BeginDoc).size(), 1);
        QCOMPARE(r.pageCount(), pages);
        QCOMPARE(r.endedDocuments(), 1);
        QCOMPARE(r.images().size(), images);
        // Pages count from 1, so the window image follows the net. The condition also keeps the
        // code from reading the first element of an empty list.
        if (images)
            QCOMPARE(r.images()[0].page, 2);
        // Pages at scale are drawn as lines, so a recording without any would mean blank pages.
        QVERIFY(!r.lines().isEmpty());
        QVERIFY(!sheetLoaded(number) || !sheet(number).isVisible());
        QVERIFY(!Windows::get<Form7>().isVisible());
        QVERIFY(!minimised(Windows::get<Form1>()));
    }

    // A page at scale that fails is cancelled and reported once; the net's
    // failure leaves out the window image; the windows close as after a
    // print.
    void pageFailures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        QTest::newRow("king's net") << 8 << 2;
        QTest::newRow("queen's net and window") << 9 << 3;
        QTest::newRow("king's triangles") << 8 << 4;
    }
    void pageFailures()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        FeuilleChambre &s = sheetWithPrintChosen(number, option);
        Printer::instance().useNoPrinter();
        s.Command3_Click();
        // For the net with the window, one message shows that the second part was not tried: with
        // no printer it would have failed as well.
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages[0].text, kFailure);
        // A document left open would carry over into the next print, so the failed one must have
        // been closed.
        QVERIFY(!Printer::instance().documentOpen());
        QVERIFY(!Windows::get<Form7>().isVisible());
        QVERIFY(!minimised(Windows::get<Form1>()));
    }

    // Each print waits in the printer's queue under the name of what it
    // prints.
    void printJobNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        // The name depends on the sheet and the option, except that the triangles belong to the
        // whole pyramid and their job name mentions no chamber.
        QTest::addColumn<QString>("job");
        const QString program = "Zuzezizu de Tesmor - ";
        QTest::newRow("king's window")
            << 8 << 1 << program + "Plan de montage de la chambre du Roi";
        QTest::newRow("king's net") << 8 << 2 << program + "Assemblage de la chambre du Roi";
        QTest::newRow("king's net and window")
            << 8 << 3 << program + "Plan de montage et assemblage de la chambre du Roi";
        QTest::newRow("queen's window")
            << 9 << 1 << program + "Plan de montage de la chambre de la Reine";
        QTest::newRow("queen's net") << 9 << 2 << program + "Assemblage de la chambre de la Reine";
        QTest::newRow("queen's net and window")
            << 9 << 3 << program + "Plan de montage et assemblage de la chambre de la Reine";
        QTest::newRow("triangles") << 9 << 4 << program + "Triangles de la pyramide";
    }
    void printJobNames()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        QFETCH(QString, job);
        FeuilleChambre &s = sheetWithPrintChosen(number, option);
        s.Command3_Click();
        // The name is read from the record that opens the document. Its count is checked before
        // element 0 is used, and it also shows that an option with two parts starts one job and
        // not two.
        const QList<PrintRecord> begun = currentRecording()->ofKind(PrintRecord::BeginDoc);
        QCOMPARE(begun.size(), 1);
        QCOMPARE(begun[0].setup.documentName, job);
    }

    // "&OK" closes the sheet alone.
    void okClosesTheSheetAlone_data() { bothSheets(); }
    void okClosesTheSheetAlone()
    {
        QFETCH(int, number);
        FeuilleChambre &s = shownSheet(number);
        Form1 &f = Windows::get<Form1>();
        s.Command1->click();
        QVERIFY(!sheetLoaded(number));
        // The positions window was visible when the sheet closed and is still there, which is why
        // the main window stays minimised on the next line.
        QVERIFY(Windows::get<Form7>().isVisible());
        QVERIFY(minimised(f));
        QVERIFY(currentRecording()->records.isEmpty());
    }

    void closingRule_data()
    {
        // Only the positions or the plan on screen keep the main window minimised. The other sheet
        // does not count, unlike in the closing rule of the positions window, where a visible
        // sheet does.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("shown"); // 0 none, 7 positions, 2 plan, 8 or 9 the other sheet
        QTest::addColumn<bool>("restored");
        QTest::newRow("king's, nothing shown") << 8 << 0 << true;
        QTest::newRow("king's, positions shown") << 8 << 7 << false;
        QTest::newRow("king's, plan shown") << 8 << 2 << false;
        QTest::newRow("king's, queen's shown") << 8 << 9 << true;
        QTest::newRow("queen's, nothing shown") << 9 << 0 << true;
        QTest::newRow("queen's, positions shown") << 9 << 7 << false;
        QTest::newRow("queen's, king's shown") << 9 << 8 << true;
    }
    void closingRule()
    {
        QFETCH(int, number);
        QFETCH(int, shown);
        QFETCH(bool, restored);
        calculate("20");
        Form1 &f = Windows::get<Form1>();
        // The sheet is fetched and shown directly, without the positions window, which would
        // otherwise be visible in each row and decide the outcome.
        FeuilleChambre &s = sheet(number);
        s.show();
        if (shown == 7)
            Windows::get<Form7>().show();
        if (shown == 2)
            Windows::get<Form2>().show();
        if (shown == 8 || shown == 9)
            sheet(shown).show();
        // Nothing in this test has minimised the main window, so it is done by hand; without it
        // the rows that expect a restored window would prove nothing.
        f.setWindowState(Qt::WindowMinimized);
        s.close(); // the close box
        QVERIFY(!sheetLoaded(number));
        QCOMPARE(!minimised(f), restored);
        // The closing rule tested the positions and the plan: both loaded.
        QVERIFY(Windows::isLoaded<Form7>() && Windows::isLoaded<Form2>());
    }

    void centerForm()
    {
        Form8 &king = Windows::get<Form8>();
        QWidget other;
        other.resize(400, 300);
        king.CenterForm(other);
        const QSize screen = other.screen()->size();
        // The two halves are taken separately, so odd sizes can differ by one from halving the
        // difference. A screen 1366 wide and a frame 401 wide give 683 - 200 = 483, where half of
        // 965 would be 482.
        QCOMPARE(other.x(), screen.width() / 2 - other.frameGeometry().width() / 2);
        QCOMPARE(other.y(), screen.height() / 2 - other.frameGeometry().height() / 2);
    }
};

QTEST_MAIN(TestChamberSheets)
#include "tst_chambersheets.moc"
