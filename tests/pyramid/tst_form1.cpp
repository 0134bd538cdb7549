/*
 * Drives the main window as a user would and checks its captions, enabled states, messages, beeps
 * and stored options. A ProgramSandbox is built before each test and dropped after it; its
 * recorder collects the messages and beeps. Tests open the window through start() or calculate(),
 * then work its controls or call its handlers directly. Loading the window is what runs the
 * program's start, so options, leftover files and a taken lock must be in place before the first
 * Windows::get<Form1>().
 */
#include "platform/SingleInstance.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/MeasureValidation.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form3.h"
#include "pyramid/ui/Form4.h"
#include "pyramid/ui/Form5.h"
#include "settings/Options.h"
#include "settings/ProgramFolder.h"
#include "settings/ProgramValues.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/FieldMenu.h"
#include "support/FileSystemFaults.h"
#include "support/KindTexts.h"
#include "support/ProgramSandbox.h"

class TestForm1 : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    // Loads the window on the first request in a test. The second-copy tests call Windows::get
    // themselves and drop the result, because no Form1 stays loaded there.
    Form1 &start()
    {
        Form1 &f = Windows::get<Form1>();
        return f;
    }
    Form1 &calculate(const QString &measure, const QString &kindText)
    {
        return sandbox->calculate(measure, kindText);
    }

