/*
 * Checks the texts and rules behind the chamber sheets by calling plain functions and comparing
 * what they return. The table tests come in pairs: a function ending in _data fills the rows, and
 * QTest runs its partner once for each row, where QFETCH reads the columns back by name. Measures
 * go in and come out as texts with a decimal comma, so rounding and dropped zeros are part of what
 * is compared. The tests share no state and do not depend on their order.
 */
#include "chambers/CenteredPlace.h"
#include "chambers/ChamberMeasures.h"
#include "chambers/ChamberPositions.h"
#include "chambers/MethodLine.h"
#include "chambers/PrintChoice.h"
#include "chambers/SheetMargins.h"

#include <QTest>

namespace {

QString captionOf(const QList<ChamberMeasures::LabelCaption> &captions, int label)
{
    for (const auto &c : captions)
        if (c.label == label)
            return c.text;
    return QStringLiteral("<none>");
}

} // namespace

// Lets a test table hold Chamber values and QFETCH take them out again. The macro specialises a Qt
// template in the global namespace, so it has to stand outside the unnamed namespace above.
Q_DECLARE_METATYPE(Chamber)

// The measure texts of the chamber windows, the print choice's fit test and
// the small rules of the sheets, without windows.
class TestChamberTexts : public QObject {
    Q_OBJECT
private slots:
    void sheetCaptions_data()
    {
        // The values of a row must follow these columns in order and type, because << fills them
        // from left to right. QTest turns plain literals into QString.
        QTest::addColumn<Chamber>("chamber");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("caption");
        const auto king = Chamber::King;
        const auto queen = Chamber::Queen;
        // The king's block, 100,00 and 21,22: sums lose their trailing zeros.
        const QList<std::pair<int, const char *>> king100 = {
            {2, "13,30 Cms"},  {3, "12,80 Cms"},  {4, "21,22 Cms"},  {5, "11,30 Cms"},
            {6, "13,30 Cms"},  {7, "6,60 Cms"},   {8, "12,80 Cms"},  {31, "3,76 Cms"},
            {32, "9,04 Cms"},  {10, "47,82 Cms"}, {11, "54,3 Cms"},  {12, "2,10 Cms"},
            {14, "13,30 Cms"}, {17, "13,30 Cms"}, {27, "13,30 Cms"}, {13, "12,80 Cms"},
            {20, "12,80 Cms"}, {28, "12,80 Cms"}, {21, "21,22 Cms"}, {24, "21,22 Cms"},
        };
        // Label2 is 13,3 % of the base and Label3 12,8 %. Label10 is 2 x 13,30 + 21,22 = 47,82,
        // and Label11 is 2 x 13,30 + 2 x 12,80 + 2,10 = 54,3.
        for (auto [label, caption] : king100)
            QTest::addRow("king 100,00 Label%d", label)
                << king << "100,00"
                << "21,22" << label << QString::fromUtf8(caption);
        const QList<std::pair<int, const char *>> king230 = {
            {31, "8,67 Cms"}, {32, "20,81 Cms"}, {10, "110,14 Cms"}, {11, "125,06 Cms"}};
        // Label31 and Label32 add up to the rounded depth, 8,67 + 20,81 = 29,48, although 3,76 %
        // of 230,33 taken alone would round to 8,66.
        for (auto [label, caption] : king230)
            QTest::addRow("king 230,33 Label%d", label)
                << king << "230,33"
                << "48,88" << label << QString::fromUtf8(caption);
        // The queen's block, 100,00 and 9,43: 29,2 + 9,43 is 38.629999999999995
        // in double precision and shows as 38,63.
        const QList<std::pair<int, const char *>> queen100 = {
            {2, "13,30 Cms"},  {6, "13,30 Cms"},  {3, "14,60 Cms"},  {8, "14,60 Cms"},
            {4, "9,43 Cms"},   {5, "5,55 Cms"},   {31, "5,55 Cms"},  {7, "9,05 Cms"},
            {10, "38,63 Cms"}, {11, "57,9 Cms"},  {12, "2,10 Cms"},  {13, "13,30 Cms"},
            {18, "13,30 Cms"}, {28, "13,30 Cms"}, {14, "14,60 Cms"}, {17, "14,60 Cms"},
            {27, "14,60 Cms"}, {21, "9,43 Cms"},  {23, "9,43 Cms"},
        };
        // The copies change sides between the chambers: for the king Label14, 17 and 27 repeat
        // Label2 and Label13, 20 and 28 repeat Label3, while for the queen Label14, 17 and 27
        // repeat Label3 and Label13, 18 and 28 repeat Label2. Label7 is what the square leaves of
        // the depth, 14,60 - 5,55 = 9,05.
        for (auto [label, caption] : queen100)
            QTest::addRow("queen 100,00 Label%d", label)
                << queen << "100,00"
                << "9,43" << label << QString::fromUtf8(caption);
        // A base of 20 shows that the measures scale: 13,3 % gives 2,66, and in the next rows 14,6
        // % gives 2,92, 5,55 % gives 1,11 and 2,1 % gives 0,42.
        QTest::newRow("queen 20,00 width") << queen << "20,00"
                                           << "1,89" << 2 << "2,66 Cms";
        QTest::newRow("queen 20,00 depth") << queen << "20,00"
                                           << "1,89" << 3 << "2,92 Cms";
        QTest::newRow("queen 20,00 square") << queen << "20,00"
                                            << "1,89" << 5 << "1,11 Cms";
        QTest::newRow("queen 20,00 tab") << queen << "20,00"
                                         << "1,89" << 12 << "0,42 Cms";
        // A single measure keeps both decimals, 116,80, where a sum would show 116,8.
        QTest::newRow("queen 800 depth") << queen << "800,00"
                                         << "118,47" << 3 << "116,80 Cms";
        // A whole sum shows no decimals: 2 x 14,60 + 0,80 = 30.
        QTest::newRow("queen whole sum") << queen << "100,00"
                                         << "0,80" << 10 << "30 Cms";
    }
    void sheetCaptions()
    {
        QFETCH(Chamber, chamber);
        QFETCH(QString, base);
        QFETCH(QString, height);
        QFETCH(int, label);
        QFETCH(QString, caption);
        QCOMPARE(captionOf(ChamberMeasures::sheetCaptions(chamber, base, height), label), caption);
    }

