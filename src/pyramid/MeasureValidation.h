#pragma once

#include <QString>

// Checks of the typed measure before a calculation, in the order they are
// made; the first that matches refuses the measure.
enum class MeasureRefusal {
    None,         // the measure is accepted
    Empty,        // nothing typed
    Zero,         // "0" or "0,", or zero with a minus sign ("-0")
    LeadingZeros, // begins with "00"
    NotANumber,   // not a French number, or one below zero (only a paste gives one)
};

MeasureRefusal validateMeasure(const QString &text);

inline const QString kEmptyMeasureMessage =
    QStringLiteral("Veuillez entrer un chiffre avant de cliquer sur le bouton Calcul");
inline const QString kZeroMeasureMessage = QStringLiteral(
    "Veuillez entrer un chiffre supérieur à zéro avant de cliquer sur le bouton Calcul");
inline const QString kLeadingZerosMessage = QStringLiteral(
    "Veuillez entrer des nombres supérieur à zéro avant de cliquer sur le bouton Calcul");
inline const QString kNotANumberMessage =
    QStringLiteral("Veuillez entrer un nombre écrit avec des chiffres et une seule virgule avant "
                   "de cliquer sur le bouton Calcul");

// The critical message of a refusal (title kCalculatorTitle); empty for None.
QString refusalMessage(MeasureRefusal refusal);

// The critical message when the kind list holds none of the four kinds.
inline const QString kUnknownKindMessage =
    QStringLiteral("Veuillez sélectionner un module de calcul dans la liste avant de cliquer sur "
                   "le bouton Calcul");
