/*
 * Turns a base and a height into the numbered captions of a chamber sheet. Shares of the base are
 * first rounded to two-decimal texts, and sums and differences are then built from those texts, so
 * they agree with the figures shown. The copies come last because they look up captions already in
 * the list.
 */
#include "chambers/ChamberMeasures.h"

#include "platform/NumberText.h"
#include "pyramid/ScaleCalculation.h"

namespace ChamberMeasures {

QString shareText(const QString &base, double percent)
{
    return NumberText::fixed2(NumberText::readOrZero(base) * percent / 100);
}

QString edgeLineDepthText(const QString &base)
{
    // Starts from the base again, not from the outline depth's rounded text: for "235,62",
    // 15.55092 x 0.57 = 8.864 gives "8,86".
    return NumberText::fixed2(NumberText::readOrZero(base) * 6.6 / 100 * 57 / 100);
}

double value(const QString &measureText)
{
    return NumberText::readOrZero(measureText);
}

namespace {

QString general(double v)
{
    return NumberText::general(v) + kCms;
}

// The copies in the net take the caption of their source label, as written.
void addCopies(QList<LabelCaption> &out, std::initializer_list<int> copies, int source)
{
    QString text;
    // No break, so the last caption with this number wins; a source not yet in the list would give
    // its copies an empty text.
    for (const LabelCaption &c : out)
        if (c.label == source)
            text = c.text;
    for (int label : copies)
        out.append({label, text});
}

QList<LabelCaption> kingsCaptions(const QString &b, const QString &h)
{
    const QString width = shareText(b, 13.3);
    const QString depth = shareText(b, 12.8);
    const QString outlineWidth = shareText(b, 11.3);
    const QString outlineDepth = shareText(b, 6.6);
    const QString tab = shareText(b, 2.1);
    const QString edge = edgeLineDepthText(b);

    // For a base of "235,62" the width text is "31,34", so twice the width counts as 62.68, where
    // the unrounded share would give 62.67.
    QList<LabelCaption> out{
        {2, width + kCms},
        {3, depth + kCms},
        {4, h + kCms},
        {5, outlineWidth + kCms},
        {6, width + kCms},
        {7, outlineDepth + kCms},
        {8, depth + kCms},
        {32, general(value(depth) - value(edge))},
        {31, edge + kCms},
        {10, general(2 * value(width) + value(h))},
        {11, general(2 * value(width) + 2 * value(depth) + value(tab))},
        {12, tab + kCms},
    };
    addCopies(out, {14, 16, 17, 19, 25, 27}, 6);
    addCopies(out, {13, 15, 18, 20, 26, 28}, 8);
    addCopies(out, {21, 22, 23, 24}, 4);
    return out;
}

QList<LabelCaption> queensCaptions(const QString &b, const QString &h)
{
    const QString width = shareText(b, 13.3);
    const QString depth = shareText(b, 14.6);
    const QString square = shareText(b, 5.55);
    const QString tab = shareText(b, 2.1);

    QList<LabelCaption> out{
        {2, width + kCms},
        {3, depth + kCms},
        {12, tab + kCms},
        {4, h + kCms},
        {5, square + kCms},
        {6, width + kCms},
        {7, general(value(depth) - value(square))},
        {8, depth + kCms},
        {31, square + kCms},
        {10, general(2 * value(depth) + value(h))},
        {11, general(2 * value(width) + 2 * value(depth) + value(tab))},
    };
    // The sources are the reverse of the king's sheet: here this group takes the depth and the
    // next one the width.
    addCopies(out, {14, 16, 17, 19, 25, 27}, 3);
    addCopies(out, {13, 15, 18, 20, 26, 28}, 2);
    addCopies(out, {21, 22, 23, 24}, 4);
    return out;
}

} // namespace

QList<LabelCaption> sheetCaptions(Chamber chamber, const QString &base, const QString &height)
{
    return chamber == Chamber::King ? kingsCaptions(base, height) : queensCaptions(base, height);
}

} // namespace ChamberMeasures
