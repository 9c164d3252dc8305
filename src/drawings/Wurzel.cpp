#include "drawings/Wurzel.h"

#include "drawings/Koerperstationen.h"
#include "engine/BerechneRad.h"
#include "platform/Text.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kZweiPi = 2 * 3.14159265358979323846;

// The largest diameter of a stub against the hub section's chord: beyond it the transition
// would fold over itself.
constexpr double kHoechsterDurchmesser = 2;

std::size_t Hinterster(const std::vector<Punkt>& k) {
    std::size_t h = 0;
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (k[i].x > k[h].x) {
            h = i;
        }
    }
    return h;
}

std::string Pruefe(const Wurzelmass& w, double nabeMm, double spanneMm, double tiefeMm,
                   double uebergangMm) {
    if (!(w.m_DurchmesserMm > 0) || !(w.m_DurchmesserMm <= kHoechsterDurchmesser * tiefeMm)) {
        return Formatiere("Der Durchmesser der Wurzel muss größer als 0 und höchstens doppelt so "
                          "groß wie die Tiefe an der Nabe sein (%.1f mm).",
                          kHoechsterDurchmesser * tiefeMm);
    }
    if (!(w.m_LaengeMm > 0) || !(w.m_LaengeMm <= nabeMm)) {
        return Formatiere("Die Länge der Wurzel muss größer als 0 sein und darf nicht über die "
                          "Drehachse hinausreichen (Nabenradius %.1f mm).",
                          nabeMm);
    }
    if (!(uebergangMm > 0) || !(uebergangMm < spanneMm)) {
        return Formatiere("Der Übergang muss länger als 0 und kürzer als der Flügel sein "
                          "(%.1f mm).",
                          spanneMm);
    }
    return {};
}

} // namespace

Fertigungsschnitt Wurzelkreis(const Fertigungsschnitt& nabe, double durchmesserMm, double zMm) {
    Fertigungsschnitt kreis;
    kreis.m_Station = nabe.m_Station;
    kreis.m_Station.m_RadiusM = zMm / 1000;
    const std::vector<Punkt>& k = nabe.m_Kontur;
    const std::size_t n = k.size();
    std::vector<double> bogen(n, 0);
    const std::size_t start = Hinterster(k);
    double summe = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        const Punkt& a = k[(start + j - 1) % n];
        const Punkt& b = k[(start + j) % n];
        summe += std::hypot(b.x - a.x, b.y - a.y);
        if (j < n) {
            bogen[(start + j) % n] = summe;
        }
    }
    const Punkt mitte{nabe.m_SehneHinten.x / 2, 0};
    const double r = durchmesserMm / 2;
    kreis.m_Kontur.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The contour runs clockwise (upper side towards the trailing edge, lower side back).
        const double winkel = -kZweiPi * (summe > 0 ? bogen[i] / summe : 0);
        kreis.m_Kontur[i] = Punkt{mitte.x + r * std::cos(winkel), mitte.y + r * std::sin(winkel)};
    }
    kreis.m_SehneVorn = Punkt{mitte.x - r, 0};
    kreis.m_SehneHinten = Punkt{mitte.x + r, 0};
    return kreis;
}

std::vector<Fertigungsschnitt> Koerperschnitte(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                                               const std::vector<double>& marken,
                                               const std::optional<Wurzelmass>& wurzel,
                                               std::size_t hoechstens, std::string& grund) {
    std::vector<Fertigungsschnitt> schnitte;
    if (!wurzel || marken.empty()) {
        for (double lage : Koerperlagen(wahreGroesse, marken, hoechstens)) {
            schnitte.push_back(Schnittgeometrie(wahreGroesse, rotor, lage));
        }
        return schnitte;
    }
    const double radiusMm = wahreGroesse.m_Radius / 10;
    const double nabeMm = marken.front() * radiusMm;
    const double spanneMm = (marken.back() - marken.front()) * radiusMm;
    const Fertigungsschnitt nabe = Schnittgeometrie(wahreGroesse, rotor, marken.front());
    const double uebergang = wurzel->m_UebergangMm.value_or(kUebergangsanteil * spanneMm);
    grund = Pruefe(*wurzel, nabeMm, spanneMm, nabe.m_SehneHinten.x, uebergang);
    if (!grund.empty()) {
        return {};
    }
    const double ab = (nabeMm + uebergang) / radiusMm;
    std::vector<double> blatt{ab};
    for (double lage : marken) {
        if (lage > ab + 1e-9) {
            blatt.push_back(lage);
        }
    }
    if (blatt.size() < 2) {
        blatt.push_back(marken.back()); // the transition ends just short of the tip
    }
    schnitte.push_back(Wurzelkreis(nabe, wurzel->m_DurchmesserMm, nabeMm - wurzel->m_LaengeMm));
    schnitte.push_back(Wurzelkreis(nabe, wurzel->m_DurchmesserMm, nabeMm));
    for (double lage : Koerperlagen(wahreGroesse, blatt, hoechstens - 2)) {
        schnitte.push_back(Schnittgeometrie(wahreGroesse, rotor, lage));
    }
    return schnitte;
}
