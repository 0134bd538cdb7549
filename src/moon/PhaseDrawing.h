#pragma once

#include <QString>
#include <vector>

// The picture of the moon's lit part as the moon window draws it: a white
// disc, the half turned away from the Sun blacked out, and an ellipse for the
// terminator, taking light away (crescent) or carrying it into the dark half
// (gibbous). Coordinates in twips from the window's client area, y downwards.
namespace PhaseDrawing {

// Fixed geometry: the disc's square, its centre and radius.
inline constexpr double X0 = 5600;
inline constexpr double Y0 = 1670;
inline constexpr double S = 1730;
inline constexpr double CX = X0 + S / 2;      // 6465
inline constexpr double CY = Y0 + S / 2;      // 2535
inline constexpr double R = (S + 2 * 20) / 2; // 885
inline constexpr double Marge = 100;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};
inline constexpr Rgb Noir{0, 0, 0};
inline constexpr Rgb Blanc{255, 255, 255};
inline constexpr Rgb Gris{100, 100, 100};

// One figure, drawn in order over the ones before it.
struct Figure {
    enum class Kind { Box, Ellipse };
    Kind kind = Kind::Box;
    // Box: corners (x1, y1) and (x2, y2). Ellipse: centre (x1, y1) and the
    // horizontal and vertical semi-axes (x2, y2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb outline;
    bool filled = false;
    Rgb fill;
    friend bool operator==(const Figure &, const Figure &) = default;
};

struct Picture {
    std::vector<Figure> figures;
    // The terminator's aspect (vertical / horizontal semi-axis), in single
    // precision, and whether it is the black (crescent) one.
    float aspect = 0;
    bool blackTerminator = true;
    friend bool operator==(const Picture &, const Picture &) = default;
};

// The figures for an illuminated fraction 0..1 on the side `sens_elongation`
// gives ("Est": the light on the right; anything else: on the left).
Picture dessine_lune(double partie_illuminee, const QString &sens_elongation);

} // namespace PhaseDrawing
