#pragma once

// The blade as one closed solid for STEP and STL: every section at its radius along z (mm),
// turned by its twist about the leading edge as the blade drawing turns it, and joined to the
// next section by straight lines between matching points (a ruled loft). A smooth loft through
// many sections swings between them (a tenth of the area lost between stations near the tip of
// the 500 W example); the ruled one runs straight, which is what the stations are chosen for.
// The geometry kernel stays behind this header.

#include "drawings/Fertigung.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The chordal tolerance of the STL mesh: below the accuracy of any cut or print.
inline constexpr double kStlSehnenfehlerMm = 0.05;
// For a large blade, the tolerance as a share of its extent instead: 0.64 mm on a 23 m blade.
inline constexpr double kStlRelativerFehler = 2e-5;
// No blade needs more triangles; beyond them the file would be hundreds of megabytes.
inline constexpr std::size_t kStlHoechsteDreiecke = 5000000;

// The loft's time grows faster than its number of sections: 100 take some ten seconds, far
// more than any blade needs, 1000 would take many minutes.
inline constexpr std::size_t kHoechsteKoerperschnitte = 100;

struct Koerper; // the kernel's shape

class Volumenmodell {
public:
    bool Gut() const { return m_Koerper != nullptr; }
    const Koerper* Form() const { return m_Koerper.get(); }

private:
    friend Volumenmodell BaueVolumenmodell(const std::vector<Fertigungsschnitt>& schnitte,
                                           std::string& grund);
    std::shared_ptr<Koerper> m_Koerper;
};

// The solid through the sections (unshifted, in the profile frame, ascending radius); an
// empty model with the German reason in grund when the sections give no valid solid.
Volumenmodell BaueVolumenmodell(const std::vector<Fertigungsschnitt>& schnitte, std::string& grund);

// STEP AP214 in mm, and binary STL meshed with the given chordal tolerance (mm). False with
// a German reason.
bool SchreibeStep(const Volumenmodell& modell, const std::string& pfad, std::string& grund);
bool SchreibeStl(const Volumenmodell& modell, const std::string& pfad, double sehnenfehlerMm,
                 std::string& grund);

// What a STEP file holds, read back with the kernel's own reader.
struct Stepbefund {
    bool m_Gelesen = false;
    int m_Koerper = 0;      // solids
    bool m_Gueltig = false; // the kernel's check of the shape
    double m_VolumenMm3 = 0;
    double m_ZMin = 0; // extent along the span, mm
    double m_ZMax = 0;
};
Stepbefund LiesStep(const std::string& pfad);

// The areas (mm²) of the solid in a STEP file cut across the span by the planes at the heights
// z (mm); NaN where the cut fails.
std::vector<double> Querschnittsflaechen(const std::string& pfad, const std::vector<double>& z);
