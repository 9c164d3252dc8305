#pragma once

// The polars of a profile file from an analysis that ends at stall: between the negative and
// the positive stall point the analysed rows, beyond them out to ±90 degrees the Viterna–
// Corrigan model anchored at the stall points, so that lift and drag are continuous there.

#include "engine/Polardatei.h"

#include <string>
#include <vector>

// The drop of the lift coefficient below its highest value that marks the end of attached flow.
inline constexpr double kStallAbfall = 0.1;

// The largest drag coefficient of a flat plate of aspect ratio seitenverhaeltnis.
inline double GroessterWiderstand(double seitenverhaeltnis) {
    return 1.11 + 0.018 * seitenverhaeltnis;
}

struct Polarpunkt {
    double m_Alpha;
    double m_Ca;
    double m_Cw;
};

struct ErweitertePolare {
    std::vector<Polarpunkt> m_Punkte; // ascending, -90 to 90 degrees
    Polarpunkt m_StallNegativ{0, 0, 0};
    Polarpunkt m_StallPositiv{0, 0, 0};
    // The sweep ends on the negative side before the lift falls off: its lowest angle was
    // taken as the stall point there.
    bool m_StallNegativAngenommen = false;
    // Notes for the user (a stall point taken where the lift only levels off or the sweep ends).
    std::vector<std::string> m_Hinweise;
};

// Finds the stall points of the rows (sorted by angle) and extends the polar with cwMax. A sweep
// that ends on the negative side before stall (the common -6 to 16 degrees) takes its lowest
// angle as the negative stall point, with a note; the positive side must reach stall or level
// off.
// Returns an empty text, or the reason in German naming the line.
std::string ErweiterePolare(const std::vector<Polarzeile>& zeilen, double cwMax,
                            ErweitertePolare& polare);
