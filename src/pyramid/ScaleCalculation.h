#pragma once

#include "settings/CalculationMethod.h"

#include <QString>
#include <optional>

// The scale calculation: from one measure, its kind and the method, every
// scaled measure of the model pyramid and of its two chambers, each kept as
// the text the rest of the program reads.

// What the typed measure is, in the order of the kind list.
enum class MeasureKind { Module, Base, KingsChamberHeight, PyramidHeight };

inline constexpr MeasureKind kKindsInListOrder[] = {MeasureKind::Module, MeasureKind::Base,
                                                    MeasureKind::KingsChamberHeight,
                                                    MeasureKind::PyramidHeight};

// The kind's text in the kind list.
QString kindListText(MeasureKind kind);

// The kind whose list text this is, or none for any other text.
std::optional<MeasureKind> kindFromListText(const QString &text);

// The unit after every measure the program shows, with its leading blank.
inline const QString kCms = QStringLiteral(" Cms");

// The ten stored texts of one calculation, and whether the size limit fired.
struct ScaleResults {
    QString ModuleTriangle;                  // module, "0.00" + " Cms"
    QString HauteurFaceTriangle;             // face height, "0.00"
    QString ArreteTriangle;                  // edge, general form + " Cms"
    QString HauteurTotalePyramideFini;       // total height, "0.00" + " Cms"
    QString HauteurMaximumdeObjet;           // 13.3 % of the base, "0.00"
    QString BaseTriangleRealisationPyramide; // the base, tested against the limit
    QString BaseCubeChambreRoi;              // king's chamber height, "0.00" + " Cms"
    QString BaseTriangle;                    // base, "0.00", no unit
    QString HauteurChambreRoi;               // king's chamber height, "0.00"
    QString HauteurChambreReine;             // queen's chamber height, "0.00"
    bool limitFires = false;                 // base above 800 cm, or a result beyond any number

    bool operator==(const ScaleResults &) const = default;
};

// Runs the calculation on the measure text (read as a French number; the
// caller has validated it) of the given kind with the given method. Every
// text is filled, also when the limit fires.
ScaleResults calculateScale(const QString &measureText, MeasureKind kind, CalculationMethod method);

// The largest base, in centimetres, the program builds.
inline constexpr double kMaximumBase = 800;

// Second side of the king's chamber footprint, 12.8 % of the base text.
QString kingsSideFigure(const QString &baseTriangle);

// Second side of the queen's chamber footprint, 14.6 % of the base text.
QString queensSideFigure(const QString &baseTriangle);

// Title of the calculator's input and size messages.
inline const QString kCalculatorTitle = QStringLiteral("Zuzezizu de Tesmor");

// Text of the size limit message (exclamation icon, OK).
inline const QString kLimitMessage = QStringLiteral(
    "Ce Logiciel Permet de Construire seulement des Pyramides de taille ne dépassant pas:\r\n"
    "\r\n"
    "400 Cms Maximun Pour un Module de Triangle. \r\n"
    "800 Cms Maximum Pour une Base de Triangle.\r\n"
    "169,76 Cms Maximum Pour la Hauteur de la Base de la Chambre du Roi.\r\n"
    "509,29 Cms Maximum Pour une Hauteur de Zuzezizu.");
