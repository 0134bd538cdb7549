/*
 * Turns a QTextDocument into RTF bytes in one pass over its blocks and fragments. Writer builds
 * the body first; meanwhile the font family and colours of each run are looked up in growing
 * tables, whose positions become the numbers in the text. Only then can the header with the
 * finished tables go in front. The last run properties written are remembered across paragraphs,
 * so character control words appear again only when something changes. Free functions do what
 * needs no such state: escaping, lengths in twips, paragraph properties and font classes.
 */
#include "platform/ui/RtfWriter.h"

#include "platform/Twips.h"
#include "platform/Windows1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

namespace RtfWriter {

namespace {

// Character properties of a run as they go into the RTF. Font and colours are table indexes, not
// names or values, so comparing two runs tells whether they need the same control words. Colour 0
// is the automatic colour and is not written.
struct RunProps {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0;
    int background = 0;
    bool operator==(const RunProps &) const = default;
};

void appendEscaped(QByteArray &out, QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out.append('\\').append(char(u));
        } else if (u == '\t') {
            // The space ends the control word and is swallowed by the reader; without it, letters
            // that follow would join the word.
            out.append("\\tab ");
        } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            out.append("\\line ");
        } else if (u == QChar::Nbsp) {
            out.append("\\~");
        } else if (u == QChar::ObjectReplacementCharacter || u < 0x20) {
            continue; // images and control characters have no text form here
        } else if (u < 0x80) {
            out.append(char(u));
        } else if (const int byte = Windows1252::fromUnicode(c); byte >= 0) {
            // Always two hex digits: the euro sign is byte 0x80 in Windows-1252 and becomes \'80,
            // which agrees with the \ansicpg1252 of the header.
            static const char hex[] = "0123456789abcdef";
            out.append("\\'").append(hex[byte >> 4]).append(hex[byte & 15]);
        } else {
            // Each UTF-16 unit as a signed 16-bit number, as RTF wants it.
            out.append("\\u").append(QByteArray::number(static_cast<short>(u))).append('?');
        }
    }
}

int twips(double pixels)
{
    return qRound(pixels * Twips::kPerPixel);
}

// A length in twips after its control word, left out when it is 0.
void appendTwips(QByteArray &out, const char *word, double pixels)
{
    if (const int value = twips(pixels); value != 0)
        out.append(word).append(QByteArray::number(value));
}

// Indents, spacing and tab stops of a paragraph. Qt measures tab stops from
// the start of the first line, RTF from the left edge of the text column.
void appendParagraphProps(QByteArray &out, const QTextBlockFormat &f)
{
    // The \pard written just before has reset the paragraph, so lengths that round to 0 can be
    // left out.
    appendTwips(out, "\\li", f.leftMargin());
    appendTwips(out, "\\ri", f.rightMargin());
    appendTwips(out, "\\fi", f.textIndent());
    appendTwips(out, "\\sb", f.topMargin());
    appendTwips(out, "\\sa", f.bottomMargin());
    const double height = f.lineHeight();
    // With \slmult1 the number counts 240ths of a single line: 150 percent gives 360, while 100
    // percent gives 240 and is left out. With \slmult0 it is in twips and its sign chooses the
    // rule: positive means at least, negative means exactly. Amounts of 0 or below are dropped, as
    // they would change that meaning.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (const int amount = qRound(height * 240 / 100); amount > 0 && amount != 240)
            out.append("\\sl").append(QByteArray::number(amount)).append("\\slmult1");
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int amount = twips(height); amount > 0)
            out.append("\\sl").append(QByteArray::number(amount)).append("\\slmult0");
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int amount = twips(height); amount > 0)
            out.append("\\sl-").append(QByteArray::number(amount)).append("\\slmult0");
        break;
    default:
        break; // single spacing, and the added distance that RTF lacks
    }
    // In pixels: a left margin of 40 and a first-line indent of -20 start the line at 20, so a tab
    // at 60 is written as 80 from the column edge.
    const double lineStart = f.leftMargin() + f.textIndent();
    for (const QTextOption::Tab &tab : f.tabPositions()) {
        switch (tab.type) {
        case QTextOption::RightTab:
            out.append("\\tqr");
            break;
        case QTextOption::CenterTab:
            out.append("\\tqc");
            break;
        case QTextOption::DelimiterTab:
            out.append("\\tqdec");
            break;
        default:
            break;
        }
        // The alignment word applies to the next \tx and so stands before it. A stop left of the
        // column edge is moved to 0.
        out.append("\\tx").append(QByteArray::number(std::max(0, twips(tab.position + lineStart))));
    }
}

// The family class helps a word processor that lacks the font choose a
// close one.
const char *familyClass(const QString &name)
{
    // The order decides names that fit several classes: DejaVu Sans Mono must meet Mono before
    // Sans, and MS Sans Serif must meet Sans before Serif.
    if (name.contains(u"Courier", Qt::CaseInsensitive) ||
        name.contains(u"Mono", Qt::CaseInsensitive))
        return "\\fmodern";
    if (name.contains(u"Sans", Qt::CaseInsensitive) ||
        name.contains(u"Arial", Qt::CaseInsensitive) ||
        name.contains(u"Helvetica", Qt::CaseInsensitive))
        return "\\fswiss";
    if (name.contains(u"Times", Qt::CaseInsensitive) ||
        name.contains(u"Serif", Qt::CaseInsensitive))
        return "\\froman";
    return "\\fnil";
}

