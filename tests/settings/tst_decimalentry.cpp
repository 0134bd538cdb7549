/*
 * Tests the entry of decimal numbers with a comma, first as bare rules on a Field value and then
 * through a QLineEdit that has the SaisieDecimale filter attached. Both share one table of keys,
 * so the rules and the widget cannot drift apart unnoticed. The further tests cover what happens
 * around the typing rules: text that is set or pasted, control characters, editing keys and the
 * focus. The beep is replaced by a counter, set to zero before each row, which tells a silent
 * refusal from an audible one.
 */
#include "settings/DecimalEntry.h"
#include "settings/ui/SaisieDecimale.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "support/FieldMenu.h"

using DecimalEntry::Field;

// One typed key, as a character; "\b" is backspace.
class TestDecimalEntry : public QObject {
    Q_OBJECT
    int beeps = 0;

private slots:
    // QTest calls this once, before the first test. The callback is set for the class and not for
    // one field, so every field in these tests counts into the same member. It captures this and
    // must not be called after the test object is gone.
    void initTestCase()
    {
        SaisieDecimale::setBeep([this] { ++beeps; });
    }
    // Runs before each row of a table as well as before each plain test, so the tests can compare
    // beeps with an absolute number.
    void init() { beeps = 0; }

    void typing_data()
    {
        // The first four columns are the field before the key, then comes the key, and the last
        // three are the field and the beep after it. The typing tests expect no selection to be
        // left, so there is no column for it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("beep");

        // A comma never stands alone: a zero goes before it, and the caret ends behind both
        // characters. The point key writes a comma too.
        QTest::newRow("empty, comma") << "" << 0 << 0 << 6 << ","
                                      << "0," << 2 << false;
        QTest::newRow("empty, point") << "" << 0 << 0 << 6 << "."
                                      << "0," << 2 << false;
        // The comma goes to the end wherever the caret is: with the caret at 0, "12" becomes "12,"
        // and not ",12".
        QTest::newRow("comma goes after the digits") << "12" << 0 << 0 << 6 << ","
                                                     << "12," << 3 << false;
        QTest::newRow("point goes after the digits") << "12" << 0 << 0 << 6 << "."
                                                     << "12," << 3 << false;
        // The refusal is silent but not without effect: the caret jumps from 1 to the end, 3.
        QTest::newRow("second comma refused silently") << "1,5" << 1 << 0 << 6 << ","
                                                       << "1,5" << 3 << false;
        QTest::newRow("second point refused silently") << "1,5" << 0 << 0 << 6 << "."
                                                       << "1,5" << 3 << false;
        // The selection ",5" is not replaced. The comma inside it still counts as present, so the
        // key is refused, and the selection is dropped with the caret at the end.
        QTest::newRow("comma over a selection holding the comma") << "1,5" << 1 << 2 << 6 << ","
                                                                  << "1,5" << 3 << false;
        // Unlike a digit, which replaces the selection in the next row, a comma leaves selected
        // digits alone and is appended.
        QTest::newRow("comma over selected digits goes at the end") << "123" << 0 << 3 << 6 << ","
                                                                    << "123," << 4 << false;
        QTest::newRow("digit replaces the selection") << "123" << 0 << 3 << 6 << "7"
                                                      << "7" << 1 << false;
        QTest::newRow("digit between digits") << "12" << 1 << 0 << 6 << "5"
                                              << "152" << 2 << false;
        QTest::newRow("zero then comma") << "0" << 1 << 0 << 6 << ","
                                         << "0," << 2 << false;
        // Deleting the 1 leaves ",", which the rule for a lone comma turns into "0,". The caret
        // goes to 2 and not to 0, where the deletion left it.
        QTest::newRow("backspace leaving a lone comma") << "1," << 1 << 0 << 6 << "\b"
                                                        << "0," << 2 << false;
        QTest::newRow("backspace") << "12" << 2 << 0 << 6 << "\b"
                                   << "1" << 1 << false;
        QTest::newRow("backspace in an empty field") << "" << 0 << 0 << 6 << "\b"
                                                     << "" << 0 << false;
        // A refused character leaves the text and the caret where they were and beeps; a second
        // comma does the opposite on both counts.
        QTest::newRow("minus refused with a beep") << "12" << 1 << 0 << 6 << "-"
                                                   << "12" << 1 << true;
        QTest::newRow("plus refused with a beep") << "12" << 1 << 0 << 6 << "+"
                                                  << "12" << 1 << true;
        QTest::newRow("letter refused with a beep") << "12" << 1 << 0 << 6 << "a"
                                                    << "12" << 1 << true;
        QTest::newRow("space refused with a beep") << "12" << 1 << 0 << 6 << " "
                                                   << "12" << 1 << true;
        // Lack of room is not a wrong key, so the digit is dropped without a beep.
        QTest::newRow("full field takes no digit") << "123456" << 6 << 0 << 6 << "7"
                                                   << "123456" << 6 << false;
        // There is no room for the comma, yet the caret moves from 2 to the end as it would have
        // with room.
        QTest::newRow("full field: comma still moves the caret") << "123456" << 2 << 0 << 6 << ","
                                                                 << "123456" << 6 << false;
        // The comma counts towards the maximum length: "12," fills a field of 3.
        QTest::newRow("margin field of 3") << "12" << 0 << 0 << 3 << "."
                                           << "12," << 3 << false;
        QTest::newRow("margin field full") << "1,5" << 3 << 0 << 3 << "5"
                                           << "1,5" << 3 << false;
    }

