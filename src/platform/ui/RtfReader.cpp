/*
 * Turns RTF bytes into the blocks and formatted runs of a QTextDocument, in one pass that carries
 * on past damage. read() picks Parser for data that begins as RTF and readPlainText() for the
 * rest. Parser::run() sends braces to a stack of states, control words to a table of handlers and
 * other bytes to appendByte(). Characters gather in runText until their properties change or the
 * paragraph ends, and are then inserted together. Bytes awaiting decoding have to be flushed
 * before the state they were read in changes, and a run before its paragraph is closed.
 */
#include "platform/ui/RtfReader.h"

#include "platform/RtfCodePages.h"
#include "platform/RtfWords.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <map>
#include <vector>

namespace RtfReader {

namespace {

using RtfWords::Word;

// Where characters go while a group is read: into the document, nowhere, into the name of a font,
// or, in the colour table, nowhere except that a semicolon ends an entry.
enum class Destination { Text, Skip, FontTable, ColorTable };

// The initial values are also what \plain restores. appendChar() compares two of these to decide
// whether a character continues the current run, so a new property has to take part in the
// comparison.
struct CharProps {
    int font = -1; // font number of the font table; -1: the default font (\deff)
    // 24 half-points are 12 points, the size of text that names none.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int foreground = 0; // colour table index; 0: automatic
    int background = 0;
    bool operator==(const CharProps &) const = default;
};

struct TabStop {
    int twips; // from the left edge of the text column
    QTextOption::TabType type;
};

// Paragraph properties; lengths in twips. Each change takes a new serial
// number, so that two copies with the same number hold the same values.
struct ParaProps {
    unsigned serial = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int firstLine = 0; // from the left indent
    int before = 0;
    int after = 0;
    int lineSpacing = 0; // 0: single; < 0: exactly; > 0: at least, or 240ths with lineMultiple
    bool lineMultiple = false;
    // The stops in order of position, and the kind of the next \tx.
    std::vector<TabStop> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
};

// Word processors keep at most 64 tab stops in a paragraph; the bound also
// keeps the copy of the properties at each group constant in time.
constexpr std::size_t kMaxTabStops = 64;
// Lengths beyond 22 inches, the most word processors take, are cut there.
constexpr int kMaxTwips = 31680;

double pixels(int twips)
{
    return twips / double(Twips::kPerPixel);
}

// Qt measures tab stops from the start of the line, RTF from the left edge
// of the text column: the stops are moved by the start of the first line.
QTextBlockFormat blockFormat(const ParaProps &p)
{
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    if (p.left != 0)
        f.setLeftMargin(pixels(p.left));
    if (p.right != 0)
        f.setRightMargin(pixels(p.right));
    if (p.firstLine != 0)
        f.setTextIndent(pixels(p.firstLine));
    if (p.before != 0)
        f.setTopMargin(pixels(p.before));
    if (p.after != 0)
        f.setBottomMargin(pixels(p.after));
    // With lineMultiple the amount is in 240ths of a line: 360 gives 360 * 100 / 240 = 150
    // percent. The sign matters only without lineMultiple, where -360 is a fixed height and 360 a
    // minimum one.
    if (p.lineSpacing != 0) {
        const int amount = std::abs(p.lineSpacing);
        if (p.lineMultiple)
            f.setLineHeight(amount * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing < 0)
            f.setLineHeight(pixels(amount), QTextBlockFormat::FixedHeight);
        else
            f.setLineHeight(pixels(amount), QTextBlockFormat::MinimumHeight);
    }
    if (!p.tabs.empty()) {
        // With a left indent of 720 and a first line of -360 the line starts at 360, so a stop at
        // 1080 becomes one 720 twips into the line.
        const int lineStart = p.left + p.firstLine;
        QList<QTextOption::Tab> tabs;
        tabs.reserve(qsizetype(p.tabs.size()));
        for (const TabStop &t : p.tabs) {
            // Decimal stops line up the decimal comma of French numbers.
            const QChar delimiter = t.type == QTextOption::DelimiterTab ? QChar(u',') : QChar();
            tabs.append(QTextOption::Tab(pixels(t.twips - lineStart), t.type, delimiter));
        }
        f.setTabPositions(tabs);
    }
    return f;
}

// What a brace group saves and restores: the opening brace copies it, the closing brace drops the
// copy. Fonts, colours and the code page belong to the parser instead and outlive the group that
// set them.
struct State {
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    // -1 when the font table gave no charset for the font.
    int charset = -1;
};

// Compares with ASCII letters directly, so the result depends neither on the locale nor on whether
// char is signed.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either case, or -1, which ends the reading of a \'hh escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one stretch of bytes once. It keeps pointers into the caller's data, which has to stay
// alive and unchanged until run() returns.
class Parser {
public:
    Parser(const char *begin, const char *end, QTextDocument &document)
        : p(begin), end(end), cursor(&document)
    {
        stack.reserve(64);
        // The base state lies below the outer group and is never popped, so state() has an element
        // to return even after stray closing braces.
        stack.push_back(State{});
    }

