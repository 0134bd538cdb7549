#include "moon/ui/CaptionLabel.h"

#include <QTest>

// A caption label shows each CR LF (or lone CR) of its caption as one line
// break, gives the caption back as written, and tells a caller whether what
// it shows changed, so that only a change is fitted and repainted.
class TestCaptionLabel : public QObject {
    Q_OBJECT

private slots:
    void shownAndKept_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("changed");
        QTest::newRow("CR LF, one break each") << "Info"
                                               << "\r\n\r\nPleine Lune"
                                               << "\n\nPleine Lune" << true;
        QTest::newRow("lone CR") << "Info"
                                 << "Lune\rPleine"
                                 << "Lune\nPleine" << true;
        QTest::newRow("same caption") << "Phase = 1%"
                                      << "Phase = 1%"
                                      << "Phase = 1%" << false;
        QTest::newRow("other line ends, same lines") << "Lune\nPleine"
                                                     << "Lune\r\nPleine"
                                                     << "Lune\nPleine" << false;
        QTest::newRow("emptied") << "Info"
                                 << ""
                                 << "" << true;
    }
    void shownAndKept()
    {
        QFETCH(QString, before);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(bool, changed);
        CaptionLabel label;
        label.SetCaption(before);
        QCOMPARE(label.SetCaption(caption), changed);
        QCOMPARE(label.text(), shown);
        QCOMPARE(label.Caption(), caption);
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCaptionLabel)
#include "tst_captionlabel.moc"
