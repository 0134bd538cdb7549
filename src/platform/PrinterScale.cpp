/*
 * Turns the printer's property codes into millimetres, paper sizes and resolutions, and does the
 * line and tab arithmetic for text. The scale mode and paper size checks query the conversion
 * tables themselves, so a case added there is accepted at once. The other checks list their values
 * separately.
 */
#include "platform/PrinterScale.h"

#include <QRegularExpression>
#include <cmath>

namespace PrinterScale {

double millimetresPerUnit(int scaleMode)
{
    switch (scaleMode) {
    case Twips:
        return 25.4 / 1440;
    case Millimetres:
        return 1;
    case Centimetres:
        return 10;
    default:
        return 0;
    }
}

bool isScaleMode(int value)
{
    return millimetresPerUnit(value) > 0;
}

bool isOrientation(int value)
{
    return value == Portrait || value == Landscape;
}

bool isPaperSize(int value)
{
    return !paperSizeMm(value).isEmpty();
}

bool isColorMode(int value)
{
    return value == Monochrome || value == Colour;
}

bool isDrawStyle(int value)
{
    return value == Solid || value == Dotted;
}

bool isPrintQuality(int value)
{
    // The named qualities are negative, so HighQuality (-4) is the lower bound; 0 is refused.
    return (value >= HighQuality && value <= DraftQuality) || (value >= 72 && value <= 2400);
}

QSizeF paperSizeMm(int paperSize)
{
    switch (paperSize) {
    case PaperLetter:
        return {215.9, 279.4};
    case PaperLegal:
        return {215.9, 355.6};
    case PaperA3:
        return {297, 420};
    case PaperA4:
        return {210, 297};
    case PaperA5:
        return {148, 210};
    default:
        return {};
    }
}

int dotsPerInch(int printQuality)
{
    switch (printQuality) {
    case DraftQuality:
        return 150;
    case LowQuality:
        return 200;
    case MediumQuality:
        return 300;
    case HighQuality:
        return 600;
    default:
        return printQuality > 0 ? printQuality : 600;
    }
}

QStringList textLines(const QString &text)
{
    // CR LF must come first, or the pair would count as two line ends.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

double nextTabStop(double xMm, double startMm)
{
    // The 1e-9 absorbs rounding: from start 10, x 22.7 may divide to just under 1, yet still moves
    // on to 35.4 instead of staying put.
    const double steps = std::floor((xMm - startMm) / kTabStopMm + 1e-9) + 1;
    return startMm + steps * kTabStopMm;
}

} // namespace PrinterScale
