/*
 * Checks the explanation texts, the line layout that a click produces and the animation that
 * redraws the explained element, all on plain values without a window. Figures calculated for a
 * module become quoted strings, the text built from them serves as the label, and the animation
 * works out from the label and the same values which coordinates to move. The lines are handed
 * from click() to tick() and changed in place, so a click has to set them up before a run. Time is
 * a counter that the tests advance by hand, so a pause ends only when a test moves it.
 */
#include "pyramid/ExplanationAnimation.h"
#include "pyramid/ExplanationDiagram.h"
#include "pyramid/ScaleCalculation.h"

#include <QTest>

using namespace ExplanationDiagram;
using Tick = ExplanationAnimation::Tick;

// The data tables keep their cells as QVariant, so the enum is declared as a metatype before a
// column or QFETCH names it. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(ExplanationDiagram::Explanation)

namespace {

// A window-text colour distinct from black, so the edge explanation's black
// lines can be told apart from the others.
constexpr Colour kWindowText{1, 2, 3};
// Serves both as the starting colour of the lines in explanations() and as the meaning of '.' in
// its colours column, so a line left alone compares equal and a stray repaint does not.
constexpr Colour kUnused{9, 9, 9};

// The strings go in by position, so their order has to follow QuotedValues; two of them swapped
// would still compile and would only show as wrong figures in the texts.
QuotedValues valuesOf(const ScaleResults &r)
{
    return {r.ModuleTriangle,        r.HauteurFaceTriangle,
            r.ArreteTriangle,        r.HauteurTotalePyramideFini,
            r.HauteurMaximumdeObjet, r.BaseCubeChambreRoi,
            r.BaseTriangle,          r.HauteurChambreReine};
}

QuotedValues moduleOne()
{
    return valuesOf(calculateScale("1", MeasureKind::Module, CalculationMethod::Warin));
}

// Decodes one letter of the colours column. "nkkk..." for the edge means a brown line, three black
// ones and three whose colour the click must not touch. A letter missing from the switch also
// gives kUnused, so a typo in a row reads as "left alone".
Colour colourOf(char c)
{
    switch (c) {
    case 'w':
        return kWindowText;
    case 'k':
        return kBlack;
    case 'b':
        return kBlue;
    case 'r':
        return kRed;
    case 'm':
        return kMagenta;
    case 't':
        return kTeal;
    case 'n':
        return kBrown;
    case 'g':
        return kGreen;
    default:
        return kUnused;
    }
}

// The coordinates that an explanation's animation moves.
QList<float> element(Explanation e, const Lines &l)
{
    // The indices are line numbers counted from 1, and the order inside each list is the one that
    // the expected lists in fullRuns_data() use.
    switch (e) {
    case Explanation::KingsChamber:
    case Explanation::QueensChamber:
        return {l[5].Y2, l[6].Y2, l[7].X2};
    case Explanation::Module:
        return {l[3].X1};
    case Explanation::FaceHeight:
        return {l[4].Y2};
    case Explanation::Base:
        return {l[3].X2};
    case Explanation::Edge:
        return {l[1].X1, l[1].Y1};
    case Explanation::TotalHeight:
        // Both sloping lines move here, and their moving ends close in on each other: X starts at
        // 5300 and 7300 on the first tick and is 6300 for both at the end of the run.
        return {l[1].X1, l[1].Y1, l[2].X2, l[2].Y2};
    }
    return {};
}

Lines clicked(Explanation e)
{
    Lines l = designLayout(kWindowText);
    click(e, l, kWindowText);
    return l;
}

} // namespace

class TestExplanationDiagram : public QObject {
    Q_OBJECT
    qint64 now = 0;
    // The animation asks this lambda for the time, in milliseconds, so a test moves the clock by
    // changing the counter and never has to wait.
    ExplanationAnimation animation{[this] { return now; }};

private slots:
    // Qt Test runs the functions and rows on one object, so a clock or a pending pause left by the
    // previous test would carry over without this reset.
    void init()
    {
        now = 1000;
        animation.cancelPause();
    }

