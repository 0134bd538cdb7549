#pragma once

#include <QString>
#include <optional>

// Reading measures back from the captions that the windows show.
namespace ChamberCaptions {

// The measure text of a sheet caption such as "3,99 Cms": the caption less
// its last 4 characters. No value when the caption is shorter than that
// suffix or the rest is not a number (a design caption such as "Label14").
std::optional<QString> measureText(const QString &caption);

// The measure text of a result caption of the main window, a fixed prefix
// then the measure and " Cms": the characters from position `start` (1 for
// the first character) on, at most `start` of them, less the last 4. No
// value when that leaves no number ("Base d'un Triangle" after a reset).
std::optional<QString> resultMeasureText(const QString &caption, int start);

// Start positions of the three result captions the face triangles read.
constexpr int kModuleStart = 36;     // "Module d'un Triangle ou Demi-Base: "
constexpr int kBaseStart = 21;       // "Base d'un Triangle: "
constexpr int kFaceHeightStart = 33; // "Hauteur d'une Face du Triangle: "

// The total height of the assembly plan caption "HTPF= 146,45 Cms" less its
// first 6 characters, unit kept: "146,45 Cms". Empty for a shorter caption.
QString totalHeightText(const QString &label8Caption);

// A number text of a settings key or a measure, French form. No value for
// an empty text or one that is not a number.
std::optional<double> number(const QString &text);

} // namespace ChamberCaptions
