#include "engine/Streifenloeser.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/BerechneRadEinf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>

namespace {

// The residual is a function of the angle's bits: -0 and +0 are different angles here.
bool Bitgleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

CPolarsuche::CPolarsuche(int anzahl, const Punkt* punkte, const std::vector<double>& achse,
                         const std::vector<double>& steigung)
    : m_Anzahl(anzahl), m_Punkte(punkte), m_Achse(achse.data()), m_Steigung(steigung.data()) {
    // The engine's lookup treats a table shorter than its polar as no polar.
    auto noetig = static_cast<std::size_t>(std::max(anzahl, 0)) + 1;
    if (achse.size() < noetig || steigung.size() < noetig || punkte == nullptr || anzahl <= 0) {
        m_Anzahl = 0;
        return;
    }
    m_Bisher.assign(noetig + 1, -std::numeric_limits<double>::infinity());
    for (int j = 2; j <= m_Anzahl; ++j) {
        // A NaN angle is never at or above alpha, so it does not count.
        double winkel = m_Punkte[j].x;
        m_Bisher[j] = winkel > m_Bisher[j - 1] ? winkel : m_Bisher[j - 1];
    }
    // Every angle inside the polar is reached after its last point.
    m_Bisher[noetig] = std::numeric_limits<double>::infinity();
}

bool CPolarsuche::GleicheWinkel(const CPolarsuche& andere) const {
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

inline int CPolarsuche::Ende(double alpha) const {
    constexpr int kSchritte = 4;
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

inline bool CPolarsuche::Segment(double alpha, int& k) const {
    const int n = m_Anzahl;
    if (n <= 0 || std::isnan(alpha) || alpha < m_Punkte[1].x || alpha > m_Punkte[n].x) {
        return false;
    }
    k = 1;
    if (!(alpha <= m_Punkte[1].x)) {
        // The segment ends at the first point at or above alpha.
        const int j = Ende(alpha);
        k = j <= n ? j - 1 : std::max(1, n - 1);
    }
    return true;
}

double CPolarsuche::Wert(double alpha, std::int32_t& ausserhalb) const {
    int k = 1;
    if (!Segment(alpha, k)) {
        ausserhalb = 1;
        return 0;
    }
    ausserhalb = 0;
    return WertIm(alpha, k);
}

namespace {

// Whether the laws of this engine are the program's own, which leave the lookup flags as they
// find them: the optimal blade and the simplified ones do no lookup, except method 5's chord,
// which puts the caller's lift flag back after its own.
bool GesetzeOhneFlaggen(const CBerechneRad& rad) {
    const std::type_info& art = typeid(rad);
    return art == typeid(CBerechneRad) || art == typeid(CBerechneRadEinf1) ||
           art == typeid(CBerechneRadEinf2) || art == typeid(CBerechneRadEinf3) ||
           art == typeid(CBerechneRadEinf4) || art == typeid(CBerechneRadEinf5);
}

} // namespace

CStreifenloeser::CStreifenloeser(CBerechneRad& rad)
    : m_Rad(rad), m_Auftrieb(rad.m_AnzahlAuftrieb, rad.m_Auftriebspunkte, rad.m_AuftriebAchse,
                             rad.m_AuftriebSteigung),
      m_Widerstand(rad.m_AnzahlWiderstand, rad.m_Widerstandspunkte, rad.m_WiderstandAchse,
                   rad.m_WiderstandSteigung),
      m_GesetzeOhneFlaggen(GesetzeOhneFlaggen(rad)),
      m_GleicheWinkel(m_Auftrieb.GleicheWinkel(m_Widerstand)) {}

CStreifenloeser::Flaggen CStreifenloeser::Wirke(const Gesetzeswirkung& w, Flaggen f) {
    return {w.m_Auftrieb.Auf(f.m_Auftrieb), w.m_Widerstand.Auf(f.m_Widerstand)};
}

template <class Gesetz>
bool CStreifenloeser::Probiere(Gesetz gesetz, double& wert, Gesetzeswirkung& wirkung) {
    // A law touches a flag only through a lookup, which sets it, or leaves it alone: one call
    // with both flags clear and one with both set tell which.
    m_Rad.m_AuftriebAusserhalb = 0;
    m_Rad.m_WiderstandAusserhalb = 0;
    double wert0 = gesetz();
    Flaggen nach0{m_Rad.m_AuftriebAusserhalb, m_Rad.m_WiderstandAusserhalb};
    m_Rad.m_AuftriebAusserhalb = 1;
    m_Rad.m_WiderstandAusserhalb = 1;
    double wert1 = gesetz();
    Flaggen nach1{m_Rad.m_AuftriebAusserhalb, m_Rad.m_WiderstandAusserhalb};
    auto ordne = [](std::int32_t vorher0, std::int32_t vorher1, Flaggenwirkung& w) {
        if (vorher0 == vorher1) {
            w = {false, vorher0};
            return true;
        }
        w = {true, 0};
        return vorher0 == 0 && vorher1 == 1;
    };
    wert = wert0;
    return Bitgleich(wert0, wert1) &&
           ordne(nach0.m_Auftrieb, nach1.m_Auftrieb, wirkung.m_Auftrieb) &&
           ordne(nach0.m_Widerstand, nach1.m_Widerstand, wirkung.m_Widerstand);
}

inline void CStreifenloeser::Werte(const Station& s, double phi, Auswertung& a) const {
    a.m_Phi = phi;
    a.m_S1 = std::sin(phi * kPi / 180);
    double alpha = phi - s.m_Einbauwinkel;
    if (m_GleicheWinkel) {
        // The profile's polars usually have the same angles: one segment for both.
        int k = 1;
        if (!m_Auftrieb.Segment(alpha, k)) {
            a.m_CL = a.m_CD = 0;
            a.m_AuftriebAus = a.m_WiderstandAus = 1;
            return;
        }
        a.m_CL = m_Auftrieb.WertIm(alpha, k);
        a.m_CD = m_Widerstand.WertIm(alpha, k);
        a.m_AuftriebAus = a.m_WiderstandAus = 0;
        return;
    }
    a.m_CL = m_Auftrieb.Wert(alpha, a.m_AuftriebAus);
    a.m_CD = m_Widerstand.Wert(alpha, a.m_WiderstandAus);
}

template <bool kOhneFlaggen>
inline CStreifenloeser::Auswertung CStreifenloeser::Gleichgewicht(const Station& s, double phi) {
    ++m_Zaehler;
    Auswertung a{};
    Werte(s, phi, a);
    // Gleichgewicht asks the twist again between the lift and the drag lookup.
    Flaggen geprueft{kOhneFlaggen ? a.m_AuftriebAus : s.m_Twist.m_Auftrieb.Auf(a.m_AuftriebAus),
                     a.m_WiderstandAus};
    if (geprueft.Gesetzt()) {
        a.m_G = 0;
        a.m_Danach = geprueft;
        return a;
    }
    if constexpr (!kOhneFlaggen) {
        a.m_Danach = Wirke(s.m_Sehne, Flaggen{});
    }
    double m = a.m_S1 > s.m_T ? s.m_T : a.m_S1;
    double H = m;
    if (m < s.m_S2) {
        double t = a.m_S1 / s.m_S2;
        double t2 = t * t;
        H = 0.25 * s.m_S2 * std::sqrt(9 * (t2 * t2) - 2 * t2 + 9);
    }
    a.m_G = s.m_Tiefe * a.m_CL -
            std::tan((s.m_Phi0 - phi) * kPi / 180) * (s.m_Q * H + s.m_Tiefe * a.m_CD);
    return a;
}

template <bool kOhneFlaggen>
CStreifenloeser::Auswertung CStreifenloeser::Suche(const Station& s, double& phi,
                                                   std::int32_t& nichtKonvergiert) {
    phi = s.m_Phi0;
    double delta = 1;
    Auswertung a = Gleichgewicht<kOhneFlaggen>(s, phi);
    nichtKonvergiert = 0;
    if (a.m_Danach.Gesetzt()) {
        phi = 0;
        return a;
    }
    int schritte = 0;
    while (!(std::fabs(a.m_G) <= 0.01)) {
        if (!std::isfinite(a.m_G) || schritte == CBerechneRad::kHoechsteSchritte ||
            delta < CBerechneRad::kKleinsterSchritt) {
            nichtKonvergiert = 1;
            break;
        }
        ++schritte;
        const double gAlt = a.m_G;
        const double phiAlt = phi;
        phi = gAlt > 0 ? phi - delta : phi + delta;
        Auswertung neu = Gleichgewicht<kOhneFlaggen>(s, phi);
        bool zurueck = false;
        if (gAlt < 0 && neu.m_G > 0) {
            phi = phi - delta;
            zurueck = true;
        } else if (gAlt > 0 && neu.m_G < 0) {
            phi = phi + delta;
            zurueck = true;
        }
        if (zurueck) {
            // Back at the last angle before the sign change, usually bit for bit: then a
            // still holds its evaluation.
            if (!Bitgleich(phi, phiAlt)) {
                a = Gleichgewicht<kOhneFlaggen>(s, phi);
            }
            delta = delta * 0.1;
        } else {
            a = neu;
        }
    }
    return a;
}

Streifenergebnis CStreifenloeser::UeberDieOperationen(double lambda, double r, double b) {
    Streifenergebnis e;
    std::int64_t vorher = m_Rad.m_Auswertungen;
    double winkel = 0;
    e.m_Auftrieb = m_Rad.Auftriebsanteil(&winkel, lambda, r, b);
    e.m_Widerstand = m_Rad.Widerstandsanteil(&e.m_Winkel, lambda, r, b);
    e.m_AuftriebAusserhalb = m_Rad.m_AuftriebAusserhalb;
    e.m_WiderstandAusserhalb = m_Rad.m_WiderstandAusserhalb;
    e.m_NichtKonvergiert = m_Rad.m_NichtKonvergiert;
    e.m_Auswertungen = m_Rad.m_Auswertungen - vorher;
    return e;
}

void CStreifenloeser::Hinterlasse(const Streifenergebnis& e) {
    m_Rad.m_AuftriebAusserhalb = e.m_AuftriebAusserhalb;
    m_Rad.m_WiderstandAusserhalb = e.m_WiderstandAusserhalb;
    m_Rad.m_NichtKonvergiert = e.m_NichtKonvergiert;
    m_Rad.m_Auswertungen += e.m_Auswertungen;
}

Streifenergebnis CStreifenloeser::Streifen(double lambda, double r, double b) {
    CBerechneRad& rad = m_Rad;
    Streifenergebnis e;
    e.m_AuftriebAusserhalb = rad.m_AuftriebAusserhalb;
    e.m_WiderstandAusserhalb = rad.m_WiderstandAusserhalb;
    if (!rad.HatEntwurf() || !std::isfinite(lambda) || !(lambda > 0) || !std::isfinite(r) ||
        r < 0 || !std::isfinite(b)) {
        e.m_NichtKonvergiert = 1;
        Hinterlasse(e);
        return e;
    }
    const RadDaten& d = *rad.m_Daten;
    const double R = rad.m_Radius;
    const double x = r / R;
    if (x == 0) {
        e = Streifenergebnis{};
        e.m_Winkel = 90;
        Hinterlasse(e);
        return e;
    }

    Station s{};
    s.m_Phi0 = std::atan(1 / (x * lambda)) * 180 / kPi;
    if (m_GesetzeOhneFlaggen) {
        // Laws that leave the flags alone: asked once, their effect is to keep both flags.
        s.m_Einbauwinkel = rad.Einbauwinkel(r);
        s.m_Tiefe = rad.Fluegeltiefe(r, 0);
    } else if (!Probiere([&] { return rad.Einbauwinkel(r); }, s.m_Einbauwinkel, s.m_Twist) ||
               !Probiere([&] { return rad.Fluegeltiefe(r, 0); }, s.m_Tiefe, s.m_Sehne)) {
        return UeberDieOperationen(lambda, r, b);
    }
    const int z = d.m_AnzahlFluegel;
    s.m_T = std::sqrt(1 - x * x) * z / (x * 6.2831853);
    s.m_S2 = std::sin(0.666 * s.m_Phi0 * kPi / 180);
    s.m_Q = r * 25.1327412 / z;
    m_Zaehler = 0;

    double phi = 0;
    std::int32_t nichtKonvergiert = 0;
    Auswertung a = m_GesetzeOhneFlaggen ? Suche<true>(s, phi, nichtKonvergiert)
                                        : Suche<false>(s, phi, nichtKonvergiert);

    // The end of Auftriebsanteil and Widerstandsanteil: both ask twist and chord again before
    // they test the flags.
    e.m_Winkel = phi;
    e.m_Auswertungen = m_Zaehler;
    Flaggen f = Wirke(s.m_Sehne, Wirke(s.m_Twist, a.m_Danach));
    if (f.Gesetzt() || nichtKonvergiert != 0) {
        e.m_AuftriebAusserhalb = f.m_Auftrieb;
        e.m_WiderstandAusserhalb = f.m_Widerstand;
        e.m_NichtKonvergiert = nichtKonvergiert;
        Hinterlasse(e);
        return e;
    }
    if (!Bitgleich(phi, a.m_Phi)) {
        Werte(s, phi, a);
    }
    const double c = s.m_Tiefe;
    double u = a.m_S1 * s.m_Q * std::cos((s.m_Phi0 - phi) * kPi / 180) /
               (a.m_S1 * s.m_Q + a.m_CD * c) / std::sin(s.m_Phi0 * kPi / 180);
    double nenner = (R * R - (d.m_Nabe * R) * (d.m_Nabe * R)) * kPi;
    // Widerstandsanteil ends with the drag lookup and the chord law.
    f = Wirke(s.m_Sehne, Flaggen{0, a.m_WiderstandAus});
    e.m_AuftriebAusserhalb = f.m_Auftrieb;
    e.m_WiderstandAusserhalb = f.m_Widerstand;
    if (std::isfinite(u)) {
        e.m_Auftrieb = a.m_CL * c * (u * u) * b / nenner;
        e.m_Widerstand = a.m_CD * c * (u * u) * b / nenner;
    } else {
        e.m_NichtKonvergiert = 1;
    }
    Hinterlasse(e);
    return e;
}
