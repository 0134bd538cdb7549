/*
 * Prints the face triangles and compares what reaches the printer with positions worked out in
 * centimetres. A test builds the measure captions, stores the margins in the settings and then
 * calls printFaceTriangles, which takes the lengths from the captions and the margins from the
 * stored keys, so storing has to come first. Most tests read the recorded lines, texts and page
 * steps; two print to a PDF file and look at its pixels. The printer outlives a single test, so
 * init and cleanup give each row a fresh start.
 */
#include "chambers/FaceTrianglesPages.h"
#include "chambers/ui/ChamberPages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "settings/Options.h"

#include <QTest>

#include "support/CompareNear.h"
#include "support/KindTexts.h"
#include "support/PdfTools.h"
#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"

namespace {

using Near::nearCm;

// Wraps three numbers, written with a decimal comma, in the captions the print reads them from.
// They are not checked against each other, so a row can pass a base that is not twice its module.
// The chamber decides which margin keys are read.
FaceTriangleInputs inputsFor(Chamber chamber, const QString &m, const QString &b, const QString &f)
{
    FaceTriangleInputs in;
    in.chamber = chamber;
    in.captions.Label2 = "Module d'un Triangle ou Demi-Base: " + m + " Cms";
    in.captions.Label3 = "Base d'un Triangle: " + b + " Cms";
    in.captions.Label4 = "Hauteur d'une Face du Triangle: " + f + " Cms";
    return in;
}

// Margins are texts in millimetres and go into the settings unchecked, which lets
// badInputPrintsNothing store text that is no number.
void storeMargins(Chamber chamber, const QString &left, const QString &top)
{
    EcrireOption(Options::kSection, FaceTrianglesPages::leftMarginKey(chamber), left);
    EcrireOption(Options::kSection, FaceTrianglesPages::topMarginKey(chamber), top);
}

double number(const QString &text)
{
    return QString(text).replace(',', '.').toDouble();
}

} // namespace

Q_DECLARE_METATYPE(Chamber)

class TestFaceTriangles : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

