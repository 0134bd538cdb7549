/*
 * Turns the base and height texts into the captions of a chamber sheet. Each share is rounded to
 * two decimals first, and the sums and differences read those rounded texts back, so they agree
 * with the figures shown beside them. Each sheet's own measures are listed first; the copies are
 * then appended by looking up their source in that same list.
 */
#include "chambers/ChamberMeasures.h"

#include "platform/NumberText.h"

namespace ChamberMeasures {

// For the base "235,62" and 13.3 per cent: 3133.746 / 100 = 31.33746, written "31,34".
QString shareText(const QString &base, double percent)
{
    return NumberText::fixed2(NumberText::readOrZero(base) * percent / 100);
}

QString edgeLineDepthText(const QString &base)
{
    return NumberText::fixed2(NumberText::readOrZero(base) * 6.6 / 100 * 57 / 100);
}

double value(const QString &measureText)
{
    return NumberText::readOrZero(measureText);
}

namespace {

QString general(double v)
{
    return NumberText::general(v) + kUnit;
}

// The copies in the net take the caption of their source label, as written.
void addCopies(QList<LabelCaption> &out, std::initializer_list<int> copies, int source)
{
    // Stays empty when the source label is not in the list yet, so a source must be listed before
    // its copies are added.
    QString text;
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

    // With the base "235,62" the depth is 30,16, the edge 8,86 and the tab 4,95: label 32 gets
    // 30.16 - 8.86 = 21.3, and label 11 gets 2 x 31.34 + 2 x 30.16 + 4.95 = 127.95. The height is
    // written as received, without rounding.
    QList<LabelCaption> out{
        {2, width + kUnit},
        {3, depth + kUnit},
        {4, h + kUnit},
        {5, outlineWidth + kUnit},
        {6, width + kUnit},
        {7, outlineDepth + kUnit},
        {8, depth + kUnit},
        {32, general(value(depth) - value(edge))},
        {31, edge + kUnit},
        {10, general(2 * value(width) + value(h))},
        {11, general(2 * value(width) + 2 * value(depth) + value(tab))},
        {12, tab + kUnit},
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
        {2, width + kUnit},
        {3, depth + kUnit},
        {12, tab + kUnit},
        {4, h + kUnit},
        {5, square + kUnit},
        {6, width + kUnit},
        {7, general(value(depth) - value(square))},
        {8, depth + kUnit},
        {31, square + kUnit},
        {10, general(2 * value(depth) + value(h))},
        {11, general(2 * value(width) + 2 * value(depth) + value(tab))},
    };
    // The same label groups as on the king's sheet, but with the roles exchanged: the first group
    // takes the depth here and the width there, the second the width here and the depth there.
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
