#pragma once

// Reads arbitrary bytes as a coordinate file and, when the reader takes them, resamples the
// contour; names the first result that is not finite, not ordered or out of bounds. Shared by
// the fuzz target fuzz_koordinaten and the regression test.

#include "engine/Konturaufbereitung.h"
#include "engine/Koordinatendatei.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace koordinatenpruefung {

inline constexpr int kPunkteJeSeite = 60;

inline std::string PruefeSeite(const std::vector<Punkt>& seite, const char* name) {
    if (seite.size() != static_cast<std::size_t>(kPunkteJeSeite)) {
        return std::string(name) + ": falsche Punktzahl";
    }
    for (std::size_t k = 0; k < seite.size(); ++k) {
        if (!std::isfinite(seite[k].x) || !std::isfinite(seite[k].y)) {
            return std::string(name) + ": Punkt nicht endlich bei " + std::to_string(k);
        }
        if (k > 0 && !(seite[k].x > seite[k - 1].x)) {
            return std::string(name) + ": x nicht steigend bei " + std::to_string(k);
        }
    }
    if (seite.front().x != 0 || std::abs(seite.back().x - 1) > 1e-12) {
        return std::string(name) + ": Sehne nicht von 0 bis 1";
    }
    return {};
}

// The first finding, empty when there is none.
inline std::string Pruefe(const std::uint8_t* daten, std::size_t n) {
    const std::string text(reinterpret_cast<const char*>(daten), n);
    Koordinaten k;
    const std::string grund = LeseKoordinaten(text, k);
    if (!grund.empty()) {
        return k.m_Punkte.size() > 100000 ? "abgelehnt, aber riesige Punktliste" : "";
    }
    // The reader takes any number of points; the preparation asks for enough of them.
    if (k.m_Punkte.size() != k.m_Zeilen.size() || k.m_Punkte.empty()) {
        return "Punkte und Zeilen passen nicht zusammen";
    }
    for (const Punkt& p : k.m_Punkte) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return "gelesener Punkt nicht endlich";
        }
    }
    Profilkontur kontur;
    if (!BereiteKonturAuf(k, kPunkteJeSeite, kontur).empty()) {
        return {};
    }
    if (std::string b = PruefeSeite(kontur.m_Oben, "oben"); !b.empty()) {
        return b;
    }
    if (std::string b = PruefeSeite(kontur.m_Unten, "unten"); !b.empty()) {
        return b;
    }
    for (std::size_t i = 0; i < kontur.m_Oben.size(); ++i) {
        if (kontur.m_Oben[i].x != kontur.m_Unten[i].x) {
            return "Seiten mit verschiedenen x bei " + std::to_string(i);
        }
    }
    if (!std::isfinite(kontur.m_Sehne) || !(kontur.m_Sehne > 0) ||
        !std::isfinite(kontur.m_Drehung)) {
        return "Sehne oder Drehung nicht endlich";
    }
    return {};
}

} // namespace koordinatenpruefung
