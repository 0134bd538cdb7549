#include "moon/ui/CaptionLabel.h"

#include "platform/ui/Controls.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>

namespace {

// A caption that QLabel lays out as plain text without wrapping, frame,
// margin, indent, shortcut or minimum width: its size hint is then the
// bounding box of its lines, as its minimum size is, which QLabel lays out
// twice more. A label shows a text, a picture or a movie, each clearing the
// others: with a text, it shows nothing else. (An empty label may never have
// been given a text, which QLabel measures otherwise.)
bool plainUnwrappedText(const QLabel &label)
{
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    return plain && !text.isEmpty() && !label.wordWrap() && label.margin() == 0 &&
           label.indent() <= 0 && label.frameWidth() == 0 && !label.buddy() &&
           label.minimumWidth() == 0 && label.focusPolicy() == Qt::NoFocus &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

// A text that QLabel's layout takes as it stands: no tab (set on tab stops),
// no "&" (a mnemonic, left out when drawn), no length variants, no CR (a
// blank when drawn), no blank at either end of a line (a trailing one counts
// in the width, a leading one shifts a right-aligned line).
bool laidOutAsItStands(const QString &text)
{
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t' || c == u'&' || c == u'\r' || c == QChar(0x9c))
            return false;
        const bool lineEnd = i + 1 == text.size() || text[i + 1] == u'\n';
        if (c != u'\n' && (lineStart || lineEnd) && c.isSpace())
            return false;
        lineStart = c == u'\n';
    }
    return true;
}

// The alignment QLabel lays its caption out with.
int textFlags(const QLabel &label)
{
    const QString text = label.text();
    return int(QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                       label.alignment()));
}

// Where lines of the given width and height stand in a rectangle, by the
// horizontal and vertical alignment.
QRectF placed(const QRectF &r, int flags, qreal width, qreal height)
{
    qreal x = 0, y = 0;
    if (flags & Qt::AlignBottom)
        y = r.height() - height;
    else if (flags & Qt::AlignVCenter)
        y = (r.height() - height) / 2;
    if (flags & Qt::AlignRight)
        x = r.width() - width;
    else if (flags & Qt::AlignHCenter)
        x = (r.width() - width) / 2;
    return QRectF(r.x() + x, r.y() + y, width, height);
}

} // namespace

// Laid out as QPainter lays a caption out: lines on whole pixels, one under
// the other with the font's leading between them, left to right.
void CaptionLabel::Lines::layOut(const QString &shown, const QFont &shownFont)
{
    text = shown;
    font = shownFont;
    layout.setText(QString(shown).replace(u'\n', QChar::LineSeparator));
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    width = 0;
    bottoms.clear();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0x01000000);
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        bottoms.append(height);
    }
    layout.endLayout();
}

CaptionLabel::~CaptionLabel() = default;

const CaptionLabel::Lines *CaptionLabel::lines() const
{
    const QString shown = text();
    if (!plainUnwrappedText(*this) || (alignment() & Qt::AlignJustify) ||
        !laidOutAsItStands(shown)) {
        lines_.reset();
        return nullptr;
    }
    if (!lines_)
        lines_ = std::make_unique<Lines>();
    if (lines_->bottoms.isEmpty() || lines_->text != shown || !lines_->font.isCopyOf(font()))
        lines_->layOut(shown, font());
    return lines_.get();
}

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
    // As QLabel measures: the bounding box of the lines, placed by the
    // alignment less the centring within 2000 pixels less the contents
    // margins, tabs expanded.
    const int flags =
        (textFlags(*this) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QMargins m = contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    const QRect within(0, 0, 2000 - margins.width(), 2000);
    QRect box;
    if (const Lines *l = lines())
        box = placed(within, flags, l->width, l->bottoms.last()).toAlignedRect();
    else
        box = fontMetrics().boundingRect(within, flags, text());
    return (box.size() + margins).expandedTo(minimumSize());
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    drewOwnLayout_ = false;
    const Lines *l = lines();
    const QRectF r(contentsRect());
    if (!l || !drawnAsQLabelDraws(*l, r.height())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!painter.font().isCopyOf(l->font)) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drewOwnLayout_ = true;
    // The pen of the label's text role, as Fusion draws a caption; the
    // lines placed in the label by its alignment, clipped to it when they
    // reach beyond.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const int flags = textFlags(*this);
    const QRectF bounds = placed(r, flags, l->width, l->bottoms.last());
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < l->layout.lineCount(); ++i) {
        const QTextLine line = l->layout.lineAt(i);
        const QRectF lineBounds = placed(r, flags, line.horizontalAdvance(), 0);
        line.draw(&painter, QPointF(lineBounds.x(), bounds.y()));
    }
    if (clip)
        painter.restore();
}

bool CaptionLabel::drawnAsQLabelDraws(const Lines &l, qreal height) const
{
    // QLabel draws through its style; Fusion sets the pen and draws the
    // text, which QPainter lays out only down to the first line that
    // reaches the bottom of the label.
    const QFont &f = font();
    const auto reachesBottom = [height](qreal bottom) { return bottom >= height; };
    return layoutDirection() == Qt::LeftToRight && frameShape() == QFrame::NoFrame &&
           !f.underline() && !f.overline() && !f.strikeOut() &&
           qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0 &&
           std::find_if(l.bottoms.cbegin(), l.bottoms.cend(), reachesBottom) >=
               l.bottoms.cend() - 1;
}
