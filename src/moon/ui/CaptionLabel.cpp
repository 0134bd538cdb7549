/*
 * Shows a caption with plain line feeds while keeping the original text for Caption().
 */
#include "moon/ui/CaptionLabel.h"

#include "platform/ui/Controls.h"

bool CaptionLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    QString shown = caption;
    // Pairs go first, or each CR LF would become two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return setCaption(this, shown);
}
