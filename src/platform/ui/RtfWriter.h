#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF 1.x that word processors open with the same
// text and fonts: Windows-1252 header (\ansi\ansicpg1252), a font table of
// the families used (the document's default font first, \deff0), a colour
// table when the text has colours, one \par between paragraphs, and for each
// run of text its font, size, bold, italic, underline, strike-out and
// colours. Each paragraph gives its alignment, indents (\li, \ri, \fi),
// spacing (\sb, \sa, \sl with \slmult) and tab stops (\tx, with \tqr,
// \tqc, \tqdec), as the reader takes them. Characters of Windows-1252
// above 127 are written as \'hh, all others above 127 as \uN with "?" as
// the fallback. Tabs are \tab, line breaks inside a paragraph \line.
// Images and other objects are left out.
namespace RtfWriter {

QByteArray write(const QTextDocument &document);

} // namespace RtfWriter
