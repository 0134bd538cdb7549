/*
 * Checks that a document written by RtfWriter comes back through RtfReader with its text,
 * character formats and paragraph formats. For characters, format() turns a Run into a Qt format
 * for building a document, and runs() flattens the document that was read back into Runs again, so
 * both sides compare as plain lists. Paragraph properties start as RTF text instead: they are
 * read, written, looked up in the output and read once more. The remaining tests look at the bytes
 * of the output, at empty paragraphs and documents, and at a fixture file cut short at many
 * places.
 */
#include "platform/ui/RtfReader.h"
#include "platform/ui/RtfWriter.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A stretch of text in one character format. The text "|" is reserved for a paragraph break, so no
// real run may consist of just that character. The defaulted comparison covers every field, which
// runs() relies on when it merges fragments.
struct Run {
    QString text;
    QString family;
    double points;
    bool bold;
    bool italic;
    bool underline;
    QColor color;
    bool operator==(const Run &) const = default;
};

// An invalid colour leaves the foreground unset instead of setting black. runs() turns an unset
// foreground back into an invalid QColor, so text without a colour compares equal after the round
// trip.
QTextCharFormat format(const Run &r)
{
    QTextCharFormat f;
    f.setFontFamilies({r.family});
    f.setFontPointSize(r.points);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    if (r.color.isValid())
        f.setForeground(r.color);
    return f;
}

// Every run of every paragraph; paragraphs are separated by a run "|".
QList<Run> runs(const QTextDocument &doc)
{
    // An empty paragraph adds no run of its own, so it shows up only as two separators in a row,
    // or as one at the end of the list.
    QList<Run> list;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            list << Run{"|", {}, 0, false, false, false, {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            // value(0) gives an empty family when the format names none, and any weight from
            // DemiBold up counts as bold.
            Run r{it.fragment().text(),
                  families.value(0),
                  f.fontPointSize(),
                  f.fontWeight() >= QFont::DemiBold,
                  f.fontItalic(),
                  f.fontUnderline(),
                  f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor()};
            // Neighbouring fragments of one format are one run.
            if (!list.isEmpty() && list.last().text != "|") {
                // The copy takes over the text of the new run, so the comparison that follows can
                // differ only in format. A separator is never merged into, which keeps equal
                // formats in neighbouring paragraphs apart.
                Run merged = list.last();
                merged.text = r.text;
                if (merged == r) {
                    list.last().text += r.text;
                    continue;
                }
            }
            list << r;
        }
    }
    return list;
}

} // namespace

