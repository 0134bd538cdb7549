/*
 * Builds the seven result captions, either from a calculation's stored texts or as titles without
 * figures. Stored texts are joined as they stand, so a caption shows exactly the rounded figure
 * that the calculation kept.
 */
#include "pyramid/ResultCaptions.h"

namespace ResultCaptions {

// Module, total height, edge and king's chamber height already end with kCms; the base, face
// height and queen's chamber height do not, so the unit is added to those three.
Captions fromResults(const ScaleResults &r)
{
    const QString times = QStringLiteral(" * ");
    Captions c;
    c.Label2 = kModulePrefix + r.ModuleTriangle;
    c.Label3 = kBasePrefix + r.BaseTriangle + kCms;
    c.Label4 = kFaceHeightPrefix + r.HauteurFaceTriangle + kCms;
    c.Label5 = QStringLiteral("Hauteur Totale de la Zuzezizu Fini: ") + r.HauteurTotalePyramideFini;
    c.Label6 = QStringLiteral("Base Chambre du Roi: ") + r.HauteurMaximumdeObjet + times +
               kingsSideFigure(r.BaseTriangle) + times + r.BaseCubeChambreRoi;
    c.Label11 = QStringLiteral("Arête d'un Triangle: ") + r.ArreteTriangle;
    c.Label10 = QStringLiteral("Base Chambre de la Reine: ") + r.HauteurMaximumdeObjet + times +
                queensSideFigure(r.BaseTriangle) + times + r.HauteurChambreReine + kCms;
    return c;
}

Captions bareTitles()
{
    // Designated initialisers must follow the declaration order of Captions, hence Label11 after
    // Label10.
    return {
        .Label2 = QStringLiteral("Module d'un Triangle"),
        .Label3 = QStringLiteral("Base d'un Triangle"),
        .Label4 = QStringLiteral("Hauteur d'une Face du Triangle"),
        .Label5 = QStringLiteral("Hauteur Totale de la Zuzezizu Fini"),
        .Label6 = QStringLiteral("Base de la Chambre du Roi"),
        .Label10 = QStringLiteral("Base de la Chambre de la Reine"),
        .Label11 = QStringLiteral("Arête d'un Triangle"),
    };
}

Captions designTitles()
{
    Captions titles = bareTitles();
    titles.Label11 = QStringLiteral("Arrête d'un Triangle");
    return titles;
}

} // namespace ResultCaptions
