/*
 * Turns an instant into the moon's place, elongation and phase, one MoonPosition being filled step
 * by step. argumentsInstant sets the time fields, the Sun, the planets and the arguments;
 * sommesSeries evaluates the series on them; achevePosition turns the sums into nutation,
 * obliquity, place and phase. The steps share no state but that structure, so their order matters:
 * each reads fields that earlier ones wrote. The functions outside the unnamed namespace work on
 * plain values and can be called alone.
 */
#include "moon/MoonEngine.h"

#include <algorithm>
#include <cmath>

namespace ModulePosLune {

namespace {

// Degrees per radian: dividing by d gives radians, multiplying gives degrees.
constexpr double d = degres_par_radian;

void tempsEtSoleil(MoonPosition &p)
{
    // The Sun: Newcomb's theory in its short form, on centuries from 1900.
    const double T1 = p.siecles_1900;
    const double T1carre = T1 * T1;
    const double T1cube = T1 * T1 * T1;
    const double L0 = (279.69668 + 36000.76892 * T1 + 0.0003025 * T1carre) / d;
    const double M = (358.47583 + 35999.04975 * T1 - 0.00015 * T1carre - 0.0000033 * T1cube) / d;
    // Kept apart from p.M, which arguments() fills from another polynomial; the phase angle uses
    // this one.
    p.anomalie_soleil = M;
    const double C = (1.91946 - 0.004789 * T1 - 0.000014 * T1carre) / d * std::sin(M) +
                     (0.020094 - 0.0001 * T1) / d * std::sin(2 * M) +
                     0.000293 / d * std::sin(3 * M);
    const double L = L0 + C;
    const double omega = 259.18 / d - (1934.142 / d) * T1;
    const double lambda = L - 0.00569 / d - (0.00479 / d) * std::sin(omega);
    const double A = 153.23 / d + (22518.7541 / d) * T1;
    const double B = 216.57 / d + (45037.5082 / d) * T1;
    const double Cp = 312.69 / d + (32964.3577 / d) * T1;
    const double D = 350.74 / d + (445267.1142 / d) * T1 - (0.00144 / d) * T1carre;
    const double E = 231.19 / d + (20.2 / d) * T1;
    const double soleil = lambda + (0.00134 / d) * std::cos(A) + (0.00154 / d) * std::cos(B) +
                          (0.002 / d) * std::cos(Cp) + (0.00179 / d) * std::sin(D) +
                          (0.00178 / d) * std::sin(E);
    // Must be reduced here: sensElongation reduces the moon's longitude but takes the Sun's as it
    // comes.
    p.longitude_soleil = reduit(soleil);

    // Mean longitudes of the planets, on centuries from 2000.
    const double T = p.siecles_2000;
    p.longitude_venus = reduit((181.979801 + 58517.815676 * T) / d);
    p.longitude_terre = reduit((100.46645 + 35999.372854 * T) / d);
    p.longitude_mars = reduit((355.433275 + 19140.299331 * T) / d);
    p.longitude_jupiter = reduit((34.351484 + 3034.905675 * T) / d);
}

void arguments(MoonPosition &p)
{
    const double T = p.siecles_2000;
    const double T2 = p.siecles_2000_carre;
    const double T3 = p.siecles_2000_cube;
    const double T4 = p.siecles_2000_quatre;
    p.Omega = (125.044555 - 1934.1361849 * T + 0.0020762 * T2 + T3 / 467410 - T4 / 60616000) / d;
    p.L_prime = reduit(
        (218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841 - T4 / 65194000) / d);
    p.M = (357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000) / d;
    p.F = reduit(
        (93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000 + T4 / 863310000) / d);
    p.M_prime =
        reduit((134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699 - T4 / 14712000) / d);
    p.D = reduit((297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868 - T4 / 113065000) /
                 d);
    // Built on the reduced L_prime, so L_prime must be set first; the sum itself is not reduced
    // again. The rate is in arcseconds per century, hence the division by 3600 before the change
    // to radians.
    p.zeta = p.L_prime + (5029.0966 / 3600) / (180 / 3.141592653589) * T;
}

void nutationEtObliquite(MoonPosition &p, const SommesSeries &sommes)
{
    const double T = p.siecles_2000;
    const double T2 = p.siecles_2000_carre;
    const double T3 = p.siecles_2000_cube;
    // The two sums come in ten-thousandths of an arcsecond.
    p.nutation_longitude = sommes.nutationLongitude / 10000;
    p.nutation_obliquite = sommes.nutationObliquite / 10000;
    const double moyenne = 23 + 26.0 / 60 + 21.448 / 3600 - (46.815 / 3600) * T -
                           (0.00059 / 3600) * T2 + (0.001813 / 3600) * T3;
    // Mixed units: the mean obliquity is in degrees (about 23.4393 at T = 0), the nutation in
    // arcseconds, and each is brought to radians by its own factor.
    p.obliquite = moyenne / d + p.nutation_obliquite * seconde_arc;
}

void longitudeLune(MoonPosition &p, const SommesSeries &sommes)
{
    p.somme_serie_longitude = sommes.longitude;
    // Needs nutation_longitude from the step before. The corrections can carry the result slightly
    // outside [0, 2 pi).
    p.longitude_lune =
        p.L_prime + (sommes.longitude / 3600) / d + seconde_arc * p.nutation_longitude;
}

void latitudeLune(MoonPosition &p, const SommesSeries &sommes)
{
    // Closing term, in T.
    const double somme =
        sommes.latitude - (0.063144 / d) * std::sin(183.3 / d + p.siecles_2000 * 483202 / d);
    p.somme_serie_latitude = somme;
    p.latitude_lune = (somme / 3600) / d;
}

void distanceEtParallaxe(MoonPosition &p, const SommesSeries &sommes)
{
    p.distance_lune = sommes.distance;
    p.parallaxe = parallaxeArrondie(sommes.distance);
}

void coordonneesEtPhase(MoonPosition &p)
{
    p.ascension_droite = ascensionDroite(p.longitude_lune, p.latitude_lune, p.obliquite);
    p.declinaison = declinaisonDegres(p.longitude_lune, p.latitude_lune, p.obliquite);
    p.elongation = elongationLune(p.longitude_lune, p.latitude_lune, p.longitude_soleil);
    p.angle_phase = anglePhase(p.elongation, p.M_prime, p.anomalie_soleil);
    p.sens_elongation = sensElongation(p.longitude_lune, p.longitude_soleil);
    p.phase_pourcent = phasePourcent(p.angle_phase);
}

} // namespace

double reduit(double angle)
{
    // floor rounds towards minus infinity, which brings negative angles up: -1 gives a quotient of
    // -1 and so 5.283.
    return angle - deux_pi * std::floor(angle / deux_pi);
}

double jourJulienInstant(const MoonInstant &instant)
{
    double y = 0;
    double m = 0;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (instant.mois_calcul > 2) {
        y = instant.annee_calcul;
        m = instant.mois_calcul;
    } else {
        y = instant.annee_calcul - 1;
        m = instant.mois_calcul + 12;
    }
    double B = 0;
    // The date as one number, year, month, day: 4 October 1582 gives 15821004 and keeps B = 0, 15
    // October gives 15821015 and B = -10.
    if (10000 * y + 100 * m + instant.jour_calcul >= 15821015) {
        const double A = std::floor(y / 100);
        B = 2 - A + std::floor(A / 4);
    }
    // For 1 January 2000 at 12h, y = 1999, m = 13 and B = -13: 1720994.5 + 730134 + 428 - 13 + 1 +
    // 0.5 = 2451545, where siecles_2000 is 0.
    return 1720994.5 + std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + B +
           instant.jour_calcul + instant.heure_calcul / 24 + instant.minute_calcul / 1440 +
           static_cast<double>(instant.seconde_calcul) / 86400;
}

double ascensionDroite(double l, double b, double eps)
{
    const double y = std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps);
    const double x = std::cos(l);
    double alpha = std::atan(y / x) * d / 15;
    // atan covers only half the circle, -6h to 6h, so the sign of x picks the other half. With l
    // at 135 degrees, b and eps at 0: -3h, then 21h, then 33h, and finally 9h.
    if (alpha < 0)
        alpha += 24;
    if (x < 0)
        alpha += 12;
    if (alpha > 24)
        alpha -= 24;
    return alpha;
}

