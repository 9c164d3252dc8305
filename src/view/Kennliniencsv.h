#pragma once

// A computed chart's curves as CSV, one point per line, numbers in the shortest form that reads
// back exactly: "x,y" for the Cp, Cm, Cs, lift and drag charts, "v,n,P" for the operating field
// (wind 12, 10, 8, 6, 4 m/s in turn); with the cross-check's curve as well, each line starts
// with the model ("eigen" or "bem"). The command line's curve output and the window's export
// both write it, so their numbers are the same.

#include "charts/Diagrammbericht.h"
#include "engine/Kurvenpunkt.h"

#include <string>
#include <vector>

enum class Csvmodell { Eigen, Bem, Beide };

// The stored points of a curve buffer, up to its end marker.
std::vector<Kurvenpunkt> Kurvenpunkte(const Kurvenpunkt* kurve);

// The cross-check's points of a buffer, without those that had no solution.
std::vector<Kurvenpunkt> Vergleichspunkte(const Kurvenpuffer& vergleich);

// The CSV of chart anzeige as computed into kurven and drawn as bericht says (the polar charts'
// points come from the report); bem holds the cross-check's points for Bem and Beide.
std::string KennlinieAlsCsv(int anzeige, const Kurvenhalter& kurven, const Diagrammbericht& bericht,
                            Csvmodell modell, const std::vector<Kurvenpunkt>& bem);
