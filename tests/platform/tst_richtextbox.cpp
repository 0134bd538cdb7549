/*
 * Drives RichTextBox through its public calls and checks how it counts characters: a paragraph
 * break is two, CR LF, and a line break is one, LF. Positions and lengths go in by SetSelStart and
 * then SetSelLength, and later calls such as SetSelText, SetSelBold and selectionDocument work on
 * that selection. Copied documents are turned back into text with BoxText::text, and saved files
 * are read back with RtfReader::read, so these tests rest on both helpers as well.
 */
#include "platform/ui/BoxText.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/RtfReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// TESTS_DIR has to be a quoted string from the build, since it is joined to the path as one
// literal.
const QString fixtures = QStringLiteral(TESTS_DIR "/platform/fixtures/");

// A file that cannot be opened gives an empty array, which then fails the header check in
// saveAllInOneFont.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test, and a slot ending in _data fills the rows for its namesake. The
// class is declared in a .cpp, so the moc output has to be included at the end.
class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    // The text has two CR LF pairs and one lone LF, so three blocks: the LF stays inside the last
    // one. A lone CR counts as a paragraph break and comes back as CR LF.
    void textCountsParagraphBreaksAsTwo()
    {
        RichTextBox box;
        const QString text = "Janvier: 2009\r\n\r\n\tPremier quartier\nfin";
        box.SetText(text);
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.document()->blockCount(), 3);
        box.SetText("a\rb");
        QCOMPARE(box.Text(), QString("a\r\nb"));
    }

    void selection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("gotStart");
        QTest::addColumn<int>("gotLength");
        QTest::addColumn<QString>("selected");
        // Text: "ab" CR LF "cd" LF "e" CR LF "fg", 12 characters.
        QTest::newRow("inside a paragraph") << 0 << 2 << 0 << 2 << "ab";
        QTest::newRow("second paragraph") << 4 << 2 << 4 << 2 << "cd";
        QTest::newRow("paragraph break") << 2 << 2 << 2 << 2 << "\r\n";
        QTest::newRow("line break counts one") << 4 << 4 << 4 << 4 << "cd\ne";
        // Position 3 lies between CR and LF, so the start moves back to 2. The length then counts
        // from there: 2 to 5 is CR, LF and "c".
        QTest::newRow("start on the LF takes in the CR") << 3 << 3 << 2 << 3 << "\r\nc";
        // Position 3 as an end would split the pair, so the end moves on to 4 and the length reads
        // back as 4.
        QTest::newRow("end on the LF takes in the whole break") << 0 << 3 << 0 << 4 << "ab\r\n";
        QTest::newRow("whole text") << 0 << 12 << 0 << 12 << "ab\r\ncd\ne\r\nfg";
        QTest::newRow("length past the end is clamped")
            << 0 << 100000 << 0 << 12 << "ab\r\ncd\ne\r\nfg";
        QTest::newRow("start past the end is clamped") << 100000 << 5 << 12 << 0 << "";
        QTest::newRow("last character") << 11 << 100000 << 11 << 1 << "g";
        // Negative values count as zero, for the start here and for the length in the next row.
        QTest::newRow("negative start") << -5 << 2 << 0 << 2 << "ab";
        QTest::newRow("negative length") << 4 << -3 << 4 << 0 << "";
    }
    void selection()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        RichTextBox box;
        box.SetText("ab\r\ncd\ne\r\nfg");
        // The start has to be set first, because setting it drops the length.
        box.SetSelStart(start);
        box.SetSelLength(length);
        QTEST(box.SelStart(), "gotStart");
        QTEST(box.SelLength(), "gotLength");
        QTEST(box.SelText(), "selected");
    }

    void selStartCancelsTheSelection()
    {
        RichTextBox box;
        box.SetText("abcdef");
        box.SetSelStart(1);
        box.SetSelLength(3);
        box.SetSelStart(2);
        QCOMPARE(box.SelLength(), 0);
        QCOMPARE(box.SelStart(), 2);
    }

    // Removing the last character while it is a blank or a line end, one at
    // a time, as the year table trims its end.
    void trimTheEndCharacterByCharacter()
    {
        RichTextBox box;
        box.SetText("(valable uniquement pour la France). \r\n\r\n");
        // Three passes remove a blank line, a line end and a space, and the fourth stops at the
        // full stop. The bound of 10 ends the loop should a removal have no effect.
        for (int guard = 0; guard < 10; ++guard) {
            // After a paragraph break the last position is that of the LF. The start moves back to
            // the CR, so one pass removes the pair and leaves no stray CR.
            box.SetSelStart(box.Text().size() - 1);
            box.SetSelLength(100000);
            const QString last = box.SelText();
            if (last.isEmpty() || !QString(" \r\n").contains(last.back()))
                break;
            box.SetSelText(QString());
        }
        QCOMPARE(box.Text(), QString("(valable uniquement pour la France)."));
    }

    void selTextReplacesTheSelection()
    {
        RichTextBox box;
        box.SetText("abc");
        box.SetSelStart(1);
        box.SetSelLength(1);
        box.SetSelText("X\r\nY");
        QCOMPARE(box.Text(), QString("aX\r\nYc"));
        // The caret ends behind the inserted text: start 1 plus the four characters X, CR, LF, Y.
        QCOMPARE(box.SelStart(), 5);
    }

    // The fixed ranges of a print are taken from the box's text as it
    // counts its characters.
    void selectionDocumentHoldsTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("first page") << 0 << 2719;
        // This range opens exactly on a CR: ten paragraphs of 43 characters and 51 of 44 make
        // 2674, and the next CR is 42 further on. It also overlaps the first page by three
        // characters.
        QTest::newRow("second page") << 2716 << 2510;
        QTest::newRow("middle of a paragraph") << 100 << 7;
    }
    void selectionDocumentHoldsTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QString text;
        // The text has to reach past 5226, the end of the second page, or clamping would shorten
        // that range.
        for (int i = 0; text.size() < 6000; ++i)
            text += QStringLiteral("Paragraphe %1 de la notice sur les phases.\r\n").arg(i);
        text.chop(2);
        RichTextBox box;
        box.SetText(text);
        box.SetSelStart(start);
        box.SetSelLength(length);
        const auto doc = box.selectionDocument();
        QCOMPARE(BoxText::text(*doc), text.mid(start, length));
    }

    // With a start but no length, the copy holds everything and not just what follows the caret.
    void selectionDocumentOfNothingSelectedIsTheWholeText()
    {
        RichTextBox box;
        QVERIFY(box.LoadFile(fixtures + "wordpad.rtf"));
        box.SetSelStart(5);
        const auto doc = box.selectionDocument();
        QCOMPARE(BoxText::text(*doc), box.Text());
        // Even for the whole text the caller gets a separate document, so changing it leaves the
        // box alone.
        QVERIFY(doc.get() != box.document());
    }

    void selectionDocumentKeepsTheFormat()
    {
        RichTextBox box;
        QVERIFY(box.LoadFile(fixtures + "wordpad.rtf"));
        box.SetSelStart(0);
        // "Orientation" has 11 characters, so the range stops just before the paragraph break.
        box.SetSelLength(11);
        const auto doc = box.selectionDocument();
        QCOMPARE(doc->toPlainText(), QString("Orientation"));
        const QTextCharFormat f = doc->begin().begin().fragment().charFormat();
        QCOMPARE(f.fontWeight(), int(QFont::Bold));
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Arial"});
    }

    void loadFile()
    {
        RichTextBox box;
        QVERIFY(box.LoadFile(fixtures + "wordpad.rtf"));
        QCOMPARE(box.loadStatus(), RtfReader::Status::Complete);
        QVERIFY(box.Text().startsWith("Orientation\r\nLe côté nord"));
        QCOMPARE(box.SelStart(), 0);

        // A failed load returns false and must leave the earlier text in place.
        QVERIFY(!box.LoadFile(fixtures + "no such file.rtf"));
        QVERIFY(box.Text().startsWith("Orientation"));
    }

    void saveAllInOneFont()
    {
        QTemporaryDir dir;
        RichTextBox box;
        box.SetText("\t\t\t\tPhases Lunaire pour l'année 2009\r\n\r\nJanvier: 2009");
        box.SetSelStart(0);
        // The length is clamped to the text, so the three font calls below reach all of it.
        box.SetSelLength(100000);
        box.SetSelFontName("Arial");
        box.SetSelFontSize(10);
        box.SetSelBold(true);
        const QString path = dir.filePath(u"Ephémérides Lunaires pour l'Année 2009.RTF"_qs);
        QVERIFY(box.SaveFile(path));

        const QByteArray rtf = readFile(path);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
        QTextDocument back;
        QCOMPARE(RtfReader::read(rtf, back), RtfReader::Status::Complete);
        QCOMPARE(BoxText::text(back), box.Text());
        // Formats are checked fragment by fragment, so a single run that missed a setting fails.
        // The empty paragraph has no fragments and passes unchecked.
        for (QTextBlock b = back.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Arial"});
                QCOMPARE(f.fontPointSize(), 10.0);
                QCOMPARE(f.fontWeight(), int(QFont::Bold));
            }
        }

        // Saving again replaces the file.
        box.SetText("autre");
        QVERIFY(box.SaveFile(path));
        // The same document is reused, as read replaces its content.
        RtfReader::read(readFile(path), back);
        QCOMPARE(back.toPlainText(), QString("autre"));
    }

    void saveFailure()
    {
        QTemporaryDir dir;
        RichTextBox box;
        box.SetText("x");
        // SaveFile does not create the missing folder; it reports failure.
        QVERIFY(!box.SaveFile(dir.filePath("missing folder/table.RTF")));
    }

    void rightMarginSetsTheWrapWidth_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pixels");
        // A pixel is 15 twips, rounded to the nearest: 10000 / 15 = 666.67 gives 667, and 11800 /
        // 15 = 786.67 gives 787.
        QTest::newRow("moon help") << 10000.0 << int(QTextEdit::FixedPixelWidth) << 667;
        QTest::newRow("positioning help") << 9090.143 << int(QTextEdit::FixedPixelWidth) << 606;
        QTest::newRow("printing") << 11800.0 << int(QTextEdit::FixedPixelWidth) << 787;
        QTest::newRow("zero wraps at the box") << 0.0 << int(QTextEdit::WidgetWidth) << -1;
    }
    void rightMarginSetsTheWrapWidth()
    {
        QFETCH(double, twips);
        QFETCH(int, mode);
        QFETCH(int, pixels);
        RichTextBox box;
        box.SetRightMargin(twips);
        // The margin reads back in twips as it was set, not recomputed from the rounded pixels.
        QCOMPARE(box.RightMargin(), twips);
        QCOMPARE(int(box.lineWrapMode()), mode);
        // -1 marks a row without a fixed width to compare.
        if (pixels >= 0)
            QCOMPARE(box.lineWrapColumnOrWidth(), pixels);
    }

    void rightMarginHoldsForALoadedDocument()
    {
        RichTextBox box;
        // The box is narrower than the 606 pixels of the margin, so a load that fell back to
        // wrapping at the box would show in the text width.
        box.resize(400, 300);
        box.SetRightMargin(9090);
        box.show();
        QVERIFY(box.LoadFile(fixtures + "wordpad.rtf"));
        QCOMPARE(box.document()->textWidth(), 606.0);
    }

    void lockedBoxTakesNoTyping()
    {
        RichTextBox box;
        box.SetText("abc");
        box.show();
        box.SetFocus();
        box.SetLocked(true);
        QVERIFY(box.Locked());
        QTest::keyClicks(&box, "xyz");
        QCOMPARE(box.Text(), QString("abc"));
        box.SetLocked(false);
        QVERIFY(!box.Locked());
        // The caret goes behind "abc" first, so that the typed letter lands at the end.
        box.SetSelStart(3);
        QTest::keyClicks(&box, "d");
        QCOMPARE(box.Text(), QString("abcd"));
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
