/*
 * Prints the cut-out net of the king's and queen's chambers into a recording printer, and once
 * into a PDF, and checks what lands on the page. A Net holds one sheet's measures; captionsOf
 * turns them into the label texts that the page reads, inputsFor adds the height caption and the
 * ending, and expectedSegments works out from the same Net the lines that should result. Each test
 * then compares drawn() or the recorded texts with them. The tests share the settings file and the
 * one Printer instance, so init builds a new sandbox and writes the method key before each run.
 */
#include "chambers/ChamberNetPage.h"
#include "chambers/ui/ChamberPages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "settings/Options.h"

#include <QTest>

#include "support/CompareNear.h"
#include "support/KindTexts.h"
#include "support/PdfTools.h"
#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"

namespace {

using Near::nearCm;

// A sheet's measures in centimetres, as its captions show them.
struct Net {
    // P, Q, C and G are the free measures; W and N follow from them as W = 2P + C and N = 2P + 2Q
    // + G. A set where these sums do not hold would put the outer box away from the strips inside
    // it.
    double P, Q, C, G, W, N;
    double D = 0, E = 0, F = 0; // king
    double S = 0;               // queen
    double A = 0;
};

// Two decimals, a decimal comma and a unit: 3.99 gives "3,99 Cms". QString::number writes a point
// whatever the locale, so the replacement gives the same text on every machine.
QString cms(double v)
{
    return QString::number(v, 'f', 2).replace('.', ',') + " Cms";
}

// Several labels carry the same measure, as on the sheets, so one Net value fills them all: P goes
// to five labels and Q to five others. Label5, Label7 and Label31 change their meaning with the
// chamber.
ChamberNetCaptions captionsOf(Chamber chamber, const Net &n)
{
    ChamberNetCaptions c;
    c.Label14 = c.Label16 = c.Label17 = c.Label19 = c.Label25 = cms(n.P);
    c.Label13 = c.Label15 = c.Label18 = c.Label20 = c.Label26 = cms(n.Q);
    c.Label21 = cms(n.C);
    c.Label12 = cms(n.G);
    c.Label10 = cms(n.W);
    c.Label11 = cms(n.N);
    c.Label6 = cms(n.A);
    if (chamber == Chamber::King) {
        c.Label5 = cms(n.D);
        c.Label7 = cms(n.E);
        c.Label31 = cms(n.F);
    } else {
        // The queen's drawing needs one measure, S, so two labels repeat it. For kQueen20, Label7
        // becomes 2,66 + 2,92 - 1,11 = 4,47.
        c.Label5 = c.Label31 = cms(n.S);
        c.Label7 = cms(n.Q + n.P - n.S); // the queen's difference, not drawn
    }
    return c;
}

// The king's sheet for a base of 30 cm and the queen's for 20 cm (Warin, from the base).
const Net kKing30{3.99, 3.84, 6.37, 0.63, 14.35, 16.29, 3.39, 1.98, 1.13, 0, 3.99};
// The totals agree with the parts: W = 2 x 2.92 + 1.89 = 7.73 and N = 2 x 2.92 + 2 x 2.66 + 0.42 =
// 11.58. D, E and F stay 0 because only the king's sheet has them; the last value, A, equals Q
// here and P for the king.
const Net kQueen20{2.92, 2.66, 1.89, 0.42, 7.73, 11.58, 0, 0, 0, 1.11, 2.66};

// One expected line or box with its pen. The direction counts, since from and to are compared
// separately: a line drawn from its other end does not match. The width is in printer dots, as in
// PrintRecord.
struct Segment {
    QPointF from, to; // net coordinates, cm
    bool box = false;
    int width = 1, style = 0;
};

// The segments the page draws, in its order, in net coordinates.
QList<Segment> expectedSegments(Chamber chamber, const Net &n)
{
    // The origin is the net's top left corner and y grows downward. Below the tab of height G come
    // strips of Q, P, Q and P; for the king at base 30 their edges lie at 0.63, 4.47, 8.46, 12.30
    // and 16.29, the last being N.
    const double P = n.P, Q = n.Q, C = n.C, G = n.G, W = n.W, N = n.N;
    // Cut lines use pen style 2 at one dot, folds a solid pen of ten dots, and the chamber's
    // outline a solid pen of one dot. The test compares these values too, so a change of pen on
    // the page must be made here as well.
    const auto cut = [](QPointF a, QPointF b) { return Segment{a, b, false, 1, 2}; };
    const auto fold = [](QPointF a, QPointF b) { return Segment{a, b, false, 10, 0}; };
    const auto outline = [](QPointF a, QPointF b) { return Segment{a, b, false, 1, 0}; };
    // The order is part of the expectation, because segments are matched by index. These 17
    // entries come first for both chambers, then six for the chamber's own outline, 23 in all. The
    // alternating directions of the horizontal cuts are the page's own.
    QList<Segment> s{
        {{0, 0}, {W, N}, true, 1, 2},
        fold({P + C, G}, {P, G}),
        fold({P, N}, {P, G}),
        fold({P + C, N}, {P + C, G}),
        fold({P + C, G + Q}, {P, G + Q}),
        fold({P + C, G + Q + P}, {P, G + Q + P}),
        fold({P + C, G + 2 * Q + P}, {P, G + 2 * Q + P}),
        cut({0, G}, {W, G}),
        cut({W, G + Q}, {0, G + Q}),
        cut({0, G + Q + P}, {W, G + Q + P}),
        cut({W, G + 2 * Q + P}, {0, G + 2 * Q + P}),
        cut({P - Q, N}, {P - Q, G + 2 * Q + P}),
        cut({P - Q, G + Q + P}, {P - Q, G + Q}),
        cut({P, G}, {P, 0}),
        cut({P + C, G}, {P + C, 0}),
        cut({P + C + Q, G + Q}, {P + C + Q, G + Q + P}),
        cut({P + C + Q, G + 2 * Q + P}, {P + C + Q, N}),
    };
    if (chamber == Chamber::King) {
        // The king's outline hangs from the right end of the top fold, 0.01 cm below it. Its box
        // runs from the corner by D across and E down, followed by both diagonals and a line at
        // depth F.
        const QPointF corner(P + C, G + 0.01);
        const QPointF d(n.D, 0), e(0, n.E), f(0, n.F);
        // A segment from a point to itself has no length, but the page records one, so it keeps
        // its place in the list. Leaving it out would shift every later index.
        s << outline(corner, corner) << Segment{corner, corner + d + e, true, 1, 0}
          << outline(corner + d + e, corner) << outline(corner + d, corner + e)
          << outline(corner + d, corner + d)
          << outline(QPointF(P + C + n.A, G + 0.01 + n.F), corner + d + f);
    } else {
        // The queen's square stands at the bottom of the net: its top is at N - S - 0.01, for base
        // 20 at 11.58 - 1.11 - 0.01 = 10.46, so its lower side ends 0.01 cm above the net's edge.
        // As A equals Q, the last line ends exactly at the corner.
        const QPointF corner(P + C, N - n.S - 0.01);
        const QPointF side(n.S, 0), down(0, n.S);
        s << outline(corner, corner) << Segment{corner, corner + side + down, true, 1, 0}
          << outline(corner + side + down, corner) << outline(corner + side, corner + down)
          << outline(corner, corner)
          << outline(corner + QPointF(Q, 0), corner + QPointF(Q - n.A, 0));
    }
    return s;
}

// Lines and boxes as drawn, in page centimetres.
QList<PrintRecord> drawn()
{
    // Texts, page breaks and document marks are left out, so the indexes count drawn shapes only.
    // It reads whichever recording is current at the call, so a result needed after a change of
    // recording must be taken before it.
    QList<PrintRecord> out;
    for (const PrintRecord &r : currentRecording()->records)
        if (r.kind == PrintRecord::Line || r.kind == PrintRecord::Box)
            out << r;
    return out;
}

QString describe(const PrintRecord &r)
{
    // Recorded positions are in millimetres; dividing by ten gives the centimetres that the
    // expected figures use, so a failure message can be compared with them directly.
    return QString("(%1, %2) to (%3, %4) cm, pen %5/%6")
        .arg(r.from.x() / 10)
        .arg(r.from.y() / 10)
        .arg(r.to.x() / 10)
        .arg(r.to.y() / 10)
        .arg(r.pen.widthDots)
        .arg(r.pen.style);
}

ChamberNetInputs inputsFor(Chamber chamber, const Net &n,
                           NetPageEnding ending = NetPageEnding::EndDocument)
{
    ChamberNetInputs in;
    in.chamber = chamber;
    in.captions = captionsOf(chamber, n);
    // The height line of the header is expected to show what follows "HTPF= ", with its unit:
    // "146,45 Cms".
    in.totalHeightCaption = "HTPF= 146,45 Cms";
    in.ending = ending;
    return in;
}

} // namespace

