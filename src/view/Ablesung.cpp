/*
 * Turns a horizontal position on a drawn chart into a line of text with the axis value and the
 * curve values there. Ablesung maps the page position linearly onto the axis range in the chart
 * report, then has WertAuf interpolate each curve that belongs to the display. A curve without a
 * value at that position is left out, while the axis value still appears.
 */
#include "view/Ablesung.h"

#include "drawings/Anzeige.h"
#include "platform/Text.h"

#include <array>

namespace {

// The operating field's buffers 1 to 5, as the chart names them.
constexpr std::array<const char*, 5> kWinde = {"12 m/s", "10 m/s", "8 m/s", "6 m/s", "4 m/s"};

const char* Groesse(int anzeige) {
    switch (anzeige) {
    case kAnzeigeCp:
        return "Cp";
    case kAnzeigeCm:
        return "Cm";
    case kAnzeigeCs:
        return "Cs";
    case kAnzeigeAuftrieb:
        return "Ca";
    case kAnzeigeWiderstand:
        return "Cw";
    default:
        return nullptr;
    }
}

} // namespace

// Entry 0 is never read as a point; the curve runs from entry 1 to an x of Kurvenende or the end
// of the array. Segments may run in either direction, and the first one containing x wins. Between
// (2, 10) and (4, 20), x = 3 gives 10 + 10 * 1 / 2 = 15.
std::optional<double> WertAuf(const Kurvenpunkt* kurve, std::size_t n, double x) {
    for (std::size_t i = 1; i + 1 < n && kurve[i + 1].x != Kurvenende; ++i) {
        const Kurvenpunkt& a = kurve[i];
        const Kurvenpunkt& b = kurve[i + 1];
        // A y of Kurvenende is a gap: no value is interpolated into or across it.
        if (a.y == Kurvenende || b.y == Kurvenende) {
            continue;
        }
        const bool dazwischen = (a.x <= x && x <= b.x) || (b.x <= x && x <= a.x);
        if (!dazwischen) {
            continue;
        }
        // A vertical segment would divide by zero, so its first point counts.
        if (b.x == a.x) {
            return a.y;
        }
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return std::nullopt;
}

std::string Ablesung(int anzeige, const Diagrammbericht& bericht, const Kurvenhalter& kurven,
                     int seiteX) {
    if (!bericht.m_Gezeichnet || bericht.m_Rechts <= bericht.m_Links || seiteX < bericht.m_Links ||
        seiteX > bericht.m_Rechts) {
        return {};
    }
    // With an axis from 0 to 12 drawn from 100 to 700, position 250 gives 12 * 150 / 600 = 3.
    const double x = bericht.m_XMin + (bericht.m_XMax - bericht.m_XMin) *
                                          (seiteX - bericht.m_Links) /
                                          (bericht.m_Rechts - bericht.m_Links);
    std::string text;
    if (anzeige == kAnzeigeBetrieb) {
        text = Formatiere("n = %.0f 1/min", x);
        for (std::size_t k = 0; k < kWinde.size(); ++k) {
            const auto& puffer = kurven.m_Puffer[k];
            if (const auto y = WertAuf(puffer.data(), puffer.size(), x)) {
                text += Formatiere("   %s: %.3f kW", kWinde[k], *y);
            }
        }
        return text;
    }
    const char* groesse = Groesse(anzeige);
    if (groesse == nullptr) {
        return {};
    }
    if (anzeige == kAnzeigeAuftrieb || anzeige == kAnzeigeWiderstand) {
        text = Formatiere("α = %.2f°", x);
        const auto& p = bericht.m_Punkte;
        // The polar as drawn: its points from the first on (no marker entry before them).
        std::vector<Kurvenpunkt> kurve{Kurvenpunkt{0, 0}};
        // The dummy entry in front fills the slot WertAuf skips; without it the first real point
        // would be lost.
        kurve.insert(kurve.end(), p.begin(), p.end());
        kurve.push_back(Kurvenpunkt{Kurvenende, Kurvenende});
        if (const auto y = WertAuf(kurve.data(), kurve.size(), x)) {
            text += Formatiere("   %s = %.4f", groesse, *y);
        }
        return text;
    }
    text = Formatiere("λ = %.2f", x);
    const auto& eigen = kurven.m_Puffer[0];
    if (const auto y = WertAuf(eigen.data(), eigen.size(), x)) {
        text += Formatiere("   %s = %.4f", groesse, *y);
    }
    // Only Cs can reach the last branch, since the other displays have returned by now.
    const Vergleichsgroesse vergleich = anzeige == kAnzeigeCp   ? kVergleichCp
                                        : anzeige == kAnzeigeCm ? kVergleichCm
                                                                : kVergleichCs;
    // The comparison value is added only if its curve holds the quantity on display.
    if (kurven.m_VergleichZeigen && kurven.m_VergleichGroesse == vergleich) {
        if (const auto y = WertAuf(kurven.m_Vergleich.data(), kurven.m_Vergleich.size(), x)) {
            text += Formatiere("   BEM = %.4f", *y);
        }
    }
    return text;
}
