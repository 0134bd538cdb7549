/*
 * Drives the moon window through its buttons, boxes and timer slots, and compares what it shows
 * with the engine, the month list and fixed texts. The fixture supplies a clock that can be set, a
 * recorder for messages and beeps, and openTyped for a window whose boxes accept typing. Opening
 * the window through Windows::get starts it in real-time mode, where the clock fills the boxes;
 * once that mode is stopped, the boxes feed the commands. Both modes write the same shared instant
 * in valeurs(), so several tests check it beside the visible texts. Windows live in a registry,
 * and fetching one opens it if it is not loaded, so checks of isLoaded have to come before the
 * fetch.
 */
#include "moon/MonthPhases.h"
#include "moon/MoonProgramValues.h"
#include "moon/MoonReport.h"
#include "moon/ui/About.h"
#include "moon/ui/CaptionLabel.h"
#include "moon/ui/PosLune.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLockFile>
#include <QMimeData>
#include <QTest>

#include "support/MoonWindowTest.h"
#include "support/WindowChecks.h"

using ModulePosLune::valeurs;

// The moon window: opening in real-time mode, the real-time toggle, the
// typed instant with its entry rules and checks, the month list, closing.
class TestPosLune : public MoonWindowTest {
    Q_OBJECT

    QList<QLineEdit *> boxes(PosLune &w)
    {
        // This order, day, month, year, hour, minute, second, is the index the data rows use for a
        // box: 0 to 2 for the date, 3 to 5 for the time. Changing it would silently move those
        // rows to other boxes.
        return {w.Date[0], w.Date[1], w.Date[2], w.Heure[0], w.Heure[1], w.Heure[2]};
    }
    QStringList texts(PosLune &w)
    {
        // Reads the boxes in the order of boxes(), so one comparison with a six-entry list covers
        // the whole instant, leading zeros included.
        QStringList t;
        for (QLineEdit *b : boxes(w))
            t << b->text();
        return t;
    }

    // Makes the window the active one, as a click on it does.
    static bool activate(QWidget &window)
    {
        // Activation is only a request to the window system. The wait returns false if it is not
        // granted in time, so callers put the result in QVERIFY before they rely on focus.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    static void focusIn(QLineEdit *box)
    {
        // The event goes straight to the box, so its focus handling runs without an active window.
        // The application's real focus widget does not move.
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &event);
    }

private slots:
    void openingShowsTheClockInstant()
    {
        PosLune &w = Windows::get<PosLune>();
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.closeButtonRemoved());
        // The label writes day and month without a leading zero but the time with two digits,
        // while the boxes checked below pad both: 12/4/1992 here, "04" in the month box.
        QCOMPARE(w.Label9->Caption(), QString("Instant G.M.T. = 12/4/1992 à 00:00:00"));
        // The other lines are the engine's for that instant.
        ModulePosLune::MoonInstant instant;
        // Only the date is set. The time fields keep the values MoonInstant starts with, which
        // must mean midnight for the lines to equal the window's.
        instant.jour_calcul = 12;
        instant.mois_calcul = 4;
        instant.annee_calcul = 1992;
        // The expected lines come from the engine itself, so these comparisons check that the
        // window passes the right instant and puts each line in its own label, not that the
        // astronomy is right.
        const auto run = ModulePosLune::position_lune(instant);
        QCOMPARE(w.Label1->Caption(), run.report.Label1);
        QCOMPARE(w.Label2->Caption(), run.report.Label2);
        QCOMPARE(w.Label3->Caption(), run.report.Label3);
        QCOMPARE(w.Label4->Caption(), run.report.Label4);
        QCOMPARE(w.Label5->Caption(), run.report.Label5);
        QCOMPARE(w.Label6->Caption(), run.report.Label6);
        QCOMPARE(w.Label7->Caption(), run.report.Label7);
        QCOMPARE(w.Label8->Caption(), run.report.Label8);
        QCOMPARE(w.Label17->Caption(), run.report.Label17);
        QCOMPARE(w.Label18->Caption(), run.report.Label18);
        // A fixed beginning is checked as well, because the comparisons above would also hold if
        // both sides were empty.
        QVERIFY(w.Label1->Caption().startsWith("Longitude = "));
        QCOMPARE(valeurs().phase_pourcent, run.position.phase_pourcent);