private slots:
    // Runs before each row, so margins stored by one row do not reach the next.
    void init() { sandbox = std::make_unique<ProgramSandbox>(); }
    // Runs after each row, also after a failed one. The printer is a single shared object, so
    // pending failures and its output are cleared by hand, and this happens before the sandbox
    // goes, whose folder the PDF tests print into.
    void cleanup()
    {
        Printer::instance().failNextSteps(0);
        Printer::instance().useNoPrinter();
        sandbox.reset();
    }

    void fourPages_data()
    {
        QTest::addColumn<Chamber>("chamber");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("f");
        QTest::newRow("default margins") << Chamber::King << "1"
                                         << "1"
                                         << "5,00"
                                         << "10,00"
                                         << "9,51";
        QTest::newRow("queen, top margin 20 mm") << Chamber::Queen << "5"
                                                 << "20"
                                                 << "5,00"
                                                 << "10,00"
                                                 << "9,51";
        // The comma has to be read as a decimal sign: 2,5 mm puts the base at x = 0.25 cm.
        QTest::newRow("margin with a comma") << Chamber::King << "2,5"
                                             << "1"
                                             << "12,50"
                                             << "25,00"
                                             << "23,78";
        // Twice 3,50 is 7,00, not 7,01, so the last line does not end where the base starts: with
        // a margin of 3 mm the base starts at y = 0.3 cm and that line ends at 0.31.
        QTest::newRow("base and module a hundredth apart") << Chamber::Queen << "3"
                                                           << "3"
                                                           << "3,50"
                                                           << "7,01"
                                                           << "6,67";
        // With a module of 1,50 the fourth letter lands level with the foot of the base: 0.1 + 1.5
        // + 3 x 0.5 = 3.1 cm.
        QTest::newRow("small base") << Chamber::King << "1"
                                    << "1"
                                    << "1,50"
                                    << "3,00"
                                    << "2,85";
        // The last letters lie below the printable area: cut off, and no
        // page of their own.
        QTest::newRow("top margin 218 mm") << Chamber::King << "10"
                                           << "218"
                                           << "5,00"
                                           << "10,00"
                                           << "8,13";
    }
    // Each of the four pages: the seven lines from the margin point and the
    // word "Base" beside the base, then a new page, and one end of document.
    void fourPages()
    {
        QFETCH(Chamber, chamber);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, m);
        QFETCH(QString, b);
        QFETCH(QString, f);
        // The print reads the margins from the settings, so they must be there before the call.
        storeMargins(chamber, left, top);
        PrinterStepFailure failure;
        QVERIFY2(printFaceTriangles(inputsFor(chamber, m, b, f), &failure),
                 qPrintable(failure.what));

        const PrintRecording &rec = *currentRecording();
        QCOMPARE(rec.pageCount(), 4);
        QCOMPARE(rec.endedDocuments(), 1);
        QCOMPARE(rec.records.last().kind, PrintRecord::EndDoc);
        QVERIFY(!Printer::instance().documentOpen());

        // Margins are in millimetres and positions in centimetres, hence the division by ten.
        const double x0 = number(left) / 10, y0 = number(top) / 10;
        const double M = number(m), B = number(b), F = number(f);
        // y grows down the page. The base runs down from the margin point, and the apex lies to
        // its right at the distance of the face height. The middle is measured up from the foot,
        // so rounding differences between base and module show at the head.
        const QPointF start(x0, y0), foot(x0, y0 + B), middle(x0, y0 + B - M),
            apex(x0 + F, y0 + B - M), head(x0, y0 + B - 2 * M);
        // Listed in drawing order, since the records are compared by index. The three segments
        // with equal ends are drawn too and count towards the seven.
        const QList<QPair<QPointF, QPointF>> segments{
            {start, foot},    {foot, middle}, {apex, apex}, {apex, foot},
            {middle, middle}, {apex, apex},   {apex, head},
        };
        const QList<PrintRecord> lines = rec.lines();
        const QList<PrintRecord> texts = rec.texts();
        // Both sizes are checked before the loop, because a failed QCOMPARE leaves the function
        // and so prevents an index past the end. Letters below the printable area count as well:
        // in the 218 mm row they stand from 26.8 to 28.3 cm and are still recorded.
        QCOMPARE(lines.size(), 4 * 7);
        QCOMPARE(texts.size(), 4 * 4);
        for (int page = 0; page < 4; ++page) {
            for (int i = 0; i < 7; ++i) {
                const PrintRecord &r = lines[page * 7 + i];
                QCOMPARE(r.page, page + 1);
                QVERIFY2(nearCm(r.from, segments[i].first) && nearCm(r.to, segments[i].second),
                         qPrintable(QString("page %1 line %2").arg(page + 1).arg(i + 1)));
                QVERIFY(r.pen.widthDots == 1 && r.pen.style == PrinterScale::Solid);
            }
            for (int k = 0; k < 4; ++k) {
                const PrintRecord &t = texts[page * 4 + k];
                QCOMPARE(t.page, page + 1);
                QCOMPARE(t.text, QString("Base").mid(k, 1));
                // The letters stand under each other, half a centimetre apart, from the middle of
                // the base down. With a top margin of 1 mm and a module of 5 cm they are at y =
                // 5.1, 5.6, 6.1 and 6.6 cm.
                QVERIFY2(nearCm(t.at, {x0 - 0.3, y0 + M + 0.5 * k}),
                         qPrintable(QString("%1 %2").arg(t.at.x()).arg(t.at.y())));
            }
        }
    }

    // A base of 10 cm under a top margin of 20 mm: from y = 2 to 12 cm, the
    // apex at 7 cm and the letters at 7, 7.5, 8 and 8.5 cm.
    void figuresOnThePage()
    {
        // Uses fixed numbers instead of the formulas of fourPages, so a mistake made in both the
        // print and those formulas would still show.
        storeMargins(Chamber::King, "30", "20");
        QVERIFY(printFaceTriangles(inputsFor(Chamber::King, "5,00", "10,00", "9,51")));
        const PrintRecording &rec = *currentRecording();
        QVERIFY(nearCm(rec.lines()[0].from, {3, 2}) && nearCm(rec.lines()[0].to, {3, 12}));
        // The fourth line starts at the apex: 3 + 9.51 = 12.51 cm.
        QVERIFY(nearCm(rec.lines()[3].from, {12.51, 7}));
        const double letters[] = {7, 7.5, 8, 8.5};
        for (int k = 0; k < 4; ++k)
            QVERIFY(nearCm(rec.texts()[k].at, {2.7, letters[k]}));
    }

    // The measures as the main window shows them for a base of 10 cm.
    void measuresFromTheMainWindow()
    {
        // The text and the kind must be set before the click, which calculates from them.
        Form1 &main = Windows::get<Form1>();
        main.Text1->setText("10");
        main.Combo1->setEditText(kBaseKind);
        main.Command1_Click();
        storeMargins(Chamber::King, "1", "1");
        FaceTriangleInputs in;
        in.captions = resultCaptions();
        // Confirms that the calculation ran before anything is printed from its captions.
        QCOMPARE(in.captions.Label3, QString("Base d'un Triangle: 10,00 Cms"));
        QVERIFY(printFaceTriangles(in));
        const PrintRecord base = currentRecording()->lines()[0];
        QVERIFY(nearCm(base.from, {0.1, 0.1}) && nearCm(base.to, {0.1, 10.1}));
        // The second line ends at the middle of the base, 0.1 + 10 - 5 = 5.1 cm, which proves that
        // the module came through as well as the base.
        QVERIFY(nearCm(currentRecording()->lines()[1].to, {0.1, 5.1}));
    }

    void sheetsPrintTheSamePages()
    {
        storeMargins(Chamber::King, "4", "6");
        storeMargins(Chamber::Queen, "4", "6");
        // A braced list is evaluated from left to right, so the king prints first. Each lambda
        // returns a copy of the records, and the queen's starts a new recording so that its list
        // holds her pages alone.
        const QList<PrintRecord> records[2] = {
            [] {
                printFaceTriangles(inputsFor(Chamber::King, "5,00", "10,00", "9,51"));
                return currentRecording()->records;
            }(),
            [] {
                useRecording();
                printFaceTriangles(inputsFor(Chamber::Queen, "5,00", "10,00", "9,51"));
                return currentRecording()->records;
            }(),
        };
        // Equal sizes make the shared index below valid for both lists.
        QCOMPARE(records[0].size(), records[1].size());
        for (int i = 0; i < records[0].size(); ++i) {
            QCOMPARE(records[0][i].kind, records[1][i].kind);
            QCOMPARE(records[0][i].from, records[1][i].from);
            QCOMPARE(records[0][i].to, records[1][i].to);
            QCOMPARE(records[0][i].at, records[1][i].at);
        }
        // Each sheet reads its own keys.
        storeMargins(Chamber::Queen, "40", "6");
        useRecording();
        printFaceTriangles(inputsFor(Chamber::Queen, "5,00", "10,00", "9,51"));
        // 40 mm from the left and 6 mm from the top, stored for the queen alone, give (4, 0.6) cm.
        QVERIFY(nearCm(currentRecording()->lines()[0].from, {4, 0.6}));
    }

    // Whatever an earlier print left, the lines are solid and one dot wide,
    // on A4 portrait, high quality, monochrome; the letters keep the font.
    void setsItsOwnPen()
    {
        // These settings stay on the shared printer, so they reach the print below unless it sets
        // its own.
        Printer &printer = Printer::instance();
        printer.setDrawWidth(10);
        printer.setDrawStyle(PrinterScale::Dotted);
        printer.setOrientation(PrinterScale::Landscape);
        printer.setPrintQuality(PrinterScale::DraftQuality);
        printer.setFontSize(17);
        storeMargins(Chamber::King, "1", "1");
        QVERIFY(printFaceTriangles(inputsFor(Chamber::King, "5,00", "10,00", "9,51")));
        for (const PrintRecord &r : currentRecording()->lines())
            QVERIFY(r.pen.widthDots == 1 && r.pen.style == PrinterScale::Solid);
        for (const PrintRecord &r : currentRecording()->texts())
            QCOMPARE(r.fontSize, 17.0);
        // The page setup is looked at where a page begins, on the first page and on each one after
        // it.
        for (const PrintRecord &r : currentRecording()->records)
            if (r.kind == PrintRecord::BeginDoc || r.kind == PrintRecord::NewPage)
                QVERIFY(r.setup.orientation == PrinterScale::Portrait &&
                        r.setup.paperSize == PrinterScale::PaperA4 &&
                        r.setup.colorMode == PrinterScale::Monochrome &&
                        r.setup.dotsPerInch == 600);
        // The print leaves the scale on centimetres when it is done.
        QCOMPARE(printer.ScaleMode(), PrinterScale::Centimetres);
    }

    void badInputPrintsNothing_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("reported");
        QTest::newRow("left margin missing")
            << ""
            << "1"
            << "Base d'un Triangle: 10,00 Cms" << Options::kMargeGaucheRoi;
        // The reported text has to contain the key of the margin at fault, so the left and the top
        // one can be told apart.
        QTest::newRow("top margin not a number")
            << "1"
            << "abc"
            << "Base d'un Triangle: 10,00 Cms" << Options::kMargeHautRoi;
        QTest::newRow("results reset") << "1"
                                       << "1"
                                       << "Base d'un Triangle"
                                       << "Label3";
    }
    void badInputPrintsNothing()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, base);
        QFETCH(QString, reported);
        storeMargins(Chamber::King, left, top);
        FaceTriangleInputs in = inputsFor(Chamber::King, "5,00", "10,00", "9,51");
        // Replaces the good caption from inputsFor, so that a row has just one thing wrong.
        in.captions.Label3 = base;
        PrinterStepFailure failure;
        QVERIFY(!printFaceTriangles(in, &failure));
        // Step -1 marks a fault in the input, found before the printer was touched; steps of the
        // printer count from 0.
        QCOMPARE(failure.step, -1);
        QVERIFY2(failure.what.contains(reported), qPrintable(failure.what));
        QVERIFY(currentRecording()->records.isEmpty());
        QVERIFY(!Printer::instance().documentOpen());
    }

    void printerFailureReportsItsStep()
    {
        storeMargins(Chamber::King, "1", "1");
        // The margins are valid here, so the input check passes and the first printer step is the
        // one that fails.
        Printer::instance().useNoPrinter();
        PrinterStepFailure failure;
        QVERIFY(!printFaceTriangles(inputsFor(Chamber::King, "5,00", "10,00", "9,51"), &failure));
        QCOMPARE(failure.step, 0);
        QCOMPARE(failure.what, QString("ScaleMode = 6"));
    }

    // The word "Base" stands 3 mm left of the base: from a left margin of
    // 1 mm it lies left of the printable area and is cut off; from 30 mm
    // it prints. At 254 dpi, ten pixels a millimetre, 5 mm to the printable
    // area.
    void labelLeftOfThePrintableAreaIsCutOff_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("printed");
        QTest::newRow("left margin 1 mm") << "1" << false;
        QTest::newRow("left margin 30 mm") << "30" << true;
    }
    void labelLeftOfThePrintableAreaIsCutOff()
    {
        QFETCH(QString, left);
        QFETCH(bool, printed);
        storeMargins(Chamber::King, left, "1");
        const QString pdf = sandbox->folder.filePath("triangles.pdf");
        // From here on the output goes to the file, so the pages are checked by rendering them and
        // not through the recording.
        Printer::instance().usePdfFile(pdf);
        QVERIFY(printFaceTriangles(inputsFor(Chamber::King, "5,00", "10,00", "9,51")));
        // Where the letters start, in pixels: the 5 mm border is 50, the margin adds 10 per
        // millimetre and the letters stand 30 to the left of the base. A margin of 30 mm gives 50
        // + 300 - 30 = 320, with the base at 350.
        const QImage page = PdfTools::render(pdf, 1, sandbox->folder.path());
        // The letters' column, from 0.3 cm left of the base and from the
        // base's middle down, clear of the base line; of a letter cut off,
        // nothing is left of the printable area (its edge on pixel 50).
        const int column = 50 + qRound(number(left) * 10) - 30;
        // For printed letters the search covers x = 315 to 344, short of the base at 350.
        // Otherwise it covers the strip left of the printable area, up to x = 48.
        const int from = printed ? column - 5 : 0, to = printed ? column + 25 : 49;
        int ink = 0;
        // The middle of the base lies at 50 + 10 + 500 = 560. The search starts a little above it
        // and goes on past the fourth letter, which stands at 710.
        for (int y = 555; y < 800; ++y)
            for (int x = from; x < to; ++x)
                ink += PdfTools::dark(page.pixel(x, y));
        QCOMPARE(ink > 0, printed);
    }

    // At 254 dpi, ten pixels a millimetre: a base of 10 cm measures 1000
    // pixels, on four A4 portrait pages.
    void printsAtScaleInPdf()
    {
        storeMargins(Chamber::Queen, "10", "10");
        const QString pdf = sandbox->folder.filePath("triangles.pdf");
        Printer::instance().usePdfFile(pdf);
        QVERIFY(printFaceTriangles(inputsFor(Chamber::Queen, "5,00", "10,00", "9,51")));

        QCOMPARE(PdfTools::info(pdf, "Pages:"), QString("4"));
        QVERIFY2(PdfTools::info(pdf, "Page size:").contains("(A4)"),
                 qPrintable(PdfTools::info(pdf, "Page size:")));
        // The first and the last page stand for all four.
        for (int n : {1, 4}) {
            const QImage page = PdfTools::render(pdf, n, sandbox->folder.path());
            QVERIFY(qAbs(page.width() - 2100) <= 1 && qAbs(page.height() - 2970) <= 1);
            // The base lies on x = 15 mm of the paper (5 mm to the printable area).
            QPair<int, int> run{-1, 0};
            // A line one dot wide may fall into either pixel column beside x = 150, so the column
            // with the longer run is taken. With no ink in either, run stays at -1 and the check
            // below fails.
            for (int x : {149, 150}) {
                const QPair<int, int> column = PdfTools::longestDarkRunInColumn(page, x);
                if (column.second > run.second)
                    run = column;
            }
            // The base starts at 5 + 10 = 15 mm, pixel 150, and is 1000 pixels long; the small
            // tolerances allow for rounding in the rendering.
            QVERIFY2(qAbs(run.first - 150) <= 1 && qAbs(run.second - 1000) <= 2,
                     qPrintable(QString("page %1: %2 %3").arg(n).arg(run.first).arg(run.second)));
            // The apex, 9.51 cm to the right of the base, level with its middle.
            bool apex = false;
            // The apex is expected at x = 150 + 951 = 1101 and y = 150 + 500 = 650. One dark pixel
            // within about five of that point is enough, and the loops stop at the first.
            for (int y = 645; y <= 655 && !apex; ++y)
                for (int x = 1095; x <= 1105 && !apex; ++x)
                    apex = PdfTools::dark(page.pixel(x, y));
            QVERIFY(apex);
        }
    }
};

// Creates an application object before the tests run, which the main window used above needs.
QTEST_MAIN(TestFaceTriangles)
#include "tst_facetriangles.moc"
