#include "moon/ui/CaptionLabel.h"

#include "platform/ui/Controls.h"

#include <QStyle>

namespace {

// A caption that QLabel lays out as plain text without wrapping, frame,
// margin, indent, shortcut or minimum width: its size hint is then the
// bounding box of its lines, as its minimum size is, which QLabel lays out
// twice more. (An empty label may never have been given a text, which QLabel
// measures otherwise.)
bool plainUnwrappedText(const QLabel &label)
{
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    return plain && !text.isEmpty() && !label.wordWrap() && label.margin() == 0 &&
           label.indent() <= 0 && label.frameWidth() == 0 && label.pixmap().isNull() &&
           label.picture().isNull() && !label.movie() && !label.buddy() &&
           label.minimumWidth() == 0 && label.focusPolicy() == Qt::NoFocus &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

} // namespace

bool CaptionLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return setCaption(this, shown);
}

QSize CaptionLabel::sizeHint() const
{
    if (!plainUnwrappedText(*this))
        return QLabel::sizeHint();
    ensurePolished();
    // As QLabel measures: its alignment less the centring, tabs expanded,
    // within 2000 pixels less the contents margins.
    const QString &shown = text();
    const Qt::Alignment align = QStyle::visualAlignment(
        shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QMargins m = contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    const QRect box = fontMetrics().boundingRect(0, 0, 2000 - margins.width(), 2000, flags, shown);
    return (box.size() + margins).expandedTo(minimumSize());
}
