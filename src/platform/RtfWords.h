#pragma once

#include <QByteArray>
#include <cstddef>

// The RTF control words that the reader acts on.
namespace RtfWords {

enum class Word {
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    FontTable,
    ColorTable,
    SkippedDestination, // a destination whose content is not body text
    Font,
    FontCharset,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Plain,
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineSpacingMultiple,
    TabStop,
    TabRight,
    TabCenter,
    TabDecimal,
    TabBar, // a bar at a position, drawn by word processors; not a tab stop
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Foreground,
    Background,
    Red,
    Green,
    Blue,
    Unicode,
    UnicodeSkip,
    Bin,
    Character, // a word that stands for one character (\emdash, \bullet...); the last
};
constexpr std::size_t kWordCount = std::size_t(Word::Character) + 1;

struct Info {
    Word word;
    char16_t character = 0; // for Word::Character
};

// The word of a name, or nullptr for a word the reader ignores.
const Info *find(const QByteArray &name);

} // namespace RtfWords
