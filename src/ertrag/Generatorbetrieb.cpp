#include "ertrag/Generatorbetrieb.h"

#include "ertrag/Leistungskurve.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The crossing lies between two break points, where both curves are straight: the root finder
// needs a step or two, the bound only keeps a degenerate bracket from going on.
constexpr int kBits = 50;
constexpr std::uintmax_t kHoechsteIterationen = 100;
// The suggestion: a grid of k over the search range (evenly in log k), then Brent's method
// between the neighbours of the best grid point.
constexpr int kVorschlagsraster = 41;
constexpr int kBrentBits = 24;
constexpr std::uintmax_t kBrentIterationen = 100;

double Wind(int i) {
    return kErsterWind + kKlassenbreite * i;
}

// Tip-speed ratio and power coefficient of a speed the rotor is left at.
void SetzeStelle(Generatorklasse& k, const CRotorkennlinie& rotor, double drehzahl) {
    k.m_Drehzahl = drehzahl;
    if (drehzahl > 0) {
        k.m_Schnellaufzahl = rotor.Schnellaufzahl(drehzahl, k.m_Wind);
        const double lambda = std::clamp(k.m_Schnellaufzahl, rotor.KleinsteSchnellaufzahl(),
                                         rotor.GroessteSchnellaufzahl());
        k.m_Cp = rotor.Cp(lambda);
    }
}

// The speeds where the rotor's curve or the generator's demand bend, ascending, from the lowest
// speed the rotor curve knows at v to the end of both.
std::vector<double> Knickpunkte(const CRotorkennlinie& rotor, const Generator& generator,
                                double v) {
    std::vector<double> knicke;
    knicke.reserve(rotor.Punkte().size() + generator.Knicke().size());
    for (const Cpstuetzpunkt& p : rotor.Punkte()) {
        knicke.push_back(rotor.Drehzahl(p.m_Schnellaufzahl, v));
    }
    const double von = knicke.front();
    const double bis = knicke.back();
    for (double n : generator.Knicke()) {
        if (n > von && n < bis) {
            knicke.push_back(n);
        }
    }
    std::sort(knicke.begin(), knicke.end());
    knicke.erase(std::unique(knicke.begin(), knicke.end()), knicke.end());
    return knicke;
}

// The zero of a straight-line surplus between a and b (fa > 0 >= fb).
double Nullstelle(const auto& rest, double a, double b, double fa, double fb) {
    if (fb == 0) {
        return b;
    }
    std::uintmax_t iterationen = kHoechsteIterationen;
    try {
        const auto [lo, hi] = boost::math::tools::toms748_solve(
            rest, a, b, fa, fb, boost::math::tools::eps_tolerance<double>(kBits), iterationen);
        return (lo + hi) / 2;
    } catch (const std::exception&) {
        // A bracket the finder cannot narrow: the secant of the straight line.
        return a + fa / (fa - fb) * (b - a);
    }
}

} // namespace

const char* Zustandsname(Generatorzustand zustand) {
    switch (zustand) {
    case Generatorzustand::Betrieb:
        return "betrieb";
    case Generatorzustand::Steht:
        return "steht";
    case Generatorzustand::Durchgehen:
        return "durchgehen";
    }
    return "steht";
}

Generatorklasse Betriebspunkt(const CRotorkennlinie& rotor, const Generator& generator, double v) {
    Generatorklasse k;
    k.m_Wind = v;
    if (rotor.Leer() || !(v > 0)) {
        return k;
    }
    const std::vector<double> knicke = Knickpunkte(rotor, generator, v);
    const double ende = generator.LetzteDrehzahl();
    const auto rotorleistung = [&rotor, v](double n) { return rotor.Wellenleistung(n, v); };
    double a = knicke.front();
    double fa = rotorleistung(a) - generator.Wellenbedarf(a);
    if (!(fa > 0)) {
        // Even the slowest speed the curve knows takes more than the rotor gives: it cannot start.
        return k;
    }
    for (std::size_t i = 1; i < knicke.size() && a < ende; ++i) {
        const double b = std::min(knicke[i], ende);
        // Between a and b the demand runs straight from its value at a to its limit at b.
        const double da = generator.Wellenbedarf(a);
        const double db = generator.WellenbedarfLinks(b);
        const auto bedarf = [a, b, da, db](double n) { return da + (n - a) / (b - a) * (db - da); };
        const auto rest = [&](double n) { return rotorleistung(n) - bedarf(n); };
        const double fbLinks = rest(b);
        if (fbLinks <= 0) {
            const double n = Nullstelle(rest, a, b, fa, fbLinks);
            SetzeStelle(k, rotor, n);
            if (bedarf(n) > 0) {
                k.m_Zustand = Generatorzustand::Betrieb;
                // The electrical power through the generator's own ratio at n: a steep load line
                // would turn the root finder's last bits of n into large errors of P_el.
                k.m_Wellenleistung = rotorleistung(n) / 1000;
                k.m_Leistung = k.m_Wellenleistung * generator.Elektrisch(n) / bedarf(n);
            }
            return k; // otherwise the rotor idles at n below the cut-in
        }
        const double fb = rotorleistung(b) - generator.Wellenbedarf(b);
        if (!(fb > 0)) {
            // The load line starts with a step the rotor cannot take: it idles at the cut-in.
            SetzeStelle(k, rotor, b);
            return k;
        }
        a = b;
        fa = fb;
    }
    // Still a surplus at the generator's last point or where the rotor's curve ends.
    SetzeStelle(k, rotor, a);
    k.m_Zustand = Generatorzustand::Durchgehen;
    return k;
}

