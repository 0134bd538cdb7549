/*
 * Drives the Printer singleton through scaling, lines, text, pages, documents, window images and
 * failures, and checks what comes out. Most tests print to a recording back-end and read its list
 * of records, with positions in millimetres from the corner of the printable area. The rest print
 * to a PDF in a temporary folder and then read that file with outside tools or as a picture at 254
 * dpi, where one pixel is 0.1 mm. All tests share the one printer, so init puts back its defaults
 * and a new recording before each test and each data row. Drawing opens a document by itself, and
 * a PDF is examined only after its document has ended.
 */
#include "platform/ui/Printer.h"
#include "support/RecordingPrinterBackend.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/PdfTools.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace {

using PdfTools::run;

using PdfTools::dark;

// A small window with a coloured panel and a button that a print hides.
struct TestWindow {
    // The labels and the button are children of this window, so Qt deletes them with it, and the
    // raw pointers must never be deleted by hand.
    QWidget window;
    QLabel *panel;
    QPushButton *button;
    TestWindow()
    {
        // The pixel positions in the window image tests follow from this size and the geometry
        // below. Moving the panel or the button means working those positions out again.
        window.resize(400, 300);
        window.setStyleSheet("background: white");
        panel = new QLabel(&window);
        panel->setGeometry(20, 20, 200, 100);
        // A plain saturated colour lets a test recognise the panel from a single pixel, even after
        // scaling and a trip through a PDF.
        panel->setStyleSheet("background: rgb(0, 0, 255)");
        button = new QPushButton("Imprimer", &window);
        button->setGeometry(250, 200, 120, 60);
        // Red on a white window: if the hidden button were still drawn, the pixel tested at its
        // place would not be white.
        button->setStyleSheet("background: rgb(255, 0, 0)");
        auto *caption = new QLabel("HTPF= 146,48 Cms", &window);
        caption->setGeometry(20, 150, 200, 20);
    }
};

} // namespace

// Each private slot is a test that Qt Test calls by itself. A slot ending in _data fills the table
// of rows for the test of the same name. Tests that need a PDF, or no printer at all, replace the
// recording that init has set up.
class TestPrinter : public QObject {
    Q_OBJECT

    Printer &printer = Printer::instance();
    // Points at the recording the printer currently prints to. It is set by init, and must be set
    // again whenever a test calls useRecording. Tests that switch to a PDF file or to no printer
    // do not read it after the switch.
    PrintRecording *recording = nullptr;

    // Sets the unit before the coordinates, because a change of unit converts the current point:
    // set the other way round, 2 and 3 would be taken in the old unit.
    void startAt(float xCm, float yCm)
    {
        printer.setScaleMode(PrinterScale::Centimetres);
        printer.setCurrentX(xCm);
        printer.setCurrentY(yCm);
    }

private slots:
    // Qt Test runs this before each test function and each row of its data. Without it a landscape
    // page or an armed failure of one test would carry over to the next, as the printer is a
    // singleton.
    void init()
    {
        printer.restoreDefaults();
        recording = &useRecording(printer);
    }

    // The expected millimetres follow from the start at (2, 3) cm. In the first row, (-1, 2) leads
    // to (1, 5) cm, and (3, -0.5) counts from there, not from the start, which gives (4, 4.5) cm,
    // or (40, 45) mm. The box goes from the start to (16.35, 19.29) cm.
    void lineForms_data()
    {
        QTest::addColumn<int>("form"); // 0 relative, 1 from the current point, 2 box
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QPointF>("fromMm");
        QTest::addColumn<QPointF>("toMm");
        QTest::newRow("relative line")
            << 0 << QPointF(-1, 2) << QPointF(3, -0.5) << QPointF(10, 50) << QPointF(40, 45);
        QTest::newRow("line from the current point")
            << 1 << QPointF() << QPointF(-1.5, 4) << QPointF(20, 30) << QPointF(5, 70);
        QTest::newRow("box") << 2 << QPointF() << QPointF(14.35, 16.29) << QPointF(20, 30)
                             << QPointF(163.5, 192.9);
        // Both ends fall on (3, 4) cm. Such a line must still be recorded rather than dropped.
        QTest::newRow("line of no length")
            << 0 << QPointF(1, 1) << QPointF(0, 0) << QPointF(30, 40) << QPointF(30, 40);
    }
    void lineForms()
    {
        // QFETCH needs the very type the column was declared with, so a changed column type has to
        // be changed here too.
        QFETCH(int, form);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(QPointF, fromMm);
        QFETCH(QPointF, toMm);
        startAt(2, 3);
        // Width and style differ from what a fresh printer would use for a plain line, so the
        // record shows that the pen in force at the time of drawing reached the back-end.
        printer.setDrawWidth(10);
        printer.setDrawStyle(PrinterScale::Dotted);
        bool ok = false;
        if (form == 0)
            ok = printer.Line(first.x(), first.y(), second.x(), second.y());
        else if (form == 1)
            ok = printer.LineFromCurrent(second.x(), second.y());
        else
            ok = printer.Box(second.x(), second.y());
        QVERIFY(ok);

        // The drawing is the newest record, since opening the document and its page is recorded
        // before it.
        const PrintRecord drawn = recording->records.last();
        QCOMPARE(drawn.kind, form == 2 ? PrintRecord::Box : PrintRecord::Line);
        // Coordinates pass through float on their way to the record, so they are compared with a
        // small tolerance instead of exactly.
        QVERIFY(qAbs(drawn.from.x() - fromMm.x()) < 1e-4 &&
                qAbs(drawn.from.y() - fromMm.y()) < 1e-4);
        QVERIFY(qAbs(drawn.to.x() - toMm.x()) < 1e-4 && qAbs(drawn.to.y() - toMm.y()) < 1e-4);
        QCOMPARE(drawn.pen.widthDots, 10);
        QCOMPARE(drawn.pen.style, PrinterScale::Dotted);
        // The current point ends on the second point.
        QVERIFY(qAbs(printer.CurrentX() - toMm.x() / 10) < 1e-5);
        // CurrentY is in centimetres while the record is in millimetres, hence the division by 10.
        QVERIFY(qAbs(printer.CurrentY() - toMm.y() / 10) < 1e-5);
    }

