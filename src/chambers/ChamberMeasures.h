#pragma once

#include "chambers/Chamber.h"

#include <QList>
#include <QString>

// The measure texts of the chamber windows. A single measure is a share of
// the base in the "0.00" form; a sum or a difference is computed on those
// two-decimal texts, read back as numbers, and written in the general form.
namespace ChamberMeasures {

// b x percent / 100 (the product first), in the "0.00" form; the base is a
// French number text, and a text that is not a number counts as 0.
QString shareText(const QString &base, double percent);

// The depth of the king's edge line: b x 6.6 / 100 x 57 / 100 on the
// unrounded values, in the "0.00" form once at the end.
QString edgeLineDepthText(const QString &base);

// The number a measure text stands for (0 for a text that is not a number).
double value(const QString &measureText);

// One caption of a sheet's measure label, by the label's number.
struct LabelCaption {
    int label;
    QString text;
};

// Every measure caption of a chamber sheet for the base and the chamber's
// height, in the order the sheet writes them: the measures, then the copies
// in the net, each copy holding the caption written before it.
QList<LabelCaption> sheetCaptions(Chamber chamber, const QString &base, const QString &height);

} // namespace ChamberMeasures
