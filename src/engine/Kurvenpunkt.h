#pragma once

// One point of a stored characteristic curve and the view-owned buffers that hold them.

#include <array>

struct Kurvenpunkt {
    double x;
    double y;
};

// x and y of the point after the last one of a curve.
inline constexpr double Kurvenende = -99999;

// Index 0 is never used; points from 1, then the end marker.
inline constexpr int kKurvenpunkte = 53;
using Kurvenpuffer = std::array<Kurvenpunkt, kKurvenpunkte>;