    Status run()
    {
        // One edit block: the document settles once at the end instead of
        // after every insertion.
        cursor.beginEditBlock();
        while (p < end) {
            const char c = *p++;
            switch (c) {
            case '{':
                noteContent();
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                noteContent();
                controlWord();
                break;
            // Raw line ends and zero bytes carry no meaning in RTF. They leave groupStart and
            // skipFallback alone, so a \* on the line after its opening brace still counts as
            // first in the group.
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                if (state().destination == Destination::Skip) {
                    skipPlainBytes();
                    break;
                }
                noteContent();
                groupStart = false;
                if (skipFallback > 0) {
                    --skipFallback;
                    break;
                }
                if (c == '\t')
                    appendChar(u'\t');
                else
                    appendByte(static_cast<unsigned char>(c));
            }
        }
        finish();
        cursor.endEditBlock();
        // Only the base state may be left. In "{\rtf1 abc" the outer group is still open at the
        // end, so the result is Damaged although "abc" is in the document.
        const bool balanced = stack.size() == 1 && overflowDepth == 0;
        return balanced && !damaged ? Status::Complete : Status::Damaged;
    }

private:
    // Bounds the memory that nested groups can take. Deeper groups are only counted, so what they
    // change applies to the deepest stored group until that one closes.
    static constexpr std::size_t kMaxDepth = 2000;

    State &state() { return stack.back(); }

    // Text met after the outer group closed means a stray closing brace
    // ended it early; the reading goes on with the rest.
    void noteContent()
    {
        // run() does not call this for line ends, zero bytes or closing braces, so a trailing
        // newline after the last brace is no damage.
        if (outerClosed)
            damaged = true;
    }

    // Picture data and other skipped content: pass over it in one go.
    void skipPlainBytes()
    {
        while (p < end && *p != '{' && *p != '}' && *p != '\\')
            ++p;
    }

    void openGroup()
    {
        // The waiting bytes still belong to the enclosing group and are decoded before the new
        // state is pushed. A brace also ends any fallback that was being skipped.
        flushBytes();
        skipFallback = 0;
        groupStart = true;
        if (stack.size() >= kMaxDepth) {
            ++overflowDepth;
            return;
        }
        stack.push_back(stack.back());
    }

    void closeGroup()
    {
        flushBytes();
        skipFallback = 0;
        groupStart = false;
        // The uncounted depth lies innermost, so its braces close first and the stored states stay
        // matched with their own groups.
        if (overflowDepth > 0) {
            --overflowDepth;
            return;
        }
        if (stack.size() <= 1) {
            damaged = true; // a closing brace with no group open
            return;
        }
        // Read before the pop, which uncovers the destination of the enclosing group.
        const Destination closing = stack.back().destination;
        stack.pop_back();
        // Completes an entry that lacks its final semicolon. After a semicolon the name is already
        // empty and this adds nothing.
        if (closing == Destination::FontTable)
            commitFont();
        if (stack.size() == 1)
            outerClosed = true;
    }

