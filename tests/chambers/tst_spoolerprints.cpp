#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "pyramid/ui/Form4.h"
#include "pyramid/ui/Form5.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>

#include "support/KindTexts.h"
#include "support/MoonWindowSetup.h"
#include "support/PdfTools.h"
#include "support/PrivateSpooler.h"
#include "support/ProgramSandbox.h"
#include "support/RecordingPrinterBackend.h"

namespace {

const QString kSheetFailure = "Impossible d'imprimer la feuille.";

// A printed segment within this distance of where it was meant to go, at
// both ends, is in its place.
constexpr double kToleranceMm = 0.1;

struct Segment {
    QPointF from, to; // millimetres from the corner of the printable area
    double widthMm = 0;
    bool dashed = false;
};

// What the printer was told to draw on each page: lines and the sides of
// boxes, lines of no length left out (they leave no mark).
QList<QList<Segment>> segmentsByPage(const PrintRecording &recording)
{
    QList<QList<Segment>> pages;
    double mmPerDot = 25.4 / 600;
    for (const PrintRecord &r : recording.records) {
        if (r.kind == PrintRecord::BeginDoc || r.kind == PrintRecord::NewPage) {
            pages.append(QList<Segment>());
            mmPerDot = 25.4 / r.setup.dotsPerInch;
            continue;
        }
        if (r.kind != PrintRecord::Line && r.kind != PrintRecord::Box)
            continue;
        const double width = r.pen.widthDots * mmPerDot;
        const bool dashed = r.pen.style == PrinterScale::Dotted;
        if (r.kind == PrintRecord::Line) {
            if (r.from != r.to)
                pages.last().append({r.from, r.to, width, dashed});
            continue;
        }
        const QPointF a = r.from, b(r.to.x(), r.from.y()), c = r.to, d(r.from.x(), r.to.y());
        for (const auto &[p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
            pages.last().append({p, q, width, dashed});
    }
    return pages;
}

bool close(QPointF a, QPointF b)
{
    return QLineF(a, b).length() <= kToleranceMm;
}

bool same(const Segment &s, const PdfTools::Stroke &t)
{
    const bool ends = (close(s.from, t.from) && close(s.to, t.to)) ||
                      (close(s.from, t.to) && close(s.to, t.from));
    return ends && s.dashed == t.dashed && qAbs(s.widthMm - t.widthMm) < 0.02;
}

QString describe(QPointF a, QPointF b, double width, bool dashed)
{
    return QString("(%1, %2) to (%3, %4) mm, %5 mm%6")
        .arg(a.x(), 0, 'f', 3)
        .arg(a.y(), 0, 'f', 3)
        .arg(b.x(), 0, 'f', 3)
        .arg(b.y(), 0, 'f', 3)
        .arg(width, 0, 'f', 3)
        .arg(dashed ? ", dotted" : "");
}

// The first difference between what was meant and what is on the page,
// empty when every segment is in its place and nothing else is drawn.
QString compare(const QList<Segment> &meant, const QList<PdfTools::Stroke> &drawn)
{
    for (const Segment &s : meant) {
        if (std::none_of(drawn.begin(), drawn.end(), [&](const auto &t) { return same(s, t); }))
            return "missing: " + describe(s.from, s.to, s.widthMm, s.dashed);
    }
    for (const PdfTools::Stroke &t : drawn) {
        if (std::none_of(meant.begin(), meant.end(), [&](const auto &s) { return same(s, t); }))
            return "not meant: " + describe(t.from, t.to, t.widthMm, t.dashed);
    }
    return {};
}

// The prints whose refusal by the spooler is looked at.
enum class Print {
    SheetWindow,
    SheetNet,
    SheetNetAndWindow,
    SheetTriangles,
    Plan,
    Positions,
    YearTable,
    MoonHelp,
    PositioningHelp
};

} // namespace

Q_DECLARE_METATYPE(Print)

// Prints through a real spooler, a cups-pdf queue of the test's own: the
// pages at scale measured on the PDF file that the queue writes, and the
// message of each print when the queue refuses its job.
class TestSpoolerPrints : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSpooler> spooler;
    std::unique_ptr<ProgramSandbox> sandbox;
    std::unique_ptr<MoonWindowSetup> moon;
    QTemporaryDir work;

    static FeuilleChambre &sheet(int number)
    {
        if (number == 8)
            return Windows::get<Form8>();
        return Windows::get<Form9>();
    }

    // The sheet's print of `option` (1 to 4), as the user starts it.
    static void printFromSheet(int number, int option)
    {
        Windows::get<Form1>().Timer1_Timer(); // the plan's texts, for the net's header
        FeuilleChambre &s = sheet(number);
        s.show();
        s.Timer1_Timer();
        s.Command2_Click();
        QRadioButton *options[] = {s.Option1, s.Option2, s.Option3, s.Option4};
        options[option - 1]->setChecked(true);
        s.Command3_Click();
    }

    void print(Print what)
    {
        switch (what) {
        case Print::SheetWindow:
            return printFromSheet(8, 1);
        case Print::SheetNet:
            return printFromSheet(8, 2);
        case Print::SheetNetAndWindow:
            return printFromSheet(9, 3);
        case Print::SheetTriangles:
            return printFromSheet(9, 4);
        case Print::Plan: {
            Form2 &plan = Windows::get<Form2>();
            plan.show();
            plan.Command1_Click();
            return plan.Command3_Click();
        }
        case Print::Positions:
            return Windows::get<Form7>().Command2_Click();
        case Print::YearTable: {
            PosLune &w = moon->openTyped();
            MoonWindowSetup::type(w, "15", "1", "2009", "12", "00", "00");
            w.Command1_Click();
            return w.Command7_Click();
        }
        case Print::MoonHelp:
            return Windows::get<Form4>().Command1_Click();
        case Print::PositioningHelp:
            return Windows::get<Form5>().Command1_Click();
        }
    }

private slots:
    void initTestCase()
    {
        spooler = std::make_unique<PrivateSpooler>();
        if (!spooler->failure().isEmpty()) {
            const QByteArray why = "no private spooler: " + spooler->failure().toUtf8();
            QSKIP(why.constData());
        }
        QCOMPARE(QPrinterInfo::defaultPrinterName(), QString(PrivateSpooler::kQueue));
    }
    void cleanupTestCase() { spooler.reset(); }

    void init()
    {
        sandbox = std::make_unique<ProgramSandbox>();
        moon = std::make_unique<MoonWindowSetup>();
        sandbox->calculate("20", kBaseKind);
    }
    void cleanup()
    {
        QVERIFY(spooler->accept());
        moon.reset();
        sandbox.reset();
    }

    // The net and the triangles printed from the sheets: every segment on
    // the queue's PDF within 0.1 mm of where the program placed it, from
    // the paper's corner (the queue's printable area is the whole sheet),
    // under the job's name.
    void pagesAtScaleOnPaper_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("job");
        QTest::newRow("king's net")
            << 8 << 2 << 1 << "Zuzezizu de Tesmor - Assemblage de la chambre du Roi";
        QTest::newRow("triangles, from the queen's sheet")
            << 9 << 4 << 4 << "Zuzezizu de Tesmor - Triangles de la pyramide";
    }
    void pagesAtScaleOnPaper()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        QFETCH(int, pages);
        QFETCH(QString, job);

