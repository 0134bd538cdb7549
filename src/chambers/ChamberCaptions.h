#pragma once

#include <QString>
#include <optional>

// Reading measures back from the captions that the windows show.
namespace ChamberCaptions {

// The measure text of a sheet caption such as "3,99 Cms": the caption less
// as many last characters as the unit kCms has. No value when the caption is
// shorter than that suffix or the rest is not a number (a design caption
// such as "Label14").
std::optional<QString> measureText(const QString &caption);

// The measure text of a result caption of the main window: its prefix (one
// of those of ResultCaptions), the measure, then " Cms". With p the position
// just after the prefix (its length plus 1, counting from 1), the text is the
// caption's characters from p on, at most p of them, less the unit's
// length. No value when that leaves no number ("Base d'un Triangle" after a
// reset).
std::optional<QString> resultMeasureText(const QString &caption, const QString &prefix);

// The total height of the assembly plan caption "HTPF= 146,45 Cms" less its
// prefix, unit kept: "146,45 Cms". Empty when nothing follows the prefix.
QString totalHeightText(const QString &label8Caption);

// A number text of a settings key or a measure, French form. No value for
// an empty text or one that is not a number.
std::optional<double> number(const QString &text);

} // namespace ChamberCaptions
