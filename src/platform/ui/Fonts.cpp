/*
 * Maps the design font families to Liberation fonts in Qt's substitution table and builds QFonts
 * by design name. A built font keeps its design name; Qt applies the table when it matches the
 * font.
 */
#include "platform/ui/Fonts.h"

namespace Fonts {

void installSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

QFont font(const QString &family, double pointSize, bool bold)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont sansSerif(double pointSize, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

} // namespace Fonts
