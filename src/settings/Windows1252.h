#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, the single-byte character set of the settings
// file. The five bytes the code page leaves undefined map to the control
// characters of the same number, as Windows maps them, so every byte reads
// back as it was.
namespace Windows1252 {

QString decode(const QByteArray &bytes);

// Characters outside the code page become "?".
QByteArray encode(const QString &text);

} // namespace Windows1252
