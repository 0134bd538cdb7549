/*
 * Puts an RTF-aware text box on top of QTextEdit. Files are read and written whole, through
 * RtfReader on the way in and RtfWriter and AtomicWrite on the way out. Numeric selection works in
 * box positions, which BoxText::Positions converts to and from the positions of the QTextDocument;
 * both selection setters end in select(). The font setters build a format with a single property
 * and leave its application to mergeSelectionFormat().
 */
#include "platform/ui/RichTextBox.h"

#include "platform/AtomicWrite.h"
#include "platform/Twips.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/RtfWriter.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setLineWrapMode(QTextEdit::WidgetWidth);
}

bool RichTextBox::LoadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // Both early returns come before the document or the status is touched, so after a failure
    // loadStatus() still describes the previous load.
    if (file.error() != QFileDevice::NoError)
        return false;

    // Built apart from the view, then shown: the view lays it out once.
    auto *doc = new QTextDocument(this);
    doc->setDefaultFont(font());
    doc->setDocumentMargin(document()->documentMargin());
    status = RtfReader::read(data, *doc);
    setDocument(doc); // deletes the previous document when the box owned it
    moveCursor(QTextCursor::Start);
    return true;
}

bool RichTextBox::SaveFile(const QString &path) const
{
    return AtomicWrite::replace(path, RtfWriter::write(*document()));
}

QString RichTextBox::Text() const
{
    return BoxText::text(*document());
}

void RichTextBox::SetText(const QString &text)
{
    document()->clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    BoxText::insert(cursor, text, QTextCharFormat());
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

int RichTextBox::SelStart() const
{
    const BoxText::Positions positions(*document());
    return positions.fromDocument(textCursor().selectionStart());
}

void RichTextBox::SetSelStart(int start)
{
    select(start, 0);
}

int RichTextBox::SelLength() const
{
    const BoxText::Positions positions(*document());
    const QTextCursor cursor = textCursor();
    // Each end is converted before subtracting, so a break inside counts as two: with "b", a break
    // and "c" selected in "ab", break, "cd", the ends are 5 and 1 and the length is 4, not the
    // document's 3.
    return positions.fromDocument(cursor.selectionEnd()) -
           positions.fromDocument(cursor.selectionStart());
}

void RichTextBox::SetSelLength(int length)
{
    select(SelStart(), length);
}

QString RichTextBox::SelText() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void RichTextBox::SetSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // Read before the removal; afterwards the cursor stands in the text left around the selection
    // and would report the format found there.
    const QTextCharFormat format = cursor.charFormat();
    cursor.removeSelectedText();
    BoxText::insert(cursor, text, format);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::select(int boxStart, int boxLength)
{
    const BoxText::Positions positions(*document());
    boxStart = std::clamp(boxStart, 0, positions.length());
    // The length is cut to what remains after the start, so the sum cannot overflow: in a text of
    // 6, start 4 and length 100 give 2, and the end is 6.
    const int boxEnd = boxStart + std::clamp(boxLength, 0, positions.length() - boxStart);
    const int anchor = positions.toDocument(boxStart, false);
    const int position = positions.toDocument(boxEnd, true);
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(std::max(anchor, position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichTextBox::SetRightMargin(double twips)
{
    rightMargin = twips;
    if (twips > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        // The width is kept to at least one pixel, since a small positive margin could round to 0.
        setLineWrapColumnOrWidth(std::max(1, Twips::toPixels(twips)));
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void RichTextBox::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    // textCursor() returns a copy. Setting it back is what makes the format hold for the next
    // typed text when nothing is selected.
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void RichTextBox::SetSelFontName(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    mergeSelectionFormat(format);
}

void RichTextBox::SetSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
}

void RichTextBox::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

void RichTextBox::SetLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::unique_ptr<QTextDocument> RichTextBox::selectionDocument() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return std::unique_ptr<QTextDocument>(document()->clone());
    auto doc = std::make_unique<QTextDocument>();
    // The fragment carries only formatting set on the text itself; text without a font of its own
    // takes the document's default, which therefore has to be copied.
    doc->setDefaultFont(document()->defaultFont());
    doc->setDocumentMargin(document()->documentMargin());
    QTextCursor(doc.get()).insertFragment(cursor.selection());
    return doc;
}
