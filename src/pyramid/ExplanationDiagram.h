#pragma once

#include <QString>
#include <array>
#include <optional>

// The explanation diagram beside the results of the main window: a face
// triangle with its axis (lines 1 to 4) and a chamber seen from the front
// (lines 5 to 7). Clicking a result explains it: a sentence quoting the
// stored value, and the element it belongs to drawn in the label's colour
// and animated tick by tick. Coordinates are twips of the window's client
// area, single precision.
namespace ExplanationDiagram {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kMagenta{255, 0, 255};
inline constexpr Colour kTeal{0, 128, 128};
inline constexpr Colour kBrown{192, 64, 0};
inline constexpr Colour kGreen{0, 192, 0};

struct Segment {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Colour colour;
    bool visible = true;
    friend bool operator==(const Segment &, const Segment &) = default;
};

// Line1..Line7 of the window; index 0 is unused so that the numbers match.
struct Lines {
    std::array<Segment, 8> line;
    Segment &operator[](int n) { return line[n]; }
    const Segment &operator[](int n) const { return line[n]; }
    friend bool operator==(const Lines &, const Lines &) = default;
};

// What the explanation label invites to while results are on show.
inline const QString kPrompt =
    QStringLiteral("Cliquer sur les étiquettes de gauche pour plus de renseignements");

// The seven explanations, in the order a tick tests them.
enum class Explanation { KingsChamber, QueensChamber, Module, FaceHeight, Base, Edge, TotalHeight };

inline constexpr Explanation kTickOrder[] = {Explanation::KingsChamber, Explanation::QueensChamber,
                                             Explanation::Module,       Explanation::FaceHeight,
                                             Explanation::Base,         Explanation::Edge,
                                             Explanation::TotalHeight};

// The stored result texts that the explanations quote.
struct QuotedValues {
    QString ModuleTriangle;            // ends with " Cms"
    QString HauteurFaceTriangle;       // no unit
    QString ArreteTriangle;            // ends with " Cms"
    QString HauteurTotalePyramideFini; // ends with " Cms"
    QString HauteurMaximumdeObjet;     // no unit
    QString BaseCubeChambreRoi;        // ends with " Cms"
    QString BaseTriangle;              // no unit
    QString HauteurChambreReine;       // no unit

    bool operator==(const QuotedValues &) const = default;
};

// The sentence an explanation writes into the explanation label.
QString text(Explanation e, const QuotedValues &values);

// The explanation whose text the label holds (whole and case-sensitive),
// rebuilt from the current values; none for any other text.
std::optional<Explanation> shownExplanation(const QString &labelText, const QuotedValues &values);

// The diagram as the window is designed, window text for the triangle.
Lines designLayout(Colour windowText);

// Writes the coordinates of the rest layout; colours and visibility stay.
void writeRestLayout(Lines &lines);

// The diagram at rest: triangle and axis shown in window text, chamber
// hidden, coordinates of the rest layout.
void restore(Lines &lines, Colour windowText);

// The same after a new method choice, except that the triangle's lines keep
// their shown or hidden state.
void restoreKeepingTriangleState(Lines &lines, Colour windowText);

// What a click on a result label does to the diagram: the rest layout with
// the explanation's own coordinates, its lines shown and the others hidden,
// its colours set (other colours are left as they are).
void click(Explanation e, Lines &lines, Colour windowText);

// The line that the click repaints at once (3 or 4), or 0 for none.
int lineRepaintedOnClick(Explanation e);

// Moves the free end of the explanation's element by one step; true when the
// run has ended (the element has passed its full length).
bool step(Explanation e, Lines &lines);

// Shrinks the element to its start, where the next run grows from.
void writeRestart(Explanation e, Lines &lines);

} // namespace ExplanationDiagram
