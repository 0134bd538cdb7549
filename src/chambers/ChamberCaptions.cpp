/*
 * Recovers number texts from displayed captions by character position and length alone, so neither
 * the unit nor a prefix is compared with the caption's characters.
 */
#include "chambers/ChamberCaptions.h"

#include "platform/NumberText.h"
#include "pyramid/AssemblyPlanTexts.h"
#include "pyramid/ScaleCalculation.h"

namespace ChamberCaptions {

namespace {
// The unit is cut by its length, whatever the caption ends with.
std::optional<QString> withoutSuffix(const QString &text)
{
    if (text.size() < kCms.size())
        return std::nullopt;
    QString measure = text.left(text.size() - kCms.size());
    if (!NumberText::read(measure))
        return std::nullopt;
    return measure;
}
} // namespace

std::optional<QString> measureText(const QString &caption)
{
    return withoutSuffix(caption);
}

std::optional<QString> resultMeasureText(const QString &caption, const QString &prefix)
{
    const qsizetype start = prefix.size() + 1; // first character is 1
    // A caption no longer than its prefix stops here.
    if (start > caption.size())
        return std::nullopt;
    // With a 10-character prefix, start is 11 and mid(10, 11) takes up to 11 characters: "146,45
    // Cms" fits whole and leaves "146,45".
    return withoutSuffix(caption.mid(start - 1, start));
}

QString totalHeightText(const QString &label8Caption)
{
    const qsizetype cut = kTotalHeightPrefix.size();
    return label8Caption.size() > cut ? label8Caption.mid(cut) : QString();
}

std::optional<double> number(const QString &text)
{
    return NumberText::read(text);
}

} // namespace ChamberCaptions
