#include "moon/ui/CaptionLabel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"

#include <QTest>
#include <functional>

namespace {

// What a row does to both labels before they are given their caption.
using Change = std::function<void(QLabel *)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// The caption label's size hint, made from one layout of its caption, is the
// one QLabel makes, for the report lines of the moon window and for every
// kind of label that QLabel measures otherwise.
class TestCaptionLabel : public QObject {
    Q_OBJECT

private slots:
    void sizeHintIsQLabels_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align");
        QTest::addColumn<Change>("change");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const Change none = [](QLabel *) {};
        QTest::newRow("report line") << "Longitude = 133°10'0,41''" << false << left << none;
        QTest::newRow("instant") << "Instant G.M.T. = 5/3/2009 à 07:04:09" << false << left << none;
        QTest::newRow("two lines, CR LF") << "Lune\r\nPleine" << false << left << none;
        QTest::newRow("tab") << "Jour\tMois" << false << left << none;
        QTest::newRow("ampersand") << "Pile & Face" << false << left << none;
        QTest::newRow("right to left") << "שלום עולם" << false << left << none;
        QTest::newRow("centred, bold")
            << "Heure TU" << true << int(Qt::AlignHCenter | Qt::AlignTop) << none;
        QTest::newRow("right, bottom")
            << "S" << false << int(Qt::AlignRight | Qt::AlignBottom) << none;
        QTest::newRow("contents margins")
            << "Phase = 67,9%" << false << left
            << Change([](QLabel *l) { l->setContentsMargins(2, 3, 4, 5); });
        QTest::newRow("rich text") << "<b>Phase</b> = 67,9%" << false << left << none;
        QTest::newRow("wrapping") << "Une légende assez longue pour deux lignes" << false << left
                                  << Change([](QLabel *l) { l->setWordWrap(true); });
        QTest::newRow("margin") << "Phase" << false << left
                                << Change([](QLabel *l) { l->setMargin(3); });
        QTest::newRow("indent") << "Phase" << false << left
                                << Change([](QLabel *l) { l->setIndent(4); });
        QTest::newRow("frame") << "Phase" << false << left << Change([](QLabel *l) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(2);
        });
        QTest::newRow("minimum width")
            << "Phase" << false << left << Change([](QLabel *l) { l->setMinimumWidth(80); });
        QTest::newRow("selectable")
            << "Phase" << false << left
            << Change([](QLabel *l) { l->setTextInteractionFlags(Qt::TextSelectableByMouse); });
        QTest::newRow("never given a text") << "" << false << left << none;
        QTest::newRow("emptied") << "" << false << left << Change([](QLabel *l) {
            l->setText(QStringLiteral("Info"));
            l->setText(QString());
        });
    }
    void sizeHintIsQLabels()
    {
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QFETCH(int, align);
        QFETCH(Change, change);
        QWidget window;
        const LabelLook look{
            .font = Fonts::sansSerif(9.75, bold), .align = Qt::Alignment(align), .wrap = false};
        // Each label given its look, then what the row changes, then its
        // caption, as the moon window writes its report lines.
        auto *plain = new QLabel(&window);
        ControlsDetail::styleLabel(plain, look);
        change(plain);
        plain->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        auto *kept = new CaptionLabel(&window);
        ControlsDetail::styleLabel(kept, look);
        change(kept);
        kept->SetCaption(caption);
        QCOMPARE(kept->text(), plain->text());
        QCOMPARE(kept->sizeHint(), plain->sizeHint());
        plain->adjustSize();
        kept->adjustSize();
        QCOMPARE(kept->size(), plain->size());
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_captionlabel.moc"
