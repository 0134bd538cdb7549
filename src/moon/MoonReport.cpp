#include "moon/MoonReport.h"

#include "platform/NumberText.h"

#include <cmath>

namespace ModulePosLune {

namespace {

// The general number form; whole numbers, the most frequent here, take a
// shorter path to the same text.
QString n(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return NumberText::general(value);
}

// Seconds rounded half up to hundredths, without carry into the minutes.
QString secondes(double s)
{
    return n(std::floor(100 * s + 0.5) / 100);
}

// Whole degrees, minutes and seconds of a non-negative or signed angle in
// degrees, counted upwards from the whole number below it.
QString degresMinutesSecondes(double degres)
{
    const double minutes = 60 * (degres - std::floor(degres));
    const double s = 60 * (minutes - std::floor(minutes));
    return n(std::floor(degres)) + u'°' + n(std::floor(minutes)) + u'\'' + secondes(s) +
           QStringLiteral("''");
}

} // namespace

QString texteInstant(const MoonInstant &i)
{
    return QStringLiteral("Instant G.M.T. = ") + n(i.jour_calcul) + u'/' + n(i.mois_calcul) + u'/' +
           n(i.annee_calcul) + QStringLiteral(" à ") + chiffres(i.heure_calcul, 2) + u':' +
           chiffres(i.minute_calcul, 2) + u':' + chiffres(i.seconde_calcul, 2);
}

QString texteLongitude(double longitudeLune)
{
    return QStringLiteral("Longitude = ") +
           degresMinutesSecondes(longitudeLune * degres_par_radian);
}

QString texteLatitude(double latitudeLune)
{
    const QString signe = latitudeLune < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return QStringLiteral("Latitude = ") + signe +
           degresMinutesSecondes(std::fabs(latitudeLune * degres_par_radian));
}

QString texteDistance(double distanceLune)
{
    return QStringLiteral("Distance terre - Lune = ") +
           n(std::floor(1000 * distanceLune + 0.5) / 1000) + QStringLiteral(" kms");
}

QString texteParallaxe(double parallaxe)
{
    const double minutes = std::floor(parallaxe / 60);
    const double s = std::floor(1000 * (parallaxe - 60 * minutes) + 0.5) / 1000;
    return QStringLiteral("Parallaxe = ") + n(minutes) + QStringLiteral(" ' ") + n(s) +
           QStringLiteral("''");
}

QString texteAscensionDroite(double heures)
{
    const double h = std::floor(heures);
    const double m = 60 * (heures - h);
    const double s = 60 * (m - std::floor(m));
    return QStringLiteral("Ascension droite = ") + n(h) + u'h' + n(std::floor(m)) + u'm' +
           secondes(s) + u's';
}

QString texteDeclinaison(double degres)
{
    const QString signe = degres < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return QStringLiteral("Déclinaison = ") + signe + degresMinutesSecondes(std::fabs(degres));
}

QString texteValeurElongation(double elongation)
{
    return n(std::floor(10 * elongation * degres_par_radian + 0.5) / 10);
}

QString texteElongation(double elongation, const QString &sens)
{
    return QStringLiteral("Elongation = ") + texteValeurElongation(elongation) +
           QStringLiteral("° ") + sens;
}

QString textePhase(double phasePourcent)
{
    return QStringLiteral("Phase = ") + n(phasePourcent) + u'%';
}

MoonReport redige_rapport(const MoonInstant &instant, const MoonPosition &p)
{
    MoonReport r;
    r.Label9 = texteInstant(instant);
    r.Label1 = texteLongitude(p.longitude_lune);
    r.Label2 = texteLatitude(p.latitude_lune);
    r.Label3 = texteDistance(p.distance_lune);
    r.Label4 = texteParallaxe(p.parallaxe);
    r.Label5 = texteAscensionDroite(p.ascension_droite);
    r.Label6 = texteDeclinaison(p.declinaison);
    r.Label7 = texteElongation(p.elongation, p.sens_elongation);
    r.Label8 = textePhase(p.phase_pourcent);
    r.Label17 = texteValeurElongation(p.elongation);
    r.Label18 = p.sens_elongation;
    return r;
}

MoonEngineRun position_lune(const MoonInstant &instant)
{
    MoonEngineRun run;
    run.position = calcule_position_lune(instant);
    run.report = redige_rapport(instant, run.position);
    return run;
}

MoonEngineRun position_lune(bool tempsReel, const UtcClock &clock, const DateHeureTexts &boxes,
                            SystemTime &temps_systeme, MoonInstant &instant)
{
    lit_date_heure(tempsReel, clock, boxes, temps_systeme, instant);
    return position_lune(instant);
}

} // namespace ModulePosLune
