#include "platform/ui/RtfReader.h"
#include "platform/ui/RtfWriter.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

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
    QList<Run> list;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            list << Run{"|", {}, 0, false, false, false, {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            Run r{it.fragment().text(),
                  families.value(0),
                  f.fontPointSize(),
                  f.fontWeight() >= QFont::DemiBold,
                  f.fontItalic(),
                  f.fontUnderline(),
                  f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor()};
            // Neighbouring fragments of one format are one run.
            if (!list.isEmpty() && list.last().text != "|") {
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
        back.setPlainText("x");
        QCOMPARE(RtfReader::read(RtfWriter::write(doc), back), RtfReader::Status::Complete);
        QCOMPARE(back.toPlainText(), QString());
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
