/*
 * Prepares the data of the generator page before anything is drawn. One rotor curve is derived
 * from the engine, and both the annual yield and the matching picture are computed from it, so the
 * two agree on the rotor. The demand line, the rotor curves and the operating points of the
 * picture belong to one speed axis. An empty rotor curve ends the work early, because the
 * operating-point calculation requires a filled one.
 */
#include "ertrag/Generatordiagramme.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// A demand that is not finite is left out altogether instead of being stored as a gap, so m_Bedarf
// holds finite powers only.
void Nimm(Generatorlinie& l, double n, double kw) {
    if (std::isfinite(kw)) {
        l.m_Bedarf.push_back({n, kw, true});
    }
}

// The demand is straight between its break points, but a plot lifts its pen over a point off
// its axes: the line is sampled finely, so that it is drawn up to where it leaves the plot. The
// step of a file's first point is drawn upright.
constexpr int kBedarfsschritte = 200;

// The caller has already checked that bis lies above von. From 0 to 400 1/min the even samples lie
// 2 1/min apart.
void Bedarfslinie(Generatorlinie& l, const Generator& g, double von, double bis) {
    std::vector<double> stellen;
    stellen.reserve(kBedarfsschritte + g.Knicke().size() + 1);
    for (int i = 0; i <= kBedarfsschritte; ++i) {
        stellen.push_back(von + (bis - von) * i / kBedarfsschritte);
    }
    // Break points seldom fall on the even grid, and without them the corners of the demand would
    // be cut off. The two ends are samples already, hence the strict comparison.
    for (double n : g.Knicke()) {
        if (n > von && n < bis) {
            stellen.push_back(n);
        }
    }
    // The loop below stops at the first speed beyond the last point, which is right only in
    // ascending order.
    std::sort(stellen.begin(), stellen.end());
    for (double n : stellen) {
        if (n > g.LetzteDrehzahl()) {
            break;
        }
        // At a jump two points share one speed, first the value from the left, then the value
        // itself, which gives the upright stroke.
        if (n > von && g.WellenbedarfLinks(n) != g.Wellenbedarf(n)) {
            Nimm(l, n, g.WellenbedarfLinks(n) / 1000);
        }
        Nimm(l, n, g.Wellenbedarf(n) / 1000);
    }
}

} // namespace

Generatorlinie BerechneGeneratorlinie(const CRotorkennlinie& rotor, const Generator& generator,
                                      double von, double bis, const std::vector<double>& winde) {
    Generatorlinie l;
    // Written as a negation so that a NaN limit also ends here with an empty result.
    if (rotor.Leer() || !(bis > von)) {
        return l;
    }
    Bedarfslinie(l, generator, von, bis);
    for (double v : winde) {
        Rotorwellenkurve k{v, {}};
        for (const Cpstuetzpunkt& p : rotor.Punkte()) {
            const double n = rotor.Drehzahl(p.m_Schnellaufzahl, v);
            // Points outside the range are dropped, not clipped, so a rotor curve may end short of
            // the plot's edge.
            if (n >= von && n <= bis) {
                const double kw = rotor.Wellenleistung(n, v) / 1000;
                k.m_Punkte.push_back({n, kw, true});
                l.m_HoechsteLeistung = std::max(l.m_HoechsteLeistung, kw);
            }
        }
        l.m_Rotor.push_back(std::move(k));
        l.m_Punkte.push_back(Betriebspunkt(rotor, generator, v));
    }
    return l;
}

std::string Generatorname(const Generator& g) {
    if (g.IstBatterie()) {
        const Batteriemodell& b = g.Modell();
        return Formatiere("Batterielader U = %.4g V, k = %.4g V je 1/min, R = %.4g Ω, η = %.3g "
                          "(Einschaltdrehzahl %.0f 1/min)",
                          b.m_Spannung, b.m_K, b.m_Widerstand, b.m_Wirkungsgrad,
                          g.Einschaltdrehzahl());
    }
    const std::string datei = std::filesystem::path(g.Quelle()).filename().string();
    // Without efficiencies from the file, the first point's value is named for the whole curve;
    // front() needs at least one point.
    const std::string wirkungsgrad =
        g.WirkungsgradAusDatei()
            ? std::string("Wirkungsgrad aus der Datei")
            : Formatiere("Wirkungsgrad %.3g", g.Punkte().front().m_Wirkungsgrad);
    return Formatiere("Generatorkennlinie %s, %zu Punkte von %.0f bis %.0f 1/min, ",
                      MaskiereSteuerzeichen(datei).c_str(), g.Punkte().size(),
                      g.Einschaltdrehzahl(), g.LetzteDrehzahl()) +
           wirkungsgrad;
}

std::optional<Generatorseite> BerechneGeneratorseite(CBerechneRad& rad, const Generator& generator,
                                                     Rotormodell modell,
                                                     const Windverteilung& wind) {
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(rad, modell);
    if (rotor.Leer()) {
        return std::nullopt;
    }
    Generatorseite s;
    s.m_Nennleistung = rad.m_Daten->m_Leistung / 1000;
    s.m_Betrieb = BerechneGeneratorbetrieb(rotor, generator, wind, s.m_Nennleistung);
    // Up to where the rotor runs free at the strongest wind of the picture.
    s.m_LinieBis = rotor.Drehzahl(rotor.GroessteSchnellaufzahl(), kKennfeldwinde.front());
    // Needs m_LinieBis from the line above. The winds are listed in descending order, so front()
    // is the strongest; at 6 m/s the same tip-speed ratio is reached at half the speed it has at
    // 12 m/s.
    s.m_Linie = BerechneGeneratorlinie(rotor, generator, 0, s.m_LinieBis);
    s.m_Generatorname = Generatorname(generator);
    s.m_Modell = modell;
    s.m_Wind = wind;
    return s;
}
