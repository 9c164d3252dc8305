#include "charts/Blattsummen.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/BerechneRadEinf.h"
#include "engine/Streifenloeser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace {

// The blade is cut into this many strips of equal width.
constexpr int kStreifen = 50;
// Repeated addition of the station step normally gives 51 stations; rounding may add one, and a
// hub ratio so near 1 that the step vanishes against x stops at once. The cap only keeps a
// record that defeats both from stepping on.
constexpr int kHoechsteStationen = 4 * kStreifen;

enum class Art { Leistung, Moment, Schub, Betrieb };

// One strip as the chart sees it: lift and drag part with the inflow angle each returned.
struct Streifenteile {
    double auftrieb;
    double phi1;
    double widerstand;
    double phi2;
};

bool Berechenbar(const CBerechneRad& rad) {
    return rad.m_AuftriebAusserhalb == 0 && rad.m_WiderstandAusserhalb == 0 &&
           rad.m_NichtKonvergiert == 0;
}

// The sum of one chart kind over the stations from the hub to the tip; streifen(r, b) computes
// one strip and leaves the engine's flags as Auftriebsanteil followed by Widerstandsanteil do.
template <class Streifen>
Summenwert Blattsumme(CBerechneRad& rad, double lambda, Art art, Streifen streifen) {
    const RadDaten& daten = *rad.m_Daten;
    const double d = daten.m_Nabe;
    const double R = rad.m_Radius;
    if (d >= 1) {
        // No blade outside the hub: nothing turns, nothing to sum, and nothing left out of range.
        rad.m_AuftriebAusserhalb = 0;
        rad.m_WiderstandAusserhalb = 0;
        rad.m_NichtKonvergiert = 0;
        return {0, true};
    }
    const double delta = (1 - d) / kStreifen;
    const double b = (1 - d) * delta * R;
    double summe = 0;
    double x = d;
    for (int station = 0; station < kHoechsteStationen && x <= 1; ++station) {
        const Streifenteile t = streifen(x * R, b);
        const double phi1 = t.phi1 * kPi / 180;
        const double phi2 = t.phi2 * kPi / 180;
        const bool schub = art == Art::Schub;
        const double A = t.auftrieb * (schub ? std::cos(phi1) : std::sin(phi1));
        const double B = t.widerstand * (schub ? std::sin(phi2) : std::cos(phi2));
        if (!Berechenbar(rad)) {
            return {0, false};
        }
        switch (art) {
        case Art::Leistung:
        case Art::Betrieb:
            summe += lambda * x * (A - B);
            break;
        case Art::Moment:
            summe += x * (A - B);
            break;
        case Art::Schub:
            summe += A + B;
            break;
        }
        const double weiter = x + delta;
        if (!(weiter > x)) {
            break;
        }
        x = weiter;
    }
    const int z = daten.m_AnzahlFluegel;
    if (art == Art::Betrieb) {
        // Power of the wind through the annulus times the power coefficient, in kW.
        return {rad.Staudruckflaeche() * daten.m_Windgeschwindigkeit * summe *
                    rad.m_Wirkungsgradfaktor * z / 1000,
                true};
    }
    return {z * summe, true};
}

Summenwert SchlichteSumme(CBerechneRad& rad, double lambda, Art art) {
    return Blattsumme(rad, lambda, art, [&rad, lambda](double r, double b) {
        Streifenteile t{};
        t.auftrieb = rad.Auftriebsanteil(&t.phi1, lambda, r, b);
        t.widerstand = rad.Widerstandsanteil(&t.phi2, lambda, r, b);
        return t;
    });
}