        // Where the program places every line, from a recording of the print.
        printFromSheet(number, option);
        const QList<QList<Segment>> meant = segmentsByPage(*currentRecording());
        QCOMPARE(meant.size(), pages);
        if (option == 2) {
            // The net's outline from its start point, 5 mm right and 25 mm down.
            QCOMPARE(meant[0][0].from, QPointF(5, 25));
        }

        Printer::instance().useSystemPrinter();
        const int last = spooler->lastJobId();
        printFromSheet(number, option);
        QVERIFY(sandbox->recorder.messages.isEmpty());
        const QList<PrivateSpooler::Job> jobs = spooler->finishedJobs(last);
        QVERIFY2(jobs.size() == 1 && jobs[0].completed && !jobs[0].pdf.isEmpty(),
                 qPrintable(spooler->logTail()));
        QCOMPARE(jobs[0].name, job);
        const QString pdf = jobs[0].pdf;
        if (qEnvironmentVariableIsSet("PRINTER_TEST_KEEP"))
            QFile::copy(pdf, qEnvironmentVariable("PRINTER_TEST_KEEP") + "/" +
                                 QFileInfo(pdf).fileName());
        QCOMPARE(PdfTools::info(pdf, "Pages:"), QString::number(pages));
        for (int page = 1; page <= pages; ++page) {
            const QList<PdfTools::Stroke> drawn = PdfTools::strokes(pdf, page, work.path());
            const QString difference = compare(meant[page - 1], drawn);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QString("page %1, %2").arg(page).arg(difference)));
        }
    }

    // A queue that refuses jobs: each print shows its own failure message,
    // and the help viewers pass over it; nothing is printed.
    void refusedJobIsReported_data()
    {
        QTest::addColumn<Print>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString program = "Zuzezizu De Tesmor";
        QTest::newRow("king's sheet window") << Print::SheetWindow << kSheetFailure << program;
        QTest::newRow("king's net") << Print::SheetNet << kSheetFailure << program;
        QTest::newRow("queen's net and window")
            << Print::SheetNetAndWindow << kSheetFailure << program;
        QTest::newRow("triangles") << Print::SheetTriangles << kSheetFailure << program;
        QTest::newRow("assembly plan") << Print::Plan << kSheetFailure << program;
        QTest::newRow("chamber positions") << Print::Positions << kSheetFailure << program;
        QTest::newRow("year table")
            << Print::YearTable << "Impossible d'imprimer les Ephémérides Lunaires."
            << "Vorna 2009";
        QTest::newRow("moon help") << Print::MoonHelp << QString() << QString();
        QTest::newRow("positioning help") << Print::PositioningHelp << QString() << QString();
    }
    void refusedJobIsReported()
    {
        QFETCH(Print, what);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Printer::instance().useSystemPrinter();
        QVERIFY(spooler->reject());
        const int last = spooler->lastJobId();
        print(what);
        QStringList shown;
        for (const Messages::Message &m : sandbox->recorder.messages)
            shown << m.title + ": " + m.text;
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{title + ": " + message});
        QVERIFY(spooler->finishedJobs(last).isEmpty());
        QVERIFY(!Printer::instance().documentOpen());
    }
};

QTEST_MAIN(TestSpoolerPrints)
#include "tst_spoolerprints.moc"
