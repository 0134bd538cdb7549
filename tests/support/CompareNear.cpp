/*
 * Checks measured numbers and points against references for the tests, and words the failure
 * message.
 */
#include "CompareNear.h"

#include <cmath>

namespace Near {

bool near(double actual, double expected, double tolerance)
{
    // A NaN in any argument makes this false, so it never passes as near.
    return std::fabs(actual - expected) <= tolerance;
}

QByteArray describe(const char *what, double actual, double expected, double tolerance)
{
    return QByteArray(what) + ": " + QByteArray::number(actual, 'f', 10) + ", expected " +
           QByteArray::number(expected, 'f', 10) + " within " +
           QByteArray::number(tolerance, 'g', 3);
}

bool nearCm(QPointF mm, QPointF cm)
{
    return qAbs(mm.x() / 10 - cm.x()) < 1e-4 && qAbs(mm.y() / 10 - cm.y()) < 1e-4;
}

} // namespace Near