    void controlWord()
    {
        if (p >= end)
            return;
        // A backslash before anything but a letter makes a symbol of exactly one byte, with no
        // numeric parameter and no delimiting space.
        if (!isLetter(*p)) {
            controlSymbol(*p++);
            return;
        }
        const char *start = p;
        while (p < end && isLetter(*p))
            ++p;
        // Refers to the input without copying it, and serves only for the lookup below.
        const QByteArray name = QByteArray::fromRawData(start, p - start);
        bool hasParam = false;
        long long value = 0;
        bool negative = false;
        // The minus belongs to the word only when a digit follows; otherwise it stays in the input
        // and is read as text.
        if (p + 1 < end && *p == '-' && isDigit(p[1])) {
            negative = true;
            ++p;
        }
        while (p < end && isDigit(*p)) {
            hasParam = true;
            // Further digits are consumed but no longer counted, which keeps the number far from
            // overflowing; the clamp below then brings it into the range of int.
            if (value < 100000000000LL)
                value = value * 10 + (*p - '0');
            ++p;
        }
        if (p >= end)
            return; // the data ends inside the word: its parameter may be cut
        if (negative)
            value = -value;
        value = std::clamp<long long>(value, -2147483647LL, 2147483647LL);
        // One space ends the word and is not text; a second one is.
        if (p < end && *p == ' ')
            ++p;
        groupStart = false;
        const RtfWords::Info *info = RtfWords::find(name);
        // An unknown word does nothing, yet within a fallback it still counts as one character.
        if (!info) {
            if (skipFallback > 0)
                --skipFallback;
            return;
        }
        handleWord(*info, hasParam, static_cast<int>(value));
    }

    void controlSymbol(char c)
    {
        const bool first = groupStart;
        groupStart = false;
        if (c == '*') {
            // The rest of the group is skipped, nested groups included, even when the word after
            // \* is one that has a handler. The closing brace restores the earlier destination.
            if (first)
                state().destination = Destination::Skip;
            return;
        }
        if (c == '\'') {
            int byte = 0;
            int digits = 0;
            // Stops at the first byte that is not a digit and leaves it in the input: in \'4g the
            // 4 is lost and the g is read as text.
            while (digits < 2 && p < end && hexValue(*p) >= 0) {
                byte = byte * 16 + hexValue(*p++);
                ++digits;
            }
            if (digits < 2 || state().destination == Destination::Skip)
                return; // a cut escape gives no character
            if (skipFallback > 0) {
                --skipFallback;
                return;
            }
            appendByte(static_cast<unsigned char>(byte));
            return;
        }
        if (state().destination == Destination::Skip)
            return;
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        // Reached only by symbols other than \'hh. Those escapes return above without flushing, so
        // that the two halves of a character such as \'82\'a0 stay together.
        flushBytes();
        switch (c) {
        case '\\':
        case '{':
        case '}':
            appendChar(QChar::fromLatin1(c));
            break;
        case '~':
            appendChar(QChar::Nbsp);
            break;
        case '-':
            appendChar(QChar::SoftHyphen);
            break;
        case '_':
            appendChar(u'\u2011');
            break;
        // A backslash at the end of a source line does the same as \par.
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break; // \| \: and unknown symbols
        }
    }

    void handleWord(const RtfWords::Info &info, bool hasParam, int param)
    {
        // Handled before the test for skipped content, because binary data inside a skipped
        // picture may hold bytes that look like braces. The count is cut to what is left: \bin10
        // with 4 bytes remaining moves to the end, and a negative count moves nowhere.
        if (info.word == Word::Bin) {
            flushBytes();
            const long long left = end - p;
            p += std::clamp<long long>(param, 0, left);
            return;
        }
        State &s = state();
        if (s.destination == Destination::Skip)
            return;
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        // Handlers may change the font, the charset or the destination, so bytes read so far are
        // decoded under the old ones first.
        flushBytes();
        handlerOf(info.word)(*this, s, {hasParam, param, info.character});
    }

