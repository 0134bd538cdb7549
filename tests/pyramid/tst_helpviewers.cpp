#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form4.h"
#include "pyramid/ui/Form5.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/PdfTools.h"

#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"

namespace {

using PdfTools::run;

// The text of each page of the PDF file, line by line as printed, so that
// the columns of a table at tab stops read row by row.
QStringList pdfPages(const QString &pdf)
{
    QStringList pages = run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The text without any blank, so that wrapping and paragraph breaks on paper
// compare with the box's CR LF.
QString letters(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (!c.isSpace() && c != QChar(0xAD))
            out += c;
    return out;
}

// Whether the pages, in order, hold the whole text from its start to its
// end and skip nothing. A line that straddles a page break is drawn on both
// pages, clipped away on one, and pdftotext reads it twice: a page may start
// inside the one before it.
bool pagesCover(const QStringList &pages, const QString &text)
{
    const QString all = letters(text);
    qsizetype end = 0;
    for (const QString &page : pages) {
        const QString onPage = letters(page);
        const qsizetype at = all.lastIndexOf(onPage, end);
        if (at < 0 || at + onPage.size() < end)
            return false;
        end = at + onPage.size();
    }
    return end == all.size();
}

bool havePoppler()
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("pdftotext", {"-v"});
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

} // namespace

class TestHelpViewers : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

    void installDocuments()
    {
        const QDir resources(QStringLiteral(TESTS_DIR "/../resources"));
        for (const QString &name : {QStringLiteral("Aide Lune.RTF"), QStringLiteral("Tableau.RTF")})
            QVERIFY(QFile::copy(resources.filePath(name), sandbox->folder.filePath(name)));
    }

private slots:
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    void cleanup() { sandbox.reset(); }

