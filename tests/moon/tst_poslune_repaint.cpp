#include "moon/ui/CaptionLabel.h"
#include "moon/ui/PosLune.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WindowRegistry.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "support/MoonWindowTest.h"

// What the moon window shows on screen after its captions change: every
// caption is drawn whole over what was there before.
class TestPosLuneRepaint : public MoonWindowTest {
    Q_OBJECT

    // The band of the month list's header, from the frame's left edge to its
    // right edge.
    static QRect headerBand() { return Twips::rect(120, 1680, 4815, 240); }
    // The report lines at the top left, over which the year table lies.
    static QRect reportBand() { return Twips::rect(120, 120, 4815, 1380); }

    // The pixels the window holds on screen: its pending repaints done, read
    // back from what was drawn, not drawn afresh as a widget grab would.
    static QImage onScreen(PosLune &w, const QRect &band)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        const QPixmap shown = w.windowHandle()->screen()->grabWindow(w.winId());
        return shown.toImage().copy(band).convertToFormat(QImage::Format_RGB32);
    }

    // The same band in a window opened afresh on a clock of the given month,
    // whose header shows that month at once.
    QImage freshWindow(int month, int year, const QRect &band)
    {
        Windows::get<PosLune>().Command2_Click();
        setup->clock->set(year, month, 15);
        PosLune &w = Windows::get<PosLune>();
        if (!QTest::qWaitForWindowExposed(&w))
            return {};
        return onScreen(w, band);
    }

    static void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        // Only there does a grab give back the pixels the window drew,
        // rather than what the screen shows at that moment.
        if (QGuiApplication::platformName() != "offscreen")
            QSKIP("reads the drawn pixels of the offscreen platform");
    }

    void headerAfterMonthLists_data()
    {
        QTest::addColumn<QStringList>("typed"); // month/year, one list each
        QTest::newRow("longer then shorter") << QStringList{"12/2009", "04/1992"};
        QTest::newRow("three lists") << QStringList{"01/2009", "09/2010", "04/1992"};
    }
    void headerAfterMonthLists()
    {
        QFETCH(QStringList, typed);
        PosLune &w = setup->openTyped();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const QString &monthYear : typed) {
            const QStringList parts = monthYear.split('/');
            MoonWindowSetup::type(w, "15", parts[0], parts[1]);
            click(w.Command5);
            onScreen(w, headerBand()); // each list is shown before the next
        }
        const QString header = QStringLiteral("Ephémérides pour le mois de Avril: 1992");
        QCOMPARE(w.Label20->Caption(), header);
        const QImage shown = onScreen(w, headerBand());
        const QImage fresh = freshWindow(4, 1992, headerBand());
        QCOMPARE(Windows::get<PosLune>().Label20->Caption(), header);
        QCOMPARE(shown, fresh);
    }

    void headerAndReportAfterTheYearTable()
    {
        PosLune &w = setup->openTyped();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        MoonWindowSetup::type(w, "15", "01", "2009", "00", "00", "00");
        click(w.Command1);
        QVERIFY(w.RichTextBox1->isVisible());
        onScreen(w, headerBand()); // the table is drawn over the header
        click(w.Command10);
        QVERIFY(!w.RichTextBox1->isVisible());
        QCOMPARE(w.Label20->Caption(), QString("Ephémérides pour le mois de Janvier: 2009"));
        const QImage header = onScreen(w, headerBand());
        const QImage report = onScreen(w, reportBand());
        // The fresh window runs on the clock: the same instant as typed.
        QCOMPARE(freshWindow(1, 2009, headerBand()), header);
        QCOMPARE(onScreen(Windows::get<PosLune>(), reportBand()), report);
    }

    // The frames are white lines inside their bounds: the month list's frame,
    // whose left edge lies under the year table's, leaves nothing of itself
    // beside the table.
    void framesLieWithinTheirBounds()
    {
        PosLune &w = setup->openTyped();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect table = w.RichTextBox1->geometry();
        const QRect frame = Twips::rect(120, 1800, 4815, 2775);
        QCOMPARE(frame.left(), table.left());
        // The straight part of the left edge, below the rounded corner.
        const QRect edge(frame.left(), frame.top() + 20, 1, frame.height() - 40);
        const QImage before = onScreen(w, edge.adjusted(-1, 0, 0, 0));
        for (int y = 0; y < before.height(); ++y) {
            QCOMPARE(QColor(before.pixel(0, y)), QColor(Qt::black));
            QCOMPARE(QColor(before.pixel(1, y)), QColor(Qt::white));
        }

        MoonWindowSetup::type(w, "15", "01", "2009");
        click(w.Command1);
        QVERIFY(w.RichTextBox1->isVisible());
        const QImage beside = onScreen(w, QRect(0, table.top(), table.left(), table.height()));
        for (int y = 0; y < beside.height(); ++y)
            for (int x = 0; x < beside.width(); ++x)
                QVERIFY2(QColor(beside.pixel(x, y)) == QColor(Qt::black),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y + table.top())));
    }

    void realTimeTicks_data()
    {
        QTest::addColumn<QList<int>>("instant"); // year, month, day, hour, minute, second
        QTest::newRow("next second") << QList<int>{1992, 4, 12, 0, 0, 1};
        QTest::newRow("next minute") << QList<int>{1992, 4, 12, 0, 1, 0};
        QTest::newRow("next day") << QList<int>{1992, 4, 13, 0, 0, 0};
        QTest::newRow("another phase") << QList<int>{1992, 4, 26, 18, 30, 59};
    }
    void realTimeTicks()
    {
        // Each tick repaints only what changed: the window then shows what a
        // whole fresh drawing of it shows, frames and moon included.
        QFETCH(QList<int>, instant);
        PosLune &w = Windows::get<PosLune>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        onScreen(w, w.rect());
        setup->clock->set(instant[0], instant[1], instant[2], instant[3], instant[4], instant[5]);
        w.Timer1_Timer();
        const QImage shown = onScreen(w, w.rect());
        QCOMPARE(shown, w.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestPosLuneRepaint)
#include "tst_poslune_repaint.moc"
