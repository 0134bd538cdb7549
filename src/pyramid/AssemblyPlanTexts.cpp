/*
 * Builds the French texts of the assembly plan by joining fixed wording with figures that arrive
 * as text. assemblyPlanTexts() fills the whole struct and takes the legend and the materials
 * advice from the two other public functions, which also work on their own. The advice is the one
 * place here that reads a figure as a number, to choose its wording. Nothing is stored between
 * calls.
 */
#include "pyramid/AssemblyPlanTexts.h"

#include "platform/NumberText.h"

#include <QStringList>

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Lines separated by a blank line each.
QString spacedLines(const QStringList &lines)
{
    // join() puts the breaks between the lines only, so none ends the text; leading and trailing
    // spaces of the entries are kept.
    return lines.join(kBreak + kBreak);
}

const QString kCuttingLine =
    QStringLiteral("Tailler les triangles à un angle de 45° pour l'assemblage de la Zuzezizu.");

} // namespace

QString materialsAdvice(const QString &baseTriangleRealisationPyramide)
{
    // The bounds rise, so the first that holds decides: 150 gives 8 to 10 mm, while 150.5 goes on
    // to 10 to 15 mm. A text read as 0 lands in the first row. Above 400 the cutting line is left
    // out.
    const double b = NumberText::readOrZero(baseTriangleRealisationPyramide);
    if (b <= 100)
        return QStringLiteral("Cette Zuzezizu peut-être réaliser en carton, verre, bois et "
                              "plexiglas de 3mm à 8mm d'épaisseur.") +
               kBreak + kCuttingLine;
    if (b <= 150)
        return QStringLiteral("Cette Zuzezizu peut-être réaliser en verre, bois et plexiglas de "
                              "8mm à 10mm d'épaisseur.") +
               kBreak + kCuttingLine;
    if (b <= 250)
        return QStringLiteral("Cette Zuzezizu peut-être réaliser en verre, bois et plexiglas de "
                              "10mm à 15mm d'épaisseur.") +
               kBreak + kCuttingLine;
    if (b <= 400)
        return QStringLiteral("Il est préférable de réaliser cette Zuzezizu en bois de 20mm à "
                              "30mm d'épaisseur.") +
               kBreak + kCuttingLine;
    return QStringLiteral("La réalisation de cette Zuzezizu demande des matériaux de construction "
                          "telle que la brique, la pierre...");
}

QString assemblyPlanLegend()
{
    // The abbreviations must stay the same as those in the captions and the measures block of
    // assemblyPlanTexts().
    return spacedLines({
        QStringLiteral("MT= Module ou Demi-Base du Triangle"),
        QStringLiteral(" BT= Base du Triangle "),
        QStringLiteral(" HFT= Hauteur d'une Face du Triangle"),
        QStringLiteral("AT= Arête du Triangle"),
        QStringLiteral(" BCDRo= Base de la Chambre du Roi "),
        QStringLiteral(" BCDRe= Base de la Chambre de la Reine "),
        QStringLiteral(" HTPF= Hauteur Totale de la Zuzezizu Fini"),
    });
}

AssemblyPlanTexts assemblyPlanTexts(const ScaleResults &r, const QString &baseTriangle,
                                    const QString &hauteurChambreReine, const QString &kindText)
{
    const QString queensSide = queensSideFigure(baseTriangle);
    const QString kingsSide = kingsSideFigure(baseTriangle);
    AssemblyPlanTexts t;

    // kCms follows only some values: ModuleTriangle, ArreteTriangle, BaseCubeChambreRoi and
    // HauteurTotalePyramideFini go in as they stand. The captions below and the diagram's
    // explanation texts treat them the same way, so a change to how one is shown concerns all of
    // these places.
    t.Label6 = spacedLines({
        QStringLiteral("Module du Triangle ou Demi-Base (MT) ") + r.ModuleTriangle,
        QStringLiteral(" Base du Triangle (BT) ") + baseTriangle + kCms,
        QStringLiteral(" Hauteur d'Une Face du Triangle (HFT) ") + r.HauteurFaceTriangle + kCms,
        QStringLiteral("Arête du Triangle (AT) ") + r.ArreteTriangle,
        QStringLiteral(" Base Chambre du Roi (BCDRo) Un Cube Décentré Légèrement Décalé vers le "
                       "SUD de ") +
            r.HauteurMaximumdeObjet + QStringLiteral(" Cms * ") + kingsSide +
            QStringLiteral(" Cms Pour Une Hauteur de ") + r.BaseCubeChambreRoi,
        QStringLiteral("Base Chambre de la Reine (BCDRe) Un Cube Décentré Mais Décalé vers l'Est "
                       "de ") +
            r.HauteurMaximumdeObjet + QStringLiteral(" Cms * ") + queensSide +
            QStringLiteral(" Cms Pour Une Hauteur de ") + hauteurChambreReine + kCms,
        QStringLiteral(" Hauteur Totale de la Zuzezizu Une Fois Fini (HTPF) ") +
            r.HauteurTotalePyramideFini,
    });

    t.Label5 = QStringLiteral("BT= ") + baseTriangle + kCms;
    t.Label3 = QStringLiteral("HFT= ") + r.HauteurFaceTriangle + kCms;
    t.Label4 = QStringLiteral("MT= ") + r.ModuleTriangle;
    t.Label7 = QStringLiteral("BCDRo Un Cube Décentré et Légèrement Décalé vers le SUD de: ") +
               r.HauteurMaximumdeObjet + QStringLiteral(" Cms * ") + kingsSide +
               QStringLiteral(" Cms Pour Une Hauteur de: ") + r.BaseCubeChambreRoi;
    // Only the prefix and the stored value belong here: anything added after the value would be
    // read back with the height.
    t.Label8 = kTotalHeightPrefix + r.HauteurTotalePyramideFini;
    t.Label14 = QStringLiteral("AT= ") + r.ArreteTriangle;

    t.Label2 = assemblyPlanLegend();
    t.Label10 = QStringLiteral("Ses Mesures Sont ") + kindText;

    // Joined with single breaks, unlike the measures block, so these three lines have no blank
    // lines between them.
    t.Label12 =
        QStringList{
            QStringLiteral("Réaliser 4 Triangles de ") + baseTriangle + kCms +
                QStringLiteral(" de Base Chacun."),
            QStringLiteral("Pour un Sommet de ") + r.HauteurFaceTriangle + kCms +
                QStringLiteral(" Chacun."),
            QStringLiteral("Ayant pour Arête ") + r.ArreteTriangle + QStringLiteral(" Chacun."),
        }
            .join(kBreak);

    // Chosen by the stored base in r, not by the baseTriangle argument that the captions show.
    t.Label11 = materialsAdvice(r.BaseTriangleRealisationPyramide);
    return t;
}