        QCOMPARE(texts(w), QStringList({"12", "04", "1992", "00", "00", "00"}));
        for (QLineEdit *b : boxes(w))
            QVERIFY(!b->isEnabled());
        QCOMPARE(w.Command6->text(), QString("Stopé le Calcul en Temps Réel"));
        QVERIFY(!w.Command1->isEnabled() && !w.Command3->isEnabled() && !w.Command5->isEnabled());
        // Timer2 is still running at this point; in real-time mode it is its own tick that stops
        // it, as realTimeTickFollowsTheClock shows.
        QVERIFY(w.Timer1->isActive() && w.Timer2->isActive());
        QCOMPARE(w.Timer1->interval(), 500);
        QCOMPARE(w.Timer2->interval(), 100);
        QCOMPARE(w.Label20->Caption(), QString("Ephémérides pour le mois de Avril: 1992"));
        QCOMPARE(w.Label19->Caption(), Phases::monthList(4, 1992).text);
        QVERIFY(!w.RichTextBox1->isVisible());
    }

    void secondCopyEndsAtTheOpening()
    {
        // Holding the lock file stands for a copy already running. It has to be taken before the
        // window is fetched, and the zero timeout makes the attempt return at once instead of
        // waiting.
        QLockFile other(sandbox->folder.filePath("copy.lock"));
        QVERIFY(other.tryLock(0));
        SingleInstance::reset();
        // The returned reference is not kept, because the window is no longer loaded after this
        // call.
        Windows::get<PosLune>();
        QVERIFY(WindowRegistry::instance().hasEnded());
        QVERIFY(!Windows::isLoaded<PosLune>());
        QVERIFY(sandbox->recorder.messages.isEmpty());
    }

    void realTimeTickFollowsTheClock()
    {
        PosLune &w = Windows::get<PosLune>();
        // The clock is moved and the timer's slot called directly, so the test does not depend on
        // real time passing. The slot reads the clock, so the clock has to be set first.
        setup->clock->set(2009, 3, 5, 7, 4, 9);
        w.Timer1_Timer();
        QCOMPARE(w.Label9->Caption(), QString("Instant G.M.T. = 5/3/2009 à 07:04:09"));
        QCOMPARE(texts(w), QStringList({"05", "03", "2009", "07", "04", "09"}));
        // The month list follows at the next tick of its timer, once.
        w.Timer2->start();
        w.Timer2_Timer();
        QCOMPARE(w.Label20->Caption(), QString("Ephémérides pour le mois de Mars: 2009"));
        QCOMPARE(w.Label19->Caption(), Phases::monthList(3, 2009).text);
        // The timer was started by hand just before the tick, so finding it stopped here is the
        // tick's own doing.
        QVERIFY(!w.Timer2->isActive());
    }

    // Each tick shows the clock's instant, also when it crosses into a new
    // minute, hour, day, month or year, where writing one box reruns the
    // rule of its row over the boxes not yet written.
    void everyTickShowsTheClockInstant_data()
    {
        // The two instants are in the order clock->set takes, year first, but the expected texts
        // are in box order, day first.
        QTest::addColumn<QList<int>>("before"); // year, month, day, hour, minute, second
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("new minute")
            << QList<int>{2009, 3, 5, 7, 4, 59} << QList<int>{2009, 3, 5, 7, 5, 0}
            << QStringList{"05", "03", "2009", "07", "05", "00"};
        QTest::newRow("new hour") << QList<int>{2009, 3, 5, 7, 59, 59}
                                  << QList<int>{2009, 3, 5, 8, 0, 0}
                                  << QStringList{"05", "03", "2009", "08", "00", "00"};
        // One tick changes five boxes here, and only the year stays: 31/03 23:59:59 becomes 01/04
        // 00:00:00.
        QTest::newRow("new month")
            << QList<int>{2009, 3, 31, 23, 59, 59} << QList<int>{2009, 4, 1, 0, 0, 0}
            << QStringList{"01", "04", "2009", "00", "00", "00"};
        // All six boxes change in this row, so it has the most half-written states between the old
        // instant and the new one.
        QTest::newRow("new year") << QList<int>{2009, 12, 31, 23, 59, 59}
                                  << QList<int>{2010, 1, 1, 0, 0, 0}
                                  << QStringList{"01", "01", "2010", "00", "00", "00"};
    }
    void everyTickShowsTheClockInstant()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, shown);
        PosLune &w = Windows::get<PosLune>();
        const auto tickAt = [&](const QList<int> &t) {
            setup->clock->set(t[0], t[1], t[2], t[3], t[4], t[5]);
            w.Timer1_Timer();
        };
        // The clock has stood on the instant before for a few ticks.
        for (int i = 0; i < 3; ++i)
            tickAt(before);
        // The number is not padded, which works because the second before the tick is 59 in each
        // row. A row with a second below 10 would need its leading zero here.
        QCOMPARE(texts(w).at(5), QString::number(before[5]));
        tickAt(after);
        QCOMPARE(texts(w), shown);
        // The instant kept for the engine is the one the boxes show.
        const auto &m = valeurs().instant;
        // The clock's list is year first, so the date is picked as after[2], after[1], after[0].
        // The casts are needed because a braced list of doubles refuses int variables as a
        // narrowing conversion.
        QCOMPARE(QList<double>({m.jour_calcul, m.mois_calcul, m.annee_calcul, m.heure_calcul,
                                m.minute_calcul, double(m.seconde_calcul)}),
                 QList<double>({double(after[2]), double(after[1]), double(after[0]),
                                double(after[3]), double(after[4]), double(after[5])}));
        // Stopped there, the boxes keep that instant.
        QTest::mouseClick(w.Command6, Qt::LeftButton);
        // The switch to typed mode must not rewrite the boxes, for instance by applying the entry
        // rules again to values that have just rolled over.
        QCOMPARE(texts(w), shown);
    }

    void stoppingAndRestartingRealTime()
    {
        PosLune &w = Windows::get<PosLune>();
        const QString report = w.Label1->Caption();
        w.Command6_Click();
        QVERIFY(!w.Timer1->isActive());
        // Stopping real-time mode ends only the clock ticks of Timer1; Timer2 goes on running in
        // typed mode.
        QVERIFY(w.Timer2->isActive());
        QCOMPARE(w.Command6->text(), QString("Calcul en Temps Réel"));
        QCOMPARE(texts(w), QStringList({"12", "04", "1992", "00", "00", "00"}));
        for (QLineEdit *b : boxes(w))
            QVERIFY(b->isEnabled());
        QVERIFY(w.Command1->isEnabled() && w.Command3->isEnabled() && w.Command5->isEnabled());
        QCOMPARE(w.Label1->Caption(), report); // no engine run on the click

        // Enter in a box presses the default button: real-time mode again.
        w.Date[0]->setFocus();
        QTest::keyClick(w.Date[0], Qt::Key_Return);
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Command6->text(), QString("Stopé le Calcul en Temps Réel"));
        for (QLineEdit *b : boxes(w))
            QVERIFY(!b->isEnabled());
        QVERIFY(!w.Command1->isEnabled() && !w.Command3->isEnabled() && !w.Command5->isEnabled());
    }

    void typedInstantIsComputedAndDrawn()
    {
        PosLune &w = setup->openTyped();
        // The texts are given in box order, day first, and typed with leading zeros, which the
        // label then drops from day and month.
        MoonWindowSetup::type(w, "05", "03", "2009", "07", "04", "09");
        w.Command3_Click();
        QCOMPARE(w.Label9->Caption(), QString("Instant G.M.T. = 5/3/2009 à 07:04:09"));
        // The members are filled by position as day, month, year, hour, minute, second, so this is
        // the same instant as the one typed above.
        ModulePosLune::MoonInstant instant{5, 3, 2009, 7, 4, 9};
        const auto run = ModulePosLune::position_lune(instant);
        QCOMPARE(w.Label8->Caption(), run.report.Label8);
        QCOMPARE(w.phasePicture().figures.size(), size_t(5));
        // The engine gives the lit part as a percentage but the drawing takes a fraction, hence
        // the division: 62 percent goes in as 0.62.
        const auto expected = PhaseDrawing::dessine_lune(run.position.phase_pourcent / 100,
                                                         run.position.sens_elongation);
        QCOMPARE(w.phasePicture().aspect, expected.aspect);
        // Command3 brings the month list along too: it now shows the typed March 2009 instead of
        // the April 1992 of the opening.
        QCOMPARE(w.Label20->Caption(), QString("Ephémérides pour le mois de Mars: 2009"));
        QCOMPARE(w.Label19->Caption(), Phases::monthList(3, 2009).text);
        QVERIFY(sandbox->recorder.messages.isEmpty());
    }

    void phaseIsPaintedOnTheWindow_data()
    {
        // The side matters only in the two half rows, where "Est" lights the right sample and
        // "Ouest" the left one. At 0 and 1 both samples have the same colour.
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QColor>("left");  // a quarter radius left of the centre
        QTest::addColumn<QColor>("right"); // and right of it
        QTest::newRow("new moon") << 0.0 << "Est" << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("half east") << 0.5 << "Est" << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("half west") << 0.5 << "Ouest" << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("full moon") << 1.0 << "Ouest" << QColor(Qt::white) << QColor(Qt::white);
    }
    void phaseIsPaintedOnTheWindow()
    {
        QFETCH(double, fraction);
        QFETCH(QString, side);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        PosLune &w = setup->openTyped();
        // The side is not an argument of dessine_lune. It is read from the shared values, so it
        // has to be set before the drawing calls.
        valeurs().sens_elongation = side;
        w.dessine_lune(0.25); // drawn over by the next call
        w.dessine_lune(fraction);
        const QImage image = w.grab().toImage();
        // Dividing by 15 gives window pixels: the centre is (431, 169) and the ring lies 885 / 15
        // = 59 away. The samples are 59 / 2 = 29 pixels to either side in whole numbers, at x =
        // 402 and x = 460.
        const int cx = 6465 / 15, cy = 2535 / 15, quarter = 885 / 15 / 2;
        QCOMPARE(QColor(image.pixel(cx - quarter, cy)), left);
        QCOMPARE(QColor(image.pixel(cx + quarter, cy)), right);
        // The grey ring, and the black background box around it.
        const QColor rim(image.pixel(cx, cy - 885 / 15));
        // The sample is 59 pixels above the centre, at y = 110. Asking only that it is not black
        // leaves the exact grey free.
        QVERIFY(rim != QColor(Qt::black));
        // The point (368, 106) is 63 pixels left and up, about 89 from the centre, so it lies well
        // outside the ring but still within the box.
        QCOMPARE(QColor(image.pixel(cx - 63, cy - 63)), QColor(Qt::black));
    }

    void entryRules_data()
    {
        QTest::addColumn<int>("box"); // 0..2 date, 3..5 time
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("selectedWhole");
        // The digits arrive one key at a time: "4" is accepted, then "45" exceeds 31 and is
        // replaced. The replacement is left selected so that the next digit starts afresh.
        QTest::newRow("day 45 becomes 31") << 0 << "45"
                                           << "31" << true;
        QTest::newRow("month 13 becomes 12") << 1 << "13"
                                             << "12" << true;
        // A lone 0 has to stay, since it may be the first digit of "05", the next row. It is
        // corrected only when a command runs, as the 4501 row of yearCheck shows.
        QTest::newRow("month 0 stays") << 1 << "0"
                                       << "0" << false;
        QTest::newRow("month 05") << 1 << "05"
                                  << "05" << false;
        // The month box refills itself as soon as it is emptied. The day box does not:
        // refusedKeysBeep leaves it empty.
        QTest::newRow("empty month becomes 01") << 1 << ""
                                                << "01" << true;
        // Too large an hour goes to 00, whereas minutes and seconds are held at their upper limit:
        // 24 gives 00, but 60 gives 59.
        QTest::newRow("hour 24 wraps") << 3 << "24"
                                       << "00" << true;
        QTest::newRow("hour 99 wraps") << 3 << "99"
                                       << "00" << true;
        QTest::newRow("minute 60") << 4 << "60"
                                   << "59" << true;
        QTest::newRow("second 75") << 5 << "75"
                                   << "59" << true;
        QTest::newRow("day 0 stays") << 0 << "0"
                                     << "0" << false;
    }
    void entryRules()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, selectedWhole);
        PosLune &w = setup->openTyped();
        QLineEdit *b = boxes(w)[box];
        b->setFocus();
        b->selectAll();
        // Typing an empty string would send no key at all, so the empty case deletes the selected
        // text instead.
        if (typed.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), shown);
        // A false in this column means that the selection is not checked, not that there must be
        // none.
        if (selectedWhole)
            QCOMPARE(b->selectedText(), shown);
        // The stored value is the box's.
        const auto &m = valeurs().instant;
        // The 0 in third place only keeps the indexes in line with the boxes. The year is left out
        // of the comparison below, and no row types into it.
        const double stored[6] = {m.jour_calcul,  m.mois_calcul,   0,
                                  m.heure_calcul, m.minute_calcul, m.seconde_calcul};
        // The shown text is converted to a number before the comparison, so "05" in the box
        // matches a stored 5.
        if (box != 2)
            QCOMPARE(stored[box], ModulePosLune::valeurTexte(shown));
    }

    void focusSelectsTheWrittenTexts()
    {
        PosLune &w = setup->openTyped();
        focusIn(w.Date[2]);
        QCOMPARE(w.Date[2]->selectedText(), QString("1992"));
        // The focus event went to the year box, yet the day's text is selected too: entering one
        // box acts on others of its row.
        QCOMPARE(w.Date[0]->selectedText(), QString("12"));
        focusIn(w.Heure[1]);
        QCOMPARE(w.Heure[1]->selectedText(), QString("00"));
        // The next digit replaces the whole text.
        QTest::keyClick(w.Heure[1], Qt::Key_4);
        // A single digit is not padded while typing, as that would get in the way of the second
        // one; the stored minute is already 4.
        QCOMPARE(w.Heure[1]->text(), QString("4"));
        QCOMPARE(valeurs().instant.minute_calcul, 4.0);
    }

    void refusedKeysBeep()
    {
        PosLune &w = setup->openTyped();
        w.Date[0]->setFocus();
        w.Date[0]->selectAll();
        QTest::keyClicks(w.Date[0], "1a-.,");
        QCOMPARE(w.Date[0]->text(), QString("1"));
        // Of the five keys only "1" is a digit, so four are refused, with one beep for each.
        QCOMPARE(sandbox->recorder.beeps, 4);
        QTest::keyClick(w.Date[0], Qt::Key_Backspace);
        QCOMPARE(w.Date[0]->text(), QString());
        // Backspace is not a digit but must be let through without a beep, so the count stays at
        // 4.
        QCOMPARE(sandbox->recorder.beeps, 4);
    }

    void yearCheck_data()
    {
        // The limits 1500 and 4500 are themselves allowed, so the rows pair each with its first
        // refused neighbour, 1499 and 4501. The month is typed unpadded to show that it is
        // completed whether or not the year passes.
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("monthAfter");
        QTest::newRow("1500") << "1500"
                              << "7" << true << "07";
        QTest::newRow("4500") << "4500"
                              << "12" << true << "12";
        QTest::newRow("1499") << "1499"
                              << "7" << false << "07";
        // This row refuses the year and corrects the month at once: the 0 becomes 01 although
        // nothing is computed.
        QTest::newRow("4501") << "4501"
                              << "0" << false << "01";
        QTest::newRow("0") << "0"
                           << "3" << false << "03";
        QTest::newRow("empty") << ""
                               << "3" << false << "03";
    }
    void yearCheck()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(bool, passes);
        QFETCH(QString, monthAfter);
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", month, year, "12", "30", "00");
        // The caption is kept as evidence: a run must change it, since the typed day differs from
        // the one shown at the opening, and a refusal must leave it alone.
        const QString before = w.Label9->Caption();
        w.Command3_Click();
        QCOMPARE(w.Date[1]->text(), monthAfter);
        if (passes) {
            QVERIFY(sandbox->recorder.messages.isEmpty());
            QVERIFY(w.Label9->Caption() != before);
            return;
        }
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        // This refers to an element of the recorder's list. It must not be used after the later
        // clicks, which add messages and may move the elements.
        const Messages::Message &m = sandbox->recorder.messages.front();
        QCOMPARE(m.title, QString("Vorna 2009"));
        QCOMPARE(m.icon, Messages::Icon::Exclamation);
        QCOMPARE(m.text, QString("Vous devez entrer une année supérieure ou égale à 1500 mais "
                                 "inférieure \r\noù égale à 4500."));
        QCOMPARE(w.Label9->Caption(), before); // nothing ran
        // For the empty year this compares two empty texts, so that row says nothing about the
        // selection.
        QCOMPARE(w.Date[2]->selectedText(), year);
        // Each command checks the same way.
        w.Command5_Click();
        w.Command1_Click();
        // One message from Command3 and one from each of the two clicks above make three.
        QCOMPARE(sandbox->recorder.messages.size(), 3);
        QVERIFY(!w.RichTextBox1->isVisible());
    }

    // After the year message the year box has the focus with its whole
    // text selected, also once the window is active again after the box.
    void yearMessageSelectsTheYearBox_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("command"); // 3, 1 or 5
        QTest::newRow("1499, instant") << "1499" << 3;
        QTest::newRow("0, month list") << "0" << 5;
        QTest::newRow("4501, year table") << "4501" << 1;
    }
    void yearMessageSelectsTheYearBox()
    {
        QFETCH(QString, year);
        QFETCH(int, command);
        PosLune &w = setup->openTyped();
        // Without an active window the application has no focus widget, and the focus check
        // further down could not succeed.
        QVERIFY(activate(w));
        MoonWindowSetup::type(w, "15", "03", year, "07", "04", "09");
        // While the message is open, it is the active window.
        QWidget box;
        // The recorder runs this while the message counts as open, so the moon window loses its
        // activation as it would to a real message box.
        sandbox->recorder.onMessage = [&box](const Messages::Message &) {
            box.show();
            activate(box);
        };
        const QMap<int, QPushButton *> commands{{3, w.Command3}, {1, w.Command1}, {5, w.Command5}};
        // A mouse click, unlike a direct call of the slot, can move the focus to the button. The
        // year box can then have it afterwards only if the check puts it back.
        QTest::mouseClick(commands[command], Qt::LeftButton);
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        // The callback holds a reference to the local box, so it has to be cleared before the test
        // returns and the box is destroyed.
        sandbox->recorder.onMessage = nullptr;
        box.hide();
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w.Date[2]);
        QCOMPARE(w.Date[2]->selectedText(), year);
        // No deletion comes first: the digits replace the refused year only because its whole text
        // is selected.
        QTest::keyClicks(w.Date[2], "2009");
        QCOMPARE(w.Date[2]->text(), QString("2009"));
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(w.Label9->Caption(), QString("Instant G.M.T. = 15/3/2009 à 07:04:09"));
    }

    // Tab walks the date, then the time, then the commands.
    void tabOrder()
    {
        // The walk starts in typed mode because in real-time mode the boxes are disabled, and Tab
        // skips disabled widgets.
        PosLune &w = setup->openTyped();
        QVERIFY(activate(w));
        w.Date[0]->setFocus();
        w.Date[0]->selectAll();
        const QStringList typed{"15", "03", "2009", "07", "04", "09"};
        for (const QString &t : typed) {
            // The keys go to whichever widget has the focus, so a wrong Tab step would put the
            // text in another box and show in the comparison below. Only the first box is selected
            // by hand; the others rely on being selected when they are entered.
            QTest::keyClicks(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(texts(w), typed);
        // The sixth Tab has already left the last time box, so the list starts with the first
        // command. Seven more steps give eight entries, the last being the day box again, which
        // shows that the order closes into a ring.
        QList<QWidget *> walked{QApplication::focusWidget()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        const QList<QWidget *> commands{w.Command3, w.Command1, w.Command5, w.Command6,
                                        w.Command9, w.Command4, w.Command2, w.Date[0]};
        QCOMPARE(walked, commands);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.Command2);
        w.Date[2]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.Date[1]);
    }

    // Text that is not typed never reaches a box: no middle-click paste of
    // the selection, no drop, and no other insertion of anything but digits.
    void onlyTypedDigitsEnter_data()
    {
        // In the selection and drop rows the expected text is just what is typed afterwards, so
        // nothing of the pasted text may remain, not even its digits.
        QTest::addColumn<QString>("path"); // selection, drop, input method
        QTest::addColumn<int>("box");      // 0..2 date, 3..5 time
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("typed"); // afterwards
        QTest::addColumn<QString>("shown");
        QTest::newRow("middle click -9 in the hour") << "selection" << 3 << "-9"
                                                     << "10"
                                                     << "10";
        QTest::newRow("middle click 2e3 in the year") << "selection" << 2 << "2e3"
                                                      << "2010"
                                                      << "2010";
        QTest::newRow("middle click of digits") << "selection" << 0 << "12"
                                                << "20"
                                                << "20";
        QTest::newRow("drop -9 in the hour") << "drop" << 3 << "-9"
                                             << "10"
                                             << "10";
        QTest::newRow("drop 2e3 in the year") << "drop" << 2 << "2e3"
                                              << "2010"
                                              << "2010";
        QTest::newRow("drop of digits") << "drop" << 0 << "12"
                                        << "20"
                                        << "20";
        // The committed text is refused as a whole: the 9 does not get in without its minus sign,
        // or the box would not end as "10".
        QTest::newRow("input method -9 in the hour") << "input method" << 3 << "-9"
                                                     << "10"
                                                     << "10";
        QTest::newRow("input method 2e3 in the year") << "input method" << 2 << "2e3"
                                                      << "2010"
                                                      << "2010";
        // Plain digits from an input method count as typed, so the committed 3 stays and the 1
        // that follows makes 31.
        QTest::newRow("input method digits") << "input method" << 4 << "3"
                                             << "1"
                                             << "31";
    }
    void onlyTypedDigitsEnter()
    {
        QFETCH(QString, path);
        QFETCH(int, box);
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PosLune &w = setup->openTyped();
        QVERIFY(activate(w));
        MoonWindowSetup::type(w, "15", "03", "2009", "07", "04", "09");
        // The box emptied, then the text pasted into it, then digits typed.
        QLineEdit *b = boxes(w)[box];
        // The box is emptied so that whatever gets in is visible by itself. No row uses the month
        // box, which would refill itself with 01 here.
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        const QPoint at = b->rect().center();
        if (path == "selection") {
            QClipboard *clipboard = QGuiApplication::clipboard();
            // Only some window systems, such as X11, have a selection clipboard. The skip ends the
            // current row alone; the drop and input method rows still run.
            if (!clipboard->supportsSelection())
                QSKIP("no selection clipboard on this platform");
            clipboard->setText(pasted, QClipboard::Selection);
            QTest::mouseClick(b, Qt::MiddleButton, {}, at);
        } else if (path == "drop") {
            QMimeData data;
            data.setText(pasted);
            // The three events of a drag are sent by hand. A real drag would stop once the enter
            // event is refused, but the move and the drop follow anyway, so that the text is
            // checked against a drop that arrives regardless.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(b, &enter);
            QVERIFY(!enter.isAccepted());
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(b, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(b, &drop);
        } else {
            // An input method delivers finished text as a commit string and not as key presses, so
            // a filter on keys alone would not see it.
            QInputMethodEvent commit;
            commit.setCommitString(pasted);
            QCoreApplication::sendEvent(b, &commit);
        }
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), shown);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QStringList instant{"15", "03", "2009", "07", "04", "09"};
        // Only the box under test differs from the instant typed at the start, so the comparison
        // also shows that the other five were left alone.
        instant[box] = shown;
        QCOMPARE(texts(w), instant);
        // Day and month pass through toInt to lose their leading zero, as in the label, while year
        // and time are used as text: hour 10 gives 15/3/2009 à 10:04:09.
        QCOMPARE(w.Label9->Caption(), QStringLiteral("Instant G.M.T. = %1/%2/%3 à %4:%5:%6")
                                          .arg(instant[0].toInt())
                                          .arg(instant[1].toInt())
                                          .arg(instant[2], instant[3], instant[4], instant[5]));
    }

    void monthListOfJanuary2009()
    {
        PosLune &w = setup->openTyped();
        // Only the date is typed, since the month list depends on month and year alone. The single
        // "1" also shows that the command completes the month to 01.
        MoonWindowSetup::type(w, "15", "1", "2009");
        w.Command5_Click();
        QVERIFY(w.Timer2->isActive());
        QCOMPARE(w.Date[1]->text(), QString("01"));
        QCOMPARE(w.Label20->Caption(), QString("Ephémérides pour le mois de Janvier: 2009"));
        // The phases are in order of date, not of kind, so this month starts with a first quarter.
        // Caption() returns the text with its CR LF pairs, unlike text(), which is checked below.
        QCOMPARE(w.Label19->Caption(),
                 QString("\r\n\r\nPremier Quartier 'Lune Croissante' le: 04/01/2009 à 11h56'11"
                         "\r\n\r\nPleine Lune le: 11/01/2009 à 03h26'46"
                         "\r\n\r\nDernier Quartier 'Lune Décroissante' le: 18/01/2009 à 02h45'51"
                         "\r\n\r\nNouvelle Lune 'Lune Noire' le: 26/01/2009 à 07h55'16"));
        QCOMPARE(w.List1.size(), 8);
        // The label shows one line break for each CR LF.
        QVERIFY(!w.Label19->text().contains(u'\r'));
        // Timer2 keeps running: the clock's month is not shown.
        w.Timer2_Timer();
        // The same tick stops the timer in real-time mode; in typed mode it must leave it running.
        QVERIFY(w.Timer2->isActive());
    }

    void quitterRestoresTheMainWindow()
    {
        Form1 &main = Windows::get<Form1>();
        main.show();
        main.Command5_Click();
        QVERIFY(minimised(main));
        // This has to come before the fetch on the next line, which would itself open a missing
        // window and hide a failure.
        QVERIFY(Windows::isLoaded<PosLune>());
        PosLune &w = Windows::get<PosLune>();
        QVERIFY(w.isVisible());
        QVERIFY(!main.Command5->isVisible()); // the menu is hidden
        // Showing it again only brings it forward.
        main.Command5_Click();
        // Equal addresses show that the second press reused the window instead of creating
        // another.
        QCOMPARE(&Windows::get<PosLune>(), &w);

        // The title bar's close is ignored.
        w.close();
        QVERIFY(Windows::isLoaded<PosLune>());

        // Real-time mode is stopped before leaving, so the checks on the reopened window prove
        // that it does not take over the state it was closed in.
        w.Command6_Click();
        w.Command2_Click();
        // The window is gone from here on, so w must not be used any more; the next fetch creates
        // a new one.
        QVERIFY(!Windows::isLoaded<PosLune>());
        QVERIFY(!minimised(main));
        // The next opening starts in real-time mode again.
        PosLune &again = Windows::get<PosLune>();
        QVERIFY(again.Timer1->isActive());
        QVERIFY(!again.Date[0]->isEnabled());
    }

    void aboutBox()
    {
        PosLune &w = Windows::get<PosLune>();
        w.Command4_Click();
        About &box = Windows::get<About>();
        w.Command4_Click();
        // The box is fetched once between the two presses and once after them; the same address
        // means that the second press opened no second box.
        QCOMPARE(&Windows::get<About>(), &box); // one box
        QVERIFY(box.isVisible());
        QCOMPARE(box.windowTitle(), QString("A Propos..."));
        QCOMPARE(box.Label2->text(), QString("Version 2.0.0"));
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        // The moon window closed meanwhile: "Retour" opens it again.
        w.Command2_Click();
        // The box does not depend on the window that opened it: it stays loaded, and its button
        // can still be used.
        QVERIFY(!Windows::isLoaded<PosLune>());
        box.Command1_Click();
        QVERIFY(!Windows::isLoaded<About>());
        // This is the check that counts for "Retour": the fetch on the next line would open the
        // window by itself if the button had not.
        QVERIFY(Windows::isLoaded<PosLune>());
        QVERIFY(Windows::get<PosLune>().isVisible());
    }
};

// The windows need a full QApplication, which this macro creates before the tests run. The moc
// include after it is required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestPosLune)
#include "tst_poslune.moc"
