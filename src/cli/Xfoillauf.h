#pragma once

// Computing a profile's polars with Debian's xfoil, headless: in a private temporary folder
// that is removed afterwards, without a shell, with a time limit and with the library that
// keeps its floating-point traps off preloaded.

#include "engine/Koordinatendatei.h"
#include "engine/Xfoilskript.h"

#include <string>

inline constexpr int kXfoilZeitlimitSekunden = 240;

inline constexpr const char* kXfoilFehlt =
    "xfoil ist nicht installiert (Debian-Paket xfoil); ohne xfoil können keine Polaren "
    "berechnet werden.";

struct Xfoillauf {
    std::string m_Polartext; // xfoil's polar file, converged points only
    bool m_Fehlt = false;    // xfoil is not installed
};

// Returns an empty text when xfoil saved a polar, otherwise the reason in German.
std::string RechneMitXfoil(const Koordinaten& koordinaten, const Xfoilsweep& sweep, Xfoillauf& lauf,
                           int zeitlimitSekunden = kXfoilZeitlimitSekunden);

// The preloaded library next to the executable (build tree) or where the installation puts
// it; empty when neither exists.
std::string XfoilFpeBibliothek();