double Generatorenergie(const CRotorkennlinie& rotor, const Generator& generator,
                        const Windverteilung& wind) {
    std::vector<Leistungsklasse> klassen(kKlassen);
    for (int i = 0; i < kKlassen; ++i) {
        const Generatorklasse k = Betriebspunkt(rotor, generator, Wind(i));
        klassen[i] = {k.m_Wind, k.m_Drehzahl, k.m_Schnellaufzahl, k.m_Leistung, true, false};
    }
    return BerechneJahresertrag(klassen, wind, 0).m_Energie;
}

std::optional<Batterievorschlag> SchlageBatteriekVor(const CRotorkennlinie& rotor,
                                                     const Generator& generator,
                                                     const Windverteilung& wind) {
    const Cpstuetzpunkt bestes = rotor.Bestes();
    if (!generator.IstBatterie() || rotor.Leer() || !(bestes.m_Cp > 0) ||
        !(bestes.m_Schnellaufzahl > 0)) {
        return std::nullopt;
    }
    const double u = generator.Modell().m_Spannung;
    const double lnVon = std::log(u / rotor.Drehzahl(bestes.m_Schnellaufzahl, kLetzterWind));
    const double lnBis = std::log(u / rotor.Drehzahl(bestes.m_Schnellaufzahl, kErsterWind));
    if (!std::isfinite(lnVon) || !std::isfinite(lnBis)) {
        return std::nullopt;
    }
    Batterievorschlag best{0, -1};
    const auto energie = [&](double lnK) {
        const double k = std::exp(lnK);
        const double e = Generatorenergie(rotor, generator.MitK(k), wind);
        if (e > best.m_Energie) {
            best = {k, e};
        }
        return e;
    };
    const double schritt = (lnBis - lnVon) / (kVorschlagsraster - 1);
    int besterPunkt = 0;
    double besteEnergie = -1;
    for (int i = 0; i < kVorschlagsraster; ++i) {
        const double e = energie(lnVon + schritt * i);
        if (e > besteEnergie) {
            besteEnergie = e;
            besterPunkt = i;
        }
    }
    const double lo = lnVon + schritt * std::max(0, besterPunkt - 1);
    const double hi = lnVon + schritt * std::min(kVorschlagsraster - 1, besterPunkt + 1);
    std::uintmax_t iterationen = kBrentIterationen;
    boost::math::tools::brent_find_minima([&energie](double x) { return -energie(x); }, lo, hi,
                                          kBrentBits, iterationen);
    return best;
}

Generatorbetrieb BerechneGeneratorbetrieb(const CRotorkennlinie& rotor, const Generator& generator,
                                          const Windverteilung& wind, double nennleistung,
                                          bool mitVorschlag) {
    Generatorbetrieb b;
    b.m_Bestes = rotor.Bestes();
    std::vector<Leistungsklasse> klassen;
    klassen.reserve(kKlassen);
    b.m_Klassen.reserve(kKlassen);
    b.m_Ideal.reserve(kKlassen);
    for (int i = 0; i < kKlassen; ++i) {
        const double v = Wind(i);
        const Generatorklasse k = Betriebspunkt(rotor, generator, v);
        b.m_Klassen.push_back(k);
        klassen.push_back({v, k.m_Drehzahl, k.m_Schnellaufzahl, k.m_Leistung, true, false});
        // The rotor at its best point, the generator's efficiency at that speed, no limit.
        const double n = rotor.Drehzahl(b.m_Bestes.m_Schnellaufzahl, v);
        const double ideal =
            std::max(0.0, generator.Wirkungsgrad(n) *
                              StaudruckflaecheBei(rotor.Durchmesser(), rotor.Nabe(), v) * v *
                              b.m_Bestes.m_Cp / 1000);
        b.m_Ideal.push_back({v, n, b.m_Bestes.m_Schnellaufzahl, ideal, true, false});
    }
    b.m_Ertrag = BerechneJahresertrag(klassen, wind, nennleistung);
    b.m_IdealerErtrag = BerechneJahresertrag(b.m_Ideal, wind, nennleistung);
    b.m_Anpassungsguete = b.m_IdealerErtrag.m_Energie > 0
                              ? b.m_Ertrag.m_Energie / b.m_IdealerErtrag.m_Energie
                              : std::numeric_limits<double>::quiet_NaN();
    if (mitVorschlag) {
        b.m_Vorschlag = SchlageBatteriekVor(rotor, generator, wind);
    }
    return b;
}
