/*
 * Supplies the wording and margin keys that depend on the chamber, and the print job names.
 * sheetTexts() hands out one of two fixed sets by reference, while sheetJobName() puts a name
 * together at each call.
 */
#include "chambers/SheetTexts.h"

#include "settings/Options.h"

namespace {
// The maker's notice under the title of the printed window image.
const QString kNotice = QStringLiteral("\r\nRéalisé avec le programme Zuzezizu de Tesmor");
} // namespace

const SheetTexts &sheetTexts(Chamber chamber)
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The values fill the fields by position, and as all are strings a swapped pair would
    // still compile: the top margin key comes before the left one.
    static const SheetTexts king{
        QStringLiteral("Mesures et Fabrication de la Chambre du Roi Sur Feuille de 80 à 300 Grs"),
        QStringLiteral("Imprimer le plan de montage de la chambre du Roi"),
        QStringLiteral("Imprimer l'assemblage de la chambre du Roi (prêt à l'échelle)"),
        QStringLiteral("Imprimer le plan de montage et l'assemblage de la chambre du Roi"),
        QStringLiteral("Plan de Fabrication de la chambre du Roi") + kNotice,
        Options::kMargeHautRoi,
        Options::kMargeGaucheRoi,
    };
    // Same order of fields as for the king.
    static const SheetTexts queen{
        QStringLiteral(
            "Mesures et Fabrication de la Chambre de la Reine Sur Feuille de 80 à 300 Grs"),
        QStringLiteral("Imprimer le plan de montage de la chambre de la Reine"),
        QStringLiteral("Imprimer l'assemblage de la chambre de la Reine (prêt à l'échelle)"),
        QStringLiteral("Imprimer le plan de montage et l'assemblage de la chambre de la Reine"),
        QStringLiteral("Plan de Fabrication de la chambre de la Reinne") + kNotice,
        Options::kMargeHautReine,
        Options::kMargeGaucheReine,
    };
    // Any value other than King gets the queen's texts.
    return chamber == Chamber::King ? king : queen;
}

QString sheetJobName(Chamber chamber, int option)
{
    const QString program = QStringLiteral("Zuzezizu de Tesmor - ");
    const QString ofChamber = chamber == Chamber::King
                                  ? QStringLiteral("de la chambre du Roi")
                                  : QStringLiteral("de la chambre de la Reine");
    switch (option) {
    case 1:
        return program + QStringLiteral("Plan de montage ") + ofChamber;
    case 2:
        return program + QStringLiteral("Assemblage ") + ofChamber;
    case 3:
        return program + QStringLiteral("Plan de montage et assemblage ") + ofChamber;
    // Option 4 and any number outside 1 to 3 end here. The name leaves out the chamber because the
    // triangles belong to the whole pyramid.
    default:
        return program + QStringLiteral("Triangles de la pyramide");
    }
}
