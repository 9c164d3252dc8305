#pragma once

// The two sides of a section as they are cut: the upper side never runs below the lower one.
// A curve fit may let two sides that meet at the trailing edge cross just ahead of it (the fit
// of the last segment reaches beyond its points); a cut there would be a polygon that crosses
// itself. Sides that cross so close to the trailing edge end where they meet instead.

#include "engine/ProfilSpeicher.h"

#include <vector>

// How far ahead of the trailing edge (share of the chord) a crossing is a sharp trailing edge
// the fit overshot; a crossing farther forward is a broken profile, never cut away.
inline constexpr double kHinterkantenbereich = 0.01;

// Both sides run from the leading edge to the trailing edge with x ascending; chord is the
// chord length in their unit. Finds their first crossing behind the thickest point and ends
// both sides there when it lies within kHinterkantenbereich of the trailing edge: both then
// end in the same point. Returns the crossing's x over the chord when it lies farther forward
// (the sides are left as they are), else a negative value.
double SchliesseSeiten(std::vector<Punkt>& erste, std::vector<Punkt>& zweite, double chord);
