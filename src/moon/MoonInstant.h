#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The instant, in Universal Time, for which the moon engine computes, and the
// two places it is read from: the system clock in real-time mode, the six
// date and time boxes of the moon window in typed mode.
namespace ModulePosLune {

// The moon instant. The day may lie beyond the end of its month (it then
// counts on into the next one); the second is held in single precision.
struct MoonInstant {
    double jour_calcul = 0;
    double mois_calcul = 0;
    double annee_calcul = 0;
    double heure_calcul = 0;
    double minute_calcul = 0;
    float seconde_calcul = 0;
};

// Whether two instants hold the same bits in every field, so that engine
// runs on them agree to the bit (0 and -0 differ, a NaN matches itself).
struct SameInstant {
    bool operator()(const MoonInstant &a, const MoonInstant &b) const;
};

// A reading of the system clock in UTC, fields in the order of the system's
// date-and-time record (16 bits each).
struct SystemTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0; // 0 = Sunday
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

// Source of the current UTC time; tests give a fixed instant.
class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual SystemTime maintenant() const = 0;
};

// The operating system's clock, in UTC.
class SystemUtcClock : public UtcClock {
public:
    SystemTime maintenant() const override;
};

// The texts of the six boxes: Date(0..2) day, month, year; Heure(0..2) hour,
// minute, second.
struct DateHeureTexts {
    std::array<QString, 3> date;
    std::array<QString, 3> heure;
};

// The number a text begins with: blanks are skipped, an optional sign, digits
// with an optional decimal point, an optional exponent; reading stops at the
// first character that cannot continue the number. A text that begins with no
// number ("", "abc") reads 0; "07" reads 7, "12h" reads 12.
double valeurTexte(const QString &text);

// A whole number with at least `digits` digits, the value first rounded half
// away from zero (7 gives "07" with 2 digits, 2009 gives "2009" with 4).
QString chiffres(double value, int digits);

// Real-time source: reads the clock into temps_systeme, then the hour, minute,
// second, day, month and year into the instant. Milliseconds are dropped.
void lit_date_heure(const UtcClock &clock, SystemTime &temps_systeme, MoonInstant &instant);

// Typed source: each value read from its box with valeurTexte, in the order
// hour, minute, second, day, month, year.
void lit_date_heure(const DateHeureTexts &boxes, MoonInstant &instant);

// The engine's first step: the clock when real-time mode is on (temps_systeme
// refreshed), the boxes otherwise (temps_systeme kept).
void lit_date_heure(bool tempsReel, const UtcClock &clock, const DateHeureTexts &boxes,
                    SystemTime &temps_systeme, MoonInstant &instant);

} // namespace ModulePosLune
