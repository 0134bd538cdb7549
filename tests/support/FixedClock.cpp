/*
 * Fills the test clock's time field by field, after clearing the old one.
 */
#include "FixedClock.h"

void FixedClock::set(int year, int month, int day, int hour, int minute, int second)
{
    now = {};
    now.wYear = year;
    now.wMonth = month;
    now.wDay = day;
    now.wHour = hour;
    now.wMinute = minute;
    now.wSecond = second;
}