    // The rules alone.
    void typing()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, maxLength);
        QFETCH(QString, key);
        QFETCH(QString, newText);
        QFETCH(int, caret);
        QFETCH(bool, beep);
        // The rule takes one UTF-16 unit and returns a new Field with the beep flag, so it can be
        // tested without a widget.
        const DecimalEntry::Typed typed = DecimalEntry::typeCharacter(
            Field{text, selStart, selLength, maxLength}, key.at(0).unicode());
        QCOMPARE(typed.field.text, newText);
        QCOMPARE(typed.field.selStart, caret);
        QCOMPARE(typed.field.selLength, 0);
        QCOMPARE(typed.beep, beep);
    }

    // The same keys typed into a field with the filter attached.
    void typingInField_data() { typing_data(); }
    // The filter is attached before the text is set, so the starting text passes its change rule
    // too; no row starts with a lone comma, which that rule would alter. Keys must be Latin-1
    // characters, because toLatin1() gives 0 for others.
    void typingInField()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, maxLength);
        QFETCH(QString, key);
        QFETCH(QString, newText);
        QFETCH(int, caret);
        QFETCH(bool, beep);
        QLineEdit field;
        field.setMaxLength(maxLength);
        SaisieDecimale::attach(&field);
        field.setText(text);
        // With a length of 0 this just places the caret.
        field.setSelection(selStart, selLength);
        if (key == u"\b")
            QTest::keyClick(&field, Qt::Key_Backspace);
        else
            QTest::keyClick(&field, key.at(0).toLatin1());
        QCOMPARE(field.text(), newText);
        QCOMPARE(field.cursorPosition(), caret);
        QVERIFY(!field.hasSelectedText());
        QCOMPARE(beeps, beep ? 1 : 0);
    }

    void typedSequence()
    {
        QLineEdit field;
        field.setMaxLength(6);
        SaisieDecimale::attach(&field);
        // Step by step: "1", a beep for the letter, "12", the point gives "12,", then "12,5", the
        // second comma is dropped silently, and the 9 makes "12,59".
        QTest::keyClicks(&field, "1a2.5,9");
        QCOMPARE(field.text(), QStringLiteral("12,59"));
        QCOMPARE(beeps, 1);
        // Left puts the caret before the 9 and Delete removes it, both without a further beep.
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        QCOMPARE(beeps, 1);
    }

    // Text that arrives other than by keys is corrected only when it is a lone comma. Letters,
    // signs and extra commas stay, with no beep, so code that reads a filtered field cannot take
    // its text for a number.
    void textNotTypedPassesTheChangeRuleOnly()
    {
        QLineEdit field;
        SaisieDecimale::attach(&field);
        field.setText(QStringLiteral(","));
        QCOMPARE(field.text(), QStringLiteral("0,"));
        QCOMPARE(field.cursorPosition(), 2);
        field.setText(QStringLiteral("a-1,2,"));
        QCOMPARE(field.text(), QStringLiteral("a-1,2,"));

        field.clear();
        QVERIFY(pasteFromContextMenu(&field, QStringLiteral(",")));
        QCOMPARE(field.text(), QStringLiteral("0,"));
        // Empties the field first, as the paste would otherwise land behind the "0,".
        field.clear();
        QVERIFY(pasteFromContextMenu(&field, QStringLiteral("x9")));
        QCOMPARE(field.text(), QStringLiteral("x9"));
        QCOMPARE(beeps, 0);
    }

    // Keys that type a control character reach the key rule and are refused
    // with a beep; the field's own shortcut for them does nothing.
    void controlCharactersRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V does not paste") << int(Qt::Key_V) << ctrl;
        QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (ctrl | int(Qt::ShiftModifier));
        QTest::newRow("Ctrl+X does not cut") << int(Qt::Key_X) << ctrl;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl;
        QTest::newRow("Ctrl+Z does not undo") << int(Qt::Key_Z) << ctrl;
        QTest::newRow("Ctrl+A does not select") << int(Qt::Key_A) << ctrl;
        QTest::newRow("Ctrl+Backspace does not delete a word") << int(Qt::Key_Backspace) << ctrl;
        QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << ctrl;
        QTest::newRow("Enter with no button to press") << int(Qt::Key_Return) << 0;
        QTest::newRow("Esc with no button to press") << int(Qt::Key_Escape) << 0;
    }
    // Each shortcut would leave a trace if it worked: pasting would give "1-95", cutting "15", and
    // selecting all would change the selection.
    void controlCharactersRefused()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QLineEdit field;
        field.setMaxLength(6);
        SaisieDecimale::attach(&field);
        // Typed rather than set, because setText() clears the undo history and Ctrl+Z would then
        // have nothing to undo.
        QTest::keyClicks(&field, "12,5");
        field.setSelection(1, 2);
        QApplication::clipboard()->setText(QStringLiteral("-9"));
        QTest::keyClick(&field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field.text(), QStringLiteral("12,5"));
        QCOMPARE(field.selectionStart(), 1);
        QCOMPARE(field.selectedText(), QStringLiteral("2,"));
        QCOMPARE(beeps, 1);
    }

    // Keys that type no character keep their usual effect, without a beep.
    void editingKeysPass_data()
    {
        QTest::addColumn<QString>("keys"); // one letter a key, see below
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        // l left, r right, h Home, e End, d Delete, L Shift+Left, W Ctrl+Left
        QTest::newRow("arrows move the caret") << "ll"
                                               << "12,5" << 2 << "";
        QTest::newRow("Home, then Delete") << "hd"
                                           << "2,5" << 0 << "";
        QTest::newRow("End after Home") << "he"
                                        << "12,5" << 4 << "";
        // The caret is the moving end of the selection: it goes from 4 to 2 and leaves ",5"
        // selected.
        QTest::newRow("Shift+Left selects") << "LL"
                                            << "12,5" << 2 << ",5";
        // The comma ends a word, so one step back from the end stops right behind it, at 3.
        QTest::newRow("Ctrl+Left moves by words") << "W"
                                                  << "12,5" << 3 << "";
        QTest::newRow("right at the end stays") << "r"
                                                << "12,5" << 4 << "";
    }
    // Typing "12,5" leaves the caret at 4, where each row starts. Upper and lower case stand for
    // different keys, and a letter without a case below is skipped, so a new letter needs its own
    // case.
    void editingKeysPass()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        QLineEdit field;
        SaisieDecimale::attach(&field);
        QTest::keyClicks(&field, "12,5");
        for (QChar k : keys) {
            switch (k.unicode()) {
            case 'l':
                QTest::keyClick(&field, Qt::Key_Left);
                break;
            case 'r':
                QTest::keyClick(&field, Qt::Key_Right);
                break;
            case 'h':
                QTest::keyClick(&field, Qt::Key_Home);
                break;
            case 'e':
                QTest::keyClick(&field, Qt::Key_End);
                break;
            case 'd':
                QTest::keyClick(&field, Qt::Key_Delete);
                break;
            case 'L':
                QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
                break;
            case 'W':
                QTest::keyClick(&field, Qt::Key_Left, Qt::ControlModifier);
                break;
            }
        }
        QCOMPARE(field.text(), text);
        QCOMPARE(field.cursorPosition(), caret);
        QCOMPARE(field.selectedText(), selected);
        QCOMPARE(beeps, 0);
    }

    // Tab and Shift+Tab move the focus out of a filtered field.
    void tabMovesTheFocus()
    {
        QWidget window;
        // Tab follows the order in which the children were created, so first has to be made before
        // second. The window owns both.
        auto *first = new QLineEdit(&window);
        auto *second = new QLineEdit(&window);
        SaisieDecimale::attach(first);
        SaisieDecimale::attach(second);
        window.show();
        // Keyboard focus takes effect only in an active window; without the wait, hasFocus() could
        // still be false.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier set.
        QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(first->hasFocus());
        // Tab is a control character as well, but it must neither enter the text nor be refused
        // with a beep like those in controlCharactersRefused().
        QCOMPARE(first->text(), QString());
        QCOMPARE(beeps, 0);
    }
};

// The widgets and the clipboard need a QApplication, which this macro creates.
QTEST_MAIN(TestDecimalEntry)
#include "tst_decimalentry.moc"