namespace QTest {
// Lets QCOMPARE print the runs that differ. QTest frees the result with delete[], hence qstrdup.
// An unset colour prints as #000000, just as black does.
template <> char *toString(const Run &r)
{
    return qstrdup(QStringLiteral("\"%1\" %2 %3pt%4%5%6 %7")
                       .arg(r.text, r.family)
                       .arg(r.points)
                       .arg(r.bold ? " bold" : "", r.italic ? " italic" : "",
                            r.underline ? " underline" : "", r.color.name())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        // The texts cover the different ways a character can be written: code page characters, the
        // backslash and braces that RTF itself uses, a tab and a line separator, and characters
        // outside the code page, one of them a surrogate pair. The size 8.5 is there because RTF
        // counts in half points, so it must become 17.
        const QList<Run> written{
            {"Tableau des phases", "Arial", 14, true, false, false, {}},
            {"|", {}, 0, false, false, false, {}},
            {u"Pleine lune : l\u2019été, 25 €, \\ {accolades}"_qs,
             "Times New Roman",
             11,
             false,
             true,
             false,
             {}},
            {u"\tNouvelle\u2028lune"_qs, "Arial", 10, false, false, true, QColor(255, 0, 0)},
            {"|", {}, 0, false, false, false, {}},
            {u"Ελληνικά 漢字 \U0001F315"_qs, "Liberation Sans", 8.5, true, true, false, {}},
        };
        QTextDocument doc;
        QTextCursor cursor(&doc);
        for (const Run &r : written) {
            if (r.text == "|")
                cursor.insertBlock();
            else
                cursor.insertText(r.text, format(r));
        }
        // The first paragraph is centred only after all blocks exist. insertBlock() copies the
        // current block format, so centring it earlier would centre the second paragraph too, and
        // the check for AlignLeft below would fail.
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCursor(doc.begin()).setBlockFormat(centred);

        const QByteArray rtf = RtfWriter::write(doc);
        QTextDocument back;
        QCOMPARE(RtfReader::read(rtf, back), RtfReader::Status::Complete);
        QCOMPARE(runs(back), written);
        QCOMPARE(back.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(back.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
    }

    // Paragraph properties come back as they were read, written in the
    // words that word processors know.
    void paragraphPropsRoundTrip_data()
    {
        // The body is the inside of an RTF group that the test completes; the second column is a
        // piece that the output must contain, not the whole output.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("hanging indent with its tab stop")
            << QByteArray(R"(\li567\fi-283\tx567\sa60 \bullet\tab point)")
            << QByteArray(R"(\pard\li567\fi-283\sa60\tx567 )");
        QTest::newRow("right indent and spacing") << QByteArray(R"(\ri300\sb240\sa120 titre)")
                                                  << QByteArray(R"(\pard\ri300\sb240\sa120 )");
        // A kind word holds for the next \tx only: 1701 is a right tab, 3000 a centred one, 4820 a
        // decimal one, and 6000 is a plain left tab again.
        QTest::newRow("tab stop kinds from the left indent")
            << QByteArray(R"(\li113\tqr\tx1701\tqc\tx3000\tqdec\tx4820\tx6000 a\tab b)")
            << QByteArray(R"(\pard\li113\tqr\tx1701\tqc\tx3000\tqdec\tx4820\tx6000 )");
        QTest::newRow("tab stop before the first line")
            << QByteArray(R"(\li720\tx360 a)") << QByteArray(R"(\pard\li720\tx360 )");
        QTest::newRow("centred with a first-line indent")
            << QByteArray(R"(\qc\fi720 a)") << QByteArray(R"(\pard\qc\fi720 )");
        // With \slmult1 the value counts in 240ths of a line, so 360 is one and a half lines. With
        // \slmult0 it is a height in twips: 300 means at least 15 points, and the negative -300
        // means exactly 15 points.
        QTest::newRow("multiple line spacing")
            << QByteArray(R"(\sl360\slmult1 a)") << QByteArray(R"(\pard\sl360\slmult1 )");
        QTest::newRow("at least") << QByteArray(R"(\sl300\slmult0 a)")
                                  << QByteArray(R"(\pard\sl300\slmult0 )");
        QTest::newRow("exactly") << QByteArray(R"(\sl-300\slmult0 a)")
                                 << QByteArray(R"(\pard\sl-300\slmult0 )");
        // \pard drops the properties of the paragraph before, so the last paragraph must come out
        // bare. The expected text is an ordinary string because its \r\n must be real line ends.
        // The character format appears once, since it does not change between paragraphs.
        QTest::newRow("each paragraph its own")
            << QByteArray(R"(\li567\tx1000 a\par\pard\sb240 b\par\pard c)")
            << QByteArray("\\pard\\li567\\tx1000 \\plain\\f0\\fs24 a\\par\r\n"
                          "\\pard\\sb240 b\\par\r\n\\pard c}");
    }
    void paragraphPropsRoundTrip()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        QTextDocument doc;
        QCOMPARE(RtfReader::read("{\\rtf1 " + body + "}", doc), RtfReader::Status::Complete);
        const QByteArray rtf = RtfWriter::write(doc);
        QVERIFY2(rtf.contains(written), rtf.constData());
        QTextDocument back;
        QCOMPARE(RtfReader::read(rtf, back), RtfReader::Status::Complete);
        // Equal counts come first, because the loop below steps through both documents together
        // and tests only the first for its end.
        QCOMPARE(back.blockCount(), doc.blockCount());
        for (QTextBlock a = doc.begin(), b = back.begin(); a.isValid(); a = a.next(), b = b.next())
            QVERIFY2(a.blockFormat() == b.blockFormat(), qPrintable(a.text()));
    }

    // What another word processor needs: an ASCII file in RTF 1 form with
    // the escapes it knows.
    void form()
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText(u"é€漢\U0001F315"_qs, format({{}, "Arial", 10, true, false, false, {}}));
        const QByteArray rtf = RtfWriter::write(doc);
        QVERIFY2(rtf.startsWith(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0)"), rtf.constData());
        QVERIFY(rtf.contains(R"(\fcharset0 Arial;})"));
        QVERIFY(rtf.contains(R"(\'e9\'80\u28450?\u-10180?\u-8427?)"));
        QVERIFY(rtf.contains(R"(\fs20\b )"));
        QVERIFY(!rtf.contains("\\par\r\n")); // one paragraph, no break
        for (char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        // Escaped braces are text, so they are taken off before the group braces are balanced.
        QCOMPARE(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    }

    // Empty paragraphs stay, with the size of their paragraph mark, and
    // the text has no paragraph more or less than the document.
    void paragraphs()
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat big;
        big.setFontPointSize(20);
        cursor.insertText("a");
        // The 20 points go to the mark of the second paragraph, which stays empty because the next
        // block follows at once. With no text to carry the size, only the block's own charFormat()
        // can show it.
        cursor.insertBlock(QTextBlockFormat(), big);
        cursor.insertBlock();
        cursor.insertText("b");
        QTextDocument back;
        RtfReader::read(RtfWriter::write(doc), back);
        QCOMPARE(back.blockCount(), 3);
        QCOMPARE(back.toPlainText(), QString("a\n\nb"));
        QCOMPARE(back.begin().next().charFormat().fontPointSize(), 20.0);
    }

    // Whatever the reader makes of a file, cut or whole, writing it and
    // reading it back gives the same text.
    void textSurvivesWriting()
    {
        QFile file(QStringLiteral(TESTS_DIR "/platform/fixtures/libreoffice.rtf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        // Steps of 7 bytes end the input at varied places, also inside control words and groups.
        // The reader's status does not matter here, only that both documents agree. toRawText() is
        // compared because toPlainText() would turn line separators into newlines and hide a
        // difference.
        for (qsizetype cut = whole.size(); cut > 0; cut -= 7) {
            QTextDocument doc;
            RtfReader::read(whole.left(cut), doc);
            QTextDocument back;
            RtfReader::read(RtfWriter::write(doc), back);
            QCOMPARE(back.toRawText(), doc.toRawText());
        }
    }

    void emptyDocument()
    {
        QTextDocument doc;
        QTextDocument back;
        // The old text shows that reading an empty document replaces what the target held.
        back.setPlainText("x");
        QCOMPARE(RtfReader::read(RtfWriter::write(doc), back), RtfReader::Status::Complete);
        QCOMPARE(back.toPlainText(), QString());
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
