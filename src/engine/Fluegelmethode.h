#pragma once

// The blade method as the record stores it (m_Methode): 1 the optimal blade, 2 to 6 the
// simplified blades of methods 1 to 5. The record keeps its number; the code names it.

#include <cstdint>
#include <optional>
#include <string>

enum class Fluegelmethode : std::int32_t {
    Optimal = 1,
    Vereinfacht1 = 2,
    Vereinfacht2 = 3,
    Vereinfacht3 = 4,
    Vereinfacht4 = 5,
    Vereinfacht5 = 6, // takes its chord from the lift polar
};

// The method a stored number names; nullopt for a number outside 1..6 (no blade chosen).
std::optional<Fluegelmethode> MethodeAus(std::int32_t gespeichert);

inline std::int32_t Gespeichert(Fluegelmethode methode) {
    return static_cast<std::int32_t>(methode);
}

// The blade as the texts name it: "optimal", "vereinfacht(1)" to "vereinfacht(5)"; empty for a
// stored number outside 1..6.
std::string Fluegeltext(std::int32_t gespeichert);
