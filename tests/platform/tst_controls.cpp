#include "platform/ui/Controls.h"
#include "platform/ui/ProgramWindow.h"

#include <QTest>

namespace {

class Window : public ProgramWindow {};

// A label kind that keeps its caption as written and shows it otherwise, as
// the moon window's labels do with their CR LF line ends.
class KeepingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString caption;
    void SetCaption(const QString &text)
    {
        caption = text;
        setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Which border a window gets decides whether it has a minimise button
    // and a place in the taskbar (a dialog has none).
    void windowKinds_data()
    {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("dialog") << WindowKind::Dialog << Qt::Dialog << false;
        QTest::newRow("dialog in the taskbar") << WindowKind::TaskbarDialog << Qt::Window << false;
        QTest::newRow("main window") << WindowKind::Main << Qt::Window << true;
    }
    void windowKinds()
    {
        QFETCH(WindowKind, kind);
        QFETCH(Qt::WindowType, type);
        QFETCH(bool, minimise);
        Window w;
        setUpWindow(w, {.title = QStringLiteral("Titre"),
                        .width = 1500,
                        .height = 750,
                        .background = Qt::white,
                        .kind = kind});
        QCOMPARE(w.windowType(), type);
        QCOMPARE(bool(w.windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.windowTitle(), QStringLiteral("Titre"));
        QCOMPARE(w.minimumSize(), QSize(100, 50));
        QCOMPARE(w.maximumSize(), QSize(100, 50));
        QVERIFY(w.autoFillBackground());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    }

    // A place with a width is the label's rectangle; a place without one
    // sizes the label to its caption on one line, whatever the look says.
    void labelPlaces_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QSize>("size"); // empty: the caption's own size
        QTest::addColumn<bool>("wraps");
        QTest::newRow("placed, wrapping") << 1500.0 << 600.0 << true << QSize(100, 40) << true;
        QTest::newRow("placed, one line") << 1500.0 << 600.0 << false << QSize(100, 40) << false;
        QTest::newRow("sized to its caption") << 0.0 << 0.0 << true << QSize() << false;
    }
    void labelPlaces()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, wrap);
        QFETCH(QSize, size);
        QFETCH(bool, wraps);
        QWidget parent;
        QLabel *label = makeLabel(&parent, QStringLiteral("Une légende assez longue"),
                                  {150, 300, width, height}, {.wrap = wrap});
        QCOMPARE(label->pos(), QPoint(10, 20));
        QCOMPARE(label->size(), size.isEmpty() ? label->sizeHint() : size);
        QCOMPARE(label->wordWrap(), wraps);
        QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground));
    }

    // A label kind that keeps its caption is given it through its own
    // setter, and is sized to what it shows.
    void keptCaption()
    {
        QWidget parent;
        auto *label = makeLabel<KeepingLabel>(&parent, QStringLiteral("Lune\r\nPleine"),
                                              {0, 0, 0, 0}, {.background = Qt::black});
        QCOMPARE(label->caption, QStringLiteral("Lune\r\nPleine"));
        QCOMPARE(label->text(), QStringLiteral("Lune\nPleine"));
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
