#include "moon/PhaseDrawing.h"

#include "platform/SinglePrecision.h"

#include <cmath>

namespace PhaseDrawing {

namespace {

Figure box(double x1, double y1, double x2, double y2, Rgb fill)
{
    return {Figure::Kind::Box, x1, y1, x2, y2, fill, true, fill};
}

// An ellipse of larger semi-axis R around the centre with the given aspect.
Figure ellipse(float aspect, Rgb outline, bool filled, Rgb fill)
{
    const double a = aspect;
    const double rx = a >= 1 ? R / a : R;
    const double ry = a >= 1 ? R : R * a;
    return {Figure::Kind::Ellipse, CX, CY, rx, ry, outline, filled, fill};
}

} // namespace

Picture dessine_lune(double partie_illuminee, const QString &sens_elongation)
{
    Picture picture;
    auto &f = picture.figures;
    const double q = std::fabs(1 - partie_illuminee);

    // Background box: covers whatever was drawn before.
    f.push_back(box(X0 - Marge, Y0 - Marge, X0 + S + Marge, Y0 + S + Marge, Noir));
    // Lit disc.
    f.push_back(ellipse(1.0f, Blanc, true, Blanc));
    // Dark half of the square, away from the light.
    if (sens_elongation == QStringLiteral("Est"))
        f.push_back(box(X0, Y0, X0 + S / 2, Y0 + S, Noir));
    else
        f.push_back(box(X0 + S / 2, Y0, X0 + S, Y0 + S, Noir));
    // Terminator.
    if (q >= 0.5) {
        picture.blackTerminator = true;
        picture.aspect = SinglePrecision::narrow(0.5 / (q - 0.49999));
        f.push_back(ellipse(picture.aspect, Noir, true, Noir));
    } else {
        picture.blackTerminator = false;
        const double divisor = 0.49999 - q;
        // Just above one half the aspect is undefined: the white half alone.
        if (divisor > 0) {
            picture.aspect = SinglePrecision::narrow(0.5 / divisor);
            f.push_back(ellipse(picture.aspect, Blanc, true, Blanc));
        }
    }
    // Grey outline.
    f.push_back(ellipse(1.0f, Gris, false, Noir));
    return picture;
}

} // namespace PhaseDrawing
