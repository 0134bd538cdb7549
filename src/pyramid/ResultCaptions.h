#pragma once

#include "pyramid/ScaleCalculation.h"

#include <QString>

// The captions of the main window's results. The chamber windows read the
// module, base and face height back from three of them by cutting the
// prefix, by its length, and the unit (kCms): these texts are what they rely on.
namespace ResultCaptions {

inline const QString kModulePrefix = QStringLiteral("Module d'un Triangle ou Demi-Base: ");
inline const QString kBasePrefix = QStringLiteral("Base d'un Triangle: ");
inline const QString kFaceHeightPrefix = QStringLiteral("Hauteur d'une Face du Triangle: ");

// The seven result captions, named by the label that shows each.
struct Captions {
    QString Label2;  // module
    QString Label3;  // base
    QString Label4;  // face height
    QString Label5;  // total height
    QString Label6;  // king's chamber
    QString Label10; // queen's chamber
    QString Label11; // edge
};

// The captions of a calculation's stored texts.
Captions fromResults(const ScaleResults &results);

// The bare titles that "Reset" gives back to the result labels.
Captions bareTitles();
// The titles of the window's design, as it shows them at start: the same
// but for the edge, spelled "Arrête" there.
Captions designTitles();

} // namespace ResultCaptions
