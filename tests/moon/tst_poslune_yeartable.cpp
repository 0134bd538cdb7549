#include "moon/MonthPhases.h"
#include "moon/MoonProgramValues.h"
#include "moon/YearTable.h"
#include "moon/YearTableBuilder.h"
#include "moon/ui/CaptionLabel.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/RtfReader.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "support/FileSystemFaults.h"
#include "support/MoonWindowTest.h"
#include "support/RecordingPrinterBackend.h"
#include "support/WindowChecks.h"

using ModulePosLune::valeurs;

namespace {
const QString kFooter = QStringLiteral("\r\n\r\n\r\nVorna 2009 V:2.0.0");
const QString kFolderName = QStringLiteral("Ephémérides Lunaires");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fileName(int year)
{
    return QStringLiteral("Ephémérides Lunaires pour l'Année %1.RTF").arg(year);
}

// What the events that run inside the build's yields find: the box's text,
// the month and year of the moon instant, the candidates list.
struct Seen {
    QString text;
    double mois = 0;
    double annee = 0;
    QStringList list;
};

// Runs a step once in each pass of the event loop, so once in each yield of
// a build that runs no event loop of its own: an event that posts itself
// anew is delivered in the next pass.
class EachYield : public QObject {
public:
    explicit EachYield(std::function<void()> step) : step(std::move(step)) { post(); }

    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        step();
        post();
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    std::function<void()> step;
};

// The text of the year table each time its box is painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(RichTextBox *box) : box(box) { box->viewport()->installEventFilter(this); }
    QStringList painted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << box->Text();
        return QObject::eventFilter(watched, event);
    }

private:
    RichTextBox *box;
};

// The table's text as it stands at the end of each month, the empty box
// first: ends[m] holds January to the month m.
QStringList monthEnds(int year)
{
    QStringList ends{QString()};
    Phases::YearTableBuilder builder(year);
    while (builder.hasNextMonth())
        ends << ends.back() + builder.nextMonth(ends.back().isEmpty()).text();
    return ends;
}
} // namespace

// The year table of the moon window: its build, closing, printing, saving,
// and the folder of saved tables.
class TestPosLuneYearTable : public MoonWindowTest {
    Q_OBJECT

    QString folder() const { return QDir(sandbox->folder.path()).filePath(kFolderName); }

    PosLune &buildTable(int year)
    {
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "1", QString::number(year), "12", "00", "00");
        w.Command1_Click();
        return w;
    }

