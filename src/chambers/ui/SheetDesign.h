#pragma once

#include "chambers/Chamber.h"
#include "chambers/ui/ChamberDrawing.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <array>

// A measure label of a chamber sheet: its place in twips (the height, and
// the width unless it sizes itself to its text), its weight and alignment.
struct MeasureLabelDesign {
    int number;
    float left, top, width, height;
    bool bold;
    // Sizes itself to its text from its left edge.
    bool fits = false;
    bool leftAligned = false;
};

// What differs between the king's and the queen's sheets: their chamber,
// their window size, their views and the places of their labels and frames.
// The net, the legend and the frames' contents are the same on both.
struct SheetDesign {
    Chamber chamber;
    float clientWidth, clientHeight;
    // The king's sheet writes its measures at once when it loads; the
    // queen's waits for its timer's first tick.
    bool refreshOnLoad;
    // The rule between the front view and the top view.
    float viewRuleX;
    QList<ChamberDrawing::Line> frontView;
    // The top view's shapes, in drawing order, then its lines.
    QList<ChamberDrawing::Shape> topShapes;
    QList<ChamberDrawing::Line> topLines;
    QList<ChamberDrawing::Dimension> viewDimensions;
    QPointF figureCaption;
    // "SUD", "NORD", "EST", "OUEST".
    std::array<QPointF, 4> compass;
    QList<MeasureLabelDesign> measureLabels;
    // The method line.
    int methodLabel;
    QRectF methodPlace;
    // The print-choice and margin frames (6855 x 2775 twips).
    QPointF framePlace;
    float option2Width, option3Width;
    QRectF footerPlace;
};

const SheetDesign &kingsSheetDesign();
const SheetDesign &queensSheetDesign();
