#include "engine/Streifenloeser.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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
    if (achse.size() < noetig || steigung.size() < noetig || punkte == nullptr) {
        m_Anzahl = 0;
        return;
    }
    m_Bisher.assign(noetig, -std::numeric_limits<double>::infinity());
    for (int j = 2; j <= m_Anzahl; ++j) {
        // A NaN angle is never at or above alpha, so it does not count.
        double winkel = m_Punkte[j].x;
        m_Bisher[j] = winkel > m_Bisher[j - 1] ? winkel : m_Bisher[j - 1];
    }
}

double CPolarsuche::Wert(double alpha, std::int32_t& ausserhalb) const {
    const int n = m_Anzahl;
    if (n <= 0 || std::isnan(alpha) || alpha < m_Punkte[1].x || alpha > m_Punkte[n].x) {
        ausserhalb = 1;
        return 0;
    }
    ausserhalb = 0;
    int k = 1;
    if (!(alpha <= m_Punkte[1].x)) {
        // The first j in 2..n with alpha <= m_Bisher[j]; the segment ends at that point. A
        // search moves the angle little, so the segment of the last lookup is tried first.
        int j = m_Letztes + 1;
        if (j <= n && alpha <= m_Bisher[j] && (j == 2 || !(alpha <= m_Bisher[j - 1]))) {
            return alpha * m_Steigung[m_Letztes] + m_Achse[m_Letztes];
        }
        int unten = 2;
        int oben = n + 1;
        while (unten < oben) {
            int mitte = unten + (oben - unten) / 2;
            if (alpha <= m_Bisher[mitte]) {
                oben = mitte;
            } else {
                unten = mitte + 1;
            }
        }
        k = unten <= n ? unten - 1 : std::max(1, n - 1);
        m_Letztes = k;
    }
    return alpha * m_Steigung[k] + m_Achse[k];
}

CStreifenloeser::CStreifenloeser(CBerechneRad& rad)
    : m_Rad(rad), m_Auftrieb(rad.m_AnzahlAuftrieb, rad.m_Auftriebspunkte, rad.m_AuftriebAchse,
                             rad.m_AuftriebSteigung),
      m_Widerstand(rad.m_AnzahlWiderstand, rad.m_Widerstandspunkte, rad.m_WiderstandAchse,
                   rad.m_WiderstandSteigung) {}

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

void CStreifenloeser::Werte(const Station& s, double phi, Auswertung& a) const {
    a.m_Phi = phi;
    a.m_S1 = std::sin(phi * kPi / 180);
    double alpha = phi - s.m_Einbauwinkel;
    a.m_CL = m_Auftrieb.Wert(alpha, a.m_AuftriebAus);
    a.m_CD = m_Widerstand.Wert(alpha, a.m_WiderstandAus);
}

CStreifenloeser::Auswertung CStreifenloeser::Gleichgewicht(const Station& s, double phi) {
    ++m_Zaehler;
    Auswertung a{};
    Werte(s, phi, a);
    // Gleichgewicht asks the twist again between the lift and the drag lookup.
    Flaggen geprueft{s.m_Twist.m_Auftrieb.Auf(a.m_AuftriebAus), a.m_WiderstandAus};
    if (geprueft.Gesetzt()) {
        a.m_G = 0;
        a.m_Danach = geprueft;
        return a;
    }
    a.m_Danach = Wirke(s.m_Sehne, Flaggen{});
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
    if (!Probiere([&] { return rad.Einbauwinkel(r); }, s.m_Einbauwinkel, s.m_Twist) ||
        !Probiere([&] { return rad.Fluegeltiefe(r, 0); }, s.m_Tiefe, s.m_Sehne)) {
        return UeberDieOperationen(lambda, r, b);
    }
    const int z = d.m_AnzahlFluegel;
    s.m_T = std::sqrt(1 - x * x) * z / (x * 6.2831853);
    s.m_S2 = std::sin(0.666 * s.m_Phi0 * kPi / 180);
    s.m_Q = r * 25.1327412 / z;
    m_Zaehler = 0;

    // Betriebswinkel.
    double phi = s.m_Phi0;
    double delta = 1;
    Auswertung a = Gleichgewicht(s, phi);
    std::int32_t nichtKonvergiert = 0;
    if (a.m_Danach.Gesetzt()) {
        phi = 0;
    } else {
        int schritte = 0;
        while (!(std::fabs(a.m_G) <= 0.01)) {
            if (!std::isfinite(a.m_G) || schritte == CBerechneRad::kHoechsteSchritte ||
                delta < CBerechneRad::kKleinsterSchritt) {
                nichtKonvergiert = 1;
                break;
            }
            ++schritte;
            const Auswertung vorher = a;
            if (a.m_G > 0) {
                phi = phi - delta;
            } else {
                phi = phi + delta;
            }
            Auswertung neu = Gleichgewicht(s, phi);
            bool zurueck = false;
            if (a.m_G < 0 && neu.m_G > 0) {
                phi = phi - delta;
                zurueck = true;
            } else if (a.m_G > 0 && neu.m_G < 0) {
                phi = phi + delta;
                zurueck = true;
            }
            if (zurueck) {
                // Back at the last angle before the sign change, usually bit for bit.
                neu = Bitgleich(phi, vorher.m_Phi) ? vorher : Gleichgewicht(s, phi);
                delta = delta * 0.1;
            }
            a = neu;
        }
    }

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
