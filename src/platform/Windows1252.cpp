/*
 * One table serves both directions: indexed by byte for decoding, searched by character for
 * encoding.
 */
#include "platform/Windows1252.h"

#include <QByteArray>
#include <array>

namespace Windows1252 {

namespace {

// 0x80 to 0x9F, the only range where the code page differs from Latin-1.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The table holds these bytes as their own values for toUnicode(). fromUnicode() refuses them, so
// 0x81 decodes to U+0081, which encodes to -1.
bool undefinedByte(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

QChar toUnicode(unsigned char byte)
{
    // Byte 0x93 is entry 19, U+201C.
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

QString toUnicode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes)
        *out++ = toUnicode(static_cast<unsigned char>(b));
    return text;
}

int fromUnicode(QChar c)
{
    const char16_t u = c.unicode();
    // Here byte and character have the same value. U+0080 to U+009F fall through to the search and
    // end at -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (high[i] == u && !undefinedByte(static_cast<unsigned char>(0x80 + i)))
            return 0x80 + i;
    }
    return -1;
}

} // namespace Windows1252
