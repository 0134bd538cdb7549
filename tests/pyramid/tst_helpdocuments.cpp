#include "chambers/ChamberMeasures.h"
#include "chambers/ChamberPositions.h"
#include "moon/MonthPhases.h"
#include "moon/MoonReport.h"
#include "moon/YearTable.h"
#include "platform/NumberText.h"
#include "platform/ui/RtfReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QTextDocument>

// The worked examples of the two help documents quote the program: every
// figure in them is the one the program shows for that example.

namespace {

const QString kMoonHelp = QStringLiteral("Aide Lune.RTF");
const QString kPositioningHelp = QStringLiteral("Tableau.RTF");

// The plain text of a shipped help document, read as the viewers read it; a
// paragraph per line, non-breaking spaces as blanks.
QString documentText(const QString &name)
{
    QFile file(QDir(QStringLiteral(TESTS_DIR "/../resources")).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    if (RtfReader::read(file.readAll(), document) != RtfReader::Status::Complete)
        return {};
    return document.toPlainText().replace(QChar::Nbsp, u' ');
}

// The figure of a measure caption without its unit ("4,90 Cms" gives "4,9").
QString figure(const QString &caption)
{
    return NumberText::general(ChamberMeasures::value(caption.section(u' ', -2, -2)));
}

// The caption of one label of a chamber sheet.
QString sheetCaption(Chamber chamber, int label)
{
    for (const auto &c :
         ChamberMeasures::sheetCaptions(chamber, QStringLiteral("100,00"), QStringLiteral("10,00")))
        if (c.label == label)
            return c.text;
    return {};
}

// The month-list lines of one phase in a month.
std::vector<Phases::PhaseLine> phaseLines(int month, int year, int code)
{
    std::vector<Phases::PhaseLine> lines;
    for (const Phases::PhaseLine &line : Phases::selectMonth(month, year).lines)
        if (line.code == code)
            lines.push_back(line);
    return lines;
}

} // namespace

class TestHelpDocuments : public QObject {
    Q_OBJECT
    QHash<QString, QString> texts;

private slots:
    void initTestCase()
    {
        for (const QString &name : {kMoonHelp, kPositioningHelp}) {
            texts[name] = documentText(name);
            QVERIFY2(texts[name].size() > 1000, qPrintable(name));
        }
    }

    void examplesQuoteTheProgram_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("phrase");

        // The report of 12/04/1992 00:00:00, a line of the table each: the
        // program's text, then the tab before its meaning.
        using namespace ModulePosLune;
        const MoonReport report = position_lune(MoonInstant{12, 4, 1992, 0, 0, 0}).report;
        const std::pair<const char *, QString> lines[] = {
            {"report longitude", report.Label1},       {"report latitude", report.Label2},
            {"report distance", report.Label3},        {"report parallax", report.Label4},
            {"report right ascension", report.Label5}, {"report declination", report.Label6},
            {"report elongation", report.Label7},      {"report phase", report.Label8},
            {"report instant", report.Label9},
        };
        for (const auto &[row, label] : lines)
            QTest::newRow(row) << kMoonHelp << u'\n' + label + u'\t';

        // The month list of January 2009, its first quarter read out in
        // words, in Universal Time and in French winter time.
        QTest::newRow("month list header")
            << kMoonHelp << QStringLiteral("« ") + *Phases::monthHeader(1, 2009) + " »";
        const std::vector<Phases::PhaseLine> quarter = phaseLines(1, 2009, 1);
        QVERIFY(quarter.size() == 1);
        const Phases::PhaseLine &q = quarter.front();
        QTest::newRow("month list line") << kMoonHelp << "« " + q.name() + q.instant() + " »";
        const QDateTime at = QDateTime::fromString(q.dateTime, "dd/MM/yyyy HH:mm:ss");
        QVERIFY(at.isValid());
        auto hms = [](int h, const QTime &t) {
            return QStringLiteral("%1 h %2 min %3 s").arg(h).arg(t.minute()).arg(t.second());
        };
        const QString month = Phases::monthLabel(1).chopped(2).toLower();
        QTest::newRow("month list line read out")
            << kMoonHelp
            << QStringLiteral("premier quartier le %1 %2 %3 à %4 TU, soit %5 en heure "
                              "française d'hiver")
                   .arg(at.date().day())
                   .arg(month)
                   .arg(at.date().year())
                   .arg(hms(at.time().hour(), at.time()), hms(at.time().hour() + 1, at.time()));

