/*
 * Lists the printer steps for four pages, each with one face triangle at scale and the word "Base"
 * written downwards beside it. steps() sets the start point and the page set-up, cuts the three
 * measures from the captions, then repeats triangle, label and page ending. Builder gathers the
 * steps and reads the margins through the caller's reader. On a failure the list returned holds
 * the steps gathered so far together with an error text, so a caller must look at the error too.
 */
#include "chambers/FaceTrianglesPages.h"

#include "chambers/ChamberCaptions.h"
#include "platform/PrinterScale.h"
#include "platform/SinglePrecision.h"
#include "pyramid/ResultCaptions.h"
#include "settings/Options.h"

#include <optional>

namespace FaceTrianglesPages {

namespace {

using S = PrinterStep;

constexpr int kPages = 4;
const QString kLabel = QStringLiteral("Base");
constexpr double kLabelOffset = 0.3; // cm left of the base line
constexpr double kLetterStep = 0.5;  // cm between the letters
constexpr int kLineWidth = 1;        // printer dots

struct Measures {
    QString m, b, f;
};

// Builds the pages step by step, reading the margins where the print uses
// them; the first margin or measure without a number ends the list.
class Builder {
public:
    // The reader is kept by reference and must outlive the Builder.
    Builder(Chamber chamber, const OptionReader &readOption)
        : chamber_(chamber), readOption_(readOption)
    {
    }

    PageSteps page;

    std::optional<double> left() { return margin(leftMarginKey(chamber_)); }
    std::optional<double> top() { return margin(topMarginKey(chamber_)); }

    void add(const PrinterStep &step) { page.steps.push_back(step); }

    // ScaleMode in millimetres, CurrentX L, CurrentY T (then, on the first
    // page, TrackDefault), ScaleMode in centimetres.
    bool startPoint(bool firstPage)
    {
        // The margins are in millimetres, so both positions are set under that scale before the
        // switch to centimetres, the unit of the triangle's measures. Switching earlier would
        // place a margin of 10 at 10 cm.
        add(S::property(S::ScaleMode, PrinterScale::Millimetres));
        const std::optional<double> L = left();
        if (!L)
            return false;
        add(S::property(S::CurrentX, *L));
        const std::optional<double> T = top();
        if (!T)
            return false;
        add(S::property(S::CurrentY, *T));
        if (firstPage)
            add(S::property(S::TrackDefault, true));
        add(S::property(S::ScaleMode, PrinterScale::Centimetres));
        return true;
    }

    // The seven lines of the triangle from the margin point.
    void triangle(const Measures &ms)
    {
        const float m = single(ms.m), b = single(ms.b), f = single(ms.f);
        // Each line counts from the end of the one before, so their order matters. With b = 10, m
        // = 5 and f = 9.51, the base runs from (0, 0) to (0, 10) and the point goes back to its
        // middle (0, 5). From there it moves to the apex (9.51, 5), draws a side to (0, 10),
        // returns to the apex the same way and draws the other side to (0, 0). The lines whose
        // second pair is 0, 0 only move the point.
        add(S::line(0, 0, 0, b));
        add(S::line(0, 0, 0, -m));
        add(S::line(f, 0, 0, 0));
        add(S::line(0, 0, -f, m));
        add(S::line(0, -m, 0, 0));
        add(S::line(f, 0, 0, 0));
        add(S::line(0, 0, -f, -m));
    }

    // "Base", one letter under the other, left of the base line.
    bool label(const Measures &ms)
    {
        const double m = value(ms.m);
        for (int k = 0; k < kLabel.size(); ++k) {
            const std::optional<double> L = left();
            if (!L)
                return false;
            // The scale is in centimetres by now, hence the division by 10. Both coordinates are
            // set again for each letter because printing moves the current position.
            add(S::property(S::CurrentX, *L / 10 - kLabelOffset));
            const std::optional<double> T = top();
            if (!T)
                return false;
            // The first letter starts level with the middle of the base. With a top margin of 10
            // mm and m = 5, the four letters stand at 6, 6.5, 7 and 7.5 cm.
            add(S::property(S::CurrentY, *T / 10 + m + kLetterStep * k));
            add(S::print(kLabel.mid(k, 1)));
        }
        return true;
    }

    // A text without a number counts as 0 here.
    static double value(const QString &text) { return ChamberCaptions::number(text).value_or(0); }
    static float single(const QString &text) { return SinglePrecision::narrow(value(text)); }

private:
    // Reads the key afresh at each call. A text that is not a number leaves its key and content in
    // page.error, and the callers stop on the empty result.
    std::optional<double> margin(const QString &key)
    {
        const QString text = readOption_(key);
        const std::optional<double> mm = ChamberCaptions::number(text);
        if (!mm)
            page.error = QStringLiteral("marge « %1 » sans nombre: \"%2\"").arg(key, text);
        return mm;
    }

    Chamber chamber_;
    const OptionReader &readOption_;
};

// Cuts the measure out of a result caption, or records in `page` which label held none.
std::optional<QString> cut(const QString &caption, const QString &prefix, const char *name,
                           PageSteps &page)
{
    std::optional<QString> text = ChamberCaptions::resultMeasureText(caption, prefix);
    if (!text)
        page.error = QStringLiteral("%1 sans mesure: \"%2\"").arg(QLatin1String(name), caption);
    return text;
}

} // namespace

QString leftMarginKey(Chamber chamber)
{
    return chamber == Chamber::King ? Options::kMargeGaucheRoi : Options::kMargeGaucheReine;
}

QString topMarginKey(Chamber chamber)
{
    return chamber == Chamber::King ? Options::kMargeHautRoi : Options::kMargeHautReine;
}

PageSteps steps(Chamber chamber, const FaceTriangleCaptions &captions,
                const OptionReader &readOption)
{
    Builder build(chamber, readOption);

    if (!build.startPoint(true))
        return build.page;
    build.add(S::property(S::Orientation, PrinterScale::Portrait));
    build.add(S::property(S::PaperSize, PrinterScale::PaperA4));
    build.add(S::property(S::PrintQuality, PrinterScale::HighQuality));
    build.add(S::property(S::ColorMode, PrinterScale::Monochrome));
    build.add(S::property(S::DrawWidth, kLineWidth));
    build.add(S::property(S::DrawStyle, PrinterScale::Solid));

    Measures ms;
    const auto m = cut(captions.Label2, ResultCaptions::kModulePrefix, "Label2", build.page);
    if (!m)
        return build.page;
    const auto b = cut(captions.Label3, ResultCaptions::kBasePrefix, "Label3", build.page);
    if (!b)
        return build.page;
    const auto f = cut(captions.Label4, ResultCaptions::kFaceHeightPrefix, "Label4", build.page);
    if (!f)
        return build.page;
    ms = {*m, *b, *f};

    for (int pageNumber = 1; pageNumber <= kPages; ++pageNumber) {
        // The first page has its start point already, set before the page set-up. A later page
        // needs it again, since a new page resets the current position.
        if (pageNumber > 1 && !build.startPoint(false))
            return build.page;
        build.triangle(ms);
        if (!build.label(ms))
            return build.page;
        build.add(pageNumber < kPages ? S::newPage() : S::endDoc());
    }
    return build.page;
}

} // namespace FaceTrianglesPages
