/*
 * Turns stored floating-point values back into short decimals and builds the export's relative
 * radii from them. Exportlagen takes the hub ratio through Entwurfswert first, then rounds each
 * further station with Dezimalwert.
 */
#include "drawings/Entwurfswerte.h"

#include "doc/RadDaten.h"
#include "drawings/Komplettdruck.h"
#include "engine/BerechneRad.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Nine significant digits always give a single-precision value back.
constexpr int kFloatStellen = 9;

} // namespace

double Entwurfswert(double wert) {
    const auto einfach = static_cast<float>(wert);
    if (!std::isfinite(wert) || static_cast<double>(einfach) != wert) {
        return wert;
    }
    // For 0.225 stored in single precision, two digits give 0.22, which is another float; three
    // give 0.225, which narrows to the same one and is returned.
    for (int stellen = 1; stellen <= kFloatStellen; ++stellen) {
        const std::string text = Formatiere("%.*g", stellen, wert);
        const double zurueck = ZahlAusText(text.c_str(), nullptr);
        if (static_cast<float>(zurueck) == einfach) {
            return zurueck;
        }
    }
    return wert;
}

double Dezimalwert(double wert) {
    if (!std::isfinite(wert)) {
        return wert;
    }
    return ZahlAusText(Formatiere("%.15g", wert).c_str(), nullptr);
}

std::vector<double> Exportlagen(const CBerechneRad& rad, std::optional<int> schnitte) {
    const double nabe = Entwurfswert(rad.m_Daten->m_Nabe);
    std::vector<double> lagen;
    // Written negated so that a NaN hub ratio also yields an empty list.
    if (!(nabe <= 1 + 1e-10)) {
        return lagen;
    }
    lagen.push_back(nabe);
    int n = schnitte ? *schnitte : rad.m_Daten->m_AnzahlSchnitte;
    if (n <= 0) {
        return lagen;
    }
    n = std::min(n, kMaxSchnitteKomplett);
    const double schritt = (1 - nabe) / n;
    // A hub ratio of 1 leaves no step, so the hub stays the only station.
    if (!(schritt > 0)) {
        return lagen;
    }
    for (int k = 1; k <= n; ++k) {
        // Multiplying from the hub keeps rounding errors from adding up: 0.1 with four steps gives
        // 0.325, 0.55, 0.775 and 1.
        lagen.push_back(Dezimalwert(nabe + k * schritt));
    }
    return lagen;
}
