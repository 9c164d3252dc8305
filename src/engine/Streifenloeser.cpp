#include "engine/Streifenloeser.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/BerechneRadEinf.h"
#include "engine/Elementmodell.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>

namespace em = Elementmodell;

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

int CPolarsuche::Segment(double alpha) const {
    return Polarsegment(alpha, m_Anzahl, m_Punkte, [this](double a) { return Ende(a); });
}

namespace {

// Whether the engine is one of the program's own blades, whose chord and twist laws are
// functions of the radius that leave the lookup flags alone.
bool EigeneGesetze(const CBerechneRad& rad) {
    const std::type_info& art = typeid(rad);
    return art == typeid(CBerechneRad) || art == typeid(CBerechneRadEinf1) ||
           art == typeid(CBerechneRadEinf2) || art == typeid(CBerechneRadEinf3) ||
           art == typeid(CBerechneRadEinf4) || art == typeid(CBerechneRadEinf5);
}

std::int32_t Flagge(bool gesetzt) {
    return gesetzt ? 1 : 0;
}

} // namespace

CStreifenloeser::CStreifenloeser(CBerechneRad& rad)
    : m_Rad(rad), m_Auftrieb(rad.m_AnzahlAuftrieb, rad.m_Auftriebspunkte, rad.m_AuftriebAchse,
                             rad.m_AuftriebSteigung),
      m_Widerstand(rad.m_AnzahlWiderstand, rad.m_Widerstandspunkte, rad.m_WiderstandAchse,
                   rad.m_WiderstandSteigung),
      m_EigeneGesetze(EigeneGesetze(rad)), m_GleicheWinkel(m_Auftrieb.GleicheWinkel(m_Widerstand)) {
}

inline void CStreifenloeser::Werte(const Station& s, double phi, Auswertung& a) const {
    a.m_Phi = phi;
    a.m_S1 = em::S1(phi);
    const double alpha = phi - s.m_Einbauwinkel;
    if (m_GleicheWinkel) {
        // The profile's polars usually have the same angles: one segment for both.
        const int k = m_Auftrieb.Segment(alpha);
        a.m_Auftrieb = m_Auftrieb.Segmentwert(alpha, k);
        a.m_Widerstand = m_Widerstand.Segmentwert(alpha, k);
        return;
    }
    a.m_Auftrieb = m_Auftrieb.Wert(alpha);
    a.m_Widerstand = m_Widerstand.Wert(alpha);
}

inline double CStreifenloeser::Gleichgewicht(const Station& s, double phi, Auswertung& a) {
    ++m_Zaehler;
    Werte(s, phi, a);
    a.m_G = a.Ausserhalb() ? 0
                           : em::Rest(s.m_Tiefe, a.m_Auftrieb.wert, a.m_Widerstand.wert, s.m_Phi0,
                                      phi, s.m_Q, em::H(a.m_S1, s.m_S2, s.m_T));
    return a.m_G;
}

// The search over one station, with two evaluations: the one the search stands on and the one
// a step further. Going back after a sign change usually lands bit for bit on the angle the
// search stands on, whose evaluation is then kept.
class CStreifenloeser::Werter {
public:
    Werter(CStreifenloeser& loeser, const Station& s) : m_Loeser(loeser), m_S(s) {}

    double Beginne(double phi) { return m_Loeser.Gleichgewicht(m_S, phi, *m_Stand); }
    bool Ausserhalb() const { return m_Stand->Ausserhalb(); }
    double Versuche(double phi) { return m_Loeser.Gleichgewicht(m_S, phi, *m_Schritt); }
    void Nimm() { std::swap(m_Stand, m_Schritt); }
    double Zurueck(double phi, double phiAlt) {
        return Bitgleich(phi, phiAlt) ? m_Stand->m_G : m_Loeser.Gleichgewicht(m_S, phi, *m_Stand);
    }
    // The evaluation at the angle the search ended on.
    Auswertung& Stand() { return *m_Stand; }

private:
    CStreifenloeser& m_Loeser;
    const Station& m_S;
    Auswertung m_A[2];
    Auswertung* m_Stand = &m_A[0];
    Auswertung* m_Schritt = &m_A[1];
};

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

// Flattened: the evaluations of the search, the segment search and the formulas are inlined
// into this one function, which keeps a curve within its instruction budget (GCC leaves the
// evaluation out of line otherwise, at about a tenth more instructions per curve).
[[gnu::flatten]] Streifenergebnis CStreifenloeser::Streifen(double lambda, double r, double b) {
    if (!m_EigeneGesetze) {
        return UeberDieOperationen(lambda, r, b);
    }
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

    const int z = d.m_AnzahlFluegel;
    Station s{};
    s.m_Phi0 = em::UngestoerterWinkel(x, lambda);
    s.m_Einbauwinkel = rad.Einbauwinkel(r);
    s.m_Tiefe = rad.Fluegeltiefe(r, 0);
    s.m_T = em::T(x, z);
    s.m_S2 = em::S2(s.m_Phi0);
    s.m_Q = em::Hebel(r, z);
    m_Zaehler = 0;

    Werter werter(*this, s);
    bool nichtKonvergiert = false;
    const double phi = em::Betriebswinkelsuche(s.m_Phi0, werter, nichtKonvergiert);
    Auswertung& a = werter.Stand();

    // The end of Auftriebsanteil and Widerstandsanteil: the flags the search's last evaluation
    // left, and the point is not computable when one is set or the search hit its bound.
    e.m_Winkel = phi;
    e.m_Auswertungen = m_Zaehler;
    e.m_AuftriebAusserhalb = Flagge(a.m_Auftrieb.ausserhalb);
    e.m_WiderstandAusserhalb = Flagge(a.m_Widerstand.ausserhalb);
    e.m_NichtKonvergiert = Flagge(nichtKonvergiert);
    if (a.Ausserhalb() || nichtKonvergiert) {
        Hinterlasse(e);
        return e;
    }
    if (!Bitgleich(phi, a.m_Phi)) {
        Werte(s, phi, a);
    }
    const double c = s.m_Tiefe;
    const double u =
        em::Geschwindigkeitsverhaeltnis(a.m_S1, s.m_Q, s.m_Phi0, phi, a.m_Widerstand.wert, c);
    const double ring = em::Ringflaeche(R, d.m_Nabe);
    // Widerstandsanteil ends with the drag lookup at the angle reached.
    e.m_WiderstandAusserhalb = Flagge(a.m_Widerstand.ausserhalb);
    if (std::isfinite(u)) {
        e.m_Auftrieb = em::Normiert(a.m_Auftrieb.wert, c, u, b, ring);
        e.m_Widerstand = em::Normiert(a.m_Widerstand.wert, c, u, b, ring);
    } else {
        e.m_NichtKonvergiert = 1;
    }
    Hinterlasse(e);
    return e;
}