// The residual is a function of the angle's bits: -0 and +0 are different angles here.
bool Bitgleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The engine's polar lookup with its segment found from the segment of the last lookup: the
// search moves the angle by a few segments at most, so a short walk finds the first point at or
// above the angle, and bisection takes over when it does not. Same segment, value and flag as
// Auftriebsbeiwert and Widerstandsbeiwert for every angle (as CPolarsuche).
class Polare {
public:
    Polare(int anzahl, const Punkt* punkte, const std::vector<double>& achse,
           const std::vector<double>& steigung)
        : m_Anzahl(anzahl), m_Punkte(punkte), m_Achse(achse.data()), m_Steigung(steigung.data()) {
        auto noetig = static_cast<std::size_t>(std::max(anzahl, 0)) + 1;
        if (achse.size() < noetig || steigung.size() < noetig || punkte == nullptr) {
            m_Anzahl = 0;
        }
        if (m_Anzahl <= 0) {
            // No polar: every angle is out of range.
            m_Anzahl = 0;
            return;
        }
        m_Erstes = m_Punkte[1].x;
        m_Letztes = m_Punkte[m_Anzahl].x;
        // m_Bisher[j]: the largest angle among points 2..j (a NaN angle does not count), so
        // that "alpha at or below m_Bisher[j]" turns true once and stays true; the entry after
        // the last point is reached by every angle.
        m_Bisher.assign(noetig + 1, -std::numeric_limits<double>::infinity());
        for (int j = 2; j <= m_Anzahl; ++j) {
            double winkel = m_Punkte[j].x;
            m_Bisher[j] = winkel > m_Bisher[j - 1] ? winkel : m_Bisher[j - 1];
        }
        m_Bisher[noetig] = std::numeric_limits<double>::infinity();
    }

    // Whether two polars have the same angles, bit for bit: then they share every segment.
    bool GleicheWinkel(const Polare& andere) const {
        if (m_Anzahl != andere.m_Anzahl) {
            return false;
        }
        for (int j = 1; j <= m_Anzahl; ++j) {
            if (!Bitgleich(m_Punkte[j].x, andere.m_Punkte[j].x)) {
                return false;
            }
        }
        return true;
    }

    // The segment of alpha; false when alpha is outside the polar (or there is none).
    bool Segment(double alpha, int& k) {
        if (std::isnan(alpha) || alpha < m_Erstes || alpha > m_Letztes) {
            return false;
        }
        k = 1;
        if (!(alpha <= m_Erstes)) {
            const int j = Ende(alpha);
            k = j <= m_Anzahl ? j - 1 : std::max(1, m_Anzahl - 1);
        }
        return true;
    }
    double WertIm(double alpha, int k) const { return alpha * m_Steigung[k] + m_Achse[k]; }

    double Wert(double alpha, std::int32_t& ausserhalb) {
        int k = 1;
        if (!Segment(alpha, k)) {
            ausserhalb = 1;
            return 0;
        }
        ausserhalb = 0;
        return WertIm(alpha, k);
    }

private:
    static constexpr int kSchritte = 4;

    bool Erreicht(double alpha, int j) const { return alpha <= m_Bisher[j]; }

    // The first j in 2..n+1 at which alpha is reached.
    int Ende(double alpha) {
        int j = m_Ende;
        if (Erreicht(alpha, j)) {
            for (int s = 0; s < kSchritte; ++s) {
                if (j == 2 || !Erreicht(alpha, j - 1)) {
                    return m_Ende = j;
                }
                --j;
            }
        } else {
            for (int s = 0; s < kSchritte; ++s) {
                ++j;
                if (Erreicht(alpha, j)) {
                    return m_Ende = j;
                }
            }
        }
        int unten = 2;
        int oben = m_Anzahl + 1;
        while (unten < oben) {
            int mitte = unten + (oben - unten) / 2;
            if (Erreicht(alpha, mitte)) {
                oben = mitte;
            } else {
                unten = mitte + 1;
            }
        }
        return m_Ende = unten;
    }

    int m_Anzahl;
    const Punkt* m_Punkte;
    const double* m_Achse;
    const double* m_Steigung;
    // Without a polar no angle lies between these.
    double m_Erstes = std::numeric_limits<double>::infinity();
    double m_Letztes = -std::numeric_limits<double>::infinity();
    std::vector<double> m_Bisher;
    int m_Ende = 2;
};

// Whether the laws of this engine are known to leave the lookup flags as they find them: those
// of the optimal blade and of the five simplified blades do no lookup, except method 5's chord,
// which restores the caller's lift flag after its own. A law of any other class may do what it
// likes, so such an engine goes through CStreifenloeser, which replays the laws' flags.
bool GesetzeOhneFlaggen(const CBerechneRad& rad) {
    const std::type_info& art = typeid(rad);
    return art == typeid(CBerechneRad) || art == typeid(CBerechneRadEinf1) ||
           art == typeid(CBerechneRadEinf2) || art == typeid(CBerechneRadEinf3) ||
           art == typeid(CBerechneRadEinf4) || art == typeid(CBerechneRadEinf5);
}

