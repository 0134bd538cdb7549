#pragma once

#include <QByteArray>

// The code pages an RTF file names: by \ansicpg directly, or by the
// \fcharset of a font.
namespace RtfCodePages {

// The code page of a font's character set; 0 when the font uses the
// document's code page (ANSI, default and symbol character sets).
int ofCharset(int charset);

// The name QStringDecoder knows the code page by.
QByteArray decoderName(int codePage);

} // namespace RtfCodePages
