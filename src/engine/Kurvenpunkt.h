#pragma once

// One point of a stored characteristic curve and the view-owned buffers that hold them.

#include <array>

struct Kurvenpunkt {
    double x;
    double y;
};

// Which value a chart's cross-check curve shows.
enum Vergleichsgroesse : int {
    kKeinVergleich = 0,
    kVergleichCp = 1,
    kVergleichCm = 2,
    kVergleichCs = 3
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
        m_Vergleich.fill(Kurvenpunkt{Kurvenende, Kurvenende});
    }
    // Buffer 1..5 as the engine's m_Kurve1..m_Kurve5.
    Kurvenpunkt* Kurve(int nummer) { return m_Puffer[static_cast<std::size_t>(nummer - 1)].data(); }

    std::array<Kurvenpuffer, 5> m_Puffer;

    // The blade-element-momentum cross-check of the Cp, Cm or Cs chart, drawn dashed beside the
    // program's own curve while m_VergleichZeigen is set. m_VergleichGroesse names the chart
    // that computed it (Vergleichsgroesse), so that another chart never draws it.
    bool m_VergleichZeigen = false;
    int m_VergleichGroesse = 0;
    Kurvenpuffer m_Vergleich{};
};
