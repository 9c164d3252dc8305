#pragma once

// Reads arbitrary bytes as a polar file (the first byte chooses the Reynolds number asked
// for), chooses a polar and extends it to ±90 degrees; names the first result that is not
// finite, not ordered or out of bounds. Shared by the fuzz target fuzz_polare and the
// regression test.

#include "engine/Polardatei.h"
#include "engine/Polarerweiterung.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace polarpruefung {

// No wish, the usual small-rotor numbers, and the ends of what may be asked.
inline constexpr std::array<double, 6> kWuensche = {0, 2e5, 1e6, 5e4, 1e3, 1e8};

inline std::string PruefeErweiterung(const ErweitertePolare& polare) {
    if (polare.m_Punkte.empty()) {
        return "Erweiterung ohne Punkte";
    }
    for (std::size_t k = 0; k < polare.m_Punkte.size(); ++k) {
        const Polarpunkt& p = polare.m_Punkte[k];
        if (!std::isfinite(p.m_Alpha) || !std::isfinite(p.m_Ca) || !std::isfinite(p.m_Cw)) {
            return "Erweiterung nicht endlich bei " + std::to_string(k);
        }
        if (k > 0 && !(p.m_Alpha > polare.m_Punkte[k - 1].m_Alpha)) {
            return "Erweiterung nicht steigend bei " + std::to_string(k);
        }
    }
    if (polare.m_Punkte.front().m_Alpha < -90 || polare.m_Punkte.back().m_Alpha > 90) {
        return "Erweiterung jenseits von 90 Grad";
    }
    return {};
}

// The first finding, empty when there is none.
inline std::string Pruefe(const std::uint8_t* daten, std::size_t n) {
    if (n == 0) {
        return {};
    }
    const double wunsch = kWuensche[daten[0] % kWuensche.size()];
    const std::string text(reinterpret_cast<const char*>(daten) + 1, n - 1);
    std::vector<Polarblock> bloecke;
    if (!LesePolardatei(text, "polare.txt", bloecke).empty()) {
        return {};
    }
    for (const Polarblock& b : bloecke) {
        if (!(std::isfinite(b.m_Re) && b.m_Re >= 0) ||
            (!std::isnan(b.m_Ncrit) && !(b.m_Ncrit >= 0 && b.m_Ncrit <= 20))) {
            return "Block mit unbrauchbarer Re oder Ncrit angenommen";
        }
    }
    Polarwahl wahl;
    if (!WaehlePolare(bloecke, wunsch, wahl).empty()) {
        return {};
    }
    if (wahl.m_Zeilen.empty()) {
        return "Wahl ohne Zeilen";
    }
    for (std::size_t k = 1; k < wahl.m_Zeilen.size(); ++k) {
        if (!(wahl.m_Zeilen[k].m_Alpha > wahl.m_Zeilen[k - 1].m_Alpha)) {
            return "Wahl nicht nach Winkel geordnet bei " + std::to_string(k);
        }
    }
    if (wahl.m_Re > 0 && ReText(wahl.m_Re).find_first_of("in") != std::string::npos) {
        return "Reynoldszahl nicht lesbar: " + ReText(wahl.m_Re);
    }
    ErweitertePolare polare;
    if (!ErweiterePolare(wahl.m_Zeilen, GroessterWiderstand(10), polare).empty()) {
        return {};
    }
    return PruefeErweiterung(polare);
}

} // namespace polarpruefung
