#pragma once

// The negative templates of the sections, the gauges a builder lays against a carved blade:
// each section cut out of a rectangle 20 mm longer than its chord and 20 mm higher than the
// section, with its r/R engraved in the margin below. They stand below the planform of the
// sheet, one under the other, at true size in the profile's frame like the sections.

#include "drawings/Fertigung.h"

#include <string>
#include <vector>

// The margin of a template round its section, mm.
inline constexpr double kSchablonenrandMm = 10;

// The templates of the sheet's sections, placed below everything on the sheet.
std::vector<Schablone> LegeSchablonenAn(const Fertigungsblatt& blatt);

// What a template engraves.
std::string Schablonentext(double lage);