// Auftriebsanteil followed by Widerstandsanteil at the same arguments, from one search, for an
// engine whose laws touch no flag: every floating-point operation is the one of the plain
// operations, in the same order; what changes no result is left out (the second search, the
// repeated law calls, evaluations at an angle already evaluated, the walk through the polar).
class Streifensuche {
public:
    explicit Streifensuche(CBerechneRad& rad)
        : m_Rad(rad), m_Auftrieb(rad.m_AnzahlAuftrieb, rad.m_Auftriebspunkte, rad.m_AuftriebAchse,
                                 rad.m_AuftriebSteigung),
          m_Widerstand(rad.m_AnzahlWiderstand, rad.m_Widerstandspunkte, rad.m_WiderstandAchse,
                       rad.m_WiderstandSteigung),
          m_Gemeinsam(m_Auftrieb.GleicheWinkel(m_Widerstand)) {}

    Streifenteile Streifen(double lambda, double r, double b);

private:
    struct Station {
        double phi0;
        double einbauwinkel;
        double tiefe;
        double T;
        double S2;
        double q;
    };
    struct Auswertung {
        double phi;
        double g;
        double S1;
        double cL;
        double cD;
        std::int32_t auftriebAus;
        std::int32_t widerstandAus;
    };

    void Werte(const Station& s, double phi, Auswertung& a) {
        a.phi = phi;
        a.S1 = std::sin(phi * kPi / 180);
        const double alpha = phi - s.einbauwinkel;
        if (m_Gemeinsam) {
            // The profile's polars usually have the same angles: one segment for both.
            int k = 1;
            if (!m_Auftrieb.Segment(alpha, k)) {
                a.cL = a.cD = 0;
                a.auftriebAus = a.widerstandAus = 1;
                return;
            }
            a.cL = m_Auftrieb.WertIm(alpha, k);
            a.cD = m_Widerstand.WertIm(alpha, k);
            a.auftriebAus = a.widerstandAus = 0;
            return;
        }
        a.cL = m_Auftrieb.Wert(alpha, a.auftriebAus);
        a.cD = m_Widerstand.Wert(alpha, a.widerstandAus);
    }

    // Gleichgewicht at phi.
    Auswertung Gleichgewicht(const Station& s, double phi) {
        ++m_Auswertungen;
        Auswertung a;
        Werte(s, phi, a);
        if (a.auftriebAus != 0 || a.widerstandAus != 0) {
            a.g = 0;
            return a;
        }
        const double m = a.S1 > s.T ? s.T : a.S1;
        double H = m;
        if (m < s.S2) {
            const double t = a.S1 / s.S2;
            const double t2 = t * t;
            H = 0.25 * s.S2 * std::sqrt(9 * (t2 * t2) - 2 * t2 + 9);
        }
        a.g = s.tiefe * a.cL - std::tan((s.phi0 - phi) * kPi / 180) * (s.q * H + s.tiefe * a.cD);
        return a;
    }

    // Betriebswinkel: the last evaluation, at the angle returned, and whether the search hit
    // its bound.
    Auswertung Suche(const Station& s, bool& nichtKonvergiert);

    void Hinterlasse(std::int32_t auftrieb, std::int32_t widerstand, std::int32_t nicht) {
        m_Rad.m_AuftriebAusserhalb = auftrieb;
        m_Rad.m_WiderstandAusserhalb = widerstand;
        m_Rad.m_NichtKonvergiert = nicht;
    }

    CBerechneRad& m_Rad;
    Polare m_Auftrieb;
    Polare m_Widerstand;
    bool m_Gemeinsam;

public:
    // Residual evaluations so far, for the engine's counter.
    std::int64_t m_Auswertungen = 0;
};