    // The box ends at (14.85, 18.79) cm and the first line counts from that corner: minus (3.99,
    // 15.66) gives (10.86, 3.13), then 6.37 to the left gives (4.49, 3.13). The second line goes
    // down 15.66 to 18.79 and back up to 3.13. An error in the current point after any step would
    // shift all that follows.
    void linesFollowEachOther()
    {
        // A net's first lines: the relative offsets chain from point to point.
        startAt(0.5, 2.5);
        printer.Box(14.35f, 16.29f);
        printer.Line(-3.99f, -(16.29f - 0.63f), -6.37f, 0);
        printer.Line(0, 16.29f - 0.63f, 0, -(16.29f - 0.63f));
        // lines() leaves the box out, so index 0 is the first call of Line.
        const QList<PrintRecord> lines = recording->lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(qAbs(lines[0].from.x() - 108.6) < 1e-3 && qAbs(lines[0].from.y() - 31.3) < 1e-3);
        QVERIFY(qAbs(lines[0].to.x() - 44.9) < 1e-3 && qAbs(lines[0].to.y() - 31.3) < 1e-3);
        QVERIFY(qAbs(lines[1].from.y() - 187.9) < 1e-3 && qAbs(lines[1].to.y() - 31.3) < 1e-3);
        // Both horizontal offsets of the second line are 0, so its ends must share the same x
        // without any tolerance for drift.
        QCOMPARE(lines[1].from.x(), lines[1].to.x());
    }

