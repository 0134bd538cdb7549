#pragma once

#include "moon/MoonInstant.h"

// A UTC clock that shows the instant the test sets.
class FixedClock : public ModulePosLune::UtcClock {
public:
    FixedClock() = default;
    explicit FixedClock(const ModulePosLune::SystemTime &time) : now(time) {}

    ModulePosLune::SystemTime now;
    ModulePosLune::SystemTime maintenant() const override { return now; }

    // Shows that instant from now on, with no day of the week and no
    // milliseconds.
    void set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};
