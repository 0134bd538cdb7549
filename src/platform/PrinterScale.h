#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

// The printer's coordinate system and the values its properties accept,
// without any drawing: page positions are millimetres from the top-left
// corner of the printable area, x to the right and y downwards.
namespace PrinterScale {

// ScaleMode values.
constexpr int Twips = 1;
constexpr int Millimetres = 6;
constexpr int Centimetres = 7;

// Orientation values.
constexpr int Portrait = 1;
constexpr int Landscape = 2;

// PaperSize values.
constexpr int PaperLetter = 1;
constexpr int PaperLegal = 5;
constexpr int PaperA3 = 8;
constexpr int PaperA4 = 9;
constexpr int PaperA5 = 11;

// ColorMode values.
constexpr int Monochrome = 1;
constexpr int Colour = 2;

// DrawStyle values.
constexpr int Solid = 0;
constexpr int Dotted = 2;

// PrintQuality values: the four named qualities; a positive value is a
// resolution in dots per inch.
constexpr int DraftQuality = -1;
constexpr int LowQuality = -2;
constexpr int MediumQuality = -3;
constexpr int HighQuality = -4;

// Millimetres in one unit of a scale mode, 0 for a mode that is not offered.
double millimetresPerUnit(int scaleMode);

bool isScaleMode(int value);
bool isOrientation(int value);
bool isPaperSize(int value);
bool isColorMode(int value);
bool isDrawStyle(int value);
bool isPrintQuality(int value);

// Width x height of the paper in portrait, in millimetres (empty when the
// code is not a paper size that is offered).
QSizeF paperSizeMm(int paperSize);

// Dots per inch that a print quality gives to the printed document.
int dotsPerInch(int printQuality);

// The user's coordinates of one axis: `origin` is the coordinate of the
// printable area's edge (ScaleLeft or ScaleTop), in the unit of the mode.
struct Axis {
    double unitMm = 25.4 / 1440;
    double origin = 0;
    double toMm(double user) const { return (user - origin) * unitMm; }
    double fromMm(double mm) const { return mm / unitMm + origin; }
};

// The lines of a printed text: CR LF, CR or LF each end a line.
QStringList textLines(const QString &text);

// Tab stops are every half inch from the start of a text line.
constexpr double kTabStopMm = 12.7;

// The x of the tab stop after `xMm`, counted from the line start `startMm`.
double nextTabStop(double xMm, double startMm);

} // namespace PrinterScale