private slots:
    // Qt Test runs this before each data row too, so rows do not see each other's options or
    // messages.
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    // Drops the old sandbox before init builds the next one. Without it, make_unique would finish
    // the new sandbox while the old one still lived, and the two would overlap.
    void cleanup() { sandbox.reset(); }

    void firstStartWritesTheMethodKeys()
    {
        Form1 &f = start();
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString("1"));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante), QString("0"));
        QVERIFY(f.isVisible());
        QCOMPARE(f.Combo1->count(), 4);
        QCOMPARE(f.Combo1->currentText(), kModuleKind);
        // The field starts with its "1" selected, so the first typed digit replaces it.
        QCOMPARE(f.Text1->selectedText(), QString("1"));
        QCOMPARE(f.Label1->text(), QString("Résultats des calculs Avec Méthode Warin:"));
        QVERIFY(!f.Label2->isEnabled());
        QVERIFY(!f.Command2->isEnabled() && !f.Command4->isEnabled());
    }

    void storedCommonMethodIsKept()
    {
        // Both flags are written before the window loads, since the start reads them to set the
        // option buttons and the header.
        EcrireOption(Options::kSection, Options::kMethodeWarin, "0");
        EcrireOption(Options::kSection, Options::kMethodeCourante, "1");
        Form1 &f = start();
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString("0"));
        QVERIFY(f.Option2->isChecked() && !f.Option1->isChecked());
        QCOMPARE(f.Label1->text(), QString("Résultats des calculs Avec Méthode la Plus Courante:"));
        calculate("1", kModuleKind);
        // The method shows in the second decimal: module 1 gives a face height of 1,62 here and
        // 1,63 with the Warin method.
        QCOMPARE(f.Label4->text(), QString("Hauteur d'une Face du Triangle: 1,62 Cms"));
    }

    // With both flags at 0 no method is chosen, and the calculation falls back on Warin, in the
    // figure 1,63 as well as in the header.
    void neitherFlagCalculatesAndNamesWarin()
    {
        EcrireOption(Options::kSection, Options::kMethodeWarin, "0");
        EcrireOption(Options::kSection, Options::kMethodeCourante, "0");
        Form1 &f = calculate("1", kModuleKind);
        QCOMPARE(f.Label4->text(), QString("Hauteur d'une Face du Triangle: 1,63 Cms"));
        QCOMPARE(f.Label1->text(),
                 QString("Résultats des calculs méthode de calcul employée: (Méthode Warin)"));
    }

    void secondCopyEndsWithoutAWindow()
    {
        QLockFile other(sandbox->folder.filePath("copy.lock"));
        // The test holds the lock itself to play the running copy. The lock must be taken before
        // the reset, so that the start that follows meets it.
        QVERIFY(other.tryLock(0));
        SingleInstance::reset();
        Windows::get<Form1>();
        QVERIFY(WindowRegistry::instance().hasEnded());
        QVERIFY(!Windows::isLoaded<Form1>());
        // The second copy has to end before the start writes its default method keys, or it would
        // touch the options of the running one.
        QVERIFY(!QFile::exists(Options::filePath()));
    }

    void startRemovesInterruptedWrites_data()
    {
        QTest::addColumn<bool>("secondCopy");
        QTest::newRow("the one copy") << false;
        // The running copy may be between its temporary file and its rename.
        QTest::newRow("a second copy") << true;
    }
    void startRemovesInterruptedWrites()
    {
        QFETCH(bool, secondCopy);
        // Gives the path of a temporary file left by a writer that was killed, or an empty text if
        // no such file came about; the test means nothing without it.
        const QString leftover = FileSystemFaults::killedWrite(Options::filePath());
        QVERIFY2(!leftover.isEmpty(), "no writer was killed within its write");
        // Shares the beginning of its name with the options file but is no interrupted write. It
        // must survive, so the clean-up may not remove everything that starts with "Options.ini".
        const QString copy = sandbox->folder.filePath("Options.ini.backup");
        {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Options]\r\n");
        }
        // Declared outside the condition so that a lock taken below lasts until the test ends,
        // over the whole start.
        QLockFile other(sandbox->folder.filePath("copy.lock"));
        if (secondCopy) {
            QVERIFY(other.tryLock(0));
            SingleInstance::reset();
        }
        Windows::get<Form1>();
        QVERIFY(QFile::exists(copy));
        // The leftover is gone after a normal start and still there after a second copy's start.
        QCOMPARE(QFile::exists(leftover), secondCopy);
    }

    void refusedMeasures_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kEmptyMeasureMessage;
        QTest::newRow("zero") << "0" << kZeroMeasureMessage;
        QTest::newRow("zero comma") << "0," << kZeroMeasureMessage;
        QTest::newRow("leading zeros") << "007" << kLeadingZerosMessage;
        QTest::newRow("pasted text") << "1a" << kNotANumberMessage;
    }
    void refusedMeasures()
    {
        QFETCH(QString, measure);
        QFETCH(QString, message);
        Form1 &f = start();
        // setText goes round the key filter of the field, which is how "1a" gets as far as the
        // calculation.
        f.Text1->setText(measure);
        f.Command1_Click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages[0].text, message);
        QCOMPARE(sandbox->recorder.messages[0].title, QString("Zuzezizu de Tesmor"));
        QCOMPARE(sandbox->recorder.messages[0].icon, Messages::Icon::Critical);
        // The refused text stays and is selected whole, ready to be typed over. In the "empty" row
        // both sides are empty.
        QCOMPARE(f.Text1->selectedText(), f.Text1->text());
        QVERIFY(f.Command1->isEnabled() && !f.Label2->isEnabled());
    }

    // Ctrl+V and the other control characters in the measure field are
    // refused with a beep; Enter still presses "Calcul", the default button.
    void measureFieldRefusesControlKeys()
    {
        Form1 &f = start();
        QCOMPARE(f.Text1->selectedText(), QString("1"));
        // A text that differs from the field's: had Ctrl+V got through, the field would read "-5".
        // Ctrl+X would likewise have emptied it, as the "1" is selected.
        QApplication::clipboard()->setText("-5");
        QTest::keyClick(f.Text1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f.Text1, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(f.Text1, Qt::Key_Escape);
        QCOMPARE(f.Text1->text(), QString("1"));
        QCOMPARE(sandbox->recorder.beeps, 3);
        // Also shows that the refused keys left the selection alone: "2" replaces "1" and the base
        // is 4,00, whereas "12" would give 24,00.
        QTest::keyClicks(f.Text1, "2");
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QCOMPARE(sandbox->recorder.beeps, 3);
        QVERIFY(sandbox->recorder.messages.isEmpty());
        QCOMPARE(f.Label3->text(), QString("Base d'un Triangle: 4,00 Cms"));
    }

    // Enter of the keypad presses "Calcul" as the main Enter key does.
    void keypadEnterPressesCalcul()
    {
        Form1 &f = start();
        QTest::keyClicks(f.Text1, "2");
        QTest::keyClick(f.Text1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(sandbox->recorder.beeps, 0);
        QCOMPARE(f.Label3->text(), QString("Base d'un Triangle: 4,00 Cms"));
    }

    // A measure pasted from the field's menu, then "Calcul" clicked: what is
    // not a length is refused with its message and the field selected; what
    // lies beyond any number gets the limit message and the field's reset.
    void pastedMeasures_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("kind"); // in the kind list
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldAfter");
        QTest::newRow("below zero") << "-5" << 0 << kNotANumberMessage << "-5";
        QTest::newRow("below zero, base") << "-12,5" << 1 << kNotANumberMessage << "-12,5";
        // Counts as zero by its value, so it gets the zero message and not the one for negative
        // measures.
        QTest::newRow("-0 is zero") << "-0" << 0 << kZeroMeasureMessage << "-0";
        // The module itself fits in a double, but the base is twice that, 1,8e308, above the
        // largest double of about 1,797e308. The limit has to catch results that are infinite.
        QTest::newRow("9e307, twice it overflows") << "9e307" << 0 << kLimitMessage << "1";
        QTest::newRow("1e308") << "1e308" << 0 << kLimitMessage << "1";
        QTest::newRow("1e308 base") << "1e308" << 1 << kLimitMessage << "1";
        QTest::newRow("9e307 king's chamber") << "9e307" << 2 << kLimitMessage << "1";
        // An empty message marks the row that is accepted; its last column is not compared after
        // the calculation.
        QTest::newRow("0,0 gives zero results") << "0,0" << 0 << QString() << "0,0";
    }
    void pastedMeasures()
    {
        QFETCH(QString, pasted);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, fieldAfter);
        Form1 &f = start();
        f.Combo1->setCurrentIndex(kind);
        f.Combo1_Click();
        // The menu is the way in for such texts, since the field refuses Ctrl+V.
        QVERIFY(pasteFromContextMenu(f.Text1, pasted));
        QCOMPARE(f.Text1->text(), pasted);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(sandbox->recorder.messages.isEmpty());
            QVERIFY(f.Label2->isEnabled() && !f.Text1->isEnabled());
            QCOMPARE(f.Label3->text(), QString("Base d'un Triangle: 0,00 Cms"));
            return;
        }
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages[0].text, message);
        // A text that is no length stays in the field to be corrected, while one over the limit is
        // replaced by "1".
        QCOMPARE(f.Text1->text(), fieldAfter);
        QCOMPARE(f.Text1->selectedText(), fieldAfter);
        QCOMPARE(f.focusWidget(), f.Text1);
        QVERIFY(f.Command1->isEnabled() && f.Text1->isEnabled() && !f.Label2->isEnabled());
        // The caption without a figure shows that no result was written before the refusal.
        QCOMPARE(f.Label3->text(), QString("Base d'un Triangle"));
    }

    // "Calculer" is not a kind of the list. The refusal leaves the input open and Label7 empty, as
    // its hint appears only with results.
    void unknownKindIsRefused()
    {
        Form1 &f = calculate("1", "Calculer");
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages[0].text, kUnknownKindMessage);
        QVERIFY(f.Command1->isEnabled() && !f.Label2->isEnabled());
        QVERIFY(f.Label7->text().isEmpty());
    }

    void captionsOfACalculation_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("captions"); // Label2, 3, 4, 5, 6, 11, 10
        // The figures hang together: the base is twice the module, and the edge agrees with the
        // half-base and the face height, √(1² + 1,63²) ≈ 1,91.
        QTest::newRow("module 1") << "1" << kModuleKind
                                  << QStringList{
                                         "Module d'un Triangle ou Demi-Base: 1,00 Cms",
                                         "Base d'un Triangle: 2,00 Cms",
                                         "Hauteur d'une Face du Triangle: 1,63 Cms",
                                         "Hauteur Totale de la Zuzezizu Fini: 1,27 Cms",
                                         "Base Chambre du Roi: 0,27 * 0,26 * 0,42 Cms",
                                         "Arête d'un Triangle: 1,91 Cms",
                                         "Base Chambre de la Reine: 0,27 * 0,29 * 0,19 Cms"};
        // The measure comes back as the third figure of Label6, 1,00, and the rest is scaled to
        // it: module 1 gave 0,42 there, so a height of 1 needs a module of 2,36. The edge reads
        // "4,5", with one decimal, and is compared as such.
        QTest::newRow("king's chamber height 1")
            << "1" << kKingsChamberKind
            << QStringList{"Module d'un Triangle ou Demi-Base: 2,36 Cms",
                           "Base d'un Triangle: 4,71 Cms",
                           "Hauteur d'une Face du Triangle: 3,83 Cms",
                           "Hauteur Totale de la Zuzezizu Fini: 3,00 Cms",
                           "Base Chambre du Roi: 0,63 * 0,60 * 1,00 Cms",
                           "Arête d'un Triangle: 4,5 Cms",
                           "Base Chambre de la Reine: 0,63 * 0,69 * 0,44 Cms"};
    }
    void captionsOfACalculation()
    {
        QFETCH(QString, measure);
        QFETCH(QString, kind);
        QFETCH(QStringList, captions);
        Form1 &f = calculate(measure, kind);
        QVERIFY(sandbox->recorder.messages.isEmpty());
        const QStringList shown{f.Label2->text(), f.Label3->text(), f.Label4->text(),
                                f.Label5->text(), f.Label6->text(), f.Label11->text(),
                                f.Label10->text()};
        QCOMPARE(shown, captions);
        QCOMPARE(f.Label1->text(),
                 QString("Résultats des calculs méthode de calcul employée: (Méthode Warin)"));
        QCOMPARE(f.Label7->text(),
                 QString("Cliquer sur les étiquettes de gauche pour plus de renseignements"));
        // A calculation locks the input and opens Command2, Command4 and the result labels, the
        // reverse of the state after a start.
        QVERIFY(!f.Command1->isEnabled() && !f.Text1->isEnabled() && !f.Combo1->isEnabled());
        QVERIFY(f.Command2->isEnabled() && f.Command4->isEnabled() && f.Label2->isEnabled());
        // The base is also kept program-wide, and must equal the one in this window's results.
        QCOMPARE(ProgramValues::BaseTriangle, f.Resultats.BaseTriangle);
    }

    void limitKeepsTheInputOpen()
    {
        Form1 &f = calculate("900", kBaseKind);
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages[0].icon, Messages::Icon::Exclamation);
        QCOMPARE(f.Text1->text(), QString("1"));
        QCOMPARE(f.Text1->selectedText(), QString("1"));
        QVERIFY(f.Command1->isEnabled());
        QCOMPARE(f.Label2->text(), QString("Module d'un Triangle"));
        // The program-wide base is set even when the size is refused: 900,00 stays there although
        // the window shows no result and its field is back at "1".
        QCOMPARE(ProgramValues::BaseTriangle, QString("900,00"));
    }

    void headerRuleFollowsTheHeader()
    {
        Form1 &f = start();
        const float before = f.Line[11]->X2();
        f.setHeader("Résultats des calculs méthode de calcul employée: (Méthode Warin)");
        QVERIFY(f.Line[11]->X2() > before);
        // The end of the rule is the header's width times 15 plus 300, so a header 400 wide puts
        // it at 6300. It has to be set again with each new header text.
        QCOMPARE(f.Line[11]->X2(), float(f.Label1->width() * 15 + 300));
    }

    void kindListClickAndKeys()
    {
        Form1 &f = start();
        f.showMenu();
        f.Combo1->setCurrentIndex(1);
        f.Combo1_Click();
        // Choosing a kind closes the menu opened above.
        QVERIFY(f.Command5->isHidden());
        QCOMPARE(f.Combo1->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(f.Text1->selectedText(), f.Text1->text());
        const QString before = f.Combo1->currentText();
        // Typing into the list's edit line is refused with a beep, so the keyboard cannot put in a
        // text that is not a kind.
        QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_A);
        QCOMPARE(f.Combo1->currentText(), before);
        QCOMPARE(sandbox->recorder.beeps, 1);
    }

    void menuOpensTheHelpsAndTheAboutBox()
    {
        Form1 &f = start();
        f.showMenu();
        f.Command6->click();
        QVERIFY(Windows::visible<Form4>());
        QVERIFY(f.Command5->isHidden());
        f.showMenu();
        f.Command7->click();
        QVERIFY(Windows::visible<Form5>());
        // The help windows leave the main window up, unlike the about box below, which minimizes
        // it while open.
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));

        // The about box is modal: the handler returns once its "&OK" closed it.
        bool seen = false;
        // Queued before the box opens, because Command9_Click blocks: the timer fires inside the
        // box's own event loop, looks at the state there and closes it. Without it the test would
        // hang.
        QTimer::singleShot(0, [&] {
            Form3 &box = Windows::get<Form3>();
            seen = box.isVisible() && !box.Timer1->isActive() &&
                   (f.windowState() & Qt::WindowMinimized);
            box.Command1_Click();
        });
        f.Command9_Click();
        // Checked after the handler has returned; it stays false if the box was hidden, its timer
        // ran or the main window was not minimized.
        QVERIFY(seen);
        QVERIFY(!Windows::isLoaded<Form3>());
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));
    }

    void quitEndsTheProgram()
    {
        Form1 &f = start();
        f.Command3_Click();
        // The end is read from the registry's flag, as the test process itself goes on.
        QVERIFY(WindowRegistry::instance().hasEnded());
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