    // Each sheet writes every measure label once per tick, in its own order,
    // the copies last.
    void captionOrder()
    {
        // The measures do not matter here, so both chambers get the same texts. Comparing whole
        // lists also finds a label that is missing, extra or written twice.
        auto order = [](Chamber chamber) {
            QList<int> labels;
            for (const auto &c : ChamberMeasures::sheetCaptions(chamber, "100,00", "9,43"))
                labels << c.label;
            return labels;
        };
        // The king's Label32 comes before Label31, and Label12 follows the two sums.
        QCOMPARE(order(Chamber::King),
                 (QList<int>{2,  3,  4,  5,  6,  7,  8,  32, 31, 10, 11, 12, 14, 16,
                             17, 19, 25, 27, 13, 15, 18, 20, 26, 28, 21, 22, 23, 24}));
        // The queen's sheet has no Label32, and its Label12 comes straight after Label3.
        QCOMPARE(order(Chamber::Queen),
                 (QList<int>{2,  3,  12, 4,  5,  6,  7,  8,  31, 10, 11, 14, 16, 17,
                             19, 25, 27, 13, 15, 18, 20, 26, 28, 21, 22, 23, 24}));
    }

    void offsets_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("queen");
        // The spacing is 1,1 % of the base and the offset 4,9 %. The queen's offset is 5,55 % less
        // the spacing: 5,55 - 1,10 = 4,45.
        QTest::newRow("100,00") << "100,00"
                                << "1,10"
                                << "4,90"
                                << "4,45";
        // 5,55 % of 230,33 rounds to 12,78, and 12,78 - 2,53 = 10,25.
        QTest::newRow("230,33") << "230,33"
                                << "2,53"
                                << "11,29"
                                << "10,25";
        // 11,10 less 2,20: the general form drops the trailing zero.
        QTest::newRow("200,00") << "200,00"
                                << "2,20"
                                << "9,80"
                                << "8,9";
        // The difference of the rounded texts 0,69 and 0,14, not 4.45 % rounded.
        QTest::newRow("12,50") << "12,50"
                               << "0,14"
                               << "0,61"
                               << "0,55";
    }
    void offsets()
    {
        QFETCH(QString, base);
        QFETCH(QString, spacing);
        QFETCH(QString, offset);
        QFETCH(QString, queen);
        const ChamberPositions::OffsetTexts t = ChamberPositions::offsetTexts(base);
        QCOMPARE(t.Label5, "Espacement à partir du centre de la pyramide: " + spacing + " Cms");
        QCOMPARE(t.Label6, "Décalage à partir du centre de la pyramide: " + offset + " Cms");
        // Label7 carries the same text as Label6; the queen's own offset stands in Label8.
        QCOMPARE(t.Label7, t.Label6);
        QCOMPARE(t.Label8, "Décalage à partir du centre de la pyramide: " + queen + " Cms");
    }

    void explanations()
    {
        // quotedSide takes the measure with its unit from the caption. The stored "1" differs from
        // it on purpose, so that quoting the wrong source would show.
        const QString side = ChamberPositions::quotedSide("Base d'un Triangle: 230,33 Cms", "1");
        QCOMPARE(side, QString("230,33 Cms"));
        QCOMPARE(ChamberPositions::kingsExplanation(side),
                 QString("Le Socle de la Zuzezizu Etant un Carré de 230,33 Cms de Côté.\r\n\r\n"
                         "Le Petit Rectangle Blanc Représente le Positionnement Exact de la "
                         "Chambre du Roi.\r\n\r\nLe Point de Croisement des Diagonales sur le "
                         "Petit Rectangle Blanc Etant le Centre de Focalisation de l'Energie "
                         "Pyramidale."));
        QCOMPARE(ChamberPositions::queensExplanation(side),
                 QString("Le Socle de la Zuzezizu Etant un Carré de 230,33 Cms de Côté.\r\n\r\n"
                         "Le Petit Carré Blanc Représente le Positionnement Exact de la Chambre "
                         "de la Reine.\r\n\r\nLe Point de Croisement des Diagonales sur le Petit "
                         "Carré Blanc Etant le Centre de Focalisation de l'Energie Pyramidale."));
        // After "Reset" the caption holds no base: the stored one is quoted.
        QCOMPARE(ChamberPositions::quotedSide("Base d'un Triangle", "12,50"), QString("12,50 Cms"));
        QCOMPARE(ChamberPositions::quotedSide("Base d'un Triangle", ""), QString());
        // Without a side there is no explanation at all, rather than a sentence with a gap in it.
        QCOMPARE(ChamberPositions::kingsExplanation(QString()), QString());
    }

    void methodLine_data()
    {
        QTest::addColumn<QString>("warin");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("line");
        // Whether the second flag is read: only when the first is no number.
        QTest::addColumn<bool>("commonRead");
        // The lines are compared character by character, so the two blanks after "Calcul" and the
        // place of the colon count.
        const QString warin = "Méthode de Calcul  Employée (Méthode Warin)";
        const QString common = "Méthode de Calcul Employée: (Méthode la Plus Courante)";
        QTest::newRow("Warin 1") << "1"
                                 << "0" << warin << false;
        QTest::newRow("Warin 0, common 0") << "0"
                                           << "0" << common << false;
        QTest::newRow("Warin 0, common 1") << "0"
                                           << "1" << common << false;
        // A number other than 1, here 0 or 2, selects the common method whatever the second flag
        // says.
        QTest::newRow("Warin 2") << "2"
                                 << "1" << common << false;
        // Not a number: the method the calculation takes.
        QTest::newRow("missing, common 1") << ""
                                           << "1" << common << true;
        QTest::newRow("missing, common 0") << ""
                                           << "0" << warin << true;
        QTest::newRow("edited text") << "oui"
                                     << "" << warin << true;
    }
    void methodLine()
    {
        QFETCH(QString, warin);
        QFETCH(QString, common);
        QFETCH(QString, line);
        QFETCH(bool, commonRead);
        // The second flag is handed over as a function, so the test can count how often it is
        // asked for. The lambda borrows these locals and is valid only while this test function
        // runs.
        int reads = 0;
        QCOMPARE(MethodLine::text(warin,
                                  [&] {
                                      ++reads;
                                      return common;
                                  }),
                 line);
        // Checked after the call above, which does the counting. One also rules out a second read
        // of the same flag.
        QCOMPARE(reads, commonRead ? 1 : 0);
    }

    void fit_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("nets");
        QTest::addColumn<bool>("triangles");
        QTest::addColumn<QString>("info");
        const QString one = PrintChoice::kOneLeftOut;
        const QString some = PrintChoice::kSomeLeftOut;
        // Both limits belong to the range that fits: 25,00 still allows the triangles and 42,00
        // still allows the nets, while one hundredth more rules them out.
        QTest::newRow("25,00") << "Base d'un Triangle: 25,00 Cms" << true << true << QString();
        QTest::newRow("25,01") << "Base d'un Triangle: 25,01 Cms" << true << false << one;
        QTest::newRow("42,00") << "Base d'un Triangle: 42,00 Cms" << true << false << one;
        QTest::newRow("42,01") << "Base d'un Triangle: 42,01 Cms" << false << false << some;
        QTest::newRow("800,00") << "Base d'un Triangle: 800,00 Cms" << false << false << some;
        // No result shown: the window print alone.
        QTest::newRow("after reset") << "Base d'un Triangle" << false << false << some;
    }
    void fit()
    {
        QFETCH(QString, caption);
        QFETCH(bool, nets);
        QFETCH(bool, triangles);
        QFETCH(QString, info);
        const PrintChoice::Fit f = PrintChoice::fit(caption);
        // Options 2 and 3 stand or fall together; option 4 has the tighter limit.
        QCOMPARE(f.option2, nets);
        QCOMPARE(f.option3, nets);
        QCOMPARE(f.option4, triangles);
        // The message is shown exactly when there is one, so the flag and the text cannot
        // disagree.
        QCOMPARE(f.infoShown, !info.isEmpty());
        QCOMPARE(f.info, info);
    }

    // What "Ok" of the margin frame stores: a number of millimetres of zero
    // or more, as the print reads it; anything else gets the empty-margin
    // message.
    void marginFieldStorable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("one blank") << " " << false;
        QTest::newRow("three blanks") << "   " << false;
        QTest::newRow("zero") << "0" << true;
        // A comma with no digit after it still reads as a number, here zero, and zero is a valid
        // margin.
        QTest::newRow("zero and comma") << "0," << true;
        QTest::newRow("decimal") << "2,5" << true;
        QTest::newRow("three digits") << "999" << true;
        QTest::newRow("minus seven") << "-7" << false;
        // The sign is refused even where no digit stands before the comma.
        QTest::newRow("minus a half") << "-,5" << false;
        QTest::newRow("letter") << "7a" << false;
        QTest::newRow("two commas") << "1,," << false;
        // Only the comma separates decimals, so 1.5 is refused where 2,5 is stored.
        QTest::newRow("point") << "1.5" << false;
    }
    void marginFieldStorable()
    {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(SheetMargins::fieldStorable(text), storable);
    }

    // Half the free space on each axis: (9600 - 6000) / 2 = 1800 and (7200 - 4000) / 2 = 1600. The
    // leading :: is needed because this slot has the same name and hides the free function.
    void centeredPlace() { QCOMPARE(::centeredPlace(9600, 7200, 6000, 4000), QPointF(1800, 1600)); }
};

// Runs the tests without creating an application object, so a test that needs widgets does not
// belong here. The moc file is included because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestChamberTexts)
#include "tst_chambertexts.moc"
