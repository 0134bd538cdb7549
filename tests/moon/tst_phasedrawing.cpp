/*
 * Pins the geometry, colours and order of the figures that dessine_lune returns for a lit fraction
 * and a side. The picture is built in layers: a black box, a white disc, a black half box, an
 * ellipse for the terminator and a grey outline. Later figures cover earlier ones, so the order is
 * part of the result, and the helpers here pick figures by position.
 */
#include "moon/PhaseDrawing.h"

#include <QTest>

using namespace PhaseDrawing;

// The figures of the phase drawing, in the order they are drawn.
class TestPhaseDrawing : public QObject {
    Q_OBJECT

    static Figure darkHalf(const Picture &p) { return p.figures.at(2); }
    // Valid only while the picture has five figures. Without a terminator, index 3 is the outline.
    static Figure terminator(const Picture &p) { return p.figures.at(3); }

private slots:
    void commonFigures()
    {
        const Picture p = dessine_lune(0.25, "Est");
        QCOMPARE(p.figures.size(), size_t(5));
        const Figure &background = p.figures[0];
        QCOMPARE(background.kind, Figure::Kind::Box);
        // A box stores two opposite corners, while an ellipse stores its centre and semi-axes. The
        // box centre, (5500 + 7430) / 2 = 6465 and (1570 + 3500) / 2 = 2535, is the centre of the
        // disc.
        QCOMPARE(background.x1, 5500.0);
        QCOMPARE(background.y1, 1570.0);
        QCOMPARE(background.x2, 7430.0);
        QCOMPARE(background.y2, 3500.0);
        QCOMPARE(background.fill, Noir);
        const Figure &disc = p.figures[1];
        QCOMPARE(disc.kind, Figure::Kind::Ellipse);
        QCOMPARE(disc.x1, 6465.0);
        QCOMPARE(disc.y1, 2535.0);
        QCOMPARE(disc.x2, 885.0);
        QCOMPARE(disc.y2, 885.0);
        QVERIFY(disc.filled);
        QCOMPARE(disc.fill, Blanc);
        const Figure &outline = p.figures[4];
        QCOMPARE(outline.outline, Gris);
        QVERIFY(!outline.filled);
        QCOMPARE(outline.x2, 885.0);
    }

    void phases_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("side");
        // The dark half is 865 wide and starts at 5600 for "Est", ending on the centre line at
        // 6465; for "Ouest" it starts at that line.
        QTest::addColumn<double>("darkLeft"); // left edge of the black half box
        QTest::addColumn<bool>("blackTerminator");
        QTest::addColumn<double>("halfWidth"); // terminator's horizontal semi-axis
        QTest::addColumn<double>("height");    // and vertical one
        // New moon: the black ellipse covers the whole disc.
        QTest::newRow("0 %") << 0.0 << "Est" << 5600.0 << true << 885.0 << 885 * (0.5 / 0.50001);
        // The aspect is 0.5 divided by the distance from one half, plus 0.00001 up to one half and
        // minus 0.00001 above it. Here 0.5 / 0.25001 is about 2, so the half width is about 442.5.
        // At 0 % the aspect falls just below 1 and shortens the height instead of the width.
        QTest::newRow("25 % east")
            << 0.25 << "Est" << 5600.0 << true << 885 / (0.5 / 0.25001) << 885.0;
        QTest::newRow("50 % east") << 0.5 << "Est" << 5600.0 << true << 885 / 50000.0 << 885.0;
        QTest::newRow("50 % west") << 0.5 << "Ouest" << 6465.0 << true << 885 / 50000.0 << 885.0;
        // Above one half the terminator turns white and carries the lit part over into the dark
        // half; up to one half it is black and cuts into the lit half.
        QTest::newRow("75 % west")
            << 0.75 << "Ouest" << 6465.0 << false << 885 / (0.5 / 0.24999) << 885.0;
        QTest::newRow("100 %") << 1.0 << "Ouest" << 6465.0 << false << 885 / (0.5 / 0.49999)
                               << 885.0;
        QTest::newRow("other side text")
            << 0.25 << "" << 6465.0 << true << 885 / (0.5 / 0.25001) << 885.0;
    }
    void phases()
    {
        QFETCH(double, fraction);
        QFETCH(QString, side);
        QFETCH(double, darkLeft);
        QFETCH(bool, blackTerminator);
        QFETCH(double, halfWidth);
        QFETCH(double, height);
        const Picture p = dessine_lune(fraction, side);
        const Figure half = darkHalf(p);
        QCOMPARE(half.x1, darkLeft);
        QCOMPARE(half.x2 - half.x1, 865.0);
        QCOMPARE(half.y1, 1670.0);
        QCOMPARE(half.y2, 3400.0);
        QCOMPARE(half.fill, Noir);
        QCOMPARE(p.blackTerminator, blackTerminator);
        const Figure t = terminator(p);
        QCOMPARE(t.fill, blackTerminator ? Noir : Blanc);
        QCOMPARE(t.outline, t.fill);
        // The aspect is taken in single precision.
        QVERIFY(qAbs(t.x2 - halfWidth) < 1e-3);
        // Single precision is off by less than 1e-4 at sizes near 885, well within this tolerance.
        QVERIFY(qAbs(t.y2 - height) < 1e-3);
        QCOMPARE(t.x1, 6465.0);
        QCOMPARE(t.y1, 2535.0);
    }

    void undefinedAspectJustAboveOneHalf()
    {
        // No terminator: the lit half alone, and no division by zero.
        const Picture p = dessine_lune(0.500005, "Est");
        // 0.500005 - 0.5 - 0.00001 is negative, so the ellipse is left out; four figures remain
        // and the outline is still last.
        QCOMPARE(p.figures.size(), size_t(4));
        QCOMPARE(p.figures.back().outline, Gris);
    }
};

QTEST_APPLESS_MAIN(TestPhaseDrawing)
#include "tst_phasedrawing.moc"
