#pragma once

// What the yield results owe to the profile's polars. A polar that spans only the usual sweep
// (-6 to 16 degrees) leaves the blade model without values where the angle of attack runs
// beyond it, at low tip-speed ratios above all: the highest power coefficient found may then be
// no maximum but the edge of what can be computed, the design point may not be computable, and
// wind classes may have no power. Each such finding is a German message naming the polar's
// angle range as the cause, for stderr, the JSON's "meldungen" and the yield pages.

#include "ertrag/Leistungskurve.h"

#include <string>
#include <vector>

class CBerechneRad;

// The tip-speed ratios beside the highest power coefficient that tell a maximum from the edge
// of the computable range: far beyond the search's precision.
inline constexpr double kRandabstand = 0.01;

// The highest power coefficient on the edge of the computable range, the design point not
// computable, or no point of the Cp chart's range computable.
std::vector<std::string> Cpmeldungen(CBerechneRad& rad, const BestesCp& bestes);

// Classes of a power curve that the model could not compute (they count as no power), and at
// fixed speed the classes where the model's power is negative (the turbine stands still).
std::vector<std::string> Klassenmeldungen(const CBerechneRad& rad, const Leistungskurve& kurve);

// Whether a class counts as standing still: computable, but the rotor would have to be driven.
inline bool Stillstand(const Leistungsklasse& k) {
    return k.m_Berechenbar && k.m_Leistung < 0;
}