        const std::vector<Phases::PhaseLine> full = phaseLines(12, 2009, 2);
        QVERIFY(full.size() == 2);
        QTest::newRow("two full moons in a month")
            << kMoonHelp
            << QStringLiteral("décembre 2009 a deux pleines lunes, le %1 et le %2")
                   .arg(full[0].dateTime.left(2).toInt())
                   .arg(full[1].dateTime.left(2).toInt());

        // The chamber positions window for a base of 230,33 and, as shares of
        // the side, for a base of 100; the chamber blocks as shares of the base.
        const auto at230 = ChamberPositions::offsetTexts(QStringLiteral("230,33"));
        QTest::newRow("chamber offsets")
            << kPositioningHelp
            << QStringLiteral("Pour une base de 230,33 cm, on lit ainsi %1 cm et %2 cm pour le "
                              "roi, %3 cm et %4 cm pour la reine.")
                   .arg(at230.Label5.section(u' ', -2, -2), at230.Label6.section(u' ', -2, -2),
                        at230.Label7.section(u' ', -2, -2), at230.Label8.section(u' ', -2, -2));
        const auto at100 = ChamberPositions::offsetTexts(QStringLiteral("100,00"));
        QTest::newRow("chamber offsets in percent")
            << kPositioningHelp
            << QStringLiteral("pour la chambre du roi, %1 % et %2 % du côté de la base ; pour "
                              "celle de la reine, %3 % et %4 %.")
                   .arg(figure(at100.Label5), figure(at100.Label6), figure(at100.Label7),
                        figure(at100.Label8));
        QTest::newRow("king's block") << kPositioningHelp
                                      << QStringLiteral("du roi\t%1 % × %2 % de la base")
                                             .arg(figure(sheetCaption(Chamber::King, 2)),
                                                  figure(sheetCaption(Chamber::King, 3)));
        QTest::newRow("queen's block") << kPositioningHelp
                                       << QStringLiteral("de la reine\t%1 % × %2 % de la base")
                                              .arg(figure(sheetCaption(Chamber::Queen, 2)),
                                                   figure(sheetCaption(Chamber::Queen, 3)));
    }
    void examplesQuoteTheProgram()
    {
        QFETCH(QString, document);
        QFETCH(QString, phrase);
        QVERIFY2(texts[document].contains(phrase),
                 qPrintable(document + QStringLiteral(" lacks: ") + phrase));
    }

    void theReportExampleIsWhereItsTextPutsIt()
    {
        // "Cette Lune est croissante et éclairée aux deux tiers, moins de deux
        // jours après le premier quartier."
        QVERIFY(texts[kMoonHelp].contains(
            "croissante et éclairée aux deux tiers, moins de deux jours après le premier "
            "quartier"));
        using namespace ModulePosLune;
        const MoonEngineRun run = position_lune(MoonInstant{12, 4, 1992, 0, 0, 0});
        QCOMPARE(run.position.sens_elongation, kSensEst);
        QVERIFY(std::abs(run.position.phase_pourcent - 200.0 / 3) < 2);
        const std::vector<Phases::PhaseLine> quarter = phaseLines(4, 1992, 1);
        QVERIFY(quarter.size() == 1);
        const double sinceQuarter = run.position.jour_julien - quarter.front().julianDay;
        QVERIFY2(sinceQuarter > 0 && sinceQuarter < 2, qPrintable(QString::number(sinceQuarter)));
    }
};

QTEST_MAIN(TestHelpDocuments)
#include "tst_helpdocuments.moc"
