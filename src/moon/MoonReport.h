#pragma once

#include "moon/MoonEngine.h"
#include "moon/MoonInstant.h"

#include <QString>

// The texts of the moon report: nine lines, the elongation value and its side.
// Numbers are written in the French form (decimal comma, no trailing zeros).
namespace ModulePosLune {

struct MoonReport {
    QString Label9;  // the instant
    QString Label1;  // longitude
    QString Label2;  // latitude
    QString Label3;  // distance
    QString Label4;  // parallax
    QString Label5;  // right ascension
    QString Label6;  // declination
    QString Label7;  // elongation and side
    QString Label8;  // phase
    QString Label17; // elongation value alone
    QString Label18; // side alone
};

// "Instant G.M.T. = 5/3/2009 à 07:04:09"
QString texteInstant(const MoonInstant &instant);
// "Longitude = 133°10'0,41''", from the longitude in radians (not reduced).
QString texteLongitude(double longitudeLune);
// "Latitude = -3°13'44,92''", from the latitude in radians.
QString texteLatitude(double latitudeLune);
// "Distance terre - Lune = 368405,065 kms", from kilometres.
QString texteDistance(double distanceLune);
// "Parallaxe = 59 ' 31,207''", from the parallax in arcseconds.
QString texteParallaxe(double parallaxe);
// "Ascension droite = 8h58m45,12s", from hours.
QString texteAscensionDroite(double heures);
// "Déclinaison = +13°46'6,55''", from degrees.
QString texteDeclinaison(double degres);
// The elongation in degrees, rounded half up to a tenth: "110,8".
QString texteValeurElongation(double elongation);
// "Elongation = 110,8° Est"
QString texteElongation(double elongation, const QString &sens);
// "Phase = 67,9%"
QString textePhase(double phasePourcent);

MoonReport redige_rapport(const MoonInstant &instant, const MoonPosition &position);

// One engine run: the place and the report of an instant.
struct MoonEngineRun {
    MoonPosition position;
    MoonReport report;
};

MoonEngineRun position_lune(const MoonInstant &instant);

// One engine run as the moon window makes it: the instant is first read from
// the clock (real-time mode) or from the six boxes (typed mode).
MoonEngineRun position_lune(bool tempsReel, const UtcClock &clock, const DateHeureTexts &boxes,
                            SystemTime &temps_systeme, MoonInstant &instant);

} // namespace ModulePosLune
