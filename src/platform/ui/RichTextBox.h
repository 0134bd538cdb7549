#pragma once

#include "platform/ui/RtfReader.h"

#include <QTextEdit>
#include <memory>

// The rich-text box control: a text box that loads and saves RTF, selects by
// character position, wraps at a right margin in twips and hands out the
// part of its document to print.
//
// Character positions are those of Text(): each paragraph break counts as
// two characters (CR LF), a line break inside a paragraph as one (LF), the
// first character is at 0 (see BoxText.h). A selection start or end that
// falls between the CR and the LF of a break takes in the whole break.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Loads the file as rich text; false, with the content left as it was,
    // when the file cannot be read. A file that is not RTF is shown as plain
    // text, and a damaged one as far as it could be read (loadStatus()).
    bool LoadFile(const QString &path);
    RtfReader::Status loadStatus() const { return status; }

    // Saves the whole content as RTF, replacing the file; false on failure
    // (the file is then left as it was).
    bool SaveFile(const QString &path) const;

    // The text with CR LF between paragraphs. SetText replaces the whole
    // content with plain text in the box's font: CR LF or a lone CR starts a
    // paragraph, a lone LF breaks the line.
    QString Text() const;
    void SetText(const QString &text);

    // Setting the start puts the caret there (length 0); the length then
    // extends the selection forward. Both are clamped to the text.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString &text); // replaces the selection, caret after it

    // The width, in twips from the box's left edge, at which lines wrap;
    // 0 wraps at the box's width.
    double RightMargin() const { return rightMargin; }
    void SetRightMargin(double twips);

    void SetFocus();

    // Font of the selection, or of the text typed next when nothing is
    // selected.
    void SetSelFontName(const QString &family);
    void SetSelFontSize(double points);
    void SetSelBold(bool bold);

    // A locked box can be read, scrolled and selected in, not edited.
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked);

    // A new document holding the selection with its formatting, or the
    // whole content when nothing is selected: what a print of the box prints.
    std::unique_ptr<QTextDocument> selectionDocument() const;

private:
    void select(int boxStart, int boxLength);
    void mergeSelectionFormat(const QTextCharFormat &format);

    double rightMargin = 0;
    RtfReader::Status status = RtfReader::Status::Complete;
};
