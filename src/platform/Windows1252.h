#pragma once

#include <QChar>
#include <QString>

// The Windows-1252 code page ("ANSI" on Western European Windows), without
// depending on the codecs the system's Qt happens to carry.
namespace Windows1252 {

// The character of a byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control characters of the same
// value, as Windows itself does.
QChar toUnicode(unsigned char byte);

QString toUnicode(const QByteArray &bytes);

// The byte of a character, or -1 when the code page has none for it.
int fromUnicode(QChar c);

} // namespace Windows1252