    // What a control word gives its handler: whether it has a parameter, the
    // parameter (0 when it has none) and the character a character word
    // stands for.
    struct Param {
        bool given;
        int value;
        char16_t character;
        // A switch is on without a parameter, off with a 0 (\b0).
        bool on() const { return !given || value != 0; }
    };
    using Handler = void (*)(Parser &, State &, const Param &);

    // What each control word does, in the order of RtfWords::Word.
    static Handler handlerOf(Word word)
    {
        // Indexed directly by the value of the word. The two assertions below stop the build when
        // a word is added without its row or a row is out of order.
        static constexpr std::pair<Word, Handler> handlers[] = {
            {Word::Rtf, ignore},
            {Word::Ansi, ignore},
            {Word::Mac, setCodePage<10000>},
            {Word::Pc, setCodePage<437>},
            {Word::Pca, setCodePage<850>},
            {Word::AnsiCpg, setCodePage<0>},
            {Word::Deff, [](Parser &r, State &, const Param &x) { r.defaultFont = x.value; }},
            {Word::FontTable, enter<Destination::FontTable>},
            {Word::ColorTable, colorTable},
            {Word::SkippedDestination, enter<Destination::Skip>},
            {Word::Font, font},
            {Word::FontCharset, fontCharsetOf},
            {Word::FontSize, fontSize},
            {Word::Bold, charSwitch<&CharProps::bold>},
            {Word::Italic, charSwitch<&CharProps::italic>},
            {Word::Underline, charSwitch<&CharProps::underline>},
            {Word::UnderlineNone,
             [](Parser &, State &s, const Param &) { s.chars.underline = false; }},
            {Word::Strike, charSwitch<&CharProps::strike>},
            {Word::Hidden, charSwitch<&CharProps::hidden>},
            {Word::Plain, [](Parser &, State &s, const Param &) { s.chars = CharProps{}; }},
            {Word::Pard, pard},
            {Word::AlignLeft, align<Qt::AlignLeft>},
            {Word::AlignCenter, align<Qt::AlignHCenter>},
            {Word::AlignRight, align<Qt::AlignRight>},
            {Word::AlignJustify, align<Qt::AlignJustify>},
            {Word::LeftIndent, paraLength<&ParaProps::left, -kMaxTwips>},
            {Word::RightIndent, paraLength<&ParaProps::right, -kMaxTwips>},
            {Word::FirstLineIndent, paraLength<&ParaProps::firstLine, -kMaxTwips>},
            {Word::SpaceBefore, paraLength<&ParaProps::before, 0>},
            {Word::SpaceAfter, paraLength<&ParaProps::after, 0>},
            {Word::LineSpacing, paraLength<&ParaProps::lineSpacing, -kMaxTwips>},
            {Word::LineSpacingMultiple, lineMultiple},
            {Word::TabStop, tabStop},
            {Word::TabRight, nextTab<QTextOption::RightTab>},
            {Word::TabCenter, nextTab<QTextOption::CenterTab>},
            {Word::TabDecimal, nextTab<QTextOption::DelimiterTab>},
            {Word::TabBar, nextTab<QTextOption::LeftTab>},
            {Word::Par, endParagraph},
            {Word::Line, insert<QChar::LineSeparator>},
            {Word::Tab, insert<u'\t'>},
            {Word::Cell, insert<u'\t'>},
            {Word::Row, endParagraph},
            {Word::Foreground, colourIndex<&CharProps::foreground>},
            {Word::Background, colourIndex<&CharProps::background>},
            {Word::Red, colourPart<&Parser::colorRed>},
            {Word::Green, colourPart<&Parser::colorGreen>},
            {Word::Blue, colourPart<&Parser::colorBlue>},
            {Word::Unicode, unicode},
            {Word::UnicodeSkip, unicodeSkip},
            {Word::Bin, ignore}, // its data is passed over before (handleWord)
            {Word::Character, character},
        };
        static_assert(std::size(handlers) == RtfWords::kWordCount);
        static_assert(std::ranges::all_of(
            handlers, [i = 0](const auto &h) mutable { return h.first == Word(i++); }));
        return handlers[std::size_t(word)].second;
    }

