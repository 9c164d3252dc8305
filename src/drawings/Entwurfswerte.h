#pragma once

// Values as the design defines them. The data sheet's fields are single-precision, so a hub ratio
// typed as 0.1 is stored as 0.10000000149011612; the export's stations and their tip-speed
// ratios are the decimal values the user typed, and every value of a station follows from them.

#include <optional>
#include <vector>

class CBerechneRad;

// The shortest decimal that a single-precision field holding wert shows (0.1 for
// 0.10000000149011612); wert itself when it is no single-precision value.
double Entwurfswert(double wert);

// wert rounded to 15 significant digits: the decimal a sum or product of decimals is meant to
// be (0.1 + 0.225 gives 0.325, not 0.32500000000000001), for values far from the last digit.
double Dezimalwert(double wert);

// The relative radii of the export's stations: the hub, then n equal steps to the tip (n the
// record's section count, or schnitte), from the hub ratio as the design defines it; capped as
// the blade drawing's marks are.
std::vector<double> Exportlagen(const CBerechneRad& rad, std::optional<int> schnitte);
