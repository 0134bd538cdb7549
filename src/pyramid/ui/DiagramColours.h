#pragma once

#include "pyramid/ExplanationDiagram.h"

#include <QColor>

// The explanation diagram's colours as the main window paints them, and
// back: the diagram draws each element in the colour of its result label.
inline QColor toQColor(const ExplanationDiagram::Colour &c)
{
    return QColor(c.red, c.green, c.blue);
}

inline ExplanationDiagram::Colour toColour(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}
