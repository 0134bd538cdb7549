/*
 * Turns one typed measure into the full set of scaled texts. The kind selects how total height,
 * face height and edge are derived from the measure; a common tail then formats them and derives
 * the chamber figures. Several figures are read back from the two-decimal base text rather than
 * from the double, so they agree with the base on show.
 */
#include "pyramid/ScaleCalculation.h"

#include "platform/NumberText.h"

#include <cmath>

namespace {

// Applied to the Warin heights before they are used further, so the edge and the chamber heights
// build on rounded values there; the other method rounds only when writing.
double R(double x)
{
    return NumberText::roundEven2(x);
}

double number(const QString &text)
{
    return NumberText::readOrZero(text);
}

// The constants as the calculation has always used them: not the full pi nor
// 4 / pi.
constexpr double kPi = 3.14159;
// Exactly half of kPi: two kinds divide a base by it to get the height, the other two multiply a
// height by kPi to get the base, so the two constants must change together.
constexpr double kHalfPi = 1.570795;
constexpr double kWarinHeight = 1.273239544;
constexpr double kWarinFace = 1.23;
constexpr double kQueenDivisor = 6.753;

} // namespace

QString kindListText(MeasureKind kind)
{
    switch (kind) {
    case MeasureKind::Module:
        return QStringLiteral("Calculer à Partir du Module d'un Triangle");
    case MeasureKind::Base:
        return QStringLiteral("Calculer à Partir de la Base d'un Triangle");
    case MeasureKind::KingsChamberHeight:
        return QStringLiteral("Calculer à Partir de la Hauteur de la Chambre du Roi");
    case MeasureKind::PyramidHeight:
        return QStringLiteral("Calculer à Partir de la Hauteur de la Zuzezizu");
    }
    return QString();
}

// Compares whole texts, case included, against kindListText, which keeps the two functions inverse
// to each other.
std::optional<MeasureKind> kindFromListText(const QString &text)
{
    for (MeasureKind kind : kKindsInListOrder)
        if (text == kindListText(kind))
            return kind;
    return std::nullopt;
}

ScaleResults calculateScale(const QString &measureText, MeasureKind kind, CalculationMethod method)
{
    const bool warin = method == CalculationMethod::Warin;
    const double v = number(measureText);
    // A value too large for a double has no text: the "0.00" form writes it
    // as 0,00, which the size limit would let through. Such a measure is
    // refused by the limit, whatever its base text reads.
    bool finite = true;
    const auto fixed2 = [&finite](double x) {
        finite = finite && std::isfinite(x);
        return NumberText::fixed2(x);
    };
    double a = 0; // face height
    double e = 0; // edge
    double H = 0; // total height
    ScaleResults r;

    switch (kind) {
    case MeasureKind::Module:
        if (warin) {
            a = R((v + v) / kWarinFace);
            H = R(v * kWarinHeight);
        } else {
            // Half-base and height are the legs of a right triangle whose hypotenuse is the face
            // height: 100 gives H = 127.32 and a = 161.90.
            H = (v + v) / kHalfPi;
            a = std::sqrt(H * H + v * v);
        }
        // The edge is the hypotenuse over the face height and the half-base, 190.29 for the same
        // 100.
        e = std::sqrt(a * a + v * v);
        r.ModuleTriangle = fixed2(v) + kCms;
        r.BaseTriangle = fixed2(2 * v);
        r.BaseTriangleRealisationPyramide = r.BaseTriangle;
        break;
    case MeasureKind::Base: {
        const double m = v / 2;
        if (warin) {
            a = R(v / kWarinFace);
            H = R((v / 2) * kWarinHeight);
        } else {
            H = v / kHalfPi;
            a = std::sqrt(H * H + (v / 2) * (v / 2));
        }
        e = std::sqrt(a * a + (v / 2) * (v / 2));
        r.ModuleTriangle = fixed2(m) + kCms;
        r.BaseTriangle = fixed2(2 * m);
        r.BaseTriangleRealisationPyramide = r.BaseTriangle;
        break;
    }
    // The chamber height is a third of the total height. A measure of 169,76 gives a base of
    // 799,97 and passes the limit; 169,77 gives 800,02 and is refused.
    case MeasureKind::KingsChamberHeight: {
        H = v * 3;
        const double B = ((v * 3) * 2 * kPi) / 4;
        if (warin)
            a = R(B / kWarinFace);
        else
            a = std::sqrt((v * 3) * (v * 3) + (B / 2) * (B / 2));
        e = std::sqrt(a * a + (B / 2) * (B / 2));
        r.ModuleTriangle = fixed2(B / 2) + kCms;
        r.BaseTriangle = fixed2(B);
        r.BaseTriangleRealisationPyramide = fixed2(number(r.BaseTriangle));
        break;
    }
    case MeasureKind::PyramidHeight: {
        const double B = ((v * 2) * kPi) / 4;
        const double m = B / 2;
        if (warin)
            a = R(B / kWarinFace);
        else
            a = std::sqrt(v * v + (B / 2) * (B / 2));
        e = std::sqrt(a * a + (B / 2) * (B / 2));
        r.ModuleTriangle = fixed2(m) + kCms;
        r.BaseTriangle = fixed2(B);
        r.BaseTriangleRealisationPyramide = fixed2(number(r.BaseTriangle));
        // The common tail reads H, so it must be set here even though this case works from v.
        H = v;
        break;
    }
    }

    r.HauteurFaceTriangle = fixed2(a);
    r.HauteurMaximumdeObjet = fixed2(number(r.BaseTriangle) * 13.3 / 100);
    // The typed height is written straight from v, without a detour through times three and
    // divided by three.
    if (kind == MeasureKind::KingsChamberHeight) {
        r.HauteurChambreReine = fixed2((v * 3) / kQueenDivisor);
        r.HauteurTotalePyramideFini = fixed2(v * 3) + kCms;
        r.BaseCubeChambreRoi = fixed2(v) + kCms;
        r.HauteurChambreRoi = fixed2(v);
    } else {
        r.HauteurChambreReine = fixed2(H / kQueenDivisor);
        r.HauteurTotalePyramideFini = fixed2(H) + kCms;
        r.BaseCubeChambreRoi = fixed2(H / 3) + kCms;
        r.HauteurChambreRoi = fixed2(H / 3);
    }
    // The edge does not go through the fixed2 lambda, so its finiteness is checked here.
    finite = finite && std::isfinite(e);
    r.ArreteTriangle = NumberText::general(R(e)) + kCms;

    // Tests the rounded base text, and a base of exactly 800,00 is still accepted.
    r.limitFires = !finite || number(r.BaseTriangleRealisationPyramide) > kMaximumBase;
    return r;
}

// Not stored in ScaleResults but recomputed from the base text when a caption needs it: 800,00
// gives 102,40.
QString kingsSideFigure(const QString &baseTriangle)
{
    return NumberText::fixed2(number(baseTriangle) * 12.8 / 100);
}

QString queensSideFigure(const QString &baseTriangle)
{
    return NumberText::fixed2(number(baseTriangle) * 14.6 / 100);
}