    static void ignore(Parser &, State &, const Param &) {}
    // A code page, or that of the parameter for 0 (\ansicpg).
    template <int page> static void setCodePage(Parser &r, State &, const Param &x)
    {
        if (page != 0)
            r.codePage = page;
        else if (x.value > 0)
            r.codePage = x.value;
    }
    template <Destination destination> static void enter(Parser &, State &s, const Param &)
    {
        // Holds for the current group and those nested in it, and ends with the closing brace.
        s.destination = destination;
    }
    static void colorTable(Parser &r, State &s, const Param &)
    {
        s.destination = Destination::ColorTable;
        // -1 marks a part that was not given, which is how appendChar() tells an automatic colour
        // from black.
        r.colorRed = r.colorGreen = r.colorBlue = -1;
    }
    // A font of the font table, or the font of the text.
    static void font(Parser &r, State &s, const Param &x)
    {
        if (s.destination == Destination::FontTable) {
            // A new font number ends the previous entry, whose name has to be stored under the old
            // number first.
            r.commitFont();
            r.fontNumber = x.value;
        } else if (s.destination == Destination::Text) {
            s.chars.font = x.value;
        }
    }
    static void fontCharsetOf(Parser &r, State &s, const Param &x)
    {
        if (s.destination == Destination::FontTable)
            r.fontCharset = x.value;
    }
    static void fontSize(Parser &, State &s, const Param &x)
    {
        // A size of 0, a negative one or none at all gives the default of 12 points; the largest
        // is 3276 half-points, or 1638 points.
        s.chars.halfPoints = x.value > 0 ? std::min(x.value, 3276) : 24;
    }
    template <bool CharProps::*flag> static void charSwitch(Parser &, State &s, const Param &x)
    {
        s.chars.*flag = x.on();
    }
    static void pard(Parser &r, State &s, const Param &)
    {
        s.para = ParaProps{};
        r.changed(s.para);
    }
    template <Qt::AlignmentFlag alignment> static void align(Parser &r, State &s, const Param &)
    {
        r.changed(s.para).alignment = alignment;
    }
    // A length in twips, cut to the range from `least` to 22 inches.
    template <int ParaProps::*length, int least>
    static void paraLength(Parser &r, State &s, const Param &x)
    {
        // A word without a parameter arrives as 0, so \li alone removes the indent.
        r.changed(s.para).*length = std::clamp(x.value, least, kMaxTwips);
    }
    static void lineMultiple(Parser &r, State &s, const Param &x)
    {
        r.changed(s.para).lineMultiple = x.on();
    }
    static void tabStop(Parser &r, State &s, const Param &x)
    {
        addTabStop(r.changed(s.para), std::clamp(x.value, 0, kMaxTwips));
    }
    template <QTextOption::TabType type> static void nextTab(Parser &r, State &s, const Param &)
    {
        r.changed(s.para).nextTabType = type;
    }
    static void endParagraph(Parser &r, State &, const Param &) { r.paragraph(); }
    template <char16_t c> static void insert(Parser &r, State &, const Param &)
    {
        r.appendChar(QChar(c));
    }
    template <int CharProps::*colour> static void colourIndex(Parser &, State &s, const Param &x)
    {
        s.chars.*colour = std::max(0, x.value);
    }
    template <int Parser::*part> static void colourPart(Parser &r, State &, const Param &x)
    {
        r.*part = std::clamp(x.value, 0, 255);
    }
    // A character by its UTF-16 code, negative above 32767, then the
    // fallback bytes that stand for it skipped.
    static void unicode(Parser &r, State &s, const Param &x)
    {
        if (!x.given)
            return;
        // The parameter is a signed 16-bit number: -3913 stands for 65536 - 3913 = 61623. Values
        // outside 16 bits give no character, but their fallback is skipped all the same. A
        // character beyond 16 bits comes as two such words, one for each surrogate.
        const int code = x.value < 0 ? x.value + 65536 : x.value;
        if (code >= 0 && code <= 0xFFFF)
            r.appendUnicode(static_cast<char16_t>(code));
        r.skipFallback = s.unicodeSkip;
    }
    static void unicodeSkip(Parser &, State &s, const Param &x)
    {
        // Kept in the state, so the count returns to its former value when the group closes.
        s.unicodeSkip = std::clamp(x.given ? x.value : 1, 0, 10);
    }
    static void character(Parser &r, State &, const Param &x) { r.appendChar(QChar(x.character)); }

