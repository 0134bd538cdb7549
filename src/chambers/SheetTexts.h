#pragma once

#include "chambers/Chamber.h"

#include <QString>

// The texts in which the king's and the queen's sheets differ.
struct SheetTexts {
    QString caption;
    QString option1, option2, option3;
    QString footer; // the footer of the printed window image
    QString topMarginKey, leftMarginKey;
};

const SheetTexts &sheetTexts(Chamber chamber);

// The name of a sheet's print job in the printer's queue, for the print
// choice `option`: 1 the window, 2 the net, 3 both, 4 the triangles.
QString sheetJobName(Chamber chamber, int option);

// The texts both sheets share.
namespace SheetCommonTexts {
inline const QString kPrintChoice =
    QStringLiteral("Choisissez d'Abord ce que Vous Désirez Imprimer");
inline const QString kOption4 =
    QStringLiteral("Imprimer les 4 triangles pour l'assemblage de la pyramide (prêt à l'échelle)");
inline const QString kOption4Tip =
    QStringLiteral("Permet d'imprimer les 4 triangles pour l'assemblage de la pyramide, faites "
                   "un clic droit pour paramétrer les marges d'impressions.");
inline const QString kMargins = QStringLiteral("Réglage Impression des Triangles");
inline const QString kTopMargin = QStringLiteral("Marge d'impression haut de la page (en mm)");
inline const QString kLeftMargin =
    QStringLiteral("Marge d'impression bord gauche de la page (en mm)");
inline const QString kPrintFailure = QStringLiteral("Impossible d'imprimer la feuille.");
inline const QString kProgramTitle = QStringLiteral("Zuzezizu De Tesmor");
} // namespace SheetCommonTexts
