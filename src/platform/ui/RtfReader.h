#pragma once

#include <QByteArray>

class QTextDocument;

// Reads the RTF that word processors write into a QTextDocument: groups,
// control words, the \'hh escapes in the document's code page (\ansicpg,
// Windows-1252 when none is given, or the code page of a font's \fcharset),
// \uN with its fallback (\ucN), paragraphs and line breaks, tabs, the font and
// colour tables, bold, italic, underline, strike-out, hidden text, size,
// colours, and the paragraph properties: alignment, indents (\li, \ri,
// \fi), spacing (\sb, \sa, \sl with \slmult) and tab stops (\tx, right,
// centred or decimal with \tqr, \tqc, \tqdec), as Qt block formats in pixels
// of 15 twips. Pictures, \* destinations and the other
// destinations that hold no body text (headers, footers, style sheet, document
// information...) are skipped, unknown control words ignored. The document
// keeps the font family names that the file gives.
//
// Damaged input never stops the reading: whatever could be read is in the
// document. The time taken grows linearly with the size of the input.
namespace RtfReader {

enum class Status {
    Complete, // a whole RTF document
    Damaged,  // RTF cut short or with unbalanced braces; what could be read is there
    NotRtf,   // no RTF header: the bytes were read as plain text
};

// Replaces the content of the document with the one the bytes hold.
Status read(const QByteArray &data, QTextDocument &document);

} // namespace RtfReader