Streifensuche::Auswertung Streifensuche::Suche(const Station& s, bool& nichtKonvergiert) {
    double phi = s.phi0;
    double delta = 1;
    Auswertung a = Gleichgewicht(s, phi);
    nichtKonvergiert = false;
    if (a.auftriebAus != 0 || a.widerstandAus != 0) {
        a.phi = 0;
        return a;
    }
    int schritte = 0;
    while (!(std::fabs(a.g) <= 0.01)) {
        if (!std::isfinite(a.g) || schritte == CBerechneRad::kHoechsteSchritte ||
            delta < CBerechneRad::kKleinsterSchritt) {
            nichtKonvergiert = true;
            break;
        }
        ++schritte;
        const double gAlt = a.g;
        const double phiAlt = phi;
        phi = gAlt > 0 ? phi - delta : phi + delta;
        Auswertung neu = Gleichgewicht(s, phi);
        bool zurueck = false;
        if (gAlt < 0 && neu.g > 0) {
            phi = phi - delta;
            zurueck = true;
        } else if (gAlt > 0 && neu.g < 0) {
            phi = phi + delta;
            zurueck = true;
        }
        if (zurueck) {
            // Back at the last angle before the sign change, usually bit for bit.
            if (!Bitgleich(phi, phiAlt)) {
                a = Gleichgewicht(s, phi);
            }
            delta = delta * 0.1;
        } else {
            a = neu;
        }
    }
    return a;
}

Streifenteile Streifensuche::Streifen(double lambda, double r, double b) {
    CBerechneRad& rad = m_Rad;
    if (!rad.HatEntwurf() || !std::isfinite(lambda) || !(lambda > 0) || !std::isfinite(r) ||
        r < 0 || !std::isfinite(b)) {
        rad.m_NichtKonvergiert = 1;
        return {};
    }
    const RadDaten& d = *rad.m_Daten;
    const double R = rad.m_Radius;
    const double x = r / R;
    if (x == 0) {
        Hinterlasse(0, 0, 0);
        return {0, 90, 0, 90};
    }
    Station s{};
    s.phi0 = std::atan(1 / (x * lambda)) * 180 / kPi;
    s.einbauwinkel = rad.Einbauwinkel(r);
    s.tiefe = rad.Fluegeltiefe(r, 0);
    const int z = d.m_AnzahlFluegel;
    s.T = std::sqrt(1 - x * x) * z / (x * 6.2831853);
    s.S2 = std::sin(0.666 * s.phi0 * kPi / 180);
    s.q = r * 25.1327412 / z;

    bool nichtKonvergiert = false;
    Auswertung a = Suche(s, nichtKonvergiert);
    const double phi = a.phi;
    if (a.auftriebAus != 0 || a.widerstandAus != 0 || nichtKonvergiert) {
        Hinterlasse(a.auftriebAus, a.widerstandAus, nichtKonvergiert ? 1 : 0);
        return {0, phi, 0, phi};
    }
    const double c = s.tiefe;
    const double u = a.S1 * s.q * std::cos((s.phi0 - phi) * kPi / 180) / (a.S1 * s.q + a.cD * c) /
                     std::sin(s.phi0 * kPi / 180);
    if (!std::isfinite(u)) {
        Hinterlasse(0, 0, 1);
        return {0, phi, 0, phi};
    }
    const double nenner = (R * R - (d.m_Nabe * R) * (d.m_Nabe * R)) * kPi;
    Hinterlasse(0, 0, 0);
    return {a.cL * c * (u * u) * b / nenner, phi, a.cD * c * (u * u) * b / nenner, phi};
}

Summenwert SchnelleSumme(CBerechneRad& rad, double lambda, Art art) {
    if (rad.m_Daten->m_Nabe >= 1) {
        return Blattsumme(rad, lambda, art, [](double, double) { return Streifenteile{}; });
    }
    if (!GesetzeOhneFlaggen(rad)) {
        CStreifenloeser loeser(rad);
        return Blattsumme(rad, lambda, art, [&loeser, lambda](double r, double b) {
            const Streifenergebnis e = loeser.Streifen(lambda, r, b);
            return Streifenteile{e.m_Auftrieb, e.m_Winkel, e.m_Widerstand, e.m_Winkel};
        });
    }
    Streifensuche suche(rad);
    Summenwert w = Blattsumme(rad, lambda, art, [&suche, lambda](double r, double b) {
        return suche.Streifen(lambda, r, b);
    });
    rad.m_Auswertungen += suche.m_Auswertungen;
    return w;
}

} // namespace

namespace Blattsummen {

Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Leistung);
}
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Moment);
}
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Schub);
}
Summenwert LeistungKW(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Betrieb);
}

namespace Schlicht {

Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Leistung);
}
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Moment);
}
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Schub);
}
Summenwert LeistungKW(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Betrieb);
}

} // namespace Schlicht

} // namespace Blattsummen
