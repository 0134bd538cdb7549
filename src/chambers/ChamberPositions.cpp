/*
 * Builds the French texts of the positions window from a base that is passed in as text. The
 * offsets are shares of that base set into captions, while both explanations fill one template
 * with the quoted side. When quotedSide finds no side, its empty result makes both explanations
 * empty too.
 */
#include "chambers/ChamberPositions.h"

#include "chambers/ChamberMeasures.h"
#include "platform/NumberText.h"
#include "pyramid/ResultCaptions.h"

namespace ChamberPositions {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString explanation(const QString &side, const QString &shape, const QString &chamber)
{
    // Without this test the first sentence would show a gap where the measure belongs.
    if (side.isEmpty())
        return {};
    return QStringLiteral("Le Socle de la Zuzezizu Etant un Carré de ") + side +
           QStringLiteral(" de Côté.") + kCrLf + kCrLf + QStringLiteral("Le ") + shape +
           QStringLiteral(" Représente le Positionnement Exact de la ") + chamber +
           QStringLiteral(".") + kCrLf + kCrLf +
           QStringLiteral("Le Point de Croisement des Diagonales sur le ") + shape +
           QStringLiteral(" Etant le Centre de Focalisation de l'Energie Pyramidale.");
}
} // namespace

OffsetTexts offsetTexts(const QString &base)
{
    using ChamberMeasures::shareText;
    const QString spacing = shareText(base, 1.1);
    const QString offset = shareText(base, 4.9);
    const QString queen = shareText(base, 5.55);
    const QString spacingPrefix = QStringLiteral("Espacement à partir du centre de la pyramide: ");
    const QString offsetPrefix = QStringLiteral("Décalage à partir du centre de la pyramide: ");

    OffsetTexts t;
    t.Label5 = spacingPrefix + spacing + kCms;
    t.Label6 = offsetPrefix + offset + kCms;
    // Taken from the two texts formed above, not from the base again; it comes to about 4.45 % of
    // the base.
    t.Label8 =
        offsetPrefix +
        NumberText::general(ChamberMeasures::value(queen) - ChamberMeasures::value(spacing)) + kCms;
    t.Label7 = t.Label6;
    return t;
}

QString quotedSide(const QString &baseCaption, const QString &storedBase)
{
    const QString &prefix = ResultCaptions::kBasePrefix;
    // A caption that is only the prefix fails the size test and falls through to the stored base.
    // "Base d'un Triangle: 10,00 Cms" gives "10,00 Cms", unit included, so kCms is added only
    // below.
    if (baseCaption.startsWith(prefix) && baseCaption.size() > prefix.size())
        return baseCaption.mid(prefix.size());
    if (!storedBase.isEmpty())
        return storedBase + kCms;
    return {};
}

QString kingsExplanation(const QString &side)
{
    return explanation(side, QStringLiteral("Petit Rectangle Blanc"),
                       QStringLiteral("Chambre du Roi"));
}

QString queensExplanation(const QString &side)
{
    return explanation(side, QStringLiteral("Petit Carré Blanc"),
                       QStringLiteral("Chambre de la Reine"));
}

} // namespace ChamberPositions