private slots:
    void buildShowsTheTable_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("2009") << 2009;
        QTest::newRow("1500, no phase line") << 1500;
    }
    void buildShowsTheTable()
    {
        QFETCH(int, year);
        PosLune &w = buildTable(year);
        QVERIFY(w.RichTextBox1->isVisible());
        QCOMPARE(w.RichTextBox1->Text(), Phases::yearTable(year).text);
        QVERIFY(w.RichTextBox1->Text().endsWith("(valable uniquement pour la France)."));
        for (GraphicButton *b : {w.Command7, w.Command8, w.Command10})
            QVERIFY(b->isVisible());
        QVERIFY(!w.Command5->isEnabled());
        // Then the engine on the typed instant and the month list.
        QCOMPARE(w.Label9->Caption(), QString("Instant G.M.T. = 15/1/%1 à 12:00:00").arg(year));
        QCOMPARE(valeurs().instant.mois_calcul, 1.0);
        QCOMPARE(w.Label19->Caption(), Phases::monthList(1, year).text);
        if (year == 2009)
            QVERIFY(w.RichTextBox1->Text().startsWith(
                "\t\t\t\tPhases Lunaire pour l'année 2009\r\n\r\n\r\n\r\nJanvier: 2009\r\n\r\n"
                "\tPremier Quartier 'Lune Croissante' le: 04/01/2009 à 11h56'11"));
    }

    void closingTheTable()
    {
        PosLune &w = buildTable(2009);
        w.Command10_Click();
        QVERIFY(!w.RichTextBox1->isVisible());
        QVERIFY(w.Command5->isEnabled());
        for (GraphicButton *b : {w.Command7, w.Command8, w.Command10})
            QVERIFY(!b->isVisible());

        // The real-time toggle hides the table but leaves "&Fermer".
        w.Command1_Click();
        w.Command6_Click();
        QVERIFY(w.Timer1->isActive());
        QVERIFY(!w.RichTextBox1->isVisible());
        QVERIFY(!w.Command7->isVisible() && !w.Command8->isVisible());
        QVERIFY(w.Command10->isVisible());

        // The typed-instant command closes it all.
        w.Command6_Click();
        w.Command1_Click();
        w.Command3_Click();
        QVERIFY(!w.RichTextBox1->isVisible());
        QVERIFY(!w.Command10->isVisible());
        QVERIFY(w.Command5->isEnabled());
    }

    // Tab and Shift+Tab leave the table as they leave the other controls,
    // typing no tab into its text, and walk only what can be seen: while the
    // table is shown, the buttons beneath it are out of the walk.
    void tabWalksWhatTheTableLeavesInSight()
    {
        PosLune &w = buildTable(2009);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.RichTextBox1); // where the build leaves it
        const QString table = w.RichTextBox1->Text();
        const auto walk = [](Qt::Key key, int steps) {
            QList<QWidget *> walked;
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                walked << QApplication::focusWidget();
            }
            return walked;
        };
        const QList<QWidget *> forward{w.Command7, w.Command8, w.Command10, w.Date[0],
                                       w.Date[1],  w.Date[2],  w.Heure[0],  w.Heure[1],
                                       w.Heure[2], w.Command3, w.Command1,  w.RichTextBox1};
        QCOMPARE(walk(Qt::Key_Tab, 12), forward);
        QList<QWidget *> backward(forward.rbegin() + 1, forward.rend());
        backward << w.RichTextBox1;
        QCOMPARE(walk(Qt::Key_Backtab, 12), backward);
        QCOMPARE(w.RichTextBox1->Text(), table);
        // The text stays editable.
        QTest::keyClicks(w.RichTextBox1, "Mes phases ");
        QCOMPARE(w.RichTextBox1->Text(), "Mes phases " + table);

        // Once the table is closed, the buttons it covered are walked again.
        QTest::mouseClick(w.Command10, Qt::LeftButton);
        w.Date[0]->setFocus();
        QCOMPARE(walk(Qt::Key_Backtab, 4),
                 (QList<QWidget *>{w.Command2, w.Command4, w.Command9, w.Command6}));
    }

    void whatRunsDuringTheBuildCannotMoveIt()
    {
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "1", "2009");
        // Inside the build's yields: a typed year and a month-list rebuild.
        QTimer::singleShot(0, &w, [&w] {
            w.Date[2]->setText("2010");
            w.Date[1]->setText("06");
            w.Lune();
        });
        w.Command1_Click();
        QCOMPARE(w.RichTextBox1->Text(), Phases::yearTable(2009).text);
    }

    // Every event that runs inside a yield finds the table as far as the
    // build has written it, the month of the build and its year (after the
    // first yield), and the month's candidates; then three trimming steps.
    void whatTheYieldsSee_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("1500, no phase line") << 1500;
        QTest::newRow("2009") << 2009;
        QTest::newRow("3722") << 3722;
        QTest::newRow("4500") << 4500;
    }
    void whatTheYieldsSee()
    {
        QFETCH(int, year);
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "6", QString::number(year));
        std::vector<Seen> expected;
        QString text;
        Phases::YearTableBuilder builder(year);
        for (int mois = 1; builder.hasNextMonth(); ++mois) {
            const QStringList before = expected.empty() ? QStringList() : expected.back().list;
            expected.push_back({text, double(mois), double(year), before});
            const Phases::YearTableMonth month = builder.nextMonth(text.isEmpty());
            text += month.head;
            for (qsizetype i = 0; i < month.additionCount(); ++i) {
                text += month.addition(i);
                expected.push_back(
                    {text, double(mois), double(year), month.selection.candidates.texts()});
            }
        }
        text += Phases::YearTableBuilder::end();
        QVERIFY(text.endsWith(". \r\n"));
        for (const QString &trimmed : {text, text.chopped(2), text.chopped(3)})
            expected.push_back({trimmed, 13, double(year), expected.back().list});

        std::vector<Seen> seen;
        {
            const EachYield look([&] {
                const auto &m = valeurs().instant;
                seen.push_back({w.RichTextBox1->Text(), m.mois_calcul, m.annee_calcul, w.List1});
            });
            w.Command1_Click();
        }
        QCOMPARE(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            const QByteArray at = "yield " + QByteArray::number(qulonglong(i));
            QVERIFY2(seen[i].text == expected[i].text, at);
            QVERIFY2(seen[i].mois == expected[i].mois, at);
            if (i == 0)
                continue; // the year and the list as the build found them
            QVERIFY2(seen[i].annee == expected[i].annee, at);
            QVERIFY2(seen[i].list == expected[i].list, at);
        }
        QCOMPARE(w.RichTextBox1->Text(), Phases::yearTable(year).text);
    }

    // Text typed at the end of the table while it is trimmed is trimmed
    // with it: blanks, line breaks and paragraph breaks, up to the first
    // other character.
    void trimTakesWhatIsTypedAtTheEnd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank") << " ";
        QTest::newRow("line break") << "\n";
        QTest::newRow("paragraph break") << "\r\n";
        QTest::newRow("mixed run") << " \r\n\n \r\n\r\n ";
        QTest::newRow("tab stays") << "\t \r\n";
        QTest::newRow("word then blanks") << "\r\nFin \n ";
    }
    void trimTakesWhatIsTypedAtTheEnd()
    {
        QFETCH(QString, typed);
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "1", "2009");
        const QString warned = monthEnds(2009).back() + Phases::YearTableBuilder::end();
        // At the first trimming step, once the warning is written.
        QString before;
        const EachYield typist([&] {
            RichTextBox *box = w.RichTextBox1;
            if (before.isEmpty() && box->Text() == warned) {
                box->SetSelStart(box->Text().size());
                box->SetSelText(typed);
                before = box->Text();
            }
        });
        w.Command1_Click();
        QVERIFY(!before.isEmpty());
        QCOMPARE(w.RichTextBox1->Text(), Phases::trimTableEnd(before));
        QCOMPARE(w.RichTextBox1->SelStart(), 0);
    }

    // The growing table is painted at the end of each month and once
    // trimmed, never with a month half written.
    void paintsWholeMonths()
    {
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "1", "2009");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList ends = monthEnds(2009);
        const QString warned = ends.back() + Phases::YearTableBuilder::end();
        const QString table = Phases::yearTable(2009).text;
        PaintWatch watch(w.RichTextBox1);
        w.Command1_Click();
        QTRY_VERIFY(!watch.painted.isEmpty() && watch.painted.back() == table);
        for (const QString &text : watch.painted)
            QVERIFY2(ends.contains(text) || text == warned || text == table, qPrintable(text));
        for (int month = 1; month < 12; ++month)
            QVERIFY2(watch.painted.contains(ends[month]), qPrintable(QString::number(month)));
    }

    void closingTheWindowDuringTheBuild()
    {
        PosLune &w = setup->openTyped();
        MoonWindowSetup::type(w, "15", "1", "2009");
        QTimer::singleShot(0, &w, [&w] { w.Command2_Click(); });
        w.Command1_Click();
        QVERIFY(!Windows::isLoaded<PosLune>());
    }

    void printing()
    {
        PosLune &w = buildTable(2009);
        QTest::mouseClick(w.Command7, Qt::LeftButton);
        const QString expected = Phases::yearTable(2009).text + kFooter;
        QCOMPARE(w.RichTextBox1->Text(), expected);
        QVERIFY(!w.RichTextBox1->Locked());
        QCOMPARE(w.RichTextBox1->SelStart(), 0);

        PrintRecording *rec = currentRecording();
        QCOMPARE(rec->endedDocuments(), 1);
        QCOMPARE(rec->records.first().setup.documentName, QString("Vorna 2009 - Ephémérides 2009"));
        const QList<PrintRecord> texts = rec->texts();
        QVERIFY(!texts.isEmpty());
        // The text starts 17 mm right and 10 mm down from the printable area;
        // the title after four tabs of half an inch.
        QCOMPARE(texts.first().at.y(), 10.0);
        QVERIFY(qAbs(texts.first().at.x() - (17 + 4 * 12.7)) < 0.01);
        const auto label = std::find_if(texts.begin(), texts.end(), [](const PrintRecord &t) {
            return t.text == "Janvier: 2009";
        });
        QVERIFY(label != texts.end());
        QCOMPARE(label->at.x(), 17.0);
        QCOMPARE(texts.first().fontName, QString("Times New Roman"));
        QCOMPARE(texts.first().fontSize, 11.0);
        QVERIFY(texts.first().fontBold);
        QStringList printed;
        for (const PrintRecord &t : texts)
            printed << t.text;
        const QString all = printed.join('\n');
        QVERIFY(all.contains("Phases Lunaire pour l'année 2009"));
        QVERIFY(all.contains("Pleine Lune le: 31/12/2009"));
        QCOMPARE(texts.last().text, QString("Vorna 2009 V:2.0.0"));
        QVERIFY(rec->pageCount() >= 2);
        QVERIFY(sandbox->recorder.messages.isEmpty());

        // A second print adds a second footer.
        w.Command7_Click();
        QCOMPARE(w.RichTextBox1->Text(), expected + kFooter);
    }

    void printingWithoutPrinterIsReported()
    {
        PosLune &w = buildTable(2009);
        Printer::instance().useNoPrinter();
        w.Command7_Click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages.front().title, QString("Vorna 2009"));
        QVERIFY(!w.RichTextBox1->Locked());
    }

    void savingAsRichText()
    {
        PosLune &w = buildTable(2009);
        w.RichTextBox1->SetSelStart(0);
        w.RichTextBox1->SetSelText("Note. "); // the user's edit is saved too
        w.Command8_Click();
        const QString path = QDir(folder()).filePath(fileName(2009));
        QVERIFY(QFile::exists(path));
        QCOMPARE(PosLune::fichierAnnee(2009), path);

        QCOMPARE(sandbox->recorder.messages.size(), 1);
        const Messages::Message &m = sandbox->recorder.messages.front();
        QCOMPARE(m.title, QString("Vorna 2009"));
        QCOMPARE(m.icon, Messages::Icon::Information);
        QCOMPARE(m.text, "Les résultas des Ephémérides Lunaires pour l'année 2009 ont été "
                         "sauvegader dans " +
                             QDir::toNativeSeparators(folder()) +
                             "\r\n Sous le nom de: Ephémérides Lunaires pour l'Année 2009.RTF");

        // Saved a second time: one file holding two footers.
        w.Command8_Click();
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList({fileName(2009)}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        QCOMPARE(RtfReader::read(file.readAll(), doc), RtfReader::Status::Complete);
        QCOMPARE(BoxText::text(doc), "Note. " + Phases::yearTable(2009).text + kFooter + kFooter);
        // All of it in Arial 10 bold.
        const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
        QCOMPARE(f.fontFamilies().toStringList().value(0), QString("Arial"));
        QCOMPARE(f.fontPointSize(), 10.0);
        QVERIFY(f.fontWeight() >= QFont::Bold);
        // The box goes back to its own font.
        QTextCursor c(w.RichTextBox1->document());
        c.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(c.charFormat().fontPointSize(), 8.0);
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
    }

    void savingThatFailsIsReported()
    {
        // A file where the folder should be: the folder cannot be made.
        QFile blocker(folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        PosLune &w = buildTable(2009);
        w.Command8_Click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages.front().icon, Messages::Icon::Critical);
        QVERIFY(sandbox->recorder.messages.front().text.contains("n'ont pas pu être sauvegardées"));
    }

    // A save that cannot be completed is reported as one into a folder that
    // cannot be made, and the table saved before stays byte for byte. The
    // folder of tables is a small tmpfs, filled until no byte or one page
    // stays free.
    void savingOnAFullDiskIsReported_data()
    {
        QTest::addColumn<qint64>("spare");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for one page") << qint64(4096);
    }
    void savingOnAFullDiskIsReported()
    {
        QFETCH(qint64, spare);
        QVERIFY(QDir(sandbox->folder.path()).mkdir(kFolderName));
        QString whyNot;
        const auto mounted = FileSystemFaults::PrivateMount::tmpfs(folder(), 256 * 1024, whyNot);
        if (!mounted)
            QSKIP(qPrintable(whyNot));
        PosLune &w = buildTable(2009);
        w.Command8_Click();
        const QString path = QDir(folder()).filePath(fileName(2009));
        const QByteArray before = fileBytes(path);
        QVERIFY(before.size() > 4096); // the next save, a footer longer, stops within it
        sandbox->recorder.clear();
        QVERIFY(FileSystemFaults::fillUntil(folder(), spare));

        w.Command8_Click();
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QCOMPARE(sandbox->recorder.messages.front().icon, Messages::Icon::Critical);
        QVERIFY(sandbox->recorder.messages.front().text.contains("n'ont pas pu être sauvegardées"));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({fileName(2009), "remplissage"}));
    }

    // What a save killed between its temporary file and its rename leaves in
    // the folder of tables goes when the moon program starts; the user's own
    // files stay, whatever their names.
    void interruptedSavesAreRemovedAtStart()
    {
        QVERIFY(QDir(sandbox->folder.path()).mkdir(kFolderName));
        const QString leftover =
            FileSystemFaults::killedWrite(QDir(folder()).filePath(fileName(2009)));
        QVERIFY2(!leftover.isEmpty(), "no writer was killed within its write");
        const QStringList userFiles = {fileName(2009) + ".sauve", fileName(2009) + ".abcdef",
                                       "notes.txt"};
        for (const QString &name : userFiles) {
            QFile f(QDir(folder()).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Windows::get<PosLune>();
        QVERIFY(!QFile::exists(leftover));
        for (const QString &name : userFiles)
            QVERIFY2(QFile::exists(QDir(folder()).filePath(name)), qPrintable(name));
    }

    void openingTheFolder_data()
    {
        QTest::addColumn<QString>("content"); // none, subfolder, hidden, file
        QTest::addColumn<bool>("opens");
        QTest::newRow("no folder") << "none" << false;
        QTest::newRow("only a subfolder") << "subfolder" << false;
        QTest::newRow("only a hidden file") << "hidden" << false;
        QTest::newRow("any file") << "file" << true;
    }
    void openingTheFolder()
    {
        QFETCH(QString, content);
        QFETCH(bool, opens);
        QDir dir(sandbox->folder.path());
        if (content != "none")
            QVERIFY(dir.mkpath(kFolderName));
        if (content == "subfolder")
            QVERIFY(QDir(folder()).mkdir("sub"));
        const QString file = content == "hidden" ? ".cache" : "notes.txt";
        if (content == "hidden" || content == "file") {
            QFile f(QDir(folder()).filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Form1 &main = Windows::get<Form1>();
        main.show();
        PosLune &w = Windows::get<PosLune>();
        w.Command9_Click();
        if (opens) {
            QCOMPARE(setup->openedFolders, QStringList({folder()}));
            QVERIFY(sandbox->recorder.messages.isEmpty());
            QVERIFY(minimised(w));
            QVERIFY(minimised(main));
            return;
        }
        QVERIFY(setup->openedFolders.isEmpty());
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        const Messages::Message &m = sandbox->recorder.messages.front();
        QCOMPARE(m.title, QString("Vorna 2009"));
        QCOMPARE(m.icon, Messages::Icon::Critical);
        QCOMPARE(m.text,
                 QString("Désolé mais le répetoire des Ephémérides Lunaires ne contient aucunes "
                         "données \r\nactuellement. Veuillez d'abord cliquer sur le bouton "
                         "'Ephémérides de l'Année Sélectionner' \r\npuis sauvegarder le "
                         "résultat une fois le calcul terminé."));
        QVERIFY(!minimised(w));
        QVERIFY(!minimised(main));
    }

    // A folder that the desktop cannot open is reported, and both windows
    // stay as they were; they go down only once the folder opened.
    void folderThatCannotBeOpenedIsReported()
    {
        Form1 &main = Windows::get<Form1>();
        main.show();
        PosLune &w = buildTable(2009);
        QTest::mouseClick(w.Command8, Qt::LeftButton);
        QTest::mouseClick(w.Command10, Qt::LeftButton);
        sandbox->recorder.clear();
        setup->openerSucceeds = false;
        QTest::mouseClick(w.Command9, Qt::LeftButton);
        QCOMPARE(setup->openedFolders, QStringList({folder()}));
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        const Messages::Message &m = sandbox->recorder.messages.front();
        QCOMPARE(m.title, QString("Vorna 2009"));
        QCOMPARE(m.icon, Messages::Icon::Critical);
        QCOMPARE(m.text,
                 "Impossible d'ouvrir le répertoire " + QDir::toNativeSeparators(folder()) + ".");
        QVERIFY(!minimised(w));
        QVERIFY(!minimised(main));

        setup->openerSucceeds = true;
        QTest::mouseClick(w.Command9, Qt::LeftButton);
        QCOMPARE(setup->openedFolders.size(), 2);
        QCOMPARE(sandbox->recorder.messages.size(), 1);
        QVERIFY(minimised(w));
        QVERIFY(minimised(main));
    }
};

QTEST_MAIN(TestPosLuneYearTable)
#include "tst_poslune_yeartable.moc"
