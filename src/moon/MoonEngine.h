#pragma once

#include "moon/MoonInstant.h"
#include "moon/MoonSeriesSums.h"

#include <QString>

// The moon ephemeris engine: from a moon instant in Universal Time to the
// moon's geocentric place, its elongation from the Sun and the illuminated
// part of its disc. Every angle is in radians and every step in double
// precision, in a fixed order, so that two runs on one instant agree to the bit.
namespace ModulePosLune {

// The engine's value of pi, and the constants derived from it.
inline constexpr double pi_moteur = 3.141592653589;
inline constexpr double degres_par_radian = 180 / 3.141592653589;
inline constexpr double deux_pi = 6.283185307178;
inline constexpr double seconde_arc = 4.84814e-06;

inline const QString kSensEst = QStringLiteral("Est");
inline const QString kSensOuest = QStringLiteral("Ouest");

// Everything one engine run computes.
struct MoonPosition {
    // Time.
    double jour_julien = 0;  // Julian day of the instant, UT
    double siecles_1900 = 0; // Julian centuries from JD 2415020 (the Sun's theory)
    double siecles_2000 = 0; // Julian centuries from JD 2451545, and its powers
    double siecles_2000_carre = 0;
    double siecles_2000_cube = 0;
    double siecles_2000_quatre = 0;

    // Sun and planets (radians).
    double longitude_soleil = 0; // apparent longitude, in [0, 2 pi)
    double anomalie_soleil = 0;  // mean anomaly of the Sun's theory, not reduced
    double longitude_venus = 0;  // mean longitudes, in [0, 2 pi)
    double longitude_terre = 0;
    double longitude_mars = 0;
    double longitude_jupiter = 0;

    // Fundamental arguments (radians); D, M', F, L' in [0, 2 pi).
    double D = 0;
    double M = 0;
    double M_prime = 0;
    double F = 0;
    double Omega = 0;
    double L_prime = 0;
    double zeta = 0;

    double nutation_longitude = 0; // arcseconds
    double nutation_obliquite = 0; // arcseconds
    double obliquite = 0;          // true obliquity, radians

    // The moon's place.
    double somme_serie_longitude = 0; // longitude series, arcseconds
    double longitude_lune = 0;        // radians, not reduced
    double somme_serie_latitude = 0;  // latitude series, arcseconds
    double latitude_lune = 0;         // radians
    double distance_lune = 0;         // kilometres, unrounded
    double parallaxe = 0;             // arcseconds, to thousandths

    // Equatorial coordinates, elongation and phase.
    double ascension_droite = 0; // hours, in [0, 24]
    double declinaison = 0;      // degrees
    double elongation = 0;       // radians, in [0, pi]
    double angle_phase = 0;      // radians
    QString sens_elongation;     // "Est" or "Ouest"
    double phase_pourcent = 0;   // illuminated part in percent, whole tenths
};

// Julian day of an instant: Gregorian calendar from 15 October 1582 on,
// Julian before; a day beyond its month counts on into the next one.
double jourJulienInstant(const MoonInstant &instant);

// Reduction of an angle into [0, 2 pi), for negative angles too.
double reduit(double angle);

// The single steps of the equatorial coordinates and the phase, on given values.
double ascensionDroite(double longitude, double latitude, double obliquite); // hours
double declinaisonDegres(double longitude, double latitude, double obliquite);
double elongationLune(double longitude, double latitude, double longitudeSoleil);
double anglePhase(double elongation, double anomalieLune, double anomalieSoleil);
double phasePourcent(double anglePhase);
// East or west of the Sun, the moon's longitude first taken into [0, 2 pi).
const QString &sensElongation(double longitudeLune, double longitudeSoleil);
// The parallax in arcseconds, to thousandths, of a distance in kilometres.
double parallaxeArrondie(double distance);

// The whole computation for one instant, in three stages: the arguments
// (time, Sun, planets, fundamental arguments and zeta), the series at those
// arguments (sommesSeries), then the nutation, obliquity, the moon's place,
// coordinates and phase from the sums.
MoonPosition calcule_position_lune(const MoonInstant &instant);
MoonPosition argumentsInstant(const MoonInstant &instant);
void achevePosition(MoonPosition &p, const SommesSeries &sommes);

} // namespace ModulePosLune
