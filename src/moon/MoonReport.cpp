/*
 * Turns the raw doubles of an engine run into French report lines. Each text function rounds or
 * splits its value, chains the pieces on a temporary Line and returns it as a QString.
 * position_lune runs the engine first, then passes the position to redige_rapport, which fills the
 * labels; its longer overload reads the instant beforehand.
 */
#include "moon/MoonReport.h"

#include "platform/NumberText.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace ModulePosLune {

namespace {

// A report line built in place, its numbers in the general number form.
class Line {
public:
    explicit Line(QStringView start) { add(start); }
    Line &add(QStringView piece)
    {
        text.append(piece.utf16(), piece.size());
        return *this;
    }
    Line &add(char16_t c)
    {
        text.append(c);
        return *this;
    }
    // Whole numbers, the most frequent here, take a shorter path to the same text.
    Line &number(double value)
    {
        char buf[NumberText::kGeneralChars];
        // Below 1e15 in size a whole double fits qint64 exactly. NaN fails the first test and
        // infinity the second, so both go to writeGeneral; -0.0 passes and prints as 0.
        const char *end = value == std::floor(value) && std::fabs(value) < 1e15
                              ? std::to_chars(buf, buf + sizeof buf, static_cast<qint64>(value)).ptr
                              : NumberText::writeGeneral(value, buf);
        // to_chars writes no terminating null, so only the returned end bounds the text.
        for (const char *c = buf; c != end; ++c)
            text.append(static_cast<char16_t>(*c));
        return *this;
    }
    // Seconds rounded half up to hundredths, without carry into the minutes.
    Line &seconds(double s) { return number(std::floor(100 * s + 0.5) / 100); }
    // Whole degrees, minutes and seconds of a non-negative or signed angle in
    // degrees, counted upwards from the whole number below it.
    Line &degreesMinutesSeconds(double degrees)
    {
        // The floor makes -3.25 come out as -4 degrees and 45 minutes. Latitude and declination
        // therefore pass the absolute value and write their sign apart.
        const double minutes = 60 * (degrees - std::floor(degrees));
        const double s = 60 * (minutes - std::floor(minutes));
        return number(std::floor(degrees))
            .add(u'°')
            .number(std::floor(minutes))
            .add(u'\'')
            .seconds(s)
            .add(u"''");
    }
    // Implicit, so a chain can be returned as a QString; the characters are copied before the
    // temporary Line dies.
    operator QString() const
    {
        return QString(reinterpret_cast<const QChar *>(text.data()), text.size());
    }

private:
    QVarLengthArray<char16_t, 64> text;
};

QStringView sign(double value)
{
    // Zero, and -0.0 too, takes the plus sign.
    return value < 0 ? u"-" : u"+";
}

double elongationDegrees(double elongation)
{
    // For 1.934 radians, about 110.81 degrees, the floor gives 1108 and the result is 110.8.
    return std::floor(10 * elongation * degres_par_radian + 0.5) / 10;
}

} // namespace

QString texteInstant(const MoonInstant &i)
{
    // Day and month go without padding, the time through chiffres with two digits: 5/3/2009 but
    // 07:04:09.
    return Line(u"Instant G.M.T. = ")
        .number(i.jour_calcul)
        .add(u'/')
        .number(i.mois_calcul)
        .add(u'/')
        .number(i.annee_calcul)
        .add(u" à ")
        .add(chiffres(i.heure_calcul, 2))
        .add(u':')
        .add(chiffres(i.minute_calcul, 2))
        .add(u':')
        .add(chiffres(i.seconde_calcul, 2));
}

QString texteLongitude(double longitudeLune)
{
    return Line(u"Longitude = ").degreesMinutesSeconds(longitudeLune * degres_par_radian);
}

QString texteLatitude(double latitudeLune)
{
    return Line(u"Latitude = ")
        .add(sign(latitudeLune))
        .degreesMinutesSeconds(std::fabs(latitudeLune * degres_par_radian));
}

QString texteDistance(double distanceLune)
{
    // Rounds to the metre: 368405.0648 becomes 368405.065.
    return Line(u"Distance terre - Lune = ")
        .number(std::floor(1000 * distanceLune + 0.5) / 1000)
        .add(u" kms");
}

QString texteParallaxe(double parallaxe)
{
    // 3571.207 arcseconds give 59 minutes, then 3571.207 - 3540 = 31.207 seconds, kept to
    // thousandths where seconds() would keep hundredths.
    const double minutes = std::floor(parallaxe / 60);
    const double s = std::floor(1000 * (parallaxe - 60 * minutes) + 0.5) / 1000;
    return Line(u"Parallaxe = ").number(minutes).add(u" ' ").number(s).add(u"''");
}

QString texteAscensionDroite(double heures)
{
    // 8.9792 hours leave 58.752 minutes, whose fraction gives 45.12 seconds.
    const double h = std::floor(heures);
    const double m = 60 * (heures - h);
    const double s = 60 * (m - std::floor(m));
    return Line(u"Ascension droite = ")
        .number(h)
        .add(u'h')
        .number(std::floor(m))
        .add(u'm')
        .seconds(s)
        .add(u's');
}

QString texteDeclinaison(double degres)
{
    return Line(u"Déclinaison = ").add(sign(degres)).degreesMinutesSeconds(std::fabs(degres));
}

QString texteValeurElongation(double elongation)
{
    return Line(u"").number(elongationDegrees(elongation));
}

QString texteElongation(double elongation, const QString &sens)
{
    return Line(u"Elongation = ").number(elongationDegrees(elongation)).add(u"° ").add(sens);
}

QString textePhase(double phasePourcent)
{
    // No rounding here: the percentage shows the digits it arrives with.
    return Line(u"Phase = ").number(phasePourcent).add(u'%');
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
    // Shares its rounding with Label7, so the two show the same number.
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
    // Must come before the run, as it fills the caller's instant that the engine then reads.
    lit_date_heure(tempsReel, clock, boxes, temps_systeme, instant);
    return position_lune(instant);
}

} // namespace ModulePosLune
