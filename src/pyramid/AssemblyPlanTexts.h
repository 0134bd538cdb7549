#pragma once

#include "pyramid/ScaleCalculation.h"

#include <QString>

// The total height caption's prefix; the chamber net page cuts it by its
// length to read the height back.
inline const QString kTotalHeightPrefix = QStringLiteral("HTPF= ");

// The texts of the assembly plan, built from the stored results of the last
// calculation. Lines are separated by CR LF; no text ends with a line break.
struct AssemblyPlanTexts {
    QString Label6;  // measures block
    QString Label5;  // base, on the drawing
    QString Label3;  // face height
    QString Label4;  // module
    QString Label7;  // king's chamber
    QString Label8;  // total height: "HTPF= " and the stored value, read back by the net page
    QString Label14; // edge
    QString Label2;  // legend of the abbreviations
    QString Label10; // title line: "Ses Mesures Sont " and the kind of input
    QString Label12; // summary
    QString Label11; // advice on materials
};

// The plan's texts from the main window's stored results, the program-wide
// base and queen's chamber height, and the kind text the main window shows.
AssemblyPlanTexts assemblyPlanTexts(const ScaleResults &results, const QString &baseTriangle,
                                    const QString &hauteurChambreReine, const QString &kindText);

// The advice on materials for the stored base text (read as a number, an
// empty text counting as 0). Each bound belongs to the row ending with it.
QString materialsAdvice(const QString &baseTriangleRealisationPyramide);

// The legend never changes.
QString assemblyPlanLegend();
