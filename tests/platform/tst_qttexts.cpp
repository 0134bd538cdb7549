#include "chambers/SheetMargins.h"
#include "moon/MoonMessages.h"
#include "moon/YearTableFiles.h"
#include "platform/QtTranslations.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/MeasureValidation.h"
#include "pyramid/ScaleCalculation.h"
#include "pyramid/ui/Form1.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "support/FieldMenu.h"
#include "support/ProgramSandbox.h"

namespace {

// A program folder with a long path, as the messages of the year tables
// quote it.
const QString kProgramFolder =
    "/home/utilisateur/Documents/Maquettes et modélisme/Programmes/Zuzezizu de Tesmor";

struct Line {
    QString text;
    qreal width = 0;     // of the text drawn
    qreal room = 0;      // the width the line could take
    bool wrapped = true; // the paragraph goes on on the next line
};

// The lines of the box's text as the box lays them out and draws them,
// paragraph by paragraph.
QList<QList<Line>> drawnLines(QMessageBox &box)
{
    box.grab(); // lays the text out at the label's width, as a paint does
    const auto *label = box.findChild<QLabel *>("qt_msgbox_label");
    const auto *document = label ? label->findChild<QTextDocument *>() : nullptr;
    QList<QList<Line>> paragraphs;
    if (!document)
        return paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QList<Line> lines;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            lines.append({block.text().mid(l.textStart(), l.textLength()), l.naturalTextWidth(),
                          l.width(), i + 1 < layout->lineCount()});
        }
        paragraphs.append(lines);
    }
    return paragraphs;
}

} // namespace

// What Qt itself draws in the program: the menus and standard buttons in
// French, and message boxes that wrap a line of their text only where it
// does not fit in a box half as wide as the screen (a desktop screen of
// 1920 x 1080 pixels here).
class TestQtTexts : public QObject {
    Q_OBJECT
    bool french = false;

    void skipWithoutFrench()
    {
        if (!french)
            QSKIP(qPrintable("Qt's French translations (qtbase_fr.qm, Debian's "
                             "qt6-translations-l10n) are not in " +
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }

private slots:
    void initTestCase() { french = QtTranslations::installFrench(); }

    // The measure field's right-click menu, the one a user opens to paste.
    void measureFieldMenuIsFrench()
    {
        skipWithoutFrench();
        ProgramSandbox sandbox;
        Form1 &f = Windows::get<Form1>();
        QStringList items;
        for (const QString &text : contextMenuTexts(f.Text1))
            items.append(text.section(u'\t', 0, 0));
        QCOMPARE(items, QStringList({"&Annuler", "&Rétablir", "", "Co&uper", "Cop&ier", "Co&ller",
                                     "Supprimer", "", "Tout sélectionner"}));
    }

    void messageButtonsAreFrench_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ok") << int(Messages::Buttons::Ok) << QStringList{"OK"};
        QTest::newRow("ok, cancel")
            << int(Messages::Buttons::OkCancel) << QStringList{"OK", "Annuler"};
        QTest::newRow("yes, no, cancel")
            << int(Messages::Buttons::YesNoCancel) << QStringList{"&Oui", "&Non", "Annuler"};
    }
    void messageButtonsAreFrench()
    {
        skipWithoutFrench();
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        const auto box = Messages::makeBox(
            {"Texte", "Zuzezizu De Tesmor", Messages::Icon::None, Messages::Buttons(buttons)});
        QStringList shown;
        for (const QAbstractButton *b : box->buttons())
            shown.append(b->text());
        shown.sort();
        texts.sort();
        QCOMPARE(shown, texts);
    }

    // The longest messages of the program, in the box that shows them.
    // "whole": every line of the text fits in half the screen.
    void messageLinesWrapOnlyWhereTheyDoNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("whole");
        const int critical = int(Messages::Icon::Critical);
        const int exclamation = int(Messages::Icon::Exclamation);
        const int information = int(Messages::Icon::Information);
        const QString tables = YearTableFiles::folderPath(kProgramFolder);
        QTest::newRow("size limit") << kLimitMessage << exclamation << true;
        QTest::newRow("year out of range") << MoonMessages::yearOutOfRange() << critical << true;
        QTest::newRow("folder of tables empty") << MoonMessages::folderEmpty() << critical << true;
        QTest::newRow("empty margin") << SheetMargins::kEmptyMessage << exclamation << true;
        QTest::newRow("no kind chosen") << kUnknownKindMessage << critical << true;
        QTest::newRow("table saved, long folder")
            << MoonMessages::saved(2026, tables) << information << false;
        QTest::newRow("table not saved, long folder")
            << MoonMessages::notSaved(2026, tables) << critical << false;
    }
    void messageLinesWrapOnlyWhereTheyDoNotFit()
    {
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, whole);
        const auto box = Messages::makeBox(
            {text, "Zuzezizu De Tesmor", Messages::Icon(icon), Messages::Buttons::Ok});
        box->show();
        const int limit = box->screen()->availableGeometry().width() / 2;
        const QList<QList<Line>> paragraphs = drawnLines(*box);
        QVERIFY(!paragraphs.isEmpty());

        QStringList drawn;
        bool wraps = false;
        const QFontMetricsF metrics(box->findChild<QLabel *>("qt_msgbox_label")->font());
        for (const QList<Line> &lines : paragraphs) {
            QString paragraph;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const Line &l = lines[i];
                paragraph += l.text;
                QVERIFY2(l.width <= l.room, qPrintable(l.text));
                if (!l.wrapped)
                    continue;
                wraps = true;
                // The next word would not have fitted on this line.
                const QString next = lines[i + 1].text.section(u' ', 0, 0);
                QVERIFY2(metrics.horizontalAdvance(l.text + next) > l.room, qPrintable(l.text));
            }
            drawn.append(paragraph);
        }
        QCOMPARE(drawn.join(u'\n'), QString(text).remove(u'\r'));
        QCOMPARE(!wraps, whole);
        // A box that wraps is as wide as it may be; none is wider.
        QVERIFY2(box->width() <= limit, qPrintable(QString::number(box->width())));
        if (wraps)
            QVERIFY2(box->width() >= limit - 2, qPrintable(QString::number(box->width())));
    }
};

int main(int argc, char *argv[])
{
    // The offscreen platform with a desktop's screen: its own is 800 pixels
    // wide, where half the screen is no wider than Qt's own message boxes.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" TESTS_DIR "/platform/fixtures/desktop-screen.json");
    QApplication app(argc, argv);
    TestQtTexts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttexts.moc"
