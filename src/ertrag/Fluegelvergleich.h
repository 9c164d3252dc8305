#pragma once

// The optimal blade against the five simplified ones of one design: each built with the
// design's linearisation points, its power coefficient curve, its yield, and the loss of annual
// energy against the optimal blade. A blade that cannot be built for the design keeps the
// engine's reason instead.

#include "engine/Fluegelmethode.h"
#include "ertrag/Entwurfsertrag.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct Radumgebung;

inline constexpr std::array<Fluegelmethode, 6> kVergleichsmethoden = {
    Fluegelmethode::Optimal,      Fluegelmethode::Vereinfacht1, Fluegelmethode::Vereinfacht2,
    Fluegelmethode::Vereinfacht3, Fluegelmethode::Vereinfacht4, Fluegelmethode::Vereinfacht5};

struct Fluegelergebnis {
    Fluegelmethode m_Methode = Fluegelmethode::Optimal;
    std::string m_Grund; // empty when the blade was built
    double m_Auslegungscp = 0;
    std::vector<Cppunkt> m_Kurve;
    Entwurfsertrag m_Ertrag;
    std::vector<std::string> m_Meldungen; // what the polar leaves open (Polarbereich)

    bool Gebildet() const { return m_Grund.empty(); }
};

// One result per entry of kVergleichsmethoden, in that order. The record's blade method is set
// to each in turn and set back to what it was before the return.
std::vector<Fluegelergebnis> VergleicheFluegel(const Radumgebung& umgebung, Betriebsart art,
                                               const Windverteilung& wind);

// The loss of annual energy in % of the optimal blade's; nullopt when the optimal blade
// yields nothing to compare with.
std::optional<double> Einbusse(double optimal, double energie);