    void explanations_data()
    {
        QTest::addColumn<Explanation>("explanation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");   // Line1..Line7
        QTest::addColumn<QString>("colours"); // Line1..Line7
        QTest::addColumn<int>("repainted");
        QTest::newRow("module") << Explanation::Module << "Module du Triangle ou Demi-Base 1,00 Cms"
                                << "1111000"
                                << "wwbw..." << 3;
        QTest::newRow("base") << Explanation::Base << "Base du Triangle 2,00 Cms"
                              << "1111000"
                              << "wwrw..." << 4;
        QTest::newRow("face height")
            << Explanation::FaceHeight << "Hauteur d'une Face du Triangle 'a' 1,63 Cms"
            << "1111000"
            << "wwwm..." << 3;
        QTest::newRow("edge") << Explanation::Edge << "Arête du Triangle 1,91 Cms"
                              << "1111000"
                              << "nkkk..." << 0;
        QTest::newRow("total height")
            << Explanation::TotalHeight << "Hauteur Totale de la Zuzezizu Fini 1,27 Cms"
            << "1110000"
            << "ttt...." << 0;
        QTest::newRow("king's chamber")
            << Explanation::KingsChamber
            << "Base de la Chambre du Roi: Un Cube Décentré et Légèrement Décalé vers le SUD "
               "de 0,27 Cms * 0,26 Cms Pour Une Hauteur de 0,42 Cms"
            << "1111111"
            << "wwwwggg" << 3;
        QTest::newRow("queen's chamber")
            << Explanation::QueensChamber
            << "Base de la Chambre de la Reine: Un Cube Décentré Mais Décalé vers l'Est de "
               "0,27 Cms * 0,29 Cms Pour Une Hauteur de 0,19 Cms"
            << "1111111"
            << "wwwwggg" << 3;
    }
    // Checks the text in both directions: text() builds the label, and shownExplanation() has to
    // find the same explanation in it under the same values. The second direction matters because
    // tick() is given no explanation, only a label and values.
    void explanations()
    {
        QFETCH(Explanation, explanation);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, colours);
        QFETCH(int, repainted);
        const QuotedValues values = moduleOne();
        QCOMPARE(ExplanationDiagram::text(explanation, values), text);
        QCOMPARE(shownExplanation(text, values), explanation);

