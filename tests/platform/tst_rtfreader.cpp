/*
 * Feeds RTF, mostly short literals, to RtfReader::read and checks the QTextDocument it fills along
 * with the Status it returns. Complete stands for input read to its proper end, Damaged for
 * unbalanced or cut input whose text so far is kept, and NotRtf for bytes shown as plain text.
 * Text is compared paragraph by paragraph through blocks, character formats through formatOf, and
 * paragraph formats straight from the block. The later tests read whole fixture files, cut one at
 * successive lengths, and try extreme input.
 */
#include "platform/ui/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using RtfReader::Status;

namespace {

// One entry per paragraph. A line break stays inside its entry as U+2028, and an empty document
// still has one block, so it gives one empty string.
QStringList blocks(const QTextDocument &doc)
{
    QStringList list;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        list << b.text();
    return list;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TESTS_DIR "/platform/fixtures/") + name);
    // A missing fixture stops the whole run. With an empty array cutAnywhere would never enter its
    // loop and would pass.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The format of the first character of the first occurrence of a word.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    // The search ignores case and also matches inside longer words, so a test word must not occur
    // earlier in the text as part of another.
    const QTextCursor found = doc.find(word);
    if (found.isNull())
        return {};
    // QTextCursor takes a non-const document; the cursor is only used to read.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    // charFormat gives the format of the character before the cursor, so the cursor goes one past
    // the start of the word.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// An empty string means that the format names no font.