    // The modes are the numbers callers pass: 1 for twips, 6 for millimetres, 7 for centimetres.
    // In the last row 1440 twips are one inch, so x becomes 2.54 cm, and y, twice as much, 5.08
    // cm.
    void scaleModeKeepsThePoint_data()
    {
        QTest::addColumn<int>("firstMode");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("secondMode");
        QTest::addColumn<float>("newX");
        QTest::addColumn<float>("newY");
        // The f suffixes matter: the columns are float, and Qt Test rejects a double streamed into
        // them.
        QTest::newRow("millimetres to centimetres") << 6 << 5.f << 25.f << 7 << 0.5f << 2.5f;
        QTest::newRow("centimetres to millimetres") << 7 << 1.5f << 0.1f << 6 << 15.f << 1.f;
        QTest::newRow("twips to centimetres") << 1 << 1440.f << 2880.f << 7 << 2.54f << 5.08f;
    }
    void scaleModeKeepsThePoint()
    {
        QFETCH(int, firstMode);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, secondMode);
        QFETCH(float, newX);
        QFETCH(float, newY);
        QVERIFY(printer.setScaleMode(firstMode));
        printer.setCurrentX(x);
        printer.setCurrentY(y);
        QVERIFY(printer.setScaleMode(secondMode));
        QVERIFY(qAbs(printer.CurrentX() - newX) < 1e-4);
        QVERIFY(qAbs(printer.CurrentY() - newY) < 1e-4);
        // A line of no length is a probe: its start shows where the current point lies on paper,
        // whatever unit the printer now counts in.
        printer.LineFromCurrent(0, 0);
        // The expected place is computed from the first unit, so the check covers the paper
        // position and not just the converted number.
        const double mm = PrinterScale::millimetresPerUnit(firstMode);
        QVERIFY(qAbs(recording->lines().last().from.x() - x * mm) < 1e-3);
        QVERIFY(qAbs(recording->lines().last().from.y() - y * mm) < 1e-3);
    }

    // Changing the unit resets ScaleLeft and ScaleTop to 0 but leaves the point where it is on
    // paper. With the left edge at -17, x = 3 lies 3 + 17 = 20 mm in, which reads 2 cm once the
    // edge is 0 again. Likewise y = 0 with the top at -10 lies 10 mm down and reads 1 cm.
    void newUnitPutsTheEdgesBack()
    {
        printer.setScaleMode(PrinterScale::Millimetres);
        printer.setScaleLeft(-17);
        printer.setScaleTop(-10);
        printer.setCurrentX(3); // 20 mm from the edge
        printer.setCurrentY(0);
        QVERIFY(printer.setScaleMode(PrinterScale::Centimetres));
        QCOMPARE(printer.ScaleLeft(), 0.f);
        QCOMPARE(printer.ScaleTop(), 0.f);
        QVERIFY(qAbs(printer.CurrentX() - 2) < 1e-5);
        QVERIFY(qAbs(printer.CurrentY() - 1) < 1e-5);
    }

    // One call of Print yields one record for each line of the text. The first goes at the current
    // point, the others at the left edge of the scale.
    void printPlacesTextLines()
    {
        printer.setFontName("Times New Roman");
        printer.setFontSize(11);
        printer.setFontBold(true);
        startAt(2, 3);
        // Both kinds of line break are mixed here on purpose: "\r\n" must count as one break, not
        // two, and "\n" alone as one as well.
        QVERIFY(printer.Print("Ligne une\r\nLigne deux\nLigne trois"));
        const QList<PrintRecord> texts = recording->texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[0].text, "Ligne une");
        QCOMPARE(texts[0].at, QPointF(20, 30));
        QCOMPARE(texts[0].fontName, "Times New Roman");
        QCOMPARE(texts[0].fontSize, 11.0);
        QVERIFY(texts[0].fontBold);
        // Later lines start at x = 0, one line lower each.
        const double line = texts[1].at.y() - texts[0].at.y();
        // 11 points are about 3.9 mm, and the line spacing depends on the font found on the
        // machine, so a range is checked instead of a fixed number.
        QVERIFY2(line > 3.5 && line < 6, qPrintable(QString::number(line)));
        QCOMPARE(texts[1].at.x(), 0.0);
        QVERIFY(qAbs(texts[2].at.y() - texts[1].at.y() - line) < 1e-6);
        // Then the point moves to the start of the next line.
        QCOMPARE(printer.CurrentX(), 0.f);
        // The point ends one spacing below the last line, so a following Print carries on without
        // a gap or an overlap.
        QVERIFY(qAbs(printer.CurrentY() * 10 - (texts[2].at.y() + line)) < 1e-3);
    }

    // An empty text draws nothing, yet it opens the document and moves the point down by one line,
    // here from 1 cm by 3 to 6 mm. Other tests rely on this to open a page before printing a text
    // document.
    void printEmptyTextMovesOneLine()
    {
        startAt(1, 1);
        QVERIFY(printer.Print(""));
        QVERIFY(printer.documentOpen());
        QVERIFY(recording->texts().isEmpty());
        QVERIFY(printer.CurrentY() > 1.3f && printer.CurrentY() < 1.6f);
    }

    // A left edge of -17 puts x = 0 at 17 mm from the corner. Each leading tab adds one tab stop
    // counted from where the line starts, so the title begins two stops after 17 mm and the last
    // line one stop after it.
    void printWithMovedOriginAndTabs()
    {
        // The moon table: millimetres, origin 17 mm right and 10 mm down.
        printer.setScaleMode(PrinterScale::Millimetres);
        printer.setScaleLeft(-17);
        printer.setScaleTop(-10);
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        QVERIFY(printer.Print("\t\tTitre\r\nJanvier: 2009\r\n\tPleine Lune"));
        const QList<PrintRecord> texts = recording->texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[0].at, QPointF(17 + 2 * PrinterScale::kTabStopMm, 10));
        // The second line has no tab, so it shows the bare origin: a new line goes to x = 0 of the
        // scale, which is 17 mm and not the corner of the printable area.
        QCOMPARE(texts[1].at.x(), 17.0);
        QCOMPARE(texts[2].at.x(), 17 + PrinterScale::kTabStopMm);
        QCOMPARE(printer.CurrentX(), 0.f);
    }

    // Once the next line no longer fits, Print starts a new page by itself and goes on there at y
    // = 0 of the scale. With the top at -10 that is 10 mm down, so a moved origin holds on later
    // pages too.
    void longTextFlowsOntoNewPages()
    {
        printer.setScaleMode(PrinterScale::Millimetres);
        printer.setScaleTop(-10);
        printer.setCurrentY(0);
        QStringList lines;
        // At 3 mm or more a line, 150 lines take at least 450 mm, well over the height of one
        // sheet.
        for (int i = 1; i <= 150; ++i)
            lines << QString("Ligne %1").arg(i);
        QVERIFY(printer.Print(lines.join("\r\n")));
        QVERIFY(recording->pageCount() >= 2);
        // The first record is the start of the document, which carries the printable size.
        const double bottom = recording->records.first().printableMm.height();
        bool secondPageStarted = false;
        for (const PrintRecord &text : recording->texts()) {
            // 3 mm is a lower estimate of a line's height, enough to show that no line starts so
            // low that it would run over the bottom.
            QVERIFY(text.at.y() + 3 < bottom);
            if (text.page == 2 && !secondPageStarted) {
                secondPageStarted = true;
                QCOMPARE(text.at.y(), 10.0); // at the origin of the new page
            }
        }
        QVERIFY(secondPageStarted);
        // No line may be lost or drawn twice at a page break.
        QCOMPARE(recording->texts().size(), 150);
    }

    // A text line is placed like a line: where the current point is, even
    // past the bottom of the printable area, where it is cut off. Only the
    // further lines of one text go to a new page.
    void firstLineOfATextStaysOnItsPage()
    {
        printer.setScaleMode(PrinterScale::Millimetres);
        const double bottom = PrinterScale::paperSizeMm(PrinterScale::PaperA4).height() -
                              2 * RecordingPrinterBackend::marginMm;
        // x has to be set before each Print, because the one before moved it back to 0.
        printer.setCurrentX(20);
        printer.setCurrentY(float(bottom - 1));
        QVERIFY(printer.Print("e"));
        printer.setCurrentX(20);
        printer.setCurrentY(float(bottom + 3));
        QVERIFY(printer.Print("s"));
        QCOMPARE(recording->pageCount(), 1);
        QCOMPARE(recording->texts().size(), 2);
        // The line lies 3 mm below the printable area and is still recorded at that place on page
        // 1: the printer neither moves it up nor starts a new page for it.
        QCOMPARE(recording->texts()[1].at, QPointF(20, bottom + 3));

        printer.setCurrentX(20);
        printer.setCurrentY(float(bottom - 1));
        QVERIFY(printer.Print("premier\r\nsecond"));
        const QList<PrintRecord> texts = recording->texts();
        QCOMPARE(texts[2].page, 1);
        QCOMPARE(texts[2].at.y(), bottom - 1);
        // Index 2 and 3 are the two lines of the last call, after the "e" and the "s". The second
        // would start below the bottom, so it opens page 2 at the origin.
        QCOMPARE(texts[3].page, 2);
        QCOMPARE(texts[3].at, QPointF(0, 0));
    }

    // Each document carries the name it was started with: the job's name in
    // the printer's queue, and the title of a PDF file.
    void documentsCarryTheirName()
    {
        printer.setDocName("Zuzezizu de Tesmor - Essai");
        startAt(1, 1);
        printer.LineFromCurrent(1, 0);
        // The first document is already open by now, so this name must wait for the next one.
        // NewPage stays within the open document and does not take it up either.
        printer.setDocName("Zuzezizu de Tesmor - Suivant");
        printer.NewPage();
        printer.EndDoc();
        printer.Print("Deuxième");
        printer.EndDoc();
        // The records are copied into a list before usePdfFile replaces the recording as the
        // target.
        const QList<PrintRecord> begun = recording->ofKind(PrintRecord::BeginDoc);
        QCOMPARE(begun.size(), 2);
        QCOMPARE(begun[0].setup.documentName, QString("Zuzezizu de Tesmor - Essai"));
        QCOMPARE(begun[1].setup.documentName, QString("Zuzezizu de Tesmor - Suivant"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("nom.pdf");
        printer.usePdfFile(pdf);
        printer.setDocName("Vorna 2009 - Ephémérides 2009");
        printer.Print("Janvier");
        QVERIFY(printer.EndDoc());
        QCOMPARE(PdfTools::info(pdf, "Title:"), QString("Vorna 2009 - Ephémérides 2009"));
    }

    // Ending a document puts the current point back to 0 but keeps orientation, colour, quality,
    // pen and font for the next one.
    void settingsStayForLaterDocuments()
    {
        printer.setOrientation(PrinterScale::Landscape);
        printer.setColorMode(PrinterScale::Monochrome);
        printer.setPrintQuality(300);
        printer.setDrawWidth(10);
        printer.setFontSize(10);
        startAt(0.5, 0.5);
        printer.Print("Premier");
        printer.EndDoc();
        QCOMPARE(printer.CurrentX(), 0.f);
        printer.Line(0, 0, 1, 1);
        printer.EndDoc();

        const QList<PrintRecord> begins = recording->ofKind(PrintRecord::BeginDoc);
        QCOMPARE(begins.size(), 2);
        for (const PrintRecord &begin : begins) {
            QCOMPARE(begin.setup.orientation, PrinterScale::Landscape);
            QCOMPARE(begin.setup.colorMode, PrinterScale::Monochrome);
            QCOMPARE(begin.setup.dotsPerInch, 300);
            // A4 on its side is 297 by 210 mm. The recording's border of 5 mm on each side leaves
            // 287 by 200.
            QCOMPARE(begin.printableMm, QSizeF(287, 200));
        }
        QCOMPARE(recording->lines().first().pen.widthDots, 10);
        // Documents are numbered from 1, so the line drawn after the first EndDoc belongs to
        // document 2.
        QCOMPARE(recording->lines().first().document, 2);
        QCOMPARE(recording->endedDocuments(), 2);
    }

    // TrackDefault reaches whichever back-end the printer prints on: the one
    // in use when it is set, one taken afterwards, and the default again
    // after restoreDefaults; a step that fails leaves it as it was.
    void trackDefaultReachesTheBackend_data()
    {
        // After TrackDefault is set to false: a new back-end, restoreDefaults,
        // a failing step that sets it back to true.
        QTest::addColumn<bool>("newBackend");
        // Each of the three flags turns on one extra step after TrackDefault has been set to
        // false. The last column is the value that both the printer and the back-end must then
        // show.
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("failedSet");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("set on the back-end in use") << false << false << false << false;
        QTest::newRow("given to a back-end taken later") << true << false << false << false;
        QTest::newRow("put back by restoreDefaults") << false << true << false << true;
        QTest::newRow("failed step changes nothing") << false << false << true << false;
    }
    void trackDefaultReachesTheBackend()
    {
        QFETCH(bool, newBackend);
        QFETCH(bool, restore);
        QFETCH(bool, failedSet);
        QFETCH(bool, tracked);
        QVERIFY(printer.setTrackDefault(false));
        // From here on the printer writes to another recording, so the pointer must follow or the
        // checks below would read the old one.
        if (newBackend)
            recording = &useRecording(printer);
        if (restore)
            printer.restoreDefaults();
        if (failedSet) {
            // Arms exactly one failure, used up by the call below, so the Line and EndDoc that
            // follow work normally.
            printer.failNextSteps(1);
            QVERIFY(!printer.setTrackDefault(true));
        }
        QCOMPARE(printer.TrackDefault(), tracked);
        QVERIFY(printer.Line(0, 0, 1, 1));
        QVERIFY(printer.EndDoc());
        const QList<PrintRecord> begins = recording->ofKind(PrintRecord::BeginDoc);
        // The value is read from the record of the document's start, so there has to be one
        // document and no more.
        QCOMPARE(begins.size(), 1);
        QCOMPARE(begins.first().trackDefault, tracked);
    }

    // An orientation set while a document is open leaves the current page alone and applies from
    // the next NewPage, which also puts the current point back to the top.
    void newPageTakesTheNewOrientation()
    {
        startAt(1, 1);
        printer.Print("Portrait");
        printer.setOrientation(PrinterScale::Landscape);
        QVERIFY(printer.NewPage());
        QCOMPARE(printer.CurrentY(), 0.f);
        const PrintRecord page = recording->records.last();
        QCOMPARE(page.kind, PrintRecord::NewPage);
        QCOMPARE(page.page, 2);
        QCOMPARE(page.setup.orientation, PrinterScale::Landscape);
    }

    // The rows hold values that the setters must turn down: some just outside a range, such as
    // orientation 0 and 3, others that this printer does not offer, such as a scale in pixels or
    // dashed lines.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::newRow("scale in pixels") << "ScaleMode" << 3;
        QTest::newRow("orientation 0") << "Orientation" << 0;
        QTest::newRow("orientation 3") << "Orientation" << 3;
        QTest::newRow("unknown paper") << "PaperSize" << 99;
        QTest::newRow("dashed lines") << "DrawStyle" << 1;
        QTest::newRow("no line width") << "DrawWidth" << 0;
        QTest::newRow("quality 0") << "PrintQuality" << 0;
        QTest::newRow("colour mode 3") << "ColorMode" << 3;
    }
    void refusedValues()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        // All seven properties are kept, not just the one being set, so a refused value that
        // disturbed a neighbouring setting would show as well.
        const auto before = std::make_tuple(
            printer.ScaleMode(), printer.Orientation(), printer.PaperSize(), printer.DrawStyle(),
            printer.DrawWidth(), printer.PrintQuality(), printer.ColorMode());
        // Starts as true so that a row whose setter is not reached fails the check below.
        bool ok = true;
        if (property == "ScaleMode")
            ok = printer.setScaleMode(value);
        else if (property == "Orientation")
            ok = printer.setOrientation(value);
        else if (property == "PaperSize")
            ok = printer.setPaperSize(value);
        else if (property == "DrawStyle")
            ok = printer.setDrawStyle(value);
        else if (property == "DrawWidth")
            ok = printer.setDrawWidth(value);
        else if (property == "PrintQuality")
            ok = printer.setPrintQuality(value);
        else
            ok = printer.setColorMode(value);
        QVERIFY(!ok);
        const auto after = std::make_tuple(
            printer.ScaleMode(), printer.Orientation(), printer.PaperSize(), printer.DrawStyle(),
            printer.DrawWidth(), printer.PrintQuality(), printer.ColorMode());
        QVERIFY(before == after);
    }

    // With no printer, setters fail just as drawing does, and even EndDoc returns false with no
    // document open. Compare unwritablePdfFails, where EndDoc succeeds because there is a target
    // and merely nothing to end.
    void noPrinterFailsEveryStep()
    {
        printer.useNoPrinter();
        TestWindow w;
        QTextDocument document("Texte");
        QVERIFY(!printer.setScaleMode(PrinterScale::Centimetres));
        QVERIFY(!printer.setOrientation(PrinterScale::Landscape));
        QVERIFY(!printer.setCurrentX(2));
        QVERIFY(!printer.Line(0, 0, 1, 1));
        QVERIFY(!printer.Print("Texte"));
        QVERIFY(!printer.PrintWindowImage(&w.window));
        QVERIFY(!printer.PrintTextDocument(document));
        QVERIFY(!printer.NewPage());
        QVERIFY(!printer.EndDoc());
        // Nothing changed.
        QCOMPARE(printer.ScaleMode(), PrinterScale::Twips);
        QCOMPARE(printer.Orientation(), PrinterScale::Portrait);
        QCOMPARE(printer.CurrentX(), 0.f);
        QVERIFY(!printer.documentOpen());
    }

    // The two armed failures are used up by setOrientation and the first Print. A failed step must
    // leave no trace: the point stays at 1 cm, no document is opened, and the third call prints as
    // usual.
    void failingStepsThenNormal()
    {
        startAt(1, 1);
        printer.failNextSteps(2);
        QVERIFY(!printer.setOrientation(PrinterScale::Landscape));
        QVERIFY(!printer.Print("Perdu"));
        QCOMPARE(printer.CurrentY(), 1.f);
        QVERIFY(recording->records.isEmpty());
        QVERIFY(printer.Print("Imprimé"));
        QCOMPARE(printer.Orientation(), PrinterScale::Portrait);
        QCOMPARE(recording->texts().size(), 1);
    }

    // Choosing the file reports nothing here. The failure shows at the first Print, as that is
    // when the document is opened, and the current point must not move.
    void unwritablePdfFails()
    {
        printer.usePdfFile("/nonexistent-folder/page.pdf");
        startAt(1, 1);
        QVERIFY(!printer.Print("Texte"));
        QVERIFY(!printer.documentOpen());
        QCOMPARE(printer.CurrentY(), 1.f);
        QVERIFY(printer.EndDoc()); // nothing to end
    }

    // A cancelled document is not counted as ended, but it keeps its number, so the text printed
    // next belongs to document 2.
    void killDocCancelsTheDocument()
    {
        startAt(1, 1);
        printer.Print("Brouillon");
        QVERIFY(printer.KillDoc());
        QVERIFY(!printer.documentOpen());
        QCOMPARE(recording->records.last().kind, PrintRecord::CancelDoc);
        QCOMPARE(recording->endedDocuments(), 0);
        // The next drawing starts a new document.
        printer.Print("Suite");
        QCOMPARE(recording->texts().last().document, 2);
    }

    // With no document open, PrintWindowImage opens one, prints the picture and ends it again, so
    // the caller needs no EndDoc.
    void windowImageIsAPageOfItsOwn()
    {
        TestWindow w;
        w.button->hide();
        QVERIFY(printer.PrintWindowImage(&w.window));
        QCOMPARE(recording->pageCount(), 1);
        QCOMPARE(recording->endedDocuments(), 1);
        QVERIFY(!printer.documentOpen());
        const PrintRecord image = recording->images().first();
        // At its size on a 96 dpi screen, from the corner of the printable area.
        QCOMPARE(image.rect.topLeft(), QPointF(0, 0));
        QVERIFY(qAbs(image.rect.width() - 400 * 25.4 / 96) < 1e-6);
        // The picture has three times the window's pixels in each direction. Positions in it are
        // therefore window positions times 3.
        QCOMPARE(image.image.size(), QSize(1200, 900));
        // Pixel (300, 200) is about (100, 67) in the window, inside the panel. Pixel (930, 690) is
        // (310, 230), inside the button's area of 250 to 370 by 200 to 260.
        QCOMPARE(image.image.pixel(300, 200), qRgb(0, 0, 255));     // the panel
        QCOMPARE(image.image.pixel(930, 690), qRgb(255, 255, 255)); // the hidden button
    }

    // Within an open document the picture takes a new page and leaves the document open, so ending
    // it is up to the caller.
    void windowImageInsideADocument()
    {
        TestWindow w;
        w.window.resize(1000, 800); // wider than the page: shrunk to fit
        startAt(1, 1);
        printer.Print("Page du patron");
        QVERIFY(printer.PrintWindowImage(&w.window));
        QVERIFY(printer.documentOpen());
        const PrintRecord image = recording->images().first();
        QCOMPARE(image.page, 2);
        // At 96 dpi the window would be about 265 mm wide, more than the 200 mm available on
        // upright A4. It is shrunk to that width, and the height follows in proportion: 200 * 800
        // / 1000 = 160 mm.
        QVERIFY(qAbs(image.rect.width() - 200) < 1e-6);
        QVERIFY(qAbs(image.rect.height() - 160) < 1e-6);
        QVERIFY(printer.EndDoc());
        QCOMPARE(recording->endedDocuments(), 1);
    }

    // A text document begins on the page that is already open and adds pages as it needs them. Its
    // first page must be page 1 here, not page 2 after an empty one.
    void textDocumentOverPages()
    {
        QStringList paragraphs;
        for (int i = 1; i <= 120; ++i)
            paragraphs << QString("Paragraphe %1 de l'aide.").arg(i);
        QTextDocument document;
        document.setPlainText(paragraphs.join('\n'));
        QVERIFY(printer.Print("")); // opens the document and its page
        QVERIFY(printer.PrintTextDocument(document, 11800));
        const QList<PrintRecord> pages = recording->ofKind(PrintRecord::DocumentPage);
        QVERIFY(pages.size() >= 2);
        for (qsizetype i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i].page, int(i) + 1);
        QCOMPARE(pages.first().text, document.toPlainText());
        QVERIFY(printer.documentOpen());
        // A document after a new page goes on that page.
        printer.NewPage();
        printer.Print("");
        printer.PrintTextDocument(document);
        // Counting from 0, index pages.size() is the first page of the second text. It must carry
        // the number right after the last page of the first text, which shows that NewPage gave
        // one page and that the text did not skip it.
        QCOMPARE(recording->ofKind(PrintRecord::DocumentPage)[pages.size()].page,
                 int(pages.size()) + 1);
    }

    void landscapePdfPage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("paysage.pdf");
        printer.usePdfFile(pdf);
        QVERIFY(printer.setOrientation(PrinterScale::Landscape));
        startAt(1, 1);
        QVERIFY(printer.LineFromCurrent(10, 0));
        QVERIFY(printer.EndDoc());
        QCOMPARE(PdfTools::info(pdf, "Pages:"), "1");
        // The size reads as width, "x", height and so on, so the two numbers are parts 0 and 2.
        const QStringList size = PdfTools::info(pdf, "Page size:").split(' ');
        QVERIFY2(size.size() >= 3, qPrintable(size.join(' ')));
        QVERIFY(size[0].toDouble() > size[2].toDouble()); // wider than high
        // The long side of A4 in points: 297 / 25.4 * 72 = 841.89.
        QVERIFY(qAbs(size[0].toDouble() - 841.89) < 1);
    }

    void twoPagePdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("deux.pdf");
        printer.usePdfFile(pdf);
        startAt(1, 1);
        QVERIFY(printer.Print("Première page"));
        printer.setOrientation(PrinterScale::Landscape);
        QVERIFY(printer.NewPage());
        QVERIFY(printer.Print("Deuxième page"));
        QVERIFY(printer.EndDoc());
        QCOMPARE(PdfTools::info(pdf, "Pages:"), "2");
        const QString text = run("pdftotext", {pdf, "-"});
        QVERIFY(text.contains("Première page"));
        // pdftotext writes a form feed at the end of each page, so text found after the first one
        // is not on page 1.
        QVERIFY(text.indexOf("Deuxième page") > text.indexOf("\f"));
        // The orientation set within the document holds from the next page.
        const QString sizes = run("pdfinfo", {"-f", "1", "-l", "2", pdf});
        QVERIFY2(sizes.contains(QRegularExpression("Page +1 size: +595[.\\d]* x 84[12]")) &&
                     sizes.contains(QRegularExpression("Page +2 size: +84[12][.\\d]* x 595")),
                 qPrintable(sizes));
    }

    // Runs the same kind of text through a real PDF. The last paragraph must be found as well as
    // the heading, since a text cut short at a page break could still give a plausible first page.
    void textDocumentInPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("aide.pdf");
        printer.usePdfFile(pdf);
        QTextDocument document;
        QString html = "<p><b>Aide sur la Lune</b></p>";
        for (int i = 1; i <= 80; ++i)
            html += QString("<p style='font-size:12pt'>Paragraphe %1 : la Lune tourne autour "
                            "de la Terre en un peu plus de vingt-neuf jours.</p>")
                        .arg(i);
        document.setHtml(html);
        QVERIFY(printer.Print(""));
        QVERIFY(printer.PrintTextDocument(document, 11800));
        QVERIFY(printer.EndDoc());
        QCOMPARE(PdfTools::info(pdf, "Pages:"), "3");
        const QString text = run("pdftotext", {pdf, "-"});
        QVERIFY(text.contains("Aide sur la Lune"));
        QVERIFY(text.contains("Paragraphe 80 : la Lune"));
        // The temporary folder is deleted when the test ends. Setting this variable to an existing
        // folder keeps a picture of the page there to look at.
        if (qEnvironmentVariableIsSet("PRINTER_TEST_KEEP"))
            PdfTools::render(pdf, 1, dir.path())
                .save(qEnvironmentVariable("PRINTER_TEST_KEEP") + "/document.png");
    }

    // Paragraph indents and tab stops are in screen pixels; on paper they
    // keep their lengths and stay in line with each other.
    void paragraphIndentsInPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("retraits.pdf");
        printer.usePdfFile(pdf);
        QTextDocument document;
        QTextCursor cursor(&document);
        // This paragraph has no indent and marks the left edge from which the other words are
        // measured.
        cursor.insertText("gauche");
        QTextBlockFormat bullet;
        bullet.setLeftMargin(96); // one inch
        // The first line starts 48 pixels to the left of the margin of 96, so the dash stands at
        // 48 pixels, or 36 points. Text at the margin itself stands at 96 pixels, or 72 points.
        bullet.setTextIndent(-48);
        bullet.setTabPositions({QTextOption::Tab(48, QTextOption::LeftTab)});
        cursor.insertBlock(bullet);
        // U+2028 breaks the line without starting a new paragraph, so "second" takes the plain
        // left margin while the first line takes the negative indent. The tab has to bring
        // "premier" to the same edge as "second".
        cursor.insertText(QStringLiteral(u"-\tpremier\u2028second"));
        QVERIFY(printer.PrintTextDocument(document));
        QVERIFY(printer.EndDoc());
        // Left edge of each word, in points.
        QHash<QString, double> left;
        // Takes the left edge and the text of each word from the output of pdftotext -bbox, which
        // gives positions in points.
        static const QRegularExpression word(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
        for (const auto &m : word.globalMatch(run("pdftotext", {"-bbox", pdf, "-"})))
            left.insert(m.captured(2), m.captured(1).toDouble());
        QVERIFY2(left.contains("second") && left.contains("premier"),
                 qPrintable(left.keys().join(' ')));
        QVERIFY2(qAbs(left["second"] - left["gauche"] - 72) < 1,
                 qPrintable(QString::number(left["second"])));
        QVERIFY2(qAbs(left["premier"] - left["second"]) < 1,
                 qPrintable(QString::number(left["premier"])));
        QVERIFY2(qAbs(left["-"] - left["gauche"] - 36) < 1, qPrintable(QString::number(left["-"])));
    }

    void rulerAtScaleInPdf()
    {
        // A 10 cm line 1 cm from the corner of the printable area (5 mm from
        // the paper's edge): at 254 dpi it starts at pixel 150, 1000 long.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("regle.pdf");
        printer.usePdfFile(pdf);
        startAt(1, 1);
        printer.setDrawWidth(10);
        QVERIFY(printer.LineFromCurrent(10, 0));
        // The line has moved the current point to its end, so both coordinates are set again for
        // the next one.
        printer.setCurrentX(1);
        printer.setCurrentY(2);
        printer.setDrawWidth(1);
        printer.setDrawStyle(PrinterScale::Dotted);
        QVERIFY(printer.LineFromCurrent(10, 0));
        printer.setCurrentX(1);
        printer.setCurrentY(3);
        printer.setFontSize(20);
        printer.Print("Règle de 10 cm");
        QVERIFY(printer.EndDoc());
        const QImage page = PdfTools::render(pdf, 1, dir.path());
        // A4 is 210 by 297 mm, which makes 2100 by 2970 pixels at 0.1 mm each. The pixel of slack
        // takes up rounding in the rendering.
        QVERIFY(qAbs(page.width() - 2100) <= 1 && qAbs(page.height() - 2970) <= 1);
        const auto [start, length] = PdfTools::firstDarkRunInRow(page, 150);
        QVERIFY2(qAbs(start - 150) <= 1 && qAbs(length - 1000) <= 2,
                 qPrintable(QString("%1 %2").arg(start).arg(length)));
        // The dotted line, a hairline on one of the rows around 250, is dots
        // and gaps (0.4 mm each: 125 dots) within the same 10 cm.
        int dots = 0;
        // A hairline may land on any of these rows once rendered, so the row with the most dots
        // counts.
        for (int y = 248; y <= 251; ++y) {
            int onRow = 0;
            // A dot is counted where a dark pixel follows a light one, so a dot several pixels
            // wide counts once.
            for (int x = 150; x < 1150; ++x)
                onRow += dark(page.pixel(x, y)) && !dark(page.pixel(x - 1, y));
            dots = std::max(dots, onRow);
        }
        // The line ends at pixel 1150, and just beyond it the paper must be blank.
        QVERIFY(!dark(page.pixel(1152, 249)));
        QVERIFY2(dots > 100 && dots < 150, qPrintable(QString::number(dots)));
        if (qEnvironmentVariableIsSet("PRINTER_TEST_KEEP"))
            page.save(qEnvironmentVariable("PRINTER_TEST_KEEP") + "/ruler.png");
    }

    // The origin of the page is the corner of the printable area, inside the
    // printer's own border, not Qt's default margin: a 10 cm line 1 cm from
    // it, at 254 dpi.
    void originAtThePrintableCorner_data()
    {
        QTest::addColumn<double>("marginMm");
        QTest::newRow("whole sheet printable") << 0.0;
        QTest::newRow("border of 6.35 mm") << 6.35;
    }
    // Checks the start of the line across and down with one number: the border is the same on both
    // sides and the line starts 1 cm from both, so the same value serves as row and as expected
    // start.
    void originAtThePrintableCorner()
    {
        QFETCH(double, marginMm);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("origine.pdf");
        printer.usePdfFile(pdf, marginMm);
        startAt(1, 1);
        printer.setDrawWidth(10);
        QVERIFY(printer.LineFromCurrent(10, 0));
        QVERIFY(printer.EndDoc());
        const QImage page = PdfTools::render(pdf, 1, dir.path());
        // The border in pixels plus 100 pixels for 1 cm. A border of 6.35 mm is 63.5 pixels, and
        // the tolerance of one pixel below covers the rounding.
        const int corner = qRound(marginMm * 10) + 100;
        const auto [start, length] = PdfTools::firstDarkRunInRow(page, corner);
        QVERIFY2(qAbs(start - corner) <= 1 && qAbs(length - 1000) <= 2,
                 qPrintable(QString("%1 %2").arg(start).arg(length)));
    }

    // What lies outside the printable area is cut off: a line that starts
    // 4 mm left of it, and a letter 2 mm left of it.
    void drawingOutsideThePrintableAreaIsCutOff()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("coupe.pdf");
        printer.usePdfFile(pdf); // a border of 5 mm
        // The line runs from -4 mm to 10 mm. On paper, after the 5 mm border, that is 1 mm to 15
        // mm, and only 5 mm to 15 mm may show: it starts at pixel 50 and is 100 long, on row 150.
        startAt(-0.4f, 1);
        printer.setDrawWidth(10);
        QVERIFY(printer.LineFromCurrent(1.4f, 0));
        printer.setCurrentX(-0.2f);
        printer.setCurrentY(2);
        printer.setFontSize(10);
        QVERIFY(printer.Print("B"));
        QVERIFY(printer.EndDoc());
        const QImage page = PdfTools::render(pdf, 1, dir.path());
        const auto [start, length] = PdfTools::firstDarkRunInRow(page, 150);
        QVERIFY2(qAbs(start - 50) <= 1 && qAbs(length - 100) <= 2,
                 qPrintable(QString("%1 %2").arg(start).arg(length)));
        // The whole border strip is scanned down the full height, so it covers the letter as well
        // as the line. Column 49 is left out to allow for a soft edge next to pixel 50.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < 49; ++x)
                QVERIFY2(!dark(page.pixel(x, y)),
                         qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
    }

    void windowImageInPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("fenetre.pdf");
        printer.usePdfFile(pdf);
        printer.setOrientation(PrinterScale::Landscape);
        TestWindow w;
        w.button->hide();
        QVERIFY(printer.PrintWindowImage(&w.window));
        // No EndDoc is needed before reading the file, as PrintWindowImage has ended the document
        // it opened.
        QCOMPARE(PdfTools::info(pdf, "Pages:"), "1");
        const QImage page = PdfTools::render(pdf, 1, dir.path());
        QVERIFY(page.width() > page.height());
        // The panel, 20 px from the window's corner (5.3 mm), 5 mm margin.
        const QColor panel = page.pixelColor(50 + 150, 50 + 100);
        // A range instead of exact blue leaves room for small colour changes on the way through
        // the PDF and its rendering.
        QVERIFY2(panel.blue() > 200 && panel.red() < 60, qPrintable(panel.name()));
        // Where the hidden button would be: white.
        QCOMPARE(page.pixelColor(50 + 820, 50 + 600), QColor(Qt::white));
        if (qEnvironmentVariableIsSet("PRINTER_TEST_KEEP"))
            page.save(qEnvironmentVariable("PRINTER_TEST_KEEP") + "/window.png");
    }

    // Runs once after the last test. The singleton outlives this object, so it is given back its
    // defaults and the system printer instead of the last test's target.
    void cleanupTestCase()
    {
        printer.restoreDefaults();
        printer.useSystemPrinter();
    }
};

// Provides main with the application object that the widgets and fonts need. Since the class with
// Q_OBJECT is declared in a .cpp file, the moc output has to be included after it.
QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