    ParaProps &changed(ParaProps &para)
    {
        // Has to be called for every change to the properties: appendChar() looks only at the
        // number and would otherwise keep an outdated copy. Counting starts at 1, as 0 belongs to
        // the initial values.
        para.serial = ++paraSerial;
        return para;
    }

    static void addTabStop(ParaProps &para, int twips)
    {
        const QTextOption::TabType type = para.nextTabType;
        // An alignment word applies to one stop only; the next is a left stop again unless another
        // word comes before it.
        para.nextTabType = QTextOption::LeftTab;
        // Finds the first stop at or beyond the new one, which keeps the list sorted. With stops
        // at 720 and 1440, 1000 goes between them, while a second 1440 only changes the type of
        // the first. Once the list is full new positions are dropped, but existing ones can still
        // change type.
        auto at = std::find_if(para.tabs.begin(), para.tabs.end(),
                               [twips](const TabStop &t) { return t.twips >= twips; });
        if (at != para.tabs.end() && at->twips == twips)
            at->type = type;
        else if (para.tabs.size() < kMaxTabStops)
            para.tabs.insert(at, TabStop{twips, type});
    }

    void appendUnicode(char16_t code)
    {
        // A paragraph separator has to pass through paragraph() so that the block it ends gets its
        // format. Control codes other than the tab are dropped.
        if (code == 0x2029)
            paragraph();
        else if (code == '\t' || code == 0x2028 || code >= 0x20)
            appendChar(QChar(code));
    }

    // The code page that \'hh bytes and 8-bit characters are read in.
    int currentCodePage() const
    {
        const State &s = stack.back();
        int charset = -1;
        // Within the font table the name is read in the charset of the entry being built, which is
        // not in fonts yet.
        if (s.destination == Destination::FontTable) {
            charset = fontCharset;
        } else {
            const auto it = fonts.constFind(s.chars.font < 0 ? defaultFont : s.chars.font);
            if (it != fonts.constEnd())
                charset = it->charset;
        }
        const int fromCharset = RtfCodePages::ofCharset(charset);
        // 0 means that the charset names no code page; the one of the whole document then applies.
        return fromCharset != 0 ? fromCharset : codePage;
    }

    void appendByte(unsigned char byte)
    {
        if (byte < 0x20) {
            if (byte == '\t')
                appendChar(u'\t');
            return;
        }
        // ASCII bytes take the short way only when nothing is waiting. After a lead byte they may
        // be the second half of a character: in code page 932, 0x83 0x5C is one katakana letter,
        // not a backslash.
        if (byte < 0x80 && pendingBytes.isEmpty()) {
            appendChar(QChar(byte));
            return;
        }
        const int cp = currentCodePage();
        if (cp == 1252 && pendingBytes.isEmpty()) {
            appendChar(Windows1252::toUnicode(byte));
            return;
        }
        // Bytes of different code pages cannot be decoded in one batch.
        if (!pendingBytes.isEmpty() && cp != pendingCodePage)
            flushBytes();
        pendingCodePage = cp;
        pendingBytes.append(static_cast<char>(byte));
    }