// Serves a single write() call: the tables and the remembered run properties are never cleared, so
// a second call would take the last run's properties as already written. The document is held by
// reference and must outlive the Writer.
class Writer {
public:
    explicit Writer(const QTextDocument &document) : document(document)
    {
        const QFont font = document.defaultFont();
        defaultFamily = font.family();
        // pointSizeF() is -1 for a font sized in pixels; 24 half-points, that is 12 points, are
        // used then.
        defaultHalfPoints = font.pointSizeF() > 0 ? qRound(font.pointSizeF() * 2) : 24;
        // Added before any other family so that it gets index 0, the font that \deff0 names.
        families.push_back(defaultFamily);
    }

    QByteArray write()
    {
        // The body first: it gathers the fonts and colours of the tables.
        QByteArray body;
        body.reserve(document.characterCount() + 1024);
        bool first = true;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // \par separates paragraphs here, so the last one gets none and no empty paragraph
            // appears at the end.
            if (!first)
                body.append("\\par\r\n");
            first = false;
            writeBlock(body, block);
        }

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
        out.append("{\\fonttbl");
        for (std::size_t i = 0; i < families.size(); ++i) {
            out.append("{\\f").append(QByteArray::number(qsizetype(i)));
            out.append(familyClass(families[i])).append("\\fcharset0 ");
            appendEscaped(out, families[i]);
            out.append(";}");
        }
        out.append("}\r\n");
        if (!colors.empty()) {
            // The lone semicolon is the empty entry 0, which makes the first stored colour number
            // 1, as colorIndex() counts.
            out.append("{\\colortbl;");
            for (const QColor &c : colors) {
                out.append("\\red").append(QByteArray::number(c.red()));
                out.append("\\green").append(QByteArray::number(c.green()));
                out.append("\\blue").append(QByteArray::number(c.blue()));
                out.append(';');
            }
            out.append("}\r\n");
        }
        out.append(body);
        out.append("}\r\n");
        return out;
    }

private:
    void writeBlock(QByteArray &out, const QTextBlock &block)
    {
        // Resets the paragraph properties but not the character ones, so the remembered run
        // properties still hold in the new paragraph.
        out.append("\\pard");
        switch (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
        case Qt::AlignCenter:
            out.append("\\qc");
            break;
        case Qt::AlignRight:
            out.append("\\qr");
            break;
        case Qt::AlignJustify:
            out.append("\\qj");
            break;
        default:
            break;
        }
        appendParagraphProps(out, block.blockFormat());
        // Ends the last control word. When the run's properties are unchanged, writeProps() adds
        // nothing and the text follows directly.
        out.append(' ');
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            writeProps(out, props(fragment.charFormat()));
            appendEscaped(out, fragment.text());
            empty = false;
        }
        // An empty paragraph keeps the size of its paragraph mark.
        if (empty)
            writeProps(out, props(block.charFormat()));
    }

    void writeProps(QByteArray &out, const RunProps &p)
    {
        // The first run must give its properties even when they equal the defaults of RunProps,
        // hence the separate flag.
        if (written && p == current)
            return;
        written = true;
        current = p;
        // \plain turns off what the previous run switched on, so only the properties that are on
        // need writing after it.
        out.append("\\plain\\f").append(QByteArray::number(p.font));
        out.append("\\fs").append(QByteArray::number(p.halfPoints));
        if (p.bold)
            out.append("\\b");
        if (p.italic)
            out.append("\\i");
        if (p.underline)
            out.append("\\ul");
        if (p.strike)
            out.append("\\strike");
        if (p.foreground > 0)
            out.append("\\cf").append(QByteArray::number(p.foreground));
        if (p.background > 0)
            out.append("\\highlight").append(QByteArray::number(p.background));
        out.append(' ');
    }

    // May add to the font and colour tables, so it has to run before they are written out. Family,
    // size, bold and italic fall back on the document's default font when the format lacks them; a
    // property that is set wins, so a normal weight stays normal under a bold default.
    RunProps props(const QTextCharFormat &format)
    {
        RunProps p;
        QString family;
        const QStringList list = format.fontFamilies().toStringList();
        if (!list.isEmpty())
            family = list.first();
        if (family.isEmpty())
            family = defaultFamily;
        p.font = fontIndex(family);
        const double size =
            format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0.0;
        // 10.5 points give 21 half-points. The clamp keeps sizes between 1 and 1638 points.
        p.halfPoints = size > 0 ? std::clamp(qRound(size * 2), 2, 3276) : defaultHalfPoints;
        p.bold = format.hasProperty(QTextFormat::FontWeight)
                     ? format.fontWeight() >= QFont::DemiBold
                     : document.defaultFont().bold();
        p.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                               : document.defaultFont().italic();
        p.underline = format.fontUnderline();
        p.strike = format.fontStrikeOut();
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            p.foreground = colorIndex(format.foreground().color());
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            p.background = colorIndex(format.background().color());
        return p;
    }

    // Entries are only appended, never moved or removed, so an index already written into the body
    // stays valid. Names are compared with case.
    int fontIndex(const QString &family)
    {
        for (std::size_t i = 0; i < families.size(); ++i) {
            if (families[i] == family)
                return int(i);
        }
        families.push_back(family);
        return int(families.size() - 1);
    }

    // Index in the colour table; entry 0 is the automatic colour.
    int colorIndex(const QColor &color)
    {
        // rgb() leaves out the alpha value, so colours that differ only in transparency share one
        // entry; the table holds red, green and blue alone.
        const QRgb rgb = color.rgb();
        for (std::size_t i = 0; i < colors.size(); ++i) {
            if (colors[i].rgb() == rgb)
                return int(i + 1);
        }
        colors.push_back(color);
        return int(colors.size());
    }

    const QTextDocument &document;
    QString defaultFamily;
    int defaultHalfPoints = 24;
    std::vector<QString> families;
    std::vector<QColor> colors;
    RunProps current;
    bool written = false;
};

} // namespace

QByteArray write(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace RtfWriter
