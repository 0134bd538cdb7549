#include "platform/ui/RtfReader.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using RtfReader::Status;

namespace {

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
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The format of the first character of the first occurrence of a word.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    const QTextCursor found = doc.find(word);
    if (found.isNull())
        return {};
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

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

        QTest::newRow("nested groups")
            << QByteArray(R"({\rtf1 a{\b b{\i c}d}e})") << QStringList{"abcde"} << ok;
        QTest::newRow("\\'e9 and \\'80 in Windows-1252")
            << QByteArray(R"({\rtf1\ansi caf\'e9 \'80})") << QStringList{"café €"} << ok;
        QTest::newRow("\\u233? drops its fallback")
            << QByteArray(R"({\rtf1 caf\u233?s})") << QStringList{"cafés"} << ok;
        QTest::newRow("\\uc2 drops two fallback escapes")
            << QByteArray(R"({\rtf1\uc2 x\u8364\'80\'80y})") << QStringList{"x€y"} << ok;
        QTest::newRow("\\uc0 has no fallback")
            << QByteArray(R"({\rtf1\uc0 x\u8364 y})") << QStringList{"x€y"} << ok;
        QTest::newRow("fallback count ends with its group")
            << QByteArray(R"({\rtf1 {\uc3 a\u233 b}cd})") << QStringList{"aécd"} << ok;
        QTest::newRow("negative \\u pair is one character beyond 16 bits")
            << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QStringList{u"\U0001F600"_qs} << ok;
        QTest::newRow("\\ansicpg1251")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})") << QStringList{"При"} << ok;
        QTest::newRow("code page of a font's charset")
            << QByteArray(
                   R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9})")
            << QStringList{"ą¹"} << ok;
        QTest::newRow("double-byte code page")
            << QByteArray(R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b})") << QStringList{"日本"}
            << ok;
        QTest::newRow("par, line, tab") << QByteArray("{\\rtf1 a\\par b\\line c\\tab d\te}")
                                        << QStringList{"a", u"b\u2028c\td\te"_qs} << ok;
        QTest::newRow("backslash before a line end is a paragraph")
            << QByteArray("{\\rtf1 a\\\r\nb}") << QStringList{"a", "b"} << ok;
        QTest::newRow("raw line ends are not text")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringList{"abc"} << ok;
        QTest::newRow("escaped braces and backslash")
            << QByteArray(R"({\rtf1 \{x\}\\})") << QStringList{"{x}\\"} << ok;
        QTest::newRow("symbols and character words")
            << QByteArray(R"({\rtf1 a\~b\_c\emdash\lquote x\rquote\bullet})")
            << QStringList{u"a\u00a0b\u2011c\u2014\u2018x\u2019\u2022"_qs} << ok;
        QTest::newRow("control word parameter and delimiter")
            << QByteArray(R"({\rtf1\fs20 a\fs-4 b\fs0c})") << QStringList{"abc"} << ok;
        QTest::newRow("unknown control words are ignored")
            << QByteArray(R"({\rtf1 a\foo123 b\bar c\zzz-5d})") << QStringList{"abcd"} << ok;
        QTest::newRow("picture skipped")
            << QByteArray(R"({\rtf1 before{\pict\pngblip\picw2\pich2 89504e470d0a1a0a}after})")
            << QStringList{"beforeafter"} << ok;
        QTest::newRow("binary picture data with braces skipped")
            << QByteArray("{\\rtf1 a{\\pict\\bin5 }}}{{}b}") << QStringList{"ab"} << ok;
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
        QTest::newRow("hidden text")
            << QByteArray(R"({\rtf1 a{\v secret\par}b})") << QStringList{"ab"} << ok;
        QTest::newRow("table cells and rows")
            << QByteArray(R"({\rtf1\trowd\cellx1000\cellx2000 a\cell b\cell\row c})")
            << QStringList{"a\tb\t", "c"} << ok;
        QTest::newRow("font table names are not text")
            << QByteArray(R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1 Times;}x})")
            << QStringList{"x"} << ok;

        QTest::newRow("stray closing brace keeps what follows")
            << QByteArray(R"({\rtf1 one} two})") << QStringList{"one two"} << Status::Damaged;
        QTest::newRow("missing closing brace")
            << QByteArray(R"({\rtf1 {\b one} two)") << QStringList{"one two"} << Status::Damaged;
        QTest::newRow("cut inside a control word")
            << QByteArray(R"({\rtf1 one\pa)") << QStringList{"one"} << Status::Damaged;
        QTest::newRow("cut inside a hex escape")
            << QByteArray(R"({\rtf1 caf\'e)") << QStringList{"caf"} << Status::Damaged;
        QTest::newRow("cut inside the parameter of \\u")
            << QByteArray(R"({\rtf1 x\u82)") << QStringList{"x"} << Status::Damaged;
        QTest::newRow("cut after a backslash")
            << QByteArray(R"({\rtf1 one\)") << QStringList{"one"} << Status::Damaged;
        QTest::newRow("cut inside a picture")
            << QByteArray(R"({\rtf1 one{\pict 8950)") << QStringList{"one"} << Status::Damaged;
        QTest::newRow("cut inside binary data") << QByteArray(R"({\rtf1 one{\pict\bin100 abc)")
                                                << QStringList{"one"} << Status::Damaged;

        QTest::newRow("not RTF: plain text, line ends as paragraphs")
            << QByteArray("Hello\r\nworld\nagain") << QStringList{"Hello", "world", "again"}
            << Status::NotRtf;
        QTest::newRow("not RTF: Windows-1252 when not UTF-8")
            << QByteArray("caf\xe9") << QStringList{"café"} << Status::NotRtf;
        QTest::newRow("not RTF: control characters dropped")
            << QByteArray("a\x05" "b\0c\td", 7) << QStringList{"abc\td"} << Status::NotRtf;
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
        QTest::newRow("\\b0 \\ul0 \\cf0 switch off")
            << "off"
            << "Times New Roman" << 16.0 << false << false << false << QColor();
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
        const QByteArray rtf =
            R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
            R"({\colortbl;\red255\green0\blue0;})"
            R"(\fs20 plain {\b bold {\i both} again}\par)"
            R"({\f0\fs32\ul\cf1 times \b0\ul0\cf0 off}\par\plain reset})";
        QCOMPARE(RtfReader::read(rtf, doc), Status::Complete);
        const QTextCharFormat f = formatOf(doc, word);
        QCOMPARE(::family(f), family);
        QCOMPARE(f.fontPointSize(), points);
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, bold);
        QCOMPARE(f.fontItalic(), italic);
        QCOMPARE(f.fontUnderline(), underline);
        const QColor actual =
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
        QCOMPARE(actual, color);
    }

    void alignment()
    {
        QTextDocument doc;
        RtfReader::read(R"({\rtf1\qc centre\par\pard gauche\par\qr droite\par\qj justifie})", doc);
        QList<Qt::Alignment> found;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            found << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        const QList<Qt::Alignment> expected{Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                            Qt::AlignJustify};
        QCOMPARE(found, expected);
    }

    // Files as word processors write them.
    void wordProcessorFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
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
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x";
        QTest::newRow("many closing braces") << QByteArray("{\\rtf1 x") + QByteArray(100000, '}');
        QTest::newRow("huge parameters")
            << QByteArray(R"({\rtf1\fs99999999999999999999 a\uc99999999 \u99999999999 b\bin-5 c})");
        QTest::newRow("huge \\bin") << QByteArray(R"({\rtf1 a\bin2147483647 xyz})");
        QByteArray all("{\\rtf1 ");
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("every byte value") << all;
        QTest::newRow("long control word") << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a');
    }
    void hostileInput()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        RtfReader::read(rtf, doc);
        QVERIFY(doc.blockCount() >= 1);
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