    // Bytes of a code page other than Windows-1252 wait here, since one
    // character may take two of them.
    void flushBytes()
    {
        if (pendingBytes.isEmpty())
            return;
        const QByteArray bytes = pendingBytes;
        pendingBytes.clear();
        QString text;
        // Decoders are kept per code page, so a document that switches often does not create one
        // for each batch. They are stateless: a character cut off at the end of one batch does not
        // spill into the next.
        auto it = decoders.find(pendingCodePage);
        if (it == decoders.end()) {
            QStringDecoder decoder(RtfCodePages::decoderName(pendingCodePage).constData(),
                                   QStringDecoder::Flag::Stateless);
            it = decoders.emplace(pendingCodePage, std::move(decoder)).first;
        }
        // A code page without a decoder is read as Windows-1252.
        if (it->second.isValid())
            text = it->second.decode(bytes);
        else
            text = Windows1252::toUnicode(bytes);
        for (QChar c : std::as_const(text))
            appendChar(c);
    }

    void appendChar(QChar c)
    {
        State &s = state();
        switch (s.destination) {
        case Destination::Text:
            if (s.chars.hidden)
                return;
            // The gathered run is inserted with its own properties before the first character with
            // different ones is taken.
            if (!runText.isEmpty() && !(runProps == s.chars))
                flushRun();
            runProps = s.chars;
            runText.append(c);
            // Comparing the numbers avoids copying the list of tab stops for each character.
            if (lastPara.serial != s.para.serial)
                lastPara = s.para;
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFont();
            else
                fontName.append(c);
            break;
        case Destination::ColorTable:
            if (c == u';') {
                // An entry without any part is stored as an invalid colour to keep the numbering:
                // in "\colortbl;\red255\green0\blue0;" the entry before the first semicolon is 0
                // and red is 1. When just some parts are given, the others count as 0.
                if (colorRed < 0 && colorGreen < 0 && colorBlue < 0)
                    colors.push_back(QColor());
                else
                    colors.push_back(QColor(std::max(colorRed, 0), std::max(colorGreen, 0),
                                            std::max(colorBlue, 0)));
                colorRed = colorGreen = colorBlue = -1;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void commitFont()
    {
        const QString name = fontName.trimmed();
        // An entry without a name or number is ignored, and a repeated number replaces the earlier
        // font. The charset is reset in either case, so it cannot pass to the next entry.
        if (!name.isEmpty() && fontNumber >= 0)
            fonts.insert(fontNumber, FontEntry{name, fontCharset});
        fontName.clear();
        fontCharset = -1;
    }

    QTextCharFormat format(const CharProps &props)
    {
        QTextCharFormat f;
        const auto font = fonts.constFind(props.font < 0 ? defaultFont : props.font);
        // A number missing from the font table sets no family, and the text then shows in the
        // document's default font.
        if (font != fonts.constEnd())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(props.halfPoints / 2.0);
        f.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(props.italic);
        f.setFontUnderline(props.underline);
        f.setFontStrikeOut(props.strike);
        // Index 0, an index past the table and an automatic entry set no colour, which leaves the
        // choice to the view.
        if (props.foreground > 0 && props.foreground < int(colors.size()) &&
            colors[props.foreground].isValid())
            f.setForeground(colors[props.foreground]);
        if (props.background > 0 && props.background < int(colors.size()) &&
            colors[props.background].isValid())
            f.setBackground(colors[props.background]);
        return f;
    }

    void flushRun()
    {
        if (runText.isEmpty())
            return;
        cursor.insertText(runText, format(runProps));
        runText.clear();
    }

    void paragraph()
    {
        const State &s = state();
        // A break inside hidden text is dropped with it, so the paragraphs around it join.
        if (s.destination != Destination::Text || s.chars.hidden)
            return;
        // The order matters: the text goes in first, then the block that holds it is formatted,
        // and only then is the next one begun. A paragraph thus takes the properties in force at
        // its end, not at its start.
        flushRun();
        cursor.setBlockFormat(blockFormat(s.para));
        // An empty paragraph takes its height from the format at its mark.
        if (cursor.block().length() == 1)
            cursor.setBlockCharFormat(format(s.chars));
        // The new block starts without paragraph properties, so none leak from this one; it gets
        // its own from the next paragraph() or from finish().
        cursor.insertBlock(QTextBlockFormat(), format(s.chars));
        // If nothing follows this break, finish() gives the empty last block the same properties.
        lastPara = s.para;
    }

    void finish()
    {
        // Decoding adds characters to the run, so the bytes go first.
        flushBytes();
        flushRun();
        // The closing braces have already dropped the state of the last paragraph; lastPara still
        // holds its properties.
        cursor.setBlockFormat(blockFormat(lastPara));
    }

    const char *p;
    const char *end;
    QTextCursor cursor;
    std::vector<State> stack;
    std::size_t overflowDepth = 0;
    bool groupStart = false;
    bool outerClosed = false;
    bool damaged = false;
    int skipFallback = 0;

    int codePage = 1252;
    int defaultFont = 0;
    QHash<int, FontEntry> fonts;
    // -1 until the first font number is met in the table; a name before that is not stored.
    int fontNumber = -1;
    int fontCharset = -1;
    QString fontName;
    std::vector<QColor> colors;
    int colorRed = -1;
    int colorGreen = -1;
    int colorBlue = -1;

    QByteArray pendingBytes;
    int pendingCodePage = 1252;
    std::map<int, QStringDecoder> decoders;

    QString runText;
    CharProps runProps;
    // The properties of the paragraph that the last text went into: those
    // of the last paragraph when no \par ends it.
    ParaProps lastPara;
    unsigned paraSerial = 0;
};

// Text that is not RTF: UTF-8 when it is valid UTF-8, Windows-1252 otherwise;
// every line end (CR LF, CR or LF) ends a paragraph.
void readPlainText(const QByteArray &data, QTextDocument &document)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = Windows1252::toUnicode(data);
    // Pairs are replaced before lone CRs, or each pair would give two breaks: "a\r\nb\rc" becomes
    // "a\nb\nc", three paragraphs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    // Control characters other than tabs and line ends have no place in text.
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    QTextCursor cursor(&document);
    // insertText() starts a new block at each line feed.
    cursor.insertText(text);
}

} // namespace

Status read(const QByteArray &data, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    // Loading records no undo steps, so the user cannot undo back into a half-built document. The
    // caller's setting is restored at the end.
    document.setUndoRedoEnabled(false);
    document.clear();

    const char *begin = data.constData();
    const char *end = begin + data.size();
    const char *start = begin;
    // A UTF-8 byte order mark and leading white space are passed over only in looking for the RTF
    // header; plain text is read from the first byte of the data and keeps its leading spaces.
    if (end - start >= 3 && std::equal(start, start + 3, "\xEF\xBB\xBF"))
        start += 3;
    while (start < end && (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n'))
        ++start;
    Status status;
    // The length is tested first because std::equal() would read past the end of shorter data.
    // Empty data ends up as plain text, giving an empty document and NotRtf.
    if (end - start >= 5 && std::equal(start, start + 5, "{\\rtf")) {
        status = Parser(start, end, document).run();
    } else {
        readPlainText(data, document);
        status = Status::NotRtf;
    }
    document.setUndoRedoEnabled(undo);
    return status;
}

} // namespace RtfReader