        // Every line starts in the opposite state and an unused colour, so
        // that each property the click sets shows, and each it leaves ('.').
        Lines l = designLayout(kWindowText);
        for (int n = 1; n <= 7; ++n) {
            l[n].visible = shown[n - 1] != '1';
            l[n].colour = kUnused;
        }
        click(explanation, l, kWindowText);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(l[n].visible, shown[n - 1] == '1');
            QCOMPARE(l[n].colour, colourOf(colours.toLatin1()[n - 1]));
        }
        QCOMPARE(lineRepaintedOnClick(explanation), repainted);
    }

    // Only the base is replaced, so the second side of each chamber has to be worked out from it.
    // 30,16 is 0.128 times 235,62 and 34,40 is 0.146 times it; the same ratios turn the base of
    // 2,00 into the 0,26 and 0,29 of the table above.
    void chamberTextsQuoteTheSideFigures()
    {
        QuotedValues values = moduleOne();
        values.BaseTriangle = "235,62";
        QVERIFY(text(Explanation::KingsChamber, values).contains(" Cms * 30,16 Cms Pour "));
        QVERIFY(text(Explanation::QueensChamber, values).contains(" Cms * 34,40 Cms Pour "));
    }

    void clickCoordinates()
    {
        // Every click writes the rest layout; the module takes the left half
        // of the base, the chambers put the square's top in place.
        Lines rest = designLayout(kWindowText);
        writeRestLayout(rest);
        QCOMPARE(rest[1].X1, 6360.f);
        QCOMPARE(rest[3].X1, 7320.f);
        QCOMPARE(rest[5].Y2, 2999.f);
        QCOMPARE(rest[7].X1, 6720.f);
        // The base is the click that leaves the rest layout as it is, so all four coordinates of
        // each line can be compared with it.
        const Lines base = clicked(Explanation::Base);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(base[n].X1, rest[n].X1);
            QCOMPARE(base[n].Y1, rest[n].Y1);
            QCOMPARE(base[n].X2, rest[n].X2);
            QCOMPARE(base[n].Y2, rest[n].Y2);
        }
        const Lines module = clicked(Explanation::Module);
        QCOMPARE(module[3].X1, 5280.f);
        QCOMPARE(module[3].X2, 6320.f);
        const Lines king = clicked(Explanation::KingsChamber);
        QCOMPARE(king[7].X1, 6600.f);
        QCOMPARE(king[7].X2, 5880.f);
    }

    // The length counts the ticks of a restarted run including the one that reports its end, so
    // the element is drawn length - 1 times. For the base, 41 means 40 moving ticks: 7270 on the
    // first, then 39 steps of 50 down to 5320.
    void fullRuns_data()
    {
        QTest::addColumn<Explanation>("explanation");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<float>>("firstStep"); // the element after a restart's first tick
        QTest::addColumn<QList<float>>("largest");   // the element as it stays in the pause
        QTest::newRow("king's chamber")
            << Explanation::KingsChamber << 25 << QList<float>{3345, 3345, 6570}
            << QList<float>{3000, 3000, 5880};
        QTest::newRow("queen's chamber")
            << Explanation::QueensChamber << 25 << QList<float>{3345, 3345, 6570}
            << QList<float>{3000, 3000, 5880};
        // 26 moving ticks make 25 steps of 40, from 6320 to 5320. The run stops short of the 5280
        // that the click draws, so the largest animated state need not equal the clicked one.
        QTest::newRow("module") << Explanation::Module << 27 << QList<float>{6320}
                                << QList<float>{5320};
        QTest::newRow("face height")
            << Explanation::FaceHeight << 41 << QList<float>{3310} << QList<float>{1360};
        QTest::newRow("base") << Explanation::Base << 41 << QList<float>{7270}
                              << QList<float>{5320};
        // 51 moving ticks make 50 steps, in which X gains 20 and Y loses 40 each time: 5300
        // becomes 6300 and 3320 becomes 1320.
        QTest::newRow("edge") << Explanation::Edge << 52 << QList<float>{5300, 3320}
                              << QList<float>{6300, 1320};
        QTest::newRow("total height")
            << Explanation::TotalHeight << 52 << QList<float>{5300, 3320, 7300, 3320}
            << QList<float>{6300, 1320, 6300, 1320};
    }
    // Follows one label through the pause after the click and then through two restarted runs,
    // checking what each tick returns along with what it does to the lines.
    void fullRuns()
    {
        QFETCH(Explanation, explanation);
        QFETCH(int, length);
        QFETCH(QList<float>, firstStep);
        QFETCH(QList<float>, largest);
        const QuotedValues values = moduleOne();
        const QString label = text(explanation, values);
        Lines lines = clicked(explanation);
        const Lines whole = lines;

        // The click drew the whole element: the first tick ends a run at
        // once, and the element stays whole through the pause.
        QCOMPARE(animation.tick(label, values, lines), Tick::RunEnded);
        QCOMPARE(lines, whole);
        // At 499 ms the pause still holds. The one millisecond added below completes 500, and the
        // first tick of the loop then starts the element small again.
        now += 499;
        QCOMPARE(animation.tick(label, values, lines), Tick::Held);
        QCOMPARE(lines, whole);
        now += 1;

        // The second pass covers a restart that follows an animated run, where the first one
        // follows the click.
        for (int run = 0; run < 2; ++run) {
            for (int tick = 1; tick < length; ++tick) {
                QCOMPARE(animation.tick(label, values, lines), Tick::Moved);
                if (tick == 1)
                    QCOMPARE(element(explanation, lines), firstStep);
            }
            QCOMPARE(element(explanation, lines), largest);
            const Lines held = lines;
            // The tick that ends a run moves nothing and opens the pause. All of the pause is left
            // afterwards because the clock has not advanced since.
            QCOMPARE(animation.tick(label, values, lines), Tick::RunEnded);
            QCOMPARE(lines, held);
            QCOMPARE(animation.pauseLeft(), ExplanationAnimation::kPauseMs);
            now += 250;
            QCOMPARE(animation.tick(label, values, lines), Tick::Held);
            QCOMPARE(lines, held);
            now += 250;
        }
        // Only the element moved; colours and visibility are those of the click.
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(lines[n].colour, whole[n].colour);
            QCOMPARE(lines[n].visible, whole[n].visible);
        }
    }

    void labelWithoutAnExplanationMovesNothing_data()
    {
        // Recognition is exact: a small first letter is enough to lose it, and so is a base of
        // 4,00 where the values give 2,00.
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << QString();
        QTest::newRow("prompt") << kPrompt;
        QTest::newRow("other case") << QString("base du Triangle 2,00 Cms");
        QTest::newRow("quoted value changed") << QString("Base du Triangle 4,00 Cms");
    }
    void labelWithoutAnExplanationMovesNothing()
    {
        QFETCH(QString, label);
        Lines lines = clicked(Explanation::Base);
        const Lines before = lines;
        // 60 ticks are more than the longest run in fullRuns_data(), 52, so a run started by
        // mistake would have time to move the lines or to leave a pause.
        for (int i = 0; i < 60; ++i) {
            QVERIFY(animation.restsOn(label, moduleOne()));
            QCOMPARE(animation.tick(label, moduleOne(), lines), Tick::Idle);
        }
        QCOMPARE(lines, before);
        QVERIFY(!animation.pausePending());
    }

    // The window skips its tick only where the tick would change nothing:
    // not while an explanation shows, nor while a pause is pending, even
    // when the label has lost its explanation meanwhile.
    void restsOnlyWithoutExplanationOrPause()
    {
        const QuotedValues values = moduleOne();
        const QString base = text(Explanation::Base, values);
        Lines lines = clicked(Explanation::Base);
        QVERIFY(!animation.restsOn(base, values));
        QCOMPARE(animation.tick(base, values, lines), Tick::RunEnded);
        QVERIFY(!animation.restsOn(kPrompt, values));
        now += 500;
        // Elapsed time alone does not clear the pause. The next tick does so, although it returns
        // Idle, and only after it may the window rest.
        QVERIFY(!animation.restsOn(kPrompt, values));
        QCOMPARE(animation.tick(kPrompt, values, lines), Tick::Idle);
        QVERIFY(animation.restsOn(kPrompt, values));
    }

    void recognitionFollowsTheValues()
    {
        // The same label under other values: the text the label holds is
        // checked against the texts of the values of each tick.
        const QuotedValues one = moduleOne();
        const QuotedValues two =
            valuesOf(calculateScale("2", MeasureKind::Module, CalculationMethod::Warin));
        const QString base = text(Explanation::Base, one);
        QVERIFY(base != text(Explanation::Base, two));
        Lines lines = clicked(Explanation::Base);
        QCOMPARE(animation.tick(base, two, lines), Tick::Idle);
        QCOMPARE(animation.tick(base, one, lines), Tick::RunEnded);
        now += 500;
        // The pause is over, but the label does not match the values of this tick, so the pause is
        // dropped and no run begins.
        QCOMPARE(animation.tick(base, two, lines), Tick::Idle);
        QVERIFY(!animation.pausePending());
        // The base still stands whole: the text of the new values ends a run.
        QCOMPARE(animation.tick(text(Explanation::Base, two), two, lines), Tick::RunEnded);
    }

    void anotherExplanationTakesOverAtOnce()
    {
        const QuotedValues values = moduleOne();
        Lines lines = clicked(Explanation::Base);
        QCOMPARE(animation.tick(text(Explanation::Base, values), values, lines), Tick::RunEnded);
        now += 500;
        for (int i = 0; i < 10; ++i)
            animation.tick(text(Explanation::Base, values), values, lines);
        // The first tick after the pause puts the end at 7270 and the nine others take off 50
        // each: 7270 - 450 = 6820, in the middle of a run.
        QCOMPARE(lines[3].X2, 6820.f);

        // A click rewrites every moving coordinate: the base is whole again,
        // in the window text, and the half base starts its own run.
        click(Explanation::Module, lines, kWindowText);
        animation.cancelPause();
        QCOMPARE(lines[3].X1, 5280.f);
        QCOMPARE(lines[3].X2, 6320.f);
        const QString module = text(Explanation::Module, values);
        QCOMPARE(animation.tick(module, values, lines), Tick::RunEnded);
        now += 500;
        QCOMPARE(animation.tick(module, values, lines), Tick::Moved);
        // The half base starts with no length, both ends at 6320; the later ticks move X1 to the
        // left.
        QCOMPARE(lines[3].X1, 6320.f);
        QCOMPARE(lines[3].X2, 6320.f);
    }

    void pauseEndingOnAnotherTextRestartsNothing()
    {
        // The label changed during the pause without a click (the prompt of
        // a new calculation): the element keeps the place it stood at.
        const QuotedValues values = moduleOne();
        Lines lines = clicked(Explanation::FaceHeight);
        const Lines whole = lines;
        QCOMPARE(animation.tick(text(Explanation::FaceHeight, values), values, lines),
                 Tick::RunEnded);
        now += 500;
        // With its own label this tick would have shrunk the height to 3310, its first step. Under
        // the prompt it only clears the pause.
        QCOMPARE(animation.tick(kPrompt, values, lines), Tick::Idle);
        QCOMPARE(lines, whole);
        QVERIFY(!animation.pausePending());
    }

    void totalHeightHidesTheAxisAndLeavesItsColour()
    {
        Lines lines = clicked(Explanation::FaceHeight);
        click(Explanation::TotalHeight, lines, kWindowText);
        QVERIFY(!lines[4].visible);
        QCOMPARE(lines[4].colour, kMagenta);
        click(Explanation::Base, lines, kWindowText);
        QVERIFY(lines[4].visible);
        QCOMPARE(lines[4].colour, kWindowText);
    }

    void restoringTheDiagram()
    {
        Lines lines = clicked(Explanation::TotalHeight);
        Lines afterMethod = lines;
        restoreKeepingTriangleState(afterMethod, kWindowText);
        QVERIFY(!afterMethod[4].visible);
        restore(lines, kWindowText);
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(lines[n].visible, n <= 4);
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(lines[n].colour, kWindowText);
            QCOMPARE(afterMethod[n].colour, kWindowText);
        }
        QCOMPARE(lines[1].X1, 6360.f);
        QCOMPARE(lines[7].X2, 6000.f);
    }
};

// No application object is created: the tests handle values only and need neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(TestExplanationDiagram)
#include "tst_explanationdiagram.moc"