// Lets Chamber be a column type in the data tables. The macro must stand at global scope, hence
// its place after the unnamed namespace.
Q_DECLARE_METATYPE(Chamber)

class TestChamberNetPage : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramSandbox> sandbox;

private slots:
    // Qt Test runs this before every test function and every data row, so a key changed by one
    // row, as in header(), does not reach the next.
    void init()
    {
        sandbox = std::make_unique<ProgramSandbox>();
        EcrireOption(Options::kSection, Options::kMethodeWarin, "1");
    }
    void cleanup() { sandbox.reset(); }

    void netAndOutlineSegments_data()
    {
        QTest::addColumn<Chamber>("chamber");
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("Q");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("G");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("F");
        QTest::addColumn<double>("S");
        const Net k = kKing30, q = kQueen20;
        QTest::newRow("king, base 30")
            << Chamber::King << k.P << k.Q << k.C << k.G << k.D << k.E << k.F << 0.0;
        QTest::newRow("queen, base 20")
            << Chamber::Queen << q.P << q.Q << q.C << q.G << 0.0 << 0.0 << 0.0 << q.S;
        // A third size, given as plain figures, shows that the layout follows the captions and is
        // not tied to the two shared sets.
        QTest::newRow("king, base 42")
            << Chamber::King << 5.59 << 5.38 << 8.91 << 0.88 << 4.75 << 2.77 << 1.58 << 0.0;
    }
    // Every line of the page in order, with its pen, against the segments
    // it is meant to draw.
    void netAndOutlineSegments()
    {
        QFETCH(Chamber, chamber);
        Net n;
        QFETCH(double, P);
        QFETCH(double, Q);
        QFETCH(double, C);
        QFETCH(double, G);
        QFETCH(double, D);
        QFETCH(double, E);
        QFETCH(double, F);
        QFETCH(double, S);
        // W, N and A are derived here, so a row cannot give totals that contradict its parts. For
        // base 42, W = 2 x 5.59 + 8.91 = 20.09.
        n = {
            P, Q, C, G, 2 * P + C, 2 * P + 2 * Q + G, D, E, F, S, chamber == Chamber::King ? P : Q};

        PrinterStepFailure failure;
        QVERIFY2(printChamberNet(inputsFor(chamber, n), &failure), qPrintable(failure.what));
        const QList<PrintRecord> lines = drawn();
        const QList<Segment> expected = expectedSegments(chamber, n);
        // Checked before the loop because lines is indexed by the positions of expected; with
        // fewer lines the loop would read past the end.
        QCOMPARE(lines.size(), 23);
        for (int i = 0; i < expected.size(); ++i) {
            const Segment &e = expected[i];
            // The net's origin on the page: 0.5 cm from the left and 2.5 cm from the top, which
            // leaves room for the three header lines above it.
            const QPointF start(0.5, 2.5);
            const PrintRecord &r = lines[i];
            QVERIFY2((r.kind == PrintRecord::Box) == e.box, qPrintable(QString::number(i + 1)));
            const bool same = nearCm(r.from, start + e.from) && nearCm(r.to, start + e.to) &&
                              r.pen.widthDots == e.width && r.pen.style == e.style;
            QVERIFY2(same, qPrintable(QString("line %1: %2").arg(i + 1).arg(describe(r))));
        }
    }

    // The figures of the king's sheet for a base of 30 cm, on the page.
    void kingsPageFigures()
    {
        QVERIFY(printChamberNet(inputsFor(Chamber::King, kKing30)));
        const QList<PrintRecord> lines = drawn();
        QVERIFY(nearCm(lines[0].from, {0.5, 2.5}) && nearCm(lines[0].to, {14.85, 18.79}));
        // These figures are written out instead of computed, so a mistake shared by
        // expectedSegments and the page would still show. Each is 2.5 plus a strip edge: 2.5 +
        // 0.63 = 3.13 and 2.5 + 4.47 = 6.97.
        const double folds[] = {3.13, 6.97, 10.96, 14.80};
        const int foldLines[] = {1, 4, 5, 6};
        for (int i = 0; i < 4; ++i) {
            const PrintRecord &r = lines[foldLines[i]];
            QVERIFY2(nearCm(r.from, {10.86, folds[i]}) && nearCm(r.to, {4.49, folds[i]}),
                     qPrintable(describe(r)));
        }
        // Index 18 is the chamber's box, after the 17 net segments and the zero-length one. Its
        // corner is (0.5 + 3.99 + 6.37, 2.5 + 0.63 + 0.01) = (10.86, 3.14).
        QVERIFY(nearCm(lines[18].from, {10.86, 3.14}) && nearCm(lines[18].to, {14.25, 5.12}));
        QVERIFY(nearCm(lines[22].from, {14.85, 4.27}) && nearCm(lines[22].to, {14.25, 4.27}));
    }

    void queensPageFigures()
    {
        QVERIFY(printChamberNet(inputsFor(Chamber::Queen, kQueen20)));
        const QList<PrintRecord> lines = drawn();
        QVERIFY(nearCm(lines[0].from, {0.5, 2.5}) && nearCm(lines[0].to, {8.23, 14.08}));
        QVERIFY(nearCm(lines[18].from, {5.31, 12.96}) && nearCm(lines[18].to, {6.42, 14.07}));
        QVERIFY(nearCm(lines[22].from, {7.97, 12.96}) && nearCm(lines[22].to, {5.31, 12.96}));
    }

    void header_data()
    {
        QTest::addColumn<Chamber>("chamber");
        QTest::addColumn<QString>("methodKey");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        const QString warin = "Méthode de Calcul Employée: (Méthode Warin)";
        const QString common = "Méthode de Calcul Employée: (Méthode la Plus Courante)";
        const QString king = "Hauteur de la Chambre du Roi pour une Zuzezizu finie de 146,45 Cms "
                             "de haut.";
        const QString queen = "Hauteur de la Chambre de la Reine pour une Zuzezizu finie de "
                              "146,45 Cms haut.";
        QTest::newRow("king, Warin") << Chamber::King << "1" << king << warin;
        QTest::newRow("king, common") << Chamber::King << "0" << king << common;
        QTest::newRow("queen, Warin") << Chamber::Queen << "1" << queen << warin;
        // Only 1 names Warin; any other number, not just 0, gives the common method.
        QTest::newRow("queen, other number") << Chamber::Queen << "2" << queen << common;
    }
    void header()
    {
        QFETCH(Chamber, chamber);
        QFETCH(QString, methodKey);
        QFETCH(QString, line2);
        QFETCH(QString, line3);
        EcrireOption(Options::kSection, Options::kMethodeWarin, methodKey);
        QVERIFY(printChamberNet(inputsFor(chamber, chamber == Chamber::King ? kKing30 : kQueen20)));

        const QList<PrintRecord> texts = currentRecording()->texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[0].text.startsWith("Zuzezizu de Tesmor - "));
        QCOMPARE(texts[1].text, line2);
        QCOMPARE(texts[2].text, line3);
        const double step = texts[1].at.y() - texts[0].at.y();
        // The line step depends on the font's metrics, so it is bounded in millimetres and then
        // used to check that all three lines are evenly spaced.
        QVERIFY(step > 3 && step < 6); // one line of 10 points
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(texts[i].fontSize, 10.0);
            QVERIFY(qAbs(texts[i].at.x() - 5) < 1e-6);
            QVERIFY(qAbs(texts[i].at.y() - (5 + i * step)) < 1e-6);
        }
    }

    // The total height comes from the plan's caption, the plan loaded hidden
    // to read it; the unit stays in the second header line.
    void totalHeightFromThePlan()
    {
        // Proves that the next call is what loads the plan; without it, a plan already loaded
        // would let the test pass for nothing.
        QVERIFY(!Windows::isLoaded<Form2>());
        planTotalHeightCaption();
        QVERIFY(Windows::isLoaded<Form2>() && !Windows::get<Form2>().isVisible());

        Form1 &main = Windows::get<Form1>();
        main.Text1->setText("30");
        main.Combo1->setEditText(kBaseKind);
        main.Command1_Click();
        // The timer's handler is called directly, so the test needs no event loop or waiting.
        main.Timer1_Timer();
        ChamberNetInputs in = inputsFor(Chamber::King, kKing30);
        in.totalHeightCaption = planTotalHeightCaption();
        QVERIFY(printChamberNet(in));
        const QString line2 = currentRecording()->texts()[1].text;
        // A caption without its number would leave two blanks in a row, "de  Cms"; the second
        // condition catches that.
        QVERIFY2(line2.endsWith(" Cms de haut.") && !line2.contains("de  Cms"), qPrintable(line2));
    }

    void endings()
    {
        Printer &printer = Printer::instance();
        QVERIFY(printChamberNet(inputsFor(Chamber::King, kKing30, NetPageEnding::EndDocument)));
        QCOMPARE(currentRecording()->endedDocuments(), 1);
        QCOMPARE(currentRecording()->pageCount(), 1);
        QVERIFY(!printer.documentOpen());

        // Kept before useRecording puts a new recording in place, since drawn() reads the current
        // one. The new recording also starts the document and page counts afresh.
        const QList<PrintRecord> alone = drawn();
        useRecording(printer);
        QVERIFY(printChamberNet(inputsFor(Chamber::King, kKing30, NetPageEnding::NewPage)));
        QCOMPARE(currentRecording()->endedDocuments(), 0);
        QCOMPARE(currentRecording()->pageCount(), 2);
        // With NewPage the document stays open, so another page can follow in the same print; the
        // page just started is already counted, hence two.
        QVERIFY(printer.documentOpen());
        QCOMPARE(currentRecording()->records.last().kind, PrintRecord::NewPage);
        const QList<PrintRecord> first = drawn();
        QCOMPARE(first.size(), alone.size());
        for (int i = 0; i < alone.size(); ++i)
            QVERIFY(alone[i].from == first[i].from && alone[i].to == first[i].to);
    }

    // Whatever an earlier print left on the printer, the page sets its own.
    void setsItsOwnPageAndPens()
    {
        Printer &printer = Printer::instance();
        // Each value differs from what the page must set, so a setting the page forgot would show
        // in the checks below.
        printer.setOrientation(PrinterScale::Landscape);
        printer.setPaperSize(PrinterScale::PaperA3);
        printer.setColorMode(PrinterScale::Colour);
        printer.setPrintQuality(PrinterScale::DraftQuality);
        printer.setDrawWidth(7);
        printer.setFontSize(24);
        printer.setCurrentX(3000);
        QVERIFY(printChamberNet(inputsFor(Chamber::Queen, kQueen20)));

        // The set-up is read from the record of the document's start, which shows that it was in
        // force before anything was printed.
        const PrintRecord begin = currentRecording()->ofKind(PrintRecord::BeginDoc).first();
        QCOMPARE(begin.setup.orientation, PrinterScale::Portrait);
        QCOMPARE(begin.setup.paperSize, PrinterScale::PaperA4);
        QCOMPARE(begin.setup.colorMode, PrinterScale::Monochrome);
        QCOMPARE(begin.setup.dotsPerInch, 600);
        QVERIFY(nearCm(drawn().first().from, {0.5, 2.5}));
        // What stays on the printer: centimetres, font of 10 points, thin solid pen.
        QCOMPARE(printer.ScaleMode(), PrinterScale::Centimetres);
        QCOMPARE(printer.FontSize(), 10.0);
        QCOMPARE(printer.DrawWidth(), 1);
        QCOMPARE(printer.DrawStyle(), PrinterScale::Solid);
    }

    void badInputStopsAndCancels_data()
    {
        QTest::addColumn<QString>("methodKey");
        QTest::addColumn<QString>("caption"); // replaces Label16 (a copy of P)
        QTest::addColumn<QString>("reported");
        QTest::addColumn<int>("texts");
        // Writing an empty value stands for a missing key, since LireOption gives an empty text
        // for both. Two texts are expected because the title and height line are printed before
        // the method is needed; a bad caption stops the page only after all three.
        QTest::newRow("method key missing") << ""
                                            << "3,99 Cms"
                                            << "Méthode Warin" << 2;
        QTest::newRow("method key not a number") << "oui"
                                                 << "3,99 Cms"
                                                 << "Méthode Warin" << 2;
        QTest::newRow("design caption") << "1"
                                        << "Label16"
                                        << "Label16" << 3;
        // "Cms" has three characters and the suffix " Cms" four, so cutting the suffix by length
        // alone would go below zero.
        QTest::newRow("caption shorter than its suffix") << "1"
                                                         << "Cms"
                                                         << "Label16" << 3;
    }
    void badInputStopsAndCancels()
    {
        QFETCH(QString, methodKey);
        QFETCH(QString, caption);
        QFETCH(QString, reported);
        QFETCH(int, texts);
        EcrireOption(Options::kSection, Options::kMethodeWarin, methodKey);
        ChamberNetInputs in = inputsFor(Chamber::King, kKing30);
        in.captions.Label16 = caption;

        PrinterStepFailure failure;
        QVERIFY(!printChamberNet(in, &failure));
        // Step -1 marks a failure of the input, as opposed to the numbered printer steps, which
        // start at 0.
        QCOMPARE(failure.step, -1);
        QVERIFY2(failure.what.contains(reported), qPrintable(failure.what));
        const PrintRecording &rec = *currentRecording();
        QCOMPARE(rec.texts().size(), texts); // the header as far as it went
        QVERIFY(drawn().isEmpty());
        // The header was already on the page, so the document must be cancelled: nothing half
        // printed is sent and the printer is free for the next job.
        QCOMPARE(rec.records.last().kind, PrintRecord::CancelDoc);
        QCOMPARE(rec.endedDocuments(), 0);
        QVERIFY(!Printer::instance().documentOpen());
    }

    void printerFailureStopsAtItsStep()
    {
        Printer &printer = Printer::instance();
        PrinterStepFailure failure;
        printer.useNoPrinter();
        QVERIFY(!printChamberNet(inputsFor(Chamber::King, kKing30), &failure));
        QCOMPARE(failure.step, 0);
        QCOMPARE(failure.what, QString("ScaleMode = 6"));

        // A file that cannot be written: the set-up passes, the first text fails.
        printer.usePdfFile(sandbox->folder.filePath("absent/net.pdf"));
        QVERIFY(!printChamberNet(inputsFor(Chamber::King, kKing30), &failure));
        QCOMPARE(failure.step, 12);
        QVERIFY(failure.what.startsWith("Print \"Zuzezizu de Tesmor"));
        QVERIFY(!printer.documentOpen());
    }

    // At 254 dpi, ten pixels a millimetre: the strip's left fold line, 10 cm
    // long, measures 1000 pixels on an A4 portrait page, and the net starts
    // 5 mm right and 25 mm down from the corner of the printable area,
    // which is the paper's corner when the whole sheet is printable.
    void printsAtScaleInPdf_data()
    {
        QTest::addColumn<double>("marginMm");
        QTest::newRow("printable area 5 mm in") << 5.0;
        QTest::newRow("whole sheet printable") << 0.0;
    }
    void printsAtScaleInPdf()
    {
        QFETCH(double, marginMm);
        // The margin in pixels at ten a millimetre: 5 mm gives 50. Every position below is counted
        // from the printable area's corner, so it is added to each.
        const int in = qRound(marginMm * 10);
        const QString pdf = sandbox->folder.filePath("net.pdf");
        Printer::instance().usePdfFile(pdf, marginMm);
        // Round measures give round pixels: the left fold is at x = 0.5 + 3 = 3.5 cm, or 350, and
        // runs from y = 2.5 + 0.5 = 3 cm, or 300, down to 13 cm, which makes 1000 pixels.
        const Net ten{3, 2, 4, 0.5, 10, 10.5, 2.55, 1.49, 0.85, 0, 3}; // a base of 22,56 cm
        QVERIFY(printChamberNet(inputsFor(Chamber::King, ten)));

        QCOMPARE(PdfTools::info(pdf, "Pages:"), QString("1"));
        QVERIFY2(PdfTools::info(pdf, "Page size:").contains("(A4)"),
                 qPrintable(PdfTools::info(pdf, "Page size:")));
        const QImage page = PdfTools::render(pdf, 1, sandbox->folder.path());
        QVERIFY(qAbs(page.width() - 2100) <= 1 && qAbs(page.height() - 2970) <= 1);
        // The fold, 4 pixels wide around x = 350 from the printable area's
        // corner, is looked at off its middle, clear of the dotted tab side
        // above it.
        const auto [top, length] = PdfTools::longestDarkRunInColumn(page, in + 348);
        QVERIFY2(qAbs(top - (in + 300)) <= 1 && qAbs(length - 1000) <= 2,
                 qPrintable(QString("%1 %2").arg(top).arg(length)));
        // The net's dotted outline starts at its corner, (50, 250).
        int first = -1;
        // The outline is dotted, so three rows are searched to allow for rounding; the first dark
        // column found ends both loops.
        for (int x = 0; x < 200 && first < 0; ++x)
            for (int y = in + 249; y <= in + 251 && first < 0; ++y)
                if (PdfTools::dark(page.pixel(x, y)))
                    first = x;
        QVERIFY2(qAbs(first - (in + 50)) <= 1, qPrintable(QString::number(first)));
        // The header's first line at the top left of the printable area.
        bool ink = false;
        // A window of 30 by 5 mm starting 5 mm in from both edges, where the first header line
        // begins. Any dark pixel will do, as glyph shapes depend on the fonts installed.
        for (int y = in + 50; y < in + 100 && !ink; ++y)
            for (int x = in + 50; x < in + 350 && !ink; ++x)
                ink = PdfTools::dark(page.pixel(x, y));
        QVERIFY(ink);
    }
};

// Creates the application object before the tests run; the forms are widgets and cannot exist
// without it.
QTEST_MAIN(TestChamberNetPage)
#include "tst_chambernetpage.moc"
