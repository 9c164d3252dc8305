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

// The five curve buffers a view owns between paints (and ruvek-cli the same way), all empty at
// first: a curve survives from one engine to the next here.
struct Kurvenhalter {
    Kurvenhalter() {
        for (auto& k : m_Puffer) {
            k.fill(Kurvenpunkt{Kurvenende, Kurvenende});
        }
    }
    // Buffer 1..5 as the engine's m_Kurve1..m_Kurve5.
    Kurvenpunkt* Kurve(int nummer) { return m_Puffer[static_cast<std::size_t>(nummer - 1)].data(); }

    std::array<Kurvenpuffer, 5> m_Puffer;
};
