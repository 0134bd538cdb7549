/*
 * Looks up what an RTF control word means to the reader. Four constant lists hold the names: words
 * with an action of their own, underline styles, words that stand for a character, and
 * destinations to skip. The first call to find() merges them into one hash table, and later calls
 * search that table without changing it. A new word therefore needs just a line in the right list,
 * plus a Word value if none of the present ones fits.
 */
#include "platform/RtfWords.h"

#include <QHash>
#include <utility>

namespace RtfWords {

namespace {

// Names stand here without the backslash and without the number that may follow, so a caller must
// split those off first: "fs" is found, "fs24" is not. The number is not part of Info either,
// which means that \b and \b0 give the same entry and the caller has to tell them apart. Several
// names may share an action: "li" and "lin" both set the left indent, and "sect" and "page" act
// like "par".
constexpr std::pair<const char *, Word> actions[] = {
    {"rtf", Word::Rtf},
    {"ansi", Word::Ansi},
    {"mac", Word::Mac},
    {"pc", Word::Pc},
    {"pca", Word::Pca},
    {"ansicpg", Word::AnsiCpg},
    {"deff", Word::Deff},
    {"fonttbl", Word::FontTable},
    {"colortbl", Word::ColorTable},
    {"f", Word::Font},
    {"fcharset", Word::FontCharset},
    {"fs", Word::FontSize},
    {"b", Word::Bold},
    {"i", Word::Italic},
    {"ul", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"strike", Word::Strike},
    {"v", Word::Hidden},
    {"plain", Word::Plain},
    {"pard", Word::Pard},
    {"ql", Word::AlignLeft},
    {"qc", Word::AlignCenter},
    {"qr", Word::AlignRight},
    {"qj", Word::AlignJustify},
    {"li", Word::LeftIndent},
    {"lin", Word::LeftIndent},
    {"ri", Word::RightIndent},
    {"rin", Word::RightIndent},
    {"fi", Word::FirstLineIndent},
    {"sb", Word::SpaceBefore},
    {"sa", Word::SpaceAfter},
    {"sl", Word::LineSpacing},
    {"slmult", Word::LineSpacingMultiple},
    {"tx", Word::TabStop},
    {"tqr", Word::TabRight},
    {"tqc", Word::TabCenter},
    {"tqdec", Word::TabDecimal},
    {"tb", Word::TabBar},
    {"par", Word::Par},
    {"sect", Word::Par},
    {"page", Word::Par},
    {"line", Word::Line},
    {"tab", Word::Tab},
    {"cell", Word::Cell},
    {"nestcell", Word::Cell},
    {"row", Word::Row},
    {"nestrow", Word::Row},
    {"cf", Word::Foreground},
    {"cb", Word::Background},
    {"highlight", Word::Background},
    {"red", Word::Red},
    {"green", Word::Green},
    {"blue", Word::Blue},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"bin", Word::Bin},
};

// Underline styles, all shown as a plain underline.
constexpr const char *underlines[] = {
    "uld",   "uldash",   "uldashd",   "uldashdd",   "uldb",      "ulhwave",    "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};

// Each word gives exactly one UTF-16 unit, as Info has room for no more; a character above U+FFFF
// would not fit. Several of these are spaces or invisible marks, so they are written as numbers to
// keep them readable in the source.
constexpr std::pair<const char *, char16_t> characters[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003}, {"enspace", 0x2002},
    {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},     {"zwnj", 0x200C},
    {"ltrmark", 0x200E},   {"rtlmark", 0x200F},   {"zwbo", 0x200B},
};

// Destinations that word processors write without \* although their
// content is not body text: pictures, document information, style sheet,
// headers, footers, notes, field instructions, list and page tables...
constexpr const char *skipped[] = {"pict",
                                   "info",
                                   "stylesheet",
                                   "header",
                                   "headerl",
                                   "headerr",
                                   "headerf",
                                   "footer",
                                   "footerl",
                                   "footerr",
                                   "footerf",
                                   "footnote",
                                   "fldinst",
                                   "objdata",
                                   "objclass",
                                   "objname",
                                   "themedata",
                                   "colorschememapping",
                                   "latentstyles",
                                   "datastore",
                                   "xmlnstbl",
                                   "listtable",
                                   "listoverridetable",
                                   "rsidtbl",
                                   "generator",
                                   "pgdsctbl",
                                   "filetbl",
                                   "revtbl",
                                   "template",
                                   "nonshppict",
                                   "shp",
                                   "shprslt",
                                   "pn",
                                   "xe",
                                   "tc",
                                   "annotation",
                                   "atnid",
                                   "atnauthor",
                                   "comment",
                                   "title",
                                   "subject",
                                   "author",
                                   "operator",
                                   "keywords",
                                   "doccomm",
                                   "company",
                                   "userprops",
                                   "docvar",
                                   "ftnsep",
                                   "ftnsepc",
                                   "ftncn",
                                   "aftnsep",
                                   "aftnsepc",
                                   "aftncn",
                                   "private",
                                   "txe",
                                   "rxe",
                                   "fontemb",
                                   "fontfile",
                                   "panose",
                                   "falt",
                                   "bkmkstart",
                                   "bkmkend",
                                   "mmathPr",
                                   "wgrffmtfilter",
                                   "passwordhash",
                                   "protusertbl",
                                   "blipuid"};

// Joins the four lists into one table, so that a lookup costs one hash search instead of a walk
// through them all. insert() replaces an entry that has the same name, so a name put in two lists
// would silently take its meaning from the later loop. At present no name appears twice.
QHash<QByteArray, Info> buildTable()
{
    QHash<QByteArray, Info> t;
    for (const auto &[name, word] : actions)
        t.insert(name, {word});
    // The style is dropped here: "ulwave" and "uldb" give the same entry as "ul", and a caller
    // cannot tell them apart.
    for (const char *name : underlines)
        t.insert(name, {Word::Underline});
    // These entries fill both fields: "emdash" becomes Word::Character with 0x2014. In the other
    // loops the character stays 0.
    for (const auto &[name, c] : characters)
        t.insert(name, {Word::Character, c});
    // One shared action is enough, as the reader needs to know that the content is to be left out,
    // not what it was.
    for (const char *name : skipped)
        t.insert(name, {Word::SkippedDestination});
    return t;
}

} // namespace

const Info *find(const QByteArray &name)
{
    // Built on the first call and kept until the program ends. The language makes this
    // initialisation run once even when several threads call at the same time, and the table is
    // const afterwards, so lookups need no lock.
    static const QHash<QByteArray, Info> table = buildTable();
    const auto it = table.constFind(name);
    // Points at the entry inside the table, not at a copy. The table never changes after it is
    // built, so callers may keep the pointer. The search is case-sensitive: "b" is found, while
    // "B" gives nullptr, as does an empty name.
    return it == table.constEnd() ? nullptr : &*it;
}

} // namespace RtfWords
