#pragma once

#include "moon/MoonEngine.h"
#include "moon/MoonInstant.h"

#include <QByteArray>
#include <QMetaType>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(ModulePosLune::MoonInstant)

namespace EngineTest {

inline ModulePosLune::MoonInstant instant(double jour, double mois, double annee, double heure = 0,
                                          double minute = 0, float seconde = 0)
{
    return {jour, mois, annee, heure, minute, seconde};
}

// A reference value printed with n decimals stands for any value within half a
// unit of its last decimal (plus a hair for the binary form).
constexpr double halfUnit(int decimals)
{
    double unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit /= 10;
    return 0.5 * unit * 1.000001;
}

inline constexpr double K = ModulePosLune::degres_par_radian;

inline bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

inline QByteArray describe(const char *what, double actual, double expected, double tolerance)
{
    return QByteArray(what) + ": " + QByteArray::number(actual, 'f', 10) + ", expected " +
           QByteArray::number(expected, 'f', 10) + " within " +
           QByteArray::number(tolerance, 'g', 3);
}

} // namespace EngineTest

// Compares a value with a reference within a tolerance, naming the value.
#define COMPARE_NEAR(what, actual, expected, tolerance)                                            \
    QVERIFY2(EngineTest::near((actual), (expected), (tolerance)),                                  \
             EngineTest::describe((what), (actual), (expected), (tolerance)).constData())
