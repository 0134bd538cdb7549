/*
 * Computes the positions, colours and visibility of seven lines that illustrate one explanation at
 * a time. click() sets the lines for an explanation with its element whole, step() moves the
 * element's growing ends, and writeRestart() takes them back for another run. The functions share
 * no state except the Lines passed in, and each writes only some of the fields, so the lines must
 * start from designLayout() and go through click() before step(). The explanation on show is
 * recognised by comparing the label's text.
 */
#include "pyramid/ExplanationDiagram.h"

#include "pyramid/ScaleCalculation.h"

namespace ExplanationDiagram {

// The result also serves as a key: shownExplanation() looks for a label equal to it, so a label
// worded in any other way is not recognised.
QString text(Explanation e, const QuotedValues &v)
{
    switch (e) {
    case Explanation::Module:
        return QStringLiteral("Module du Triangle ou Demi-Base ") + v.ModuleTriangle;
    case Explanation::Base:
        return QStringLiteral("Base du Triangle ") + v.BaseTriangle + kCms;
    case Explanation::FaceHeight:
        return QStringLiteral("Hauteur d'une Face du Triangle 'a' ") + v.HauteurFaceTriangle + kCms;
    case Explanation::Edge:
        return QStringLiteral("Arête du Triangle ") + v.ArreteTriangle;
    case Explanation::TotalHeight:
        return QStringLiteral("Hauteur Totale de la Zuzezizu Fini ") + v.HauteurTotalePyramideFini;
    case Explanation::KingsChamber:
        return QStringLiteral("Base de la Chambre du Roi:") +
               QStringLiteral(" Un Cube Décentré et Légèrement Décalé vers le SUD de ") +
               v.HauteurMaximumdeObjet + QStringLiteral(" Cms * ") +
               kingsSideFigure(v.BaseTriangle) + QStringLiteral(" Cms Pour Une Hauteur de ") +
               v.BaseCubeChambreRoi;
    case Explanation::QueensChamber:
        return QStringLiteral("Base de la Chambre de la Reine:") +
               QStringLiteral(" Un Cube Décentré Mais Décalé vers l'Est de ") +
               v.HauteurMaximumdeObjet + QStringLiteral(" Cms * ") +
               queensSideFigure(v.BaseTriangle) + QStringLiteral(" Cms Pour Une Hauteur de ") +
               v.HauteurChambreReine + kCms;
    }
    return {};
}

std::optional<Explanation> shownExplanation(const QString &labelText, const QuotedValues &values)
{
    // The comparison is exact: a label built from earlier values matches nothing once a value in
    // its text has changed.
    for (Explanation e : kTickOrder)
        if (labelText == text(e, values))
            return e;
    return std::nullopt;
}

Lines designLayout(Colour windowText)
{
    Lines l;
    l[1] = {5280, 3360, 6360, 1320, windowText, true};
    l[2] = {7320, 3360, 6360, 1320, windowText, true};
    l[3] = {5280, 3360, 7320, 3360, windowText, true};
    l[4] = {6360, 3360, 6360, 1320, windowText, true};
    l[5] = {5880, 3360, 5880, 3000, kGreen, false};
    l[6] = {6600, 3360, 6600, 3000, kGreen, false};
    l[7] = {6600, 3000, 5880, 3000, kGreen, false};
    return l;
}

// Leaves colours and visibility alone, and also the coordinates that no animation moves, such as
// the X of Line4 or the Y of Line7, which must already hold their design values.
void writeRestLayout(Lines &l)
{
    // Line1 runs from the apex down to the left corner, Line3 from the right
    // corner leftwards: the ends the animations move are their starts.
    l[1].X1 = 6360;
    l[1].Y1 = 1320;
    l[1].X2 = 5280;
    l[1].Y2 = 3360;
    l[2].X1 = 7320;
    l[2].Y1 = 3360;
    l[2].X2 = 6360;
    l[2].Y2 = 1320;
    l[3].X1 = 7320;
    l[3].X2 = 5280;
    l[4].Y1 = 3360;
    l[4].Y2 = 1320;
    l[5].Y1 = 3360;
    l[5].Y2 = 2999;
    l[6].Y1 = 3360;
    l[6].Y2 = 3000;
    // The chamber's top stands aside while hidden; the chamber explanations
    // put it in place before showing it.
    l[7].X1 = 6720;
    l[7].X2 = 6000;
}

void restoreKeepingTriangleState(Lines &l, Colour windowText)
{
    writeRestLayout(l);
    for (int n = 1; n <= 4; ++n)
        l[n].colour = windowText;
    for (int n = 5; n <= 7; ++n)
        l[n].visible = false;
}

void restore(Lines &l, Colour windowText)
{
    for (int n = 1; n <= 4; ++n)
        l[n].visible = true;
    restoreKeepingTriangleState(l, windowText);
}

namespace {

// Relies on the numbering: up to 3 shows the outline, up to 4 adds the height, up to 7 the
// chamber.
void showOnly(Lines &l, int last)
{
    for (int n = 1; n <= 7; ++n)
        l[n].visible = n <= last;
}

} // namespace

void click(Explanation e, Lines &l, Colour windowText)
{
    // Comes first to undo what another explanation or a run in progress left in the coordinates.
    // Each case then colours every line it shows, so no earlier highlight remains.
    writeRestLayout(l);
    switch (e) {
    case Explanation::Module:
        // The left half of the base, stopping 40 twips short of the axis.
        l[3].X1 = 5280;
        l[3].X2 = 6320;
        showOnly(l, 4);
        l[1].colour = l[2].colour = l[4].colour = windowText;
        l[3].colour = kBlue;
        break;
    case Explanation::Base:
        showOnly(l, 4);
        l[1].colour = l[2].colour = l[4].colour = windowText;
        l[3].colour = kRed;
        break;
    case Explanation::FaceHeight:
        showOnly(l, 4);
        l[1].colour = l[2].colour = l[3].colour = windowText;
        l[4].colour = kMagenta;
        break;
    case Explanation::Edge:
        showOnly(l, 4);
        l[1].colour = kBrown;
        l[2].colour = l[3].colour = l[4].colour = kBlack;
        break;
    case Explanation::TotalHeight:
        showOnly(l, 3);
        l[1].colour = l[2].colour = l[3].colour = kTeal;
        break;
    case Explanation::KingsChamber:
    case Explanation::QueensChamber:
        l[7].X1 = 6600;
        l[7].X2 = 5880;
        showOnly(l, 7);
        for (int n = 1; n <= 4; ++n)
            l[n].colour = windowText;
        for (int n = 5; n <= 7; ++n)
            l[n].colour = kGreen;
        break;
    }
}

// The number does not follow the highlighted line: FaceHeight colours Line4 and gives 3, Base
// colours Line3 and gives 4. 0 matches none of the lines, which count from 1.
int lineRepaintedOnClick(Explanation e)
{
    switch (e) {
    case Explanation::Module:
    case Explanation::FaceHeight:
    case Explanation::KingsChamber:
    case Explanation::QueensChamber:
        return 3;
    case Explanation::Base:
        return 4;
    case Explanation::Edge:
    case Explanation::TotalHeight:
        return 0;
    }
    return 0;
}

// Returns true once the element has reached its full size. After click() it is whole already, so
// the first step returns true. The tests are inequalities because a step can pass its bound: Base
// goes from 7320 by 50 and ends after 41 steps at 5270, not at 5280.
bool step(Explanation e, Lines &l)
{
    switch (e) {
    case Explanation::KingsChamber:
    case Explanation::QueensChamber:
        // After a restart, 24 steps bring both walls to 3000 and the top to 5880. The bound of
        // 2999 for Line5 asks for a 25th, which ends the run at 2985 and 5850.
        l[5].Y2 -= 15;
        l[6].Y2 -= 15;
        l[7].X2 -= 30;
        return l[5].Y2 <= 2999 && l[6].Y2 <= 3000 && l[7].X2 <= 5880;
    case Explanation::Module:
        l[3].X1 -= 40;
        return l[3].X1 <= 5280;
    case Explanation::FaceHeight:
        l[4].Y2 -= 50;
        return l[4].Y2 <= 1320;
    case Explanation::Base:
        l[3].X2 -= 50;
        return l[3].X2 <= 5280;
    case Explanation::Edge:
        // The moving end climbs 40 for every 20 across: from 5280, 3360 it takes 52 steps to reach
        // 6320, 1280, close to the apex.
        l[1].X1 += 20;
        l[1].Y1 -= 40;
        return l[1].X1 >= 6320;
    case Explanation::TotalHeight:
        l[1].X1 += 20;
        l[1].Y1 -= 40;
        l[2].X2 -= 20;
        l[2].Y2 -= 40;
        return l[1].X1 >= 6320;
    }
    return false;
}

// Puts each moving end back on its line's fixed end, so the element starts with no length; Module
// alone starts 40 long, from 6360 to the 6320 set by click(). Only the moving coordinates are
// written, the rest being as click() left them.
void writeRestart(Explanation e, Lines &l)
{
    switch (e) {
    case Explanation::KingsChamber:
    case Explanation::QueensChamber:
        l[5].Y2 = 3360;
        l[6].Y2 = 3360;
        l[7].X2 = 6600;
        break;
    case Explanation::Module:
        l[3].X1 = 6360;
        break;
    case Explanation::FaceHeight:
        l[4].Y2 = 3360;
        break;
    case Explanation::Base:
        l[3].X2 = 7320;
        break;
    case Explanation::Edge:
        l[1].X1 = 5280;
        l[1].Y1 = 3360;
        break;
    case Explanation::TotalHeight:
        l[1].X1 = 5280;
        l[1].Y1 = 3360;
        l[2].X2 = 7320;
        l[2].Y2 = 3360;
        break;
    }
}

} // namespace ExplanationDiagram
