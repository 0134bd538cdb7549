#pragma once

#include <QByteArray>
#include <QPointF>
#include <QTest>

namespace Near {

bool near(double actual, double expected, double tolerance);

// The failure line of COMPARE_NEAR: the value, the reference and the
// tolerance.
QByteArray describe(const char *what, double actual, double expected, double tolerance);

// Whether a point the printer recorded, in millimetres, lies on a point
// given in centimetres, within a micrometre.
bool nearCm(QPointF mm, QPointF cm);

} // namespace Near

// Compares a value with a reference within a tolerance, naming the value.
#define COMPARE_NEAR(what, actual, expected, tolerance)                                            \
    QVERIFY2(Near::near((actual), (expected), (tolerance)),                                        \
             Near::describe((what), (actual), (expected), (tolerance)).constData())
