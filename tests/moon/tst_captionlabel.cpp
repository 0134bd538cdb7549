/*
 * Builds a QLabel and a CaptionLabel with the same look and caption, and requires the second to
 * match the first. One data-driven test compares text, size hint and adjusted size; the other
 * grabs both labels as images and compares their pixels. The drawing test also checks whether the
 * caption label used its own layout or left the work to QLabel, so a row fails if the pixels match
 * but the wrong path was taken.
 */
#include "moon/ui/CaptionLabel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"

#include <QImage>
#include <QTest>
#include <functional>

namespace {

// What a row does to both labels before they are given their caption.
using Change = std::function<void(QLabel *)>;

} // namespace

// Lets a std::function travel through a test data column. The macro specialises a template of
// Qt's, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

// The caption label's size hint, made from one layout of its caption, is the
// one QLabel makes, for the report lines of the moon window and for every
// kind of label that QLabel measures otherwise.
class TestCaptionLabel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the test of the same name, which then runs once per row. The
    // values of a row must follow the order and the exact types of the columns, which is why
    // alignments are cast to int.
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
        // SetCaption() receives the CR LF as written, while the plain label is given a bare LF;
        // the test then expects both to hold the same text.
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
        // The look turns wrapping off, so the row turns it on afterwards, before the caption
        // arrives.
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
        // The empty caption is set after the picture, so the row checks that both labels treat the
        // picture alike when a text follows it.
        QTest::newRow("picture") << "" << false << left << Change([](QLabel *l) {
            QPixmap picture(30, 12);
            picture.fill(Qt::red);
            l->setPixmap(picture);
        });
        // Here the label has held a text before the picture, so anything remembered from that text
        // must not reach the size hint.
        QTest::newRow("picture after a text") << "" << false << left << Change([](QLabel *l) {
            l->setText(QStringLiteral("Phase"));
            QPixmap picture(30, 12);
            picture.fill(Qt::red);
            l->setPixmap(picture);
        });
        QTest::newRow("never given a text") << "" << false << left << none;
        // A label that had a text and lost it must measure like QLabel, with nothing kept from the
        // old caption.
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
        // The window owns both labels, so each row starts with new ones and nothing cached passes
        // from row to row.
        QWidget window;
        const LabelLook look{
            .font = Fonts::sansSerif(9.75, bold), .align = Qt::Alignment(align), .wrap = false};
        // Each label given its look, then what the row changes, then its
        // caption, as the moon window writes its report lines.
        auto *plain = new QLabel(&window);
        ControlsDetail::styleLabel(plain, look);
        change(plain);
        // QLabel is given the line ends already converted, as the reference for what SetCaption()
        // must do by itself.
        plain->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        auto *kept = new CaptionLabel(&window);
        ControlsDetail::styleLabel(kept, look);
        change(kept);
        kept->SetCaption(caption);
        QCOMPARE(kept->text(), plain->text());
        QCOMPARE(kept->sizeHint(), plain->sizeHint());
        // adjustSize() applies the hint within the widget's limits, so this checks the size a
        // label really takes as well as the hint it reports.
        plain->adjustSize();
        kept->adjustSize();
        QCOMPARE(kept->size(), plain->size());
    }

    // Drawn from its own layout, a caption shows the very pixels QLabel
    // draws: one line or several, at each alignment, wider or taller than
    // its label, greyed; what QLabel must lay out itself it still draws.
    void drawsAsQLabel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("size"); // empty: sized to the caption
        QTest::addColumn<bool>("enabled");
        // True where the caption label must draw from its own layout, false where it must leave
        // the drawing to QLabel.
        QTest::addColumn<bool>("own");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centredTop = Qt::AlignHCenter | Qt::AlignTop;
        // A default QSize is -1 by -1, which isEmpty() counts as empty, so these rows are sized by
        // their caption.
        const QSize sized;
        QTest::newRow("report line")
            << "Longitude = 133°10'0,41''" << false << left << sized << true << true;
        QTest::newRow("instant") << "Instant G.M.T. = 5/3/2009 à 07:04:09" << false << left << sized
                                 << true << true;
        QTest::newRow("title over a box")
            << "S" << true << centredTop << QSize(25, 17) << true << true;
        QTest::newRow("month header, two lines")
            << "Avril 1992\nNouvelle Lune" << false << left << sized << true << true;
        QTest::newRow("two lines, centred in more room")
            << "Lune\nPleine" << false << int(Qt::AlignCenter) << QSize(90, 60) << true << true;
        QTest::newRow("right, bottom")
            << "Phase = 67,9%" << false << int(Qt::AlignRight | Qt::AlignBottom) << QSize(140, 30)
            << true << true;
        // Too wide a caption is still drawn from the label's own layout and must be cut off
        // exactly where QLabel cuts it.
        QTest::newRow("wider than its label") << "Distance terre - Lune = 368405,065 kms" << false
                                              << left << QSize(60, 20) << true << true;
        QTest::newRow("greyed") << "Déclinaison = +13°46'6,55''" << false << left << sized << false
                                << true;
        QTest::newRow("right to left") << "שלום עולם" << false << left << sized << true << true;
        // From this row to the last, own is false: the pixels must still match, but through
        // QLabel's drawing.
        QTest::newRow("more lines than room")
            << "un\ndeux\ntrois" << false << left << QSize(60, 20) << true << false;
        QTest::newRow("ampersand") << "Pile & Face" << false << left << sized << true << false;
        QTest::newRow("trailing blank") << "Phase " << false << left << sized << true << false;
        QTest::newRow("justified")
            << "Phase = 67,9%" << false << int(Qt::AlignJustify) << sized << true << false;
    }
    void drawsAsQLabel()
    {
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QFETCH(int, align);
        QFETCH(QSize, size);
        QFETCH(bool, enabled);
        QFETCH(bool, own);
        QWidget window;
        window.resize(400, 100);
        const LabelLook look{.font = Fonts::sansSerif(9.75, bold),
                             .align = Qt::Alignment(align),
                             .wrap = false,
                             .colour = QColor(128, 128, 255),
                             .background = Qt::black};
        const Twips::Place place{0, 0, Twips::fromPixels(size.width()),
                                 Twips::fromPixels(size.height())};
        QLabel *plain = makeLabel(&window, caption, place, look);
        // The caption label drawn with the caption of a second before, then
        // given this one, as the moon window does.
        CaptionLabel *kept = makeLabel<CaptionLabel>(
            &window, QStringLiteral("Instant G.M.T. = 12/4/1992 à 00:00:00"), place, look);
        // Grabbing paints the label, so a layout of the first caption exists before the second is
        // set. A layout wrongly kept would then show up in the image.
        kept->grab();
        kept->SetCaption(caption);
        // The label was made with the earlier caption, so without this it could keep that
        // caption's size and fail the size check below.
        if (size.isEmpty())
            kept->adjustSize();
        plain->setEnabled(enabled);
        kept->setEnabled(enabled);
        // A failed QCOMPARE leaves the function, so a wrong size is reported as such and not as a
        // difference between images.
        QCOMPARE(kept->size(), plain->size());
        const QImage expected = plain->grab().toImage();
        const QImage drawn = kept->grab().toImage();
        // Read after the grab, because it is the painting of the new caption that this value has
        // to describe.
        QCOMPARE(kept->drewOwnLayout(), own);
        QCOMPARE(drawn, expected);
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCaptionLabel)
#include "tst_captionlabel.moc"
