/*
 * Holds the fixed layouts of the two chamber sheets as data in twips, so that one sheet class can
 * serve both. Form8 and Form9 fetch their design through the accessors at the end and hand it to
 * FeuilleChambre. Each accessor runs its builder once, and both builders share the block helper
 * and the line weights. Coordinates grow rightwards and downwards, and many depend on each other,
 * so a view has to move together with its dimensions and labels.
 */
#include "chambers/ui/SheetDesign.h"

namespace {

using namespace ChamberDrawing;
using Fill = Shape::Fill;

constexpr int kBold = 2;  // the bold lines of the block
constexpr int kThick = 3; // outlines of the top face and the chamber

// The lines of a block in an oblique view: the front face, the back face and
// the four edges that join them.
QList<Line> block(float fl, float ft, float fr, float fb, float bl, float bt, float br, float bb)
{
    // Each corner of the front face is joined to the same corner of the back face, which gives
    // twelve edges, hidden ones included. The arguments are absolute positions, not widths and
    // heights.
    return {
        {fl, ft, fr, ft, kBold}, {fr, ft, fr, fb, kBold}, {fr, fb, fl, fb, kBold},
        {fl, fb, fl, ft, kBold}, {bl, bt, br, bt, kBold}, {br, bt, br, bb, kBold},
        {br, bb, bl, bb, kBold}, {bl, bb, bl, bt, kBold}, {fl, ft, bl, bt, kBold},
        {fr, ft, br, bt, kBold}, {fr, fb, br, bb, kBold}, {fl, fb, bl, bb, kBold},
    };
}

SheetDesign kings()
{
    // The plain numbers and the flag start without a value here, so one added to SheetDesign
    // without a default must be assigned in both builders.
    SheetDesign d;
    d.chamber = Chamber::King;
    d.clientWidth = 11685;
    d.clientHeight = 11040;
    d.refreshOnLoad = true;
    d.viewRuleX = 5400;
    d.frontView = block(600, 1440, 2760, 4920, 1560, 1320, 3840, 4680);
    // The hatched areas come first so that the thick outlines are drawn over their edges. The
    // lower one starts at 3120, just inside the chamber outline that ends at 1560 + 1575 = 3135,
    // and ends with the top face at 3120 + 1575 = 4695.
    d.topShapes = {
        {6960, 3120, 3135, 1575, 1, Fill::Hatched, Qt::white}, // Shape3, part to detach
        {9720, 2400, 375, 735, 1, Fill::Hatched, Qt::white},   // Shape4, under the edge line
        {6960, 1560, 3135, 3135, kThick},                      // Shape1, the top face
        {6960, 1560, 2775, 1575, kThick},                      // Shape2, the chamber outline
    };
    // The first two lines are the diagonals of the chamber outline, whose right edge is 6960 +
    // 2775 = 9735.
    d.topLines = {
        {6960, 1560, 9735, 3135, kBold},
        {9735, 1560, 6960, 3135, kBold},
        {9720, 2400, 10080, 2400, kThick}, // Line1(62), the edge line
    };
    // The first three follow the block's edges at a distance of 240 twips: 1320 - 240 = 1080 above
    // the back face, 3840 + 240 = 4080 to its right, and 4680 + 240 = 4920 below the edge that
    // runs to the front.
    d.viewDimensions = {
        {1560, 1080, 3840, 1080}, {4080, 1320, 4080, 4680},   {3840, 4920, 2760, 5160},
        {6960, 1320, 9720, 1320}, {6960, 4920, 10080, 4920},  {6360, 1560, 6360, 3120},
        {6720, 1560, 6720, 4680}, {10320, 1560, 10320, 2400}, {10320, 2400, 10320, 4680},
    };
    d.figureCaption = {1680, 3000};
    // South is at the top of the view and east on the left.
    d.compass = {QPointF(8280, 1680), QPointF(8280, 4320), QPointF(7080, 3240),
                 QPointF(9360, 3240)};
    // A label that sizes itself has no use for a width, so fit merely fills that position.
    constexpr float fit = 0, line = 255;
    d.measureLabels = {
        {2, 1560, 840, fit, line, true, true},
        {3, 3180, 5160, fit, line, true, true},
        {4, 4140, 3000, fit, line, true, true},
        {5, 6960, 1080, fit, line, true, true},
        {6, 6960, 5040, fit, line, true, true},
        {7, 5520, 2160, 735, 855, true},
        {8, 5550, 3720, fit, line, true, true},
        {31, 10440, 1920, fit, line, true, true, true},
        {32, 10440, 3240, fit, line, true, true, true},
        {10, 2310, 5760, fit, line, true, true},
        {11, 0, 8400, 735, 375, true},
        {12, 960, 6360, fit, line, false, true},
        {13, 960, 7080, fit, line, false, true},
        {14, 960, 8040, fit, line, false, true},
        {15, 960, 9120, fit, line, false, true},
        {16, 960, 10080, fit, line, false, true},
        {17, 2400, 6960, fit, line, false, true},
        {18, 2550, 8040, fit, line, false, true},
        {19, 2400, 9000, fit, line, false, true},
        {20, 2520, 10080, fit, line, false, true},
        {21, 3855, 6960, fit, line, false, true},
        {22, 3870, 8040, fit, line, false, true},
        {23, 3855, 9000, fit, line, false, true},
        {24, 3870, 10080, fit, line, false, true},
        {25, 5835, 6960, fit, line, false, true},
        {26, 5910, 8040, fit, line, false, true},
        {27, 5880, 9000, fit, line, false, true},
        {28, 5880, 10080, fit, line, false, true},
    };
    // Number 32 is already a measure label on this sheet, so the method line cannot share the
    // queen's number.
    d.methodLabel = 36;
    d.methodPlace = {7560, 5760, 3615, 375};
    d.framePlace = {2640, 4200};
    d.option2Width = 5655;
    d.option3Width = 6135;
    // Wide enough for the title and the maker's notice, each on its line.
    d.footerPlace = {7800, 10440, 3795, 495};
    return d;
}

SheetDesign queens()
{
    SheetDesign d;
    d.chamber = Chamber::Queen;
    d.clientWidth = 11655;
    d.clientHeight = 11040;
    d.refreshOnLoad = false;
    d.viewRuleX = 5520;
    d.frontView = block(720, 2160, 2880, 4080, 1680, 2040, 3960, 3840);
    // The chamber square fills the lower left corner of the top face: 3360 + 1335 and 1560 + 3135
    // both give 4695.
    d.topShapes = {
        {6840, 1560, 3135, 1815, 1, Fill::Hatched, Qt::white}, // Shape3, part to detach
        {6840, 1560, 3135, 3135, kThick},                      // Shape1, the top face
        {6840, 3360, 1215, 1335, kThick},                      // Shape2, the chamber square
    };
    d.topLines = {
        {6840, 3360, 8055, 4695, kBold},
        {8055, 3360, 6840, 4695, kBold},
        {8040, 3360, 9960, 3360, kThick}, // Line4(2), the edge line
    };
    // The two dimensions at 6600 meet at 3360, the top of the chamber square, and together cover
    // the height that the one at 10200 measures whole.
    d.viewDimensions = {
        {1680, 1800, 3960, 1800}, {4200, 2040, 4200, 3840},   {3960, 4080, 2880, 4320},
        {6840, 1320, 9960, 1320}, {6840, 4920, 8040, 4920},   {6600, 1560, 6600, 3360},
        {6600, 3360, 6600, 4680}, {10200, 1560, 10200, 4680},
    };
    d.figureCaption = {1800, 2880};
    d.compass = {QPointF(8160, 1680), QPointF(8160, 4320), QPointF(7080, 2880),
                 QPointF(9240, 2880)};
    // No entry here sets fits, so every width counts.
    d.measureLabels = {
        {2, 1680, 1560, 2295, 255, true},    {3, 3000, 4320, 1215, 375, true},
        {4, 4200, 2880, 735, 975, true},     {6, 6840, 960, 3135, 255, true},
        {8, 10320, 3120, 735, 615, true},    {5, 6840, 5040, 1215, 495, true},
        {31, 5760, 3720, 735, 735, true},    {7, 5760, 2400, 735, 735, true},
        {10, 2280, 5760, 4935, 255, true},   {11, 0, 8400, 735, 855, true},
        {12, 960, 6360, 975, 375, false},    {13, 960, 7080, 975, 495, false},
        {14, 960, 8040, 975, 495, false},    {15, 960, 9120, 975, 495, false},
        {16, 960, 10080, 975, 495, false},   {17, 2400, 6960, 1215, 255, false},
        {18, 2640, 8040, 1215, 255, false},  {19, 2400, 9000, 1215, 255, false},
        {20, 2640, 10080, 1215, 255, false}, {21, 3840, 6960, 1815, 255, false},
        {22, 3840, 8040, 1815, 255, false},  {23, 3840, 9000, 1815, 255, false},
        {24, 3840, 10080, 1815, 255, false}, {25, 5880, 6960, 1215, 255, false},
        {26, 5880, 8040, 1215, 255, false},  {27, 5880, 9000, 1215, 255, false},
        {28, 5880, 10080, 1215, 255, false},
    };
    d.methodLabel = 32;
    d.methodPlace = {7560, 5760, 3735, 375};
    d.framePlace = {2400, 4320};
    d.option2Width = 6375;
    d.option3Width = 6375;
    d.footerPlace = {7560, 10440, 3795, 615};
    return d;
}

} // namespace

const SheetDesign &kingsSheetDesign()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SheetDesign design = kings();
    return design;
}

const SheetDesign &queensSheetDesign()
{
    static const SheetDesign design = queens();
    return design;
}
