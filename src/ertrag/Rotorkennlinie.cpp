/*
 * Samples a rotor's power coefficient over the tip-speed ratio once and then answers questions
 * about Cp, speed and shaft power from the stored points. Aus runs the chosen model through Lauf,
 * run by run, and leaves out points without a finite value. Cp interpolates between the points,
 * and Wellenleistung turns a shaft speed into a tip-speed ratio, holds it to the curve and
 * multiplies the wind's power by that Cp. The lookups rely on ascending points.
 */
#include "ertrag/Rotorkennlinie.h"

#include "charts/Blattsummen.h"
#include "doc/RadDaten.h"
#include "engine/Bemvergleich.h"
#include "engine/BerechneRad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Two runs share their end point; repeated addition may leave the first run's copy a few ulps
// off, and the second copy is dropped.
constexpr double kGleicherPunkt = 1e-9;

// The points of one run, as the Cp chart steps: from a by repeated addition of a fiftieth of the
// run while within it.
void Lauf(double a, double b, const auto& wert, std::vector<Cpstuetzpunkt>& punkte) {
    const double schritt = (b - a) / 50;
    double x = a;
    // Rounding may carry x past b and lose the end point; a following run then supplies it as its
    // start. From 0.5 to 5.5 the step is 0.1.
    for (int i = 0; i < 51 && x <= b; ++i, x += schritt) {
        const std::optional<double> cp = wert(x);
        if (!cp || !std::isfinite(*cp)) {
            continue;
        }
        if (!punkte.empty() && x - punkte.back().m_Schnellaufzahl < kGleicherPunkt) {
            continue;
        }
        punkte.push_back({x, *cp});
    }
}

} // namespace

const char* Rotormodellname(Rotormodell modell) {
    return modell == Rotormodell::Eigen ? "eigen" : "bem";
}

CRotorkennlinie::CRotorkennlinie(double durchmesser, double nabe, std::vector<Cpstuetzpunkt> punkte,
                                 Rotormodell modell)
    : m_Durchmesser(durchmesser), m_Nabe(nabe), m_Punkte(std::move(punkte)), m_Modell(modell) {}

CRotorkennlinie CRotorkennlinie::Aus(CBerechneRad& rad, Rotormodell modell) {
    std::vector<Cpstuetzpunkt> punkte;
    // Built at most once and only for Bem; whether it holds a value also tells the lambda below
    // which model to ask.
    const std::optional<CBemvergleich> bem = modell == Rotormodell::Bem
                                                 ? std::optional<CBemvergleich>(std::in_place, rad)
                                                 : std::nullopt;
    const auto wert = [&rad, &bem](double lambda) -> std::optional<double> {
        if (bem) {
            const Bemwert w = bem->Kennwerte(lambda);
            return w.berechenbar ? std::optional<double>(w.cp) : std::nullopt;
        }
        const Summenwert w = Blattsummen::Leistungsbeiwert(rad, lambda);
        return w.berechenbar ? std::optional<double>(w.wert) : std::nullopt;
    };
    for (int lauf = 0; lauf < kCpLaeufe; ++lauf) {
        const double a = kCpAnfang + kCpLaufbreite * lauf;
        Lauf(a, a + kCpLaufbreite, wert, punkte);
        // Tests the last computable point so far. While nothing has been computable, the search
        // goes on with the next run.
        if (!punkte.empty() && punkte.back().m_Cp <= 0) {
            break;
        }
    }
    return {rad.m_Durchmesser, rad.m_Daten->m_Nabe, std::move(punkte), modell};
}

double CRotorkennlinie::Cp(double lambda) const {
    // The negated comparisons also turn a NaN lambda away; fewer than two points give NaN too.
    if (Leer() || !(lambda >= KleinsteSchnellaufzahl()) || !(lambda <= GroessteSchnellaufzahl())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto oben =
        std::upper_bound(m_Punkte.begin(), m_Punkte.end(), lambda,
                         [](double l, const Cpstuetzpunkt& p) { return l < p.m_Schnellaufzahl; });
    // Only lambda equal to the last point gets here, as no point lies above it.
    if (oben == m_Punkte.end()) {
        return m_Punkte.back().m_Cp;
    }
    // Valid because lambda is not below the first point. Between (5.5, 0.40) and (5.6, 0.42),
    // lambda 5.55 gives t = 0.5 and Cp 0.41.
    const auto unten = oben - 1;
    const double t =
        (lambda - unten->m_Schnellaufzahl) / (oben->m_Schnellaufzahl - unten->m_Schnellaufzahl);
    return unten->m_Cp + t * (oben->m_Cp - unten->m_Cp);
}

double CRotorkennlinie::KleinsteSchnellaufzahl() const {
    return m_Punkte.empty() ? 0 : m_Punkte.front().m_Schnellaufzahl;
}

double CRotorkennlinie::GroessteSchnellaufzahl() const {
    return m_Punkte.empty() ? 0 : m_Punkte.back().m_Schnellaufzahl;
}

Cpstuetzpunkt CRotorkennlinie::Bestes() const {
    if (m_Punkte.empty()) {
        return {};
    }
    return *std::max_element(
        m_Punkte.begin(), m_Punkte.end(),
        [](const Cpstuetzpunkt& a, const Cpstuetzpunkt& b) { return a.m_Cp < b.m_Cp; });
}

// v must not be zero. With 5 m, 120 1/min and 10 m/s the result is about 3.14.
double CRotorkennlinie::Schnellaufzahl(double drehzahl, double v) const {
    return m_Durchmesser * drehzahl * kPi / (v * 60);
}

double CRotorkennlinie::Drehzahl(double lambda, double v) const {
    return lambda * 60 * v / (m_Durchmesser * kPi);
}

double CRotorkennlinie::Wellenleistung(double drehzahl, double v) const {
    // On an empty curve both bounds are 0, and Cp then makes the power NaN.
    const double lambda =
        std::clamp(Schnellaufzahl(drehzahl, v), KleinsteSchnellaufzahl(), GroessteSchnellaufzahl());
    return StaudruckflaecheBei(m_Durchmesser, m_Nabe, v) * v * Cp(lambda);
}