double declinaisonDegres(double l, double b, double eps)
{
    const double x = std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l);
    // Rounding can push the sine just past 1, where asin would return NaN.
    return std::asin(std::clamp(x, -1.0, 1.0)) * d;
}

double elongationLune(double l, double b, double soleil)
{
    const double c = std::cos(l - soleil) * std::cos(b);
    // acos gives 0 to pi with no side; sensElongation tells east from west.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double anglePhase(double psi, double anomalieLune, double anomalieSoleil)
{
    const double q =
        ((1 - 0.0549 * std::sin(anomalieLune)) / (1 - 0.0167 * std::sin(anomalieSoleil))) *
        (0.1468 * std::sin(psi));
    // q is in degrees like the rest of this line. With psi at 90 degrees and both anomalies 0, q
    // is 0.1468 and the angle 89.8532 degrees.
    const double degres = 180 - psi * d - q;
    return degres / d;
}

double phasePourcent(double angle)
{
    const double k = (1 + std::cos(angle)) * 0.5;
    // Rounds to a tenth of a percent: k = 0.50128 gives 501, then 50.1.
    return std::floor(k * 1000 + 0.5) * 100 / 1000;
}

const QString &sensElongation(double longitudeLune, double soleil)
{
    const double l = reduit(longitudeLune);
    // West when the moon trails the Sun by less than half a turn, also across 0: moon at 350
    // degrees and Sun at 10 is west, the reverse east. Equal longitudes give east.
    if ((l < soleil && soleil - l < pi_moteur) || (l > soleil && l - soleil > pi_moteur))
        return kSensOuest;
    return kSensEst;
}

double parallaxeArrondie(double distance)
{
    // The distance must be at least 6378.136 km, or asin returns NaN. 384400 km gives about 3422.6
    // arcseconds.
    const double p = std::asin(6378.136 / distance) * d * 3600;
    return std::floor(1000 * p + 0.5) / 1000;
}

MoonPosition argumentsInstant(const MoonInstant &instant)
{
    MoonPosition p;
    p.jour_julien = jourJulienInstant(instant);
    p.siecles_1900 = (p.jour_julien - 2415020) / 36525;
    p.siecles_2000 = (p.jour_julien - 2451545) / 36525;
    p.siecles_2000_carre = p.siecles_2000 * p.siecles_2000;
    p.siecles_2000_cube = p.siecles_2000_carre * p.siecles_2000;
    p.siecles_2000_quatre = p.siecles_2000_carre * p.siecles_2000_carre;
    tempsEtSoleil(p);
    arguments(p);
    return p;
}

void achevePosition(MoonPosition &p, const SommesSeries &sommes)
{
    // Nutation comes first because the longitude uses it; the coordinates come last because they
    // read the longitude, latitude and obliquity. p must already hold the results of
    // argumentsInstant for the same instant as the sums.
    nutationEtObliquite(p, sommes);
    longitudeLune(p, sommes);
    latitudeLune(p, sommes);
    distanceEtParallaxe(p, sommes);
    coordonneesEtPhase(p);
}

MoonPosition calcule_position_lune(const MoonInstant &instant)
{
    MoonPosition p = argumentsInstant(instant);
    achevePosition(p, sommesSeries(p));
    return p;
}

} // namespace ModulePosLune