    void loadShowsTheDocumentTopmostWithItsMargin()
    {
        installDocuments();
        Form4 &moon = Windows::get<Form4>();
        QVERIFY(moon.isVisible());
        QVERIFY(moon.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(moon.windowTitle(), QString("Aide Et Explications Des Phases De La Lune"));
        QVERIFY(moon.RichTextBox1->Text().startsWith("Aide et explications des phases de la Lune"));
        QCOMPARE(moon.RichTextBox1->RightMargin(), 10000.0);
        QVERIFY(moon.missingDocumentMessage().isEmpty());

        Form5 &place = Windows::get<Form5>();
        QVERIFY(place.isVisible());
        QVERIFY(place.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(place.windowTitle(), QString("Comment Positionner La Zuzezizu !"));
        QVERIFY(place.RichTextBox2->Text().size() > 1000);
        QCOMPARE(place.RichTextBox2->RightMargin(), 9090.0);
        // The lines wrap within the visible width: nothing hides under the
        // scroll bar.
        for (RichTextBox *box : {moon.RichTextBox1, place.RichTextBox2}) {
            QVERIFY(box->lineWrapColumnOrWidth() <= box->viewport()->width());
            QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        }
        QCOMPARE(place.Command2->text(), QString("&Fermer"));
        QCOMPARE(place.Command1->text(), QString("&Imprimer"));
    }

    void missingDocumentOpensAnEmptyViewerThatSaysSo()
    {
        Form4 &moon = Windows::get<Form4>();
        QVERIFY(moon.isVisible());
        QVERIFY(moon.RichTextBox1->Text().isEmpty());
        QVERIFY(moon.missingDocumentLabel()->isVisible());
        const QString message = moon.missingDocumentMessage();
        QVERIFY(message.contains("« Aide Lune.RTF » est introuvable"));
        QVERIFY(message.contains(QDir::toNativeSeparators(sandbox->folder.path())));
        QVERIFY(sandbox->recorder.messages.isEmpty());
        // Printing the empty viewer does no harm.
        useRecording();
        moon.Command1_Click();
        QVERIFY(Windows::isLoaded<Form4>());
    }

    void escapeAndFermerUnload()
    {
        installDocuments();
        Form5 &place = Windows::get<Form5>();
        QTest::keyClick(place.RichTextBox2, Qt::Key_Escape);
        QVERIFY(!Windows::isLoaded<Form5>());
        Form4 &moon = Windows::get<Form4>();
        QTest::keyClick(moon.Command1, Qt::Key_Escape);
        QVERIFY(!Windows::isLoaded<Form4>());
        Windows::get<Form4>().Command2_Click();
        QVERIFY(!Windows::isLoaded<Form4>());
    }

    void moonHelpPrintsTheFirstRangeThenTheRestOfTheText()
    {
        if (!havePoppler())
            QSKIP("pdftotext is not installed");
        installDocuments();
        Form4 &moon = Windows::get<Form4>();
        RichTextBox &box = *moon.RichTextBox1;
        const QString text = box.Text();
        // The document runs well past a page after the cut: the rest flows
        // onto further pages, down to its last word.
        QVERIFY(text.size() > 2716 + 2 * 2510);
        box.SetSelStart(40); // a selection of the user's own is ignored
        box.SetSelLength(12);

        const QString pdf = sandbox->folder.filePath("lune.pdf");
        Printer::instance().usePdfFile(pdf);
        moon.Command1_Click();

        const QStringList pages = pdfPages(pdf);
        QVERIFY(pages.size() > 2);
        QCOMPARE(letters(pages[0]), letters(text.mid(0, 2719)));
        QVERIFY(pagesCover(pages.mid(1), text.mid(2716)));
        // The second page starts with the paragraph after the cut.
        const QString secondPage = letters(pages[1]);
        QVERIFY2(secondPage.startsWith(letters(text.mid(2719, 40))),
                 qPrintable(pages[1].left(200)));
        // Afterwards: caret at the start, nothing selected, margin as shown.
        QCOMPARE(box.SelStart(), 0);
        QCOMPARE(box.SelLength(), 0);
        QCOMPARE(box.RightMargin(), 10000.0);
        QVERIFY(sandbox->recorder.messages.isEmpty());
    }

    // The moon help is cut between two paragraphs: the first range ends with
    // a paragraph break and the second begins on blanks and that break, so
    // no word is split and none is printed on both pages.
    void moonHelpIsCutBetweenParagraphs()
    {
        installDocuments();
        const QString text = Windows::get<Form4>().RichTextBox1->Text();
        const int cut = Form4::kFirstStart + Form4::kFirstLength;
        QCOMPARE(text.mid(cut - 2, 2), QString("\r\n"));
        QVERIFY(!text.at(cut).isSpace());
        QCOMPARE(letters(text.mid(Form4::kSecondStart, cut - Form4::kSecondStart)), QString());
    }

    void positioningHelpPrintsTheSelectionOrTheWholeText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("nothing selected") << 0 << 0;
        QTest::newRow("a passage") << 150 << 420;
    }
    void positioningHelpPrintsTheSelectionOrTheWholeText()
    {
        if (!havePoppler())
            QSKIP("pdftotext is not installed");
        QFETCH(int, start);
        QFETCH(int, length);
        installDocuments();
        Form5 &place = Windows::get<Form5>();
        RichTextBox &box = *place.RichTextBox2;
        box.SetSelStart(start);
        box.SetSelLength(length);
        const QString expected = length ? box.SelText() : box.Text();

        const QString pdf = sandbox->folder.filePath("tableau.pdf");
        Printer::instance().usePdfFile(pdf);
        place.Command1_Click();

        QCOMPARE(letters(pdfPages(pdf).join(QString())), letters(expected));
        // The user's selection stays; the margin takes its after-print value.
        QCOMPARE(box.SelStart(), start);
        QCOMPARE(box.SelLength(), length);
        QCOMPARE(box.RightMargin(), 9090.143);
    }

    void printingWithNoPrinterIsSilent()
    {
        installDocuments();
        Printer::instance().useNoPrinter();
        Form4 &moon = Windows::get<Form4>();
        moon.Command1_Click();
        Form5 &place = Windows::get<Form5>();
        place.Command1_Click();
        QVERIFY(sandbox->recorder.messages.isEmpty());
        QVERIFY(moon.isVisible() && place.isVisible());
        QCOMPARE(moon.RichTextBox1->SelLength(), 0);
        QCOMPARE(moon.RichTextBox1->RightMargin(), 10000.0);
        QCOMPARE(place.RichTextBox2->RightMargin(), 9090.143);
    }

    void aFailingStepIsPassedOver()
    {
        if (!havePoppler())
            QSKIP("pdftotext is not installed");
        installDocuments();
        Form4 &moon = Windows::get<Form4>();
        const QString pdf = sandbox->folder.filePath("lune.pdf");
        Printer::instance().usePdfFile(pdf);
        Printer::instance().failNextSteps(1); // the opening empty text
        moon.Command1_Click();
        const QStringList pages = pdfPages(pdf);
        QVERIFY(pages.size() > 2);
        QVERIFY(pagesCover(pages.mid(1), moon.RichTextBox1->Text().mid(2716)));
        QVERIFY(sandbox->recorder.messages.isEmpty());
    }

    void shortMoonTextPrintsItWholeOnTheSecondPage()
    {
        if (!havePoppler())
            QSKIP("pdftotext is not installed");
        // With 2716 characters or fewer the second range is empty, and an
        // empty selection stands for the whole text.
        QFile document(sandbox->folder.filePath("Aide Lune.RTF"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("{\\rtf1\\ansi Pleine lune\\par Nouvelle lune}");
        document.close();
        Form4 &moon = Windows::get<Form4>();
        const QString pdf = sandbox->folder.filePath("court.pdf");
        Printer::instance().usePdfFile(pdf);
        moon.Command1_Click();
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(letters(pages[0]), QString("PleineluneNouvellelune"));
        QCOMPARE(letters(pages[1]), letters(pages[0]));
    }

    // Each print waits in the printer's queue under the name of its help.
    void printJobNames()
    {
        installDocuments();
        Windows::get<Form4>().Command1_Click();
        Windows::get<Form5>().Command1_Click();
        const QList<PrintRecord> begun = currentRecording()->ofKind(PrintRecord::BeginDoc);
        QCOMPARE(begun.size(), 2);
        QCOMPARE(begun[0].setup.documentName,
                 QString("Zuzezizu de Tesmor - Aide sur les phases de la Lune"));
        QCOMPARE(begun[1].setup.documentName,
                 QString("Zuzezizu de Tesmor - Positionner la Zuzezizu"));
    }
};

QTEST_MAIN(TestHelpViewers)
#include "tst_helpviewers.moc"
