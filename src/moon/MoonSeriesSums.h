#pragma once

namespace ModulePosLune {

struct MoonPosition;

// The sums of the engine's periodic series at the arguments of one instant,
// each summed in table order.
struct SommesSeries {
    double nutationLongitude = 0; // sine terms, 0.0001 arcsecond
    double nutationObliquite = 0; // cosine terms, 0.0001 arcsecond
    double longitude = 0;         // arcseconds
    double latitude = 0;          // arcseconds, the closing term in T left out
    double distance = 0;          // kilometres: the mean distance, then the terms
};

// The series at the arguments of `p` (siecles_2000, the fundamental arguments,
// zeta and the planets' mean longitudes). The sine and cosine of each argument
// are taken once; every multiple and every combination of them is built by
// angle addition, within a few units of the last place of a double.
SommesSeries sommesSeries(const MoonPosition &p);

} // namespace ModulePosLune
