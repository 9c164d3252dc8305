// The blade element at an off-design operating point, computed literally through the virtual
// laws and the public lookups: the force balance of one element, the stepping search for its
// operating inflow angle, and the normalised lift and drag of a strip for the characteristic
// curves. The formulas are those of Elementmodell.h, which CStreifenloeser (Streifenloeser.h),
// the fast form of the same computation, calls as well.

#include "engine/BerechneRad.h"

#include "doc/RadDaten.h"
#include "engine/Elementmodell.h"

#include <cmath>

namespace em = Elementmodell;

namespace {

// The search over Gleichgewicht: every evaluation asks the laws and sets the flags, also the
// one after going back to an angle already tried.
struct Bilanz {
    CBerechneRad& rad;
    double phi0;
    double r;

    double Beginne(double phi) { return rad.Gleichgewicht(phi, phi0, r); }
    bool Ausserhalb() const {
        return rad.m_AuftriebAusserhalb != 0 || rad.m_WiderstandAusserhalb != 0;
    }
    double Versuche(double phi) { return rad.Gleichgewicht(phi, phi0, r); }
    void Nimm() {}
    double Zurueck(double phi, double /*phiAlt*/) { return rad.Gleichgewicht(phi, phi0, r); }
};

} // namespace

bool CBerechneRad::HatEntwurf() const {
    return m_Gueltig != 0 && m_Radius > 0 && std::isfinite(m_Radius) &&
           m_Daten->m_AnzahlFluegel > 0;
}

double CBerechneRad::Gleichgewicht(double phi, double phi0, double r) {
    ++m_Auswertungen;
    // The element at the axis does not turn: there is no force to balance (nor one on an
    // engine without a blade).
    const double x = HatEntwurf() ? r / m_Radius : 0;
    if (x == 0) {
        m_AuftriebAusserhalb = 0;
        m_WiderstandAusserhalb = 0;
        return 0;
    }
    const int z = m_Daten->m_AnzahlFluegel;
    const double S1 = em::S1(phi);
    const double H = em::H(S1, em::S2(phi0), em::T(x, z));
    // The twist is asked once for each lookup.
    double cL = Auftriebsbeiwert(phi - Einbauwinkel(r));
    double cD = Widerstandsbeiwert(phi - Einbauwinkel(r));
    if (m_AuftriebAusserhalb != 0 || m_WiderstandAusserhalb != 0) {
        return 0;
    }
    double c = Fluegeltiefe(r, 0);
    return em::Rest(c, cL, cD, phi0, phi, em::Hebel(r, z), H);
}

double CBerechneRad::Betriebswinkel(double phi0, double r) {
    m_NichtKonvergiert = 0;
    if (!HatEntwurf()) {
        m_NichtKonvergiert = 1;
        return 0;
    }
    Bilanz bilanz{*this, phi0, r};
    bool nichtKonvergiert = false;
    double phi = em::Betriebswinkelsuche(phi0, bilanz, nichtKonvergiert);
    if (nichtKonvergiert) {
        m_NichtKonvergiert = 1;
    }
    return phi;
}

double CBerechneRad::Streifenanteil(double* phiAus, double lambda, double r, double b,
                                    bool auftrieb) {
    *phiAus = 0;
    if (!HatEntwurf() || !std::isfinite(lambda) || !(lambda > 0) || !std::isfinite(r) || r < 0 ||
        !std::isfinite(b)) {
        m_NichtKonvergiert = 1;
        return 0;
    }
    const RadDaten& d = *m_Daten;
    const double R = m_Radius;
    const double x = r / R;
    if (x == 0) {
        // The strip at the axis does not turn: its speed ratio u, proportional to r, is 0,
        // whatever the chord. The inflow there is axial.
        m_AuftriebAusserhalb = 0;
        m_WiderstandAusserhalb = 0;
        m_NichtKonvergiert = 0;
        *phiAus = 90;
        return 0;
    }
    double phi0 = em::UngestoerterWinkel(x, lambda);
    double phi = Betriebswinkel(phi0, r);
    *phiAus = phi;
    double alpha = phi - Einbauwinkel(r);
    double c = Fluegeltiefe(r, 0);
    if (m_AuftriebAusserhalb != 0 || m_WiderstandAusserhalb != 0 || m_NichtKonvergiert != 0) {
        return 0;
    }
    double cD = Widerstandsbeiwert(alpha);
    double u = em::Geschwindigkeitsverhaeltnis(em::S1(phi), em::Hebel(r, d.m_AnzahlFluegel), phi0,
                                               phi, cD, c);
    double k = auftrieb ? Auftriebsbeiwert(alpha) : Widerstandsbeiwert(alpha);
    double wert = em::Normiert(k, Fluegeltiefe(r, 0), u, b, em::Ringflaeche(R, d.m_Nabe));
    if (!std::isfinite(u)) {
        m_NichtKonvergiert = 1;
        return 0;
    }
    return wert;
}

double CBerechneRad::Auftriebsanteil(double* phi, double lambda, double r, double b) {
    return Streifenanteil(phi, lambda, r, b, true);
}

double CBerechneRad::Widerstandsanteil(double* phi, double lambda, double r, double b) {
    return Streifenanteil(phi, lambda, r, b, false);
}
