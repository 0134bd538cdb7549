#pragma once

#include "moon/MoonEngine.h"
#include "moon/MoonInstant.h"

#include <QMetaType>

#include <random>

#include "CompareNear.h"

Q_DECLARE_METATYPE(ModulePosLune::MoonInstant)

// What the tests of the moon engine share: instants written as dates and the
// tolerance of a printed reference value.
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

// An instant of whole fields drawn from the range the moon window accepts; a
// day past the end of its month counts on into the next one.
inline ModulePosLune::MoonInstant randomInstant(std::mt19937_64 &random)
{
    auto whole = [&random](int low, int high) {
        return double(low + int(random() % (high - low + 1)));
    };
    ModulePosLune::MoonInstant i;
    i.annee_calcul = whole(1500, 4500);
    i.mois_calcul = whole(1, 12);
    i.jour_calcul = whole(1, 31);
    i.heure_calcul = whole(0, 23);
    i.minute_calcul = whole(0, 59);
    i.seconde_calcul = float(whole(0, 59));
    return i;
}

} // namespace EngineTest