QString family(const QTextCharFormat &f)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<Status>("status");
        const Status ok = Status::Complete;

        // The one space after a control word is its delimiter and not text, so no blanks appear
        // between the letters.
        QTest::newRow("nested groups")
            << QByteArray(R"({\rtf1 a{\b b{\i c}d}e})") << QStringList{"abcde"} << ok;
        QTest::newRow("\\'e9 and \\'80 in Windows-1252")
            << QByteArray(R"({\rtf1\ansi caf\'e9 \'80})") << QStringList{"café €"} << ok;
        QTest::newRow("\\u233? drops its fallback")
            << QByteArray(R"({\rtf1 caf\u233?s})") << QStringList{"cafés"} << ok;
        // A hex escape counts as one fallback character, not as the four bytes it is written with.
        QTest::newRow("\\uc2 drops two fallback escapes")
            << QByteArray(R"({\rtf1\uc2 x\u8364\'80\'80y})") << QStringList{"x€y"} << ok;
        QTest::newRow("\\uc0 has no fallback")
            << QByteArray(R"({\rtf1\uc0 x\u8364 y})") << QStringList{"x€y"} << ok;
        // Three fallback characters are due, but only b comes before the group closes. The two
        // still owed must not swallow "cd".
        QTest::newRow("fallback count ends with its group")
            << QByteArray(R"({\rtf1 {\uc3 a\u233 b}cd})") << QStringList{"aécd"} << ok;
        QTest::newRow("negative \\u pair is one character beyond 16 bits")
            << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QStringList{u"\U0001F600"_qs} << ok;
        QTest::newRow("\\ansicpg1251")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})") << QStringList{"При"} << ok;
        // The byte B9 is read twice: as ą under the charset of \f1, and as ¹ under \f0, which
        // names no charset and so takes the document's code page.
        QTest::newRow("code page of a font's charset")
            << QByteArray(
                   R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9})")
            << QStringList{"ą¹"} << ok;
        // Two escapes make one character here, so bytes have to be gathered before they are
        // decoded. The last one, 7b, is also the code of an opening brace, but as an escape it
        // opens no group.
        QTest::newRow("double-byte code page")
            << QByteArray(R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b})") << QStringList{"日本"}
            << ok;
        QTest::newRow("par, line, tab") << QByteArray("{\\rtf1 a\\par b\\line c\\tab d\te}")
                                        << QStringList{"a", u"b\u2028c\td\te"_qs} << ok;
        // CR LF after the backslash is one line end; counting both would put an empty paragraph
        // between a and b.
        QTest::newRow("backslash before a line end is a paragraph")
            << QByteArray("{\\rtf1 a\\\r\nb}") << QStringList{"a", "b"} << ok;
        QTest::newRow("raw line ends are not text")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringList{"abc"} << ok;
        QTest::newRow("escaped braces and backslash")
            << QByteArray(R"({\rtf1 \{x\}\\})") << QStringList{"{x}\\"} << ok;
        QTest::newRow("symbols and character words")
            << QByteArray(R"({\rtf1 a\~b\_c\emdash\lquote x\rquote\bullet})")
            << QStringList{u"a\u00a0b\u2011c\u2014\u2018x\u2019\u2022"_qs} << ok;
        // In \fs0c the number ends at the first character that is no digit, and c is text because
        // only a space is swallowed as delimiter.
        QTest::newRow("control word parameter and delimiter")
            << QByteArray(R"({\rtf1\fs20 a\fs-4 b\fs0c})") << QStringList{"abc"} << ok;
        QTest::newRow("unknown control words are ignored")
            << QByteArray(R"({\rtf1 a\foo123 b\bar c\zzz-5d})") << QStringList{"abcd"} << ok;
        // Ignoring just the word \pict would let the hex digits through as text, so the whole
        // group goes.
        QTest::newRow("picture skipped")
            << QByteArray(R"({\rtf1 before{\pict\pngblip\picw2\pich2 89504e470d0a1a0a}after})")
            << QStringList{"beforeafter"} << ok;
        // The five bytes after the delimiter, }}}{{, are data and must be stepped over by count.
        // The sixth, a brace, closes the picture; matching braces instead would end the group too
        // early.
        QTest::newRow("binary picture data with braces skipped")
            << QByteArray("{\\rtf1 a{\\pict\\bin5 }}}{{}b}") << QStringList{"ab"} << ok;
        // The \* mark allows an unknown group to be dropped whole, nested groups and \par
        // included. Without it, an unknown word is ignored and its text stays.
        QTest::newRow("unknown \\* destination skipped")
            << QByteArray(R"({\rtf1 {\*\unknownthing hidden {nested \par text} more}shown})")
            << QStringList{"shown"} << ok;
        QTest::newRow("non-text destinations skipped")
            << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}})"
                          R"({\header H}x{\footnote F}y})")
            << QStringList{"xy"} << ok;
        QTest::newRow("field shows its result only")
            << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt lien}}}")
            << QStringList{"lien"} << ok;
        // The hidden \par goes too, so a and b stay in one paragraph.
        QTest::newRow("hidden text")
            << QByteArray(R"({\rtf1 a{\v secret\par}b})") << QStringList{"ab"} << ok;
        // A cell ends in a tab and a row in a paragraph break, which leaves a tab after the last
        // cell.
        QTest::newRow("table cells and rows")
            << QByteArray(R"({\rtf1\trowd\cellx1000\cellx2000 a\cell b\cell\row c})")
            << QStringList{"a\tb\t", "c"} << ok;
        QTest::newRow("font table names are not text")
            << QByteArray(R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1 Times;}x})")
            << QStringList{"x"} << ok;

        // The first closing brace already ends the outermost group. Reading goes on in spite of
        // it, and the status alone tells of the damage.
        QTest::newRow("stray closing brace keeps what follows")
            << QByteArray(R"({\rtf1 one} two})") << QStringList{"one two"} << Status::Damaged;
        QTest::newRow("missing closing brace")
            << QByteArray(R"({\rtf1 {\b one} two)") << QStringList{"one two"} << Status::Damaged;
        // A word that runs up to the end of the input may be incomplete, as \pa is of \par, so it
        // is dropped and not acted on.
        QTest::newRow("cut inside a control word")
            << QByteArray(R"({\rtf1 one\pa)") << QStringList{"one"} << Status::Damaged;
        QTest::newRow("cut inside a hex escape")
            << QByteArray(R"({\rtf1 caf\'e)") << QStringList{"caf"} << Status::Damaged;
        // Acting on the cut number would add a wrong character: 82 is the letter R, where the full
        // number could have been 8217, an apostrophe.
        QTest::newRow("cut inside the parameter of \\u")
            << QByteArray(R"({\rtf1 x\u82)") << QStringList{"x"} << Status::Damaged;
        QTest::newRow("cut after a backslash")
            << QByteArray(R"({\rtf1 one\)") << QStringList{"one"} << Status::Damaged;
        QTest::newRow("cut inside a picture")
            << QByteArray(R"({\rtf1 one{\pict 8950)") << QStringList{"one"} << Status::Damaged;
        // The count asks for 100 bytes and three are left, so the skip has to stop at the end of
        // the input.
        QTest::newRow("cut inside binary data") << QByteArray(R"({\rtf1 one{\pict\bin100 abc)")
                                                << QStringList{"one"} << Status::Damaged;

        QTest::newRow("not RTF: plain text, line ends as paragraphs")
            << QByteArray("Hello\r\nworld\nagain") << QStringList{"Hello", "world", "again"}
            << Status::NotRtf;
        // A lone E9 at the end is not valid UTF-8, which is what makes the reader turn to
        // Windows-1252.
        QTest::newRow("not RTF: Windows-1252 when not UTF-8")
            << QByteArray("caf\xe9") << QStringList{"café"} << Status::NotRtf;
        // The length is given because the literal holds a NUL, which would otherwise end the array
        // at three bytes. It is split after \x05 since b would be read as one more hex digit. The
        // tab is the one control character kept here.
        QTest::newRow("not RTF: control characters dropped")
            << QByteArray("a\x05"
                          "b\0c\td",
                          7)
            << QStringList{"abc\td"} << Status::NotRtf;
        // Empty input has no header and so counts as NotRtf, with the document's single empty
        // block.
        QTest::newRow("empty input") << QByteArray() << QStringList{""} << Status::NotRtf;
        QTest::newRow("header after a byte order mark and blanks")
            << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 x}") << QStringList{"x"} << ok;
    }
    void text()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, expected);
        QFETCH(Status, status);
        QTextDocument doc;
        QCOMPARE(RtfReader::read(rtf, doc), status);
        QCOMPARE(blocks(doc), expected);
    }

    void replacesPreviousContent()
    {
        QTextDocument doc;
        doc.setPlainText("old\ntext");
        RtfReader::read(R"({\rtf1 new})", doc);
        QCOMPARE(blocks(doc), QStringList{"new"});
    }

    // All rows look up a word in the one document built in formats(). An invalid QColor stands for
    // text with no colour of its own.
    void formats_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("color");
        QTest::newRow("default font of \\deff, size of \\fs")
            << "plain"
            << "Arial" << 10.0 << false << false << false << QColor();
        QTest::newRow("bold group") << "bold"
                                    << "Arial" << 10.0 << true << false << false << QColor();
        QTest::newRow("nested group adds italic")
            << "both"
            << "Arial" << 10.0 << true << true << false << QColor();
        QTest::newRow("outer state restored after nested group")
            << "again"
            << "Arial" << 10.0 << true << false << false << QColor();
        QTest::newRow("font, size and colour of a group")
            << "times"
            << "Times New Roman" << 16.0 << false << false << true << QColor(255, 0, 0);
        // Colour 0 is the empty first entry of the colour table, so it removes the colour and does
        // not set black.
        QTest::newRow("\\b0 \\ul0 \\cf0 switch off")
            << "off"
            << "Times New Roman" << 16.0 << false << false << false << QColor();
        // The size goes to 12 points, not back to the 10 set by \fs20 at the start.
        QTest::newRow("\\plain resets to the default font and 12 points")
            << "reset"
            << "Arial" << 12.0 << false << false << false << QColor();
    }
    void formats()
    {
        QFETCH(QString, word);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QColor, color);
        QTextDocument doc;
        // \deff1 picks the second font, so taking the first one in the table would show. Sizes are
        // in half points: \fs20 is 10 and \fs32 is 16. The lone semicolon that opens the colour
        // table fills entry 0, which makes red entry 1.
        const QByteArray rtf =
            R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
            R"({\colortbl;\red255\green0\blue0;})"
            R"(\fs20 plain {\b bold {\i both} again}\par)"
            R"({\f0\fs32\ul\cf1 times \b0\ul0\cf0 off}\par\plain reset})";
        QCOMPARE(RtfReader::read(rtf, doc), Status::Complete);
        const QTextCharFormat f = formatOf(doc, word);
        // The fetched column named family hides the helper function, hence the leading colons.
        QCOMPARE(::family(f), family);
        QCOMPARE(f.fontPointSize(), points);
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, bold);
        QCOMPARE(f.fontItalic(), italic);
        QCOMPARE(f.fontUnderline(), underline);
        // An unset foreground still reports black as its colour, so the property is tested first
        // to tell "no colour" from black.
        const QColor actual =
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
        QCOMPARE(actual, color);
    }

    void alignment()
    {
        QTextDocument doc;
        // The second paragraph is left-aligned only because \pard resets the alignment. The last
        // has no \par, so its alignment must also be applied when the input ends.
        RtfReader::read(R"({\rtf1\qc centre\par\pard gauche\par\qr droite\par\qj justifie})", doc);
        QList<Qt::Alignment> found;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            found << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        const QList<Qt::Alignment> expected{Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                            Qt::AlignJustify};
        QCOMPARE(found, expected);
    }

    // Indents and spacing, in pixels of 15 twips, of one paragraph:
    // left, right, first line, before, after.
    void paragraphProps_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("block");
        QTest::addColumn<QList<double>>("expected");
        // Divided by 15, 567 twips are 37.8 pixels and 300 are 20. A negative first-line indent
        // stays negative, as a hanging indent.
        QTest::newRow("indents") << QByteArray(R"({\rtf1\li567\ri300\fi-283 a})") << 0
                                 << QList<double>{37.8, 20, -283 / 15.0, 0, 0};
        QTest::newRow("spacing before and after")
            << QByteArray(R"({\rtf1\sb240\sa120 a})") << 0 << QList<double>{0, 0, 0, 16, 8};
        QTest::newRow("logical indents \\lin \\rin")
            << QByteArray(R"({\rtf1\lin150\rin300 a})") << 0 << QList<double>{10, 20, 0, 0, 0};
        QTest::newRow("kept by the next paragraph")
            << QByteArray(R"({\rtf1\li300\sa60 a\par b})") << 1 << QList<double>{20, 0, 0, 0, 4};
        QTest::newRow("\\pard resets them")
            << QByteArray(R"({\rtf1\li567\ri15\fi-283\sb240\sa120\sl360\slmult1 a\par\pard b})")
            << 1 << QList<double>{0, 0, 0, 0, 0};
        // The first paragraph ends inside the group. Once the group closes, the outer 150 twips
        // hold again, 10 pixels, and the spacing before is gone.
        QTest::newRow("a group's own end with it")
            << QByteArray(R"({\rtf1\li150 {\li300\sb60 a\par}b})") << 1
            << QList<double>{10, 0, 0, 0, 0};
        // A paragraph takes the settings in force at its \par, not those at its text: a was
        // written before \li300 and still gets 20 pixels.
        QTest::newRow("set in a group for the paragraph it ends")
            << QByteArray(R"({\rtf1 a{\li300\par}b})") << 0 << QList<double>{20, 0, 0, 0, 0};
        // The group is already closed when the input ends, yet the paragraph keeps the settings
        // its text was written under.
        QTest::newRow("last paragraph without \\par")
            << QByteArray(R"({\rtf1 {\li300\sb15 a}})") << 0 << QList<double>{20, 0, 0, 1, 0};
        QTest::newRow("keep with next ignored")
            << QByteArray(R"({\rtf1\keepn\li15 a})") << 0 << QList<double>{1, 0, 0, 0, 0};
        // 22 inches are 31680 twips, or 2112 pixels, and the limit holds on both sides of zero.
        // The left indent given does not fit in 32 bits, so the number has to be limited while it
        // is read.
        QTest::newRow("negative spacing dropped, huge indents cut at 22 inches")
            << QByteArray(R"({\rtf1\sb-100\sa-5\li99999999999\fi-99999999 a})") << 0
            << QList<double>{2112, 0, -2112, 0, 0};
    }
    void paragraphProps()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, block);
        QFETCH(QList<double>, expected);
        QTextDocument doc;
        QCOMPARE(RtfReader::read(rtf, doc), Status::Complete);
        const QTextBlockFormat f = doc.findBlockByNumber(block).blockFormat();
        const QList<double> found{f.leftMargin(), f.rightMargin(), f.textIndent(), f.topMargin(),
                                  f.bottomMargin()};
        QCOMPARE(found, expected);
    }

    void lineSpacing_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("height");
        QTest::newRow("none") << QByteArray() << int(QTextBlockFormat::SingleHeight) << 0.0;
        QTest::newRow("\\sl0 is single")
            << QByteArray(R"(\sl0\slmult1)") << int(QTextBlockFormat::SingleHeight) << 0.0;
        // With \slmult1 the value is in 240ths of a line: 360 / 240 = 1.5, which Qt takes as 150
        // percent.
        QTest::newRow("multiple of 240ths") << QByteArray(R"(\sl360\slmult1)")
                                            << int(QTextBlockFormat::ProportionalHeight) << 150.0;
        // With \slmult0 the value is a height in twips, 300 / 15 = 20 pixels. A positive one is a
        // minimum; a negative one, as in the next row, is an exact height.
        QTest::newRow("at least") << QByteArray(R"(\sl300\slmult0)")
                                  << int(QTextBlockFormat::MinimumHeight) << 20.0;
        QTest::newRow("exactly") << QByteArray(R"(\sl-300)") << int(QTextBlockFormat::FixedHeight)
                                 << 20.0;
    }
    void lineSpacing()
    {
        QFETCH(QByteArray, words);
        QFETCH(int, type);
        QFETCH(double, height);
        QTextDocument doc;
        // The space before a ends the last control word, or \rtf1 itself in the row without words.
        RtfReader::read("{\\rtf1" + words + " a}", doc);
        const QTextBlockFormat f = doc.begin().blockFormat();
        QCOMPARE(f.lineHeightType(), type);
        QCOMPARE(f.lineHeight(), height);
    }

    // Qt measures tab stops from the start of the first line, RTF from the
    // left edge of the text.
    void tabStops_data()
    {
        using Tab = QTextOption::Tab;
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("block");
        QTest::addColumn<QList<Tab>>("expected");
        // The left indent is taken off each stop: 1701 - 113 = 1588 and 4820 - 113 = 4707 twips.
        QTest::newRow("from the left indent") << QByteArray(R"({\rtf1\li113\tx1701\tx4820 a})") << 0
                                              << QList<Tab>{Tab(1588 / 15.0, QTextOption::LeftTab),
                                                            Tab(4707 / 15.0, QTextOption::LeftTab)};
        // The first line starts at 567 - 283 = 284 twips, so a stop at 567 lies 283 further on.
        QTest::newRow("hanging indent") << QByteArray(R"({\rtf1\li567\fi-283\tx567 a})") << 0
                                        << QList<Tab>{Tab(283 / 15.0, QTextOption::LeftTab)};
        // A kind word holds for the next \tx only, so the stop at 6000 is a left one again. The
        // stops are given out of order and must come out sorted. The decimal stop aligns on a
        // comma.
        QTest::newRow("kinds, each for one stop, in order of position")
            << QByteArray(R"({\rtf1\tqr\tx3000\tqc\tx1500\tqdec\tx4500\tx6000 a})") << 0
            << QList<Tab>{Tab(100, QTextOption::CenterTab), Tab(200, QTextOption::RightTab),
                          Tab(300, QTextOption::DelimiterTab, u','),
                          Tab(400, QTextOption::LeftTab)};
        // The later \tx at the same position replaces the kind of the earlier one.
        QTest::newRow("one position is one stop")
            << QByteArray(R"({\rtf1\tx1500\tqr\tx1500 a})") << 0
            << QList<Tab>{Tab(100, QTextOption::RightTab)};
        // \tb uses up the \tqr before it, so the stop at 1500 is a plain left one.
        QTest::newRow("a bar is no stop and takes the kind")
            << QByteArray(R"({\rtf1\tqr\tb900\tx1500 a})") << 0
            << QList<Tab>{Tab(100, QTextOption::LeftTab)};
        QTest::newRow("kept by the next paragraph") << QByteArray(R"({\rtf1\tx1500 a\par b})") << 1
                                                    << QList<Tab>{Tab(100, QTextOption::LeftTab)};
        QTest::newRow("\\pard clears them")
            << QByteArray(R"({\rtf1\tx1500 a\par\pard b})") << 1 << QList<Tab>{};
        // The stop at 3000 was added inside the group and goes with it; the outer stop at 1500
        // remains.
        QTest::newRow("a group's own end with it")
            << QByteArray(R"({\rtf1\tx1500 {\tx3000 a\par}b})") << 1
            << QList<Tab>{Tab(100, QTextOption::LeftTab)};
        QByteArray many("{\\rtf1");
        // Steps of 15 twips put stop i at pixel i. Of the 100 given, the first 64 are kept and the
        // rest dropped.
        for (int i = 1; i <= 100; ++i)
            many += "\\tx" + QByteArray::number(i * 15);
        QTest::newRow("64 stops at most") << many + " a}" << 0 << [] {
            QList<Tab> tabs;
            for (int i = 1; i <= 64; ++i)
                tabs << Tab(i, QTextOption::LeftTab);
            return tabs;
        }();
    }
    void tabStops()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, block);
        QFETCH(QList<QTextOption::Tab>, expected);
        QTextDocument doc;
        QCOMPARE(RtfReader::read(rtf, doc), Status::Complete);
        const QList<QTextOption::Tab> found =
            doc.findBlockByNumber(block).blockFormat().tabPositions();
        // The sizes have to agree before the loop, which indexes both lists by the length of one.
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].type, expected[i].type);
            QCOMPARE(found[i].delimiter, expected[i].delimiter);
            // Positions come from divisions by 15 and may differ in the last bits, so they are
            // compared with a tolerance.
            QVERIFY2(qAbs(found[i].position - expected[i].position) < 1e-9,
                     qPrintable(QString::number(found[i].position)));
        }
    }

    // A bullet with a hanging indent, laid out: the text after the tab
    // starts where the lines below it start, the bullet at the first-line
    // indent.
    void hangingIndentLinesUp()
    {
        QTextDocument doc;
        RtfReader::read(R"({\rtf1\li567\fi-283\tx567 \bullet\tab first\line second})", doc);
        // Without the margin, x counts from the edge of the text area. The width of 600 leaves
        // room enough that \line alone makes the second line.
        doc.setDocumentMargin(0);
        doc.setTextWidth(600);
        doc.documentLayout()->documentSize(); // lays the text out
        const QTextLayout *layout = doc.begin().layout();
        QCOMPARE(layout->lineCount(), 2);
        const QTextLine first = layout->lineAt(0);
        const QTextLine second = layout->lineAt(1);
        // Dividing twips by 1.5 gives tenths of a pixel, which is as close as the comparison goes:
        // 284 twips are 18.9 pixels and 567 are 37.8.
        QCOMPARE(qRound(first.x() * 10), qRound((567 - 283) / 1.5));
        // Cursor position 2 is behind the bullet and the tab, where "first" begins.
        QCOMPARE(qRound(first.cursorToX(2) * 10), qRound(567 / 1.5));
        QCOMPARE(qRound(second.x() * 10), qRound(567 / 1.5));
    }

    // Files as word processors write them.
    void wordProcessorFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // The empty last entry is the block that stays open after the final paragraph break.
        QTest::newRow("WordPad") << "wordpad.rtf"
                                 << QStringList{"Orientation",
                                                "Le côté nord de la base, bleu et rouge.",
                                                u"\u00b7\tPremier point"_qs, "Fin", ""};
        QTest::newRow("LibreOffice")
            << "libreoffice.rtf"
            << QStringList{"Les phases de la Lune",
                           u"La nouvelle lune et la pleine lune : l\u2019été, 25 €."_qs,
                           "Premier quartier", ""};
    }
    void wordProcessorFiles()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QTextDocument doc;
        QCOMPARE(RtfReader::read(fixture(name), doc), Status::Complete);
        QCOMPARE(blocks(doc), expected);
    }

    void wordPadFormats()
    {
        QTextDocument doc;
        RtfReader::read(fixture("wordpad.rtf"), doc);
        const QTextCharFormat title = formatOf(doc, "Orientation");
        QCOMPARE(family(title), "Arial");
        QCOMPARE(title.fontPointSize(), 16.0);
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Each word looked up here stands in a run of its own format, so a format that leaks from
        // one run to another is likely to show.
        QVERIFY(formatOf(doc, "nord").fontItalic());
        QVERIFY(formatOf(doc, "base").fontUnderline());
        QCOMPARE(formatOf(doc, "bleu").foreground().color(), QColor(0, 0, 255));
        QCOMPARE(formatOf(doc, "Fin").fontPointSize(), 14.0);
        QCOMPARE(family(formatOf(doc, "Fin")), "Times New Roman");
    }

    // A file cut anywhere shows a beginning of the whole text, never more.
    void cutAnywhere()
    {
        const QByteArray whole = fixture("libreoffice.rtf");
        QTextDocument full;
        RtfReader::read(whole, full);
        const QString fullText = blocks(full).join(u'\n');
        // Five bytes are the length of {\rtf, the shortest beginning taken as RTF here. Anything
        // shorter would be shown as plain text, which is no beginning of the document's text. The
        // last round lacks a single byte and still must not be Complete.
        for (qsizetype cut = 5; cut < whole.size(); ++cut) {
            QTextDocument doc;
            const Status status = RtfReader::read(whole.left(cut), doc);
            QVERIFY2(status != Status::Complete, qPrintable(QString::number(cut)));
            const QString text = blocks(doc).join(u'\n');
            QVERIFY2(fullText.startsWith(text),
                     qPrintable(QStringLiteral("cut at %1 gives \"%2\"").arg(cut).arg(text)));
        }
    }

    void hostileInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        // With 200,000 open groups, a reader that called itself for each one could run out of
        // stack.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x";
        QTest::newRow("many closing braces") << QByteArray("{\\rtf1 x") + QByteArray(100000, '}');
        // The \fs number does not fit even in 64 bits, and \bin gets a negative count, which must
        // not move the reader backwards.
        QTest::newRow("huge parameters")
            << QByteArray(R"({\rtf1\fs99999999999999999999 a\uc99999999 \u99999999999 b\bin-5 c})");
        // The count is the largest 32-bit integer, so adding it to a position in 32 bits would
        // overflow. Just four bytes follow.
        QTest::newRow("huge \\bin") << QByteArray(R"({\rtf1 a\bin2147483647 xyz})");
        QByteArray all("{\\rtf1 ");
        // In this order the backslash meets a closing bracket, an unknown symbol, and the braces
        // enclose a bar, while NUL and the bytes above 127 come as raw text.
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("every byte value") << all;
        QTest::newRow("long control word") << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a');
        QByteArray tabs("{\\rtf1 ");
        for (int i = 0; i < 100000; ++i)
            tabs += "\\tx" + QByteArray::number(i);
        // The \li1 changes the paragraph settings in every group. If each group copied an
        // unlimited list of stops, the work would grow with the product of the two counts.
        for (int i = 0; i < 100000; ++i)
            tabs += "{\\li1 x}";
        QTest::newRow("many tab stops, then many groups") << tabs;
    }
    void hostileInput()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        // The status is left unchecked, as these rows differ in it. What counts is that read comes
        // back and leaves a usable document.
        RtfReader::read(rtf, doc);
        QVERIFY(doc.blockCount() >= 1);
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
