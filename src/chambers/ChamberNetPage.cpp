/*
 * Describes the printed page of a chamber's net as a list of printer steps. The caption texts are
 * first checked and reduced to measures, then the steps are laid down in a fixed order: set-up,
 * header, net, chamber outline, ending. The drawing is relative: each line starts at an offset
 * from the point where the previous one ended, so moving, adding or dropping a line shifts all
 * that follow. A text that cannot be read stops the page early, with an error and no ending step.
 */
#include "chambers/ChamberNetPage.h"

#include "chambers/ChamberCaptions.h"
#include "platform/PrinterScale.h"
#include "platform/SinglePrecision.h"
#include "settings/MethodKeys.h"

#include <QHash>
#include <utility>

namespace ChamberNetPage {

namespace {

// Net start point, centimetres from the top-left corner of the printable area.
constexpr float kNetLeft = 0.5f;
constexpr float kNetTop = 2.5f;
// Page start point and header column.
constexpr double kStartMm = 5;
constexpr float kHeaderLeft = 0.5f;
constexpr double kHeaderFontSize = 10;
// Gap between the chamber outline and the edge of its row of the net.
constexpr double kOutlineGap = 0.01;

// Pens: cut lines dotted, one dot; fold lines solid, ten dots.
constexpr int kThinWidth = 1;
constexpr int kFoldWidth = 10;

using S = PrinterStep;

// Zero stands in for a text that is not a number; the measures filled in by readMeasures have
// already passed that test.
double value(const QString &text)
{
    return ChamberCaptions::number(text).value_or(0);
}

// A coordinate that is one measure, in single precision.
float single(const QString &text)
{
    return SinglePrecision::narrow(value(text));
}

void appendSetUp(std::vector<PrinterStep> &steps)
{
    // The start point is given in millimetres, so this scale must be set before it; the switch to
    // centimetres below must come before the header column and the net, which are in that unit.
    steps.push_back(S::property(S::ScaleMode, PrinterScale::Millimetres));
    steps.push_back(S::property(S::CurrentX, kStartMm));
    steps.push_back(S::property(S::CurrentY, kStartMm));
    steps.push_back(S::property(S::TrackDefault, true));
    steps.push_back(S::property(S::ScaleMode, PrinterScale::Centimetres));
    steps.push_back(S::property(S::Orientation, PrinterScale::Portrait));
    steps.push_back(S::property(S::PaperSize, PrinterScale::PaperA4));
    steps.push_back(S::property(S::PrintQuality, PrinterScale::HighQuality));
    steps.push_back(S::property(S::ColorMode, PrinterScale::Monochrome));
    // This thin dotted pen is still in force when appendNet draws its outer box.
    steps.push_back(S::property(S::DrawWidth, kThinWidth));
    steps.push_back(S::property(S::DrawStyle, PrinterScale::Dotted));
}

// Lines 1 to 17, from the net start point.
void appendNet(std::vector<PrinterStep> &steps, const ChamberNetMeasures &m)
{
    const float P = single(m.P), Q = single(m.Q), C = single(m.C), G = single(m.G);
    const float W = single(m.W), N = single(m.N);
    // Sums and differences are computed in double on the measures and narrowed once; combining the
    // floats above instead would round each term first.
    const float nLessG = SinglePrecision::narrow(value(m.N) - value(m.G));
    const float qpq = SinglePrecision::narrow(value(m.Q) + value(m.P) + value(m.Q));
    const float pLessQ = SinglePrecision::narrow(value(m.P) - value(m.Q));
    const float qPlusG = SinglePrecision::narrow(value(m.Q) + value(m.G));

    // The outer rectangle leaves the current point at its bottom right corner, (W, N) from the net
    // start. On the sheets W = 2P + C and N = G + 2Q + 2P: three columns P, C, P wide, and a strip
    // G high above four rows Q, P, Q, P high.
    steps.push_back(S::box(W, N));
    steps.push_back(S::property(S::DrawWidth, kFoldWidth));
    steps.push_back(S::property(S::DrawStyle, PrinterScale::Solid));
    // Folds of the middle column. From (W, N) this starts at x = W - P = P + C, y = N - (N - G) =
    // G, and runs left to x = P, under the top strip.
    steps.push_back(S::line(-P, -nLessG, -C, 0));
    // The two sides of the middle column, each drawn upwards from the bottom edge to y = G.
    steps.push_back(S::line(0, nLessG, 0, -nLessG));
    steps.push_back(S::line(C, nLessG, 0, -nLessG));
    // The folds between the rows, at y = G + Q, G + Q + P and G + 2Q + P, each drawn from right to
    // left; the next one therefore first steps C back to the right.
    steps.push_back(S::line(0, Q, -C, 0));
    steps.push_back(S::line(C, P, -C, 0));
    steps.push_back(S::line(C, Q, -C, 0));
    steps.push_back(S::property(S::DrawWidth, kThinWidth));
    steps.push_back(S::property(S::DrawStyle, PrinterScale::Dotted));
    // The point is at x = P, y = G + 2Q + P: going back by P and up by Q + P + Q reaches the left
    // edge at y = G. The four cuts across the full width then alternate in direction, which saves
    // the return moves.
    steps.push_back(S::line(-P, -qpq, W, 0));
    steps.push_back(S::line(0, Q, -W, 0));
    steps.push_back(S::line(0, P, W, 0));
    steps.push_back(S::line(0, Q, -W, 0));
    // The left column's Q-wide pieces, cut at x = P - Q in row 4 and then in row 2, both drawn
    // upwards.
    steps.push_back(S::line(pLessQ, P, 0, -P));
    steps.push_back(S::line(0, -Q, 0, -P));
    // From x = P - Q the step Q leads back to the middle column, whose sides are cut here through
    // the top strip.
    steps.push_back(S::line(Q, -Q, 0, -G));
    steps.push_back(S::line(C, G, 0, -G));
    // The right column's pieces, cut at x = P + C + Q in rows 2 and 4. The last cut ends on the
    // bottom edge, at (P + C + Q, N), and both chamber outlines count their first offset from that
    // point.
    steps.push_back(S::line(Q, qPlusG, 0, P));
    steps.push_back(S::line(0, Q, 0, P));
}

// Lines 18 to 23 of the king's sheet: the rectangle D x E with its diagonals
// at the top of row 1 in the right column, and the edge line F below its top.
void appendKingsOutline(std::vector<PrinterStep> &steps, const ChamberNetMeasures &m)
{
    const float Q = single(m.Q), D = single(m.D), E = single(m.E), F = single(m.F);
    const float toRowTop = SinglePrecision::narrow(value(m.N) - value(m.G) - kOutlineGap);
    const float aLessD = SinglePrecision::narrow(value(m.A) - value(m.D));

    // Only the style changes: the width stays the thin one set for the cut lines.
    steps.push_back(S::property(S::DrawStyle, PrinterScale::Solid));
    // A line of no length, there to move the current point. Q to the left is the edge of the right
    // column, and with N = 127.95 and G = 4.95 the way up is 127.95 - 4.95 - 0.01 = 122.99, just
    // below the top of row 1.
    steps.push_back(S::line(-Q, -toRowTop, 0, 0));
    steps.push_back(S::box(D, E));
    // The box ends at its far corner, so the first diagonal runs from there back to the top left
    // one.
    steps.push_back(S::lineFromCurrent(-D, -E));
    steps.push_back(S::line(D, 0, -D, E));
    steps.push_back(S::line(D, -E, 0, 0));
    // From the rectangle's top right corner: starts A - D further right and F lower, and runs back
    // to the rectangle's right side.
    steps.push_back(S::line(aLessD, F, -aLessD, 0));
}

// Lines 18 to 23 of the queen's sheet: the square S x S with its diagonals
// at the bottom of row 4 in the right column, and the edge line along its
// top side across the Q-wide piece.
void appendQueensOutline(std::vector<PrinterStep> &steps, const ChamberNetMeasures &m)
{
    const float Q = single(m.Q), S_ = single(m.S), A = single(m.A);
    // Summed from left to right, as the offsets are laid down.
    double up = -value(m.N);
    // When N = G + 2Q + 2P the terms cancel and leave -(S + gap). For the base "235,62": -136.43 +
    // 4.95 + 31.34 + 34.4 + 31.34 + 34.4 - 13.08 - 0.01 = -13.09, so the square ends 0.01 above
    // the bottom edge.
    up += value(m.G);
    up += value(m.Q);
    up += value(m.P);
    up += value(m.Q);
    up += value(m.P);
    up -= value(m.S);
    up -= kOutlineGap;

    steps.push_back(S::property(S::DrawStyle, PrinterScale::Solid));
    steps.push_back(S::line(-Q, SinglePrecision::narrow(up), 0, 0));
    steps.push_back(S::box(S_, S_));
    steps.push_back(S::lineFromCurrent(-S_, -S_));
    steps.push_back(S::line(S_, 0, -S_, S_));
    // Moves back up to the square's top left corner without drawing a length.
    steps.push_back(S::line(0, -S_, 0, 0));
    // Starts at the right side of the Q-wide piece and runs left by A; on the queen's sheet both
    // are the chamber's width, so it ends at the square's corner.
    steps.push_back(S::line(Q, 0, -A, 0));
}

} // namespace

QString headerLine1()
{
    return QStringLiteral("Zuzezizu de Tesmor - Patron tracé à l'échelle par le programme "
                          "Zuzezizu de Tesmor");
}

QString headerLine2(Chamber chamber, const QString &totalHeight)
{
    if (chamber == Chamber::King)
        return QStringLiteral("Hauteur de la Chambre du Roi pour une Zuzezizu finie de ") +
               totalHeight + QStringLiteral(" de haut.");
    return QStringLiteral("Hauteur de la Chambre de la Reine pour une Zuzezizu finie de ") +
           totalHeight + QStringLiteral(" haut.");
}

std::optional<QString> headerLine3(const QString &methodKeyText)
{
    const std::optional<CalculationMethod> method = MethodKeys::forNet(methodKeyText);
    if (!method)
        return std::nullopt;
    return *method == CalculationMethod::Warin
               ? QStringLiteral("Méthode de Calcul Employée: (Méthode Warin)")
               : QStringLiteral("Méthode de Calcul Employée: (Méthode la Plus Courante)");
}

std::optional<ChamberNetMeasures> readMeasures(Chamber chamber, const ChamberNetCaptions &c,
                                               QString *badCaption)
{
    // The order decides which caption is named when several hold no measure: the first one here.
    // All are checked for both chambers, also those that the chamber's net does not use.
    const std::pair<const char *, const QString *> order[] = {
        {"Label5", &c.Label5},   {"Label6", &c.Label6},   {"Label7", &c.Label7},
        {"Label10", &c.Label10}, {"Label11", &c.Label11}, {"Label12", &c.Label12},
        {"Label13", &c.Label13}, {"Label14", &c.Label14}, {"Label15", &c.Label15},
        {"Label16", &c.Label16}, {"Label17", &c.Label17}, {"Label18", &c.Label18},
        {"Label19", &c.Label19}, {"Label20", &c.Label20}, {"Label21", &c.Label21},
        {"Label25", &c.Label25}, {"Label26", &c.Label26}, {"Label31", &c.Label31},
    };
    QHash<QString, QString> texts;
    for (const auto &[name, caption] : order) {
        const std::optional<QString> text = ChamberCaptions::measureText(*caption);
        if (!text) {
            // The name is optional; a null pointer just leaves it out.
            if (badCaption)
                *badCaption = QString::fromLatin1(name);
            return std::nullopt;
        }
        texts.insert(QString::fromLatin1(name), *text);
    }

    ChamberNetMeasures m;
    m.P = texts.value("Label14");
    m.Q = texts.value("Label13");
    m.C = texts.value("Label21");
    m.G = texts.value("Label12");
    m.W = texts.value("Label10");
    m.N = texts.value("Label11");
    m.A = texts.value("Label6");
    // Label5 has two meanings: the width of the king's outline, and the side of the queen's
    // square.
    if (chamber == Chamber::King) {
        m.D = texts.value("Label5");
        m.E = texts.value("Label7");
        m.F = texts.value("Label31");
    } else {
        m.S = texts.value("Label5");
    }
    return m;
}

PageSteps steps(const ChamberNetPageInputs &inputs)
{
    PageSteps page;
    std::vector<PrinterStep> &steps = page.steps;

    appendSetUp(steps);
    const QString h = ChamberCaptions::totalHeightText(inputs.totalHeightCaption);
    steps.push_back(S::property(S::FontSize, kHeaderFontSize));
    steps.push_back(S::print(headerLine1()));
    steps.push_back(S::property(S::CurrentX, kHeaderLeft));
    steps.push_back(S::print(headerLine2(inputs.chamber, h)));

    const std::optional<QString> line3 = headerLine3(inputs.methodKeyText);
    if (!line3) {
        // The steps gathered so far stay in the page, so the error text is what tells a broken
        // page from a complete one.
        page.error =
            QStringLiteral("clé « Méthode Warin » sans nombre: \"%1\"").arg(inputs.methodKeyText);
        return page;
    }
    steps.push_back(S::property(S::CurrentX, kHeaderLeft));
    steps.push_back(S::print(*line3));

    steps.push_back(S::property(S::CurrentX, kNetLeft));
    steps.push_back(S::property(S::CurrentY, kNetTop));

    QString bad;
    const std::optional<ChamberNetMeasures> measures =
        readMeasures(inputs.chamber, inputs.captions, &bad);
    if (!measures) {
        page.error = QStringLiteral("%1 sans mesure").arg(bad);
        return page;
    }

    appendNet(steps, *measures);
    // Must follow the net directly, as the outline starts from the point where the net's last cut
    // ended.
    if (inputs.chamber == Chamber::King)
        appendKingsOutline(steps, *measures);
    else
        appendQueensOutline(steps, *measures);

    steps.push_back(inputs.ending == NetPageEnding::EndDocument ? S::endDoc() : S::newPage());
    return page;
}

} // namespace ChamberNetPage
