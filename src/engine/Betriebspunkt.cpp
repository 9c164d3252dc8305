// The blade element at an off-design operating point: the force balance of one element, the
// stepping search for its operating inflow angle, and the normalised lift and drag of a strip
// for the characteristic curves. Chord and twist always come through the virtual laws, so the
// simplified blades are computed with the same code. CStreifenloeser (Streifenloeser.h) is the
// fast form of the same computation and must stay bitwise equal to this one: any change here
// has to be made there too.

#include "engine/BerechneRad.h"

#include "doc/RadDaten.h"

#include <cmath>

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
    // The factor is 0.666, not 2/3.
    double S1 = std::sin(phi * kPi / 180);
    double S2 = std::sin(0.666 * phi0 * kPi / 180);
    double T = std::sqrt(1 - x * x) * z / (x * 6.2831853);
    double t = S1 / S2;
    double t2 = t * t;
    double W = 0.25 * S2 * std::sqrt(9 * (t2 * t2) - 2 * t2 + 9);
    double m = S1 > T ? T : S1;
    double H = m < S2 ? W : m;
    // The twist is asked once for each lookup.
    double cL = Auftriebsbeiwert(phi - Einbauwinkel(r));
    double cD = Widerstandsbeiwert(phi - Einbauwinkel(r));
    if (m_AuftriebAusserhalb != 0 || m_WiderstandAusserhalb != 0) {
        return 0;
    }
    double c = Fluegeltiefe(r, 0);
    // 25.1327412 = 8 pi.
    return c * cL - std::tan((phi0 - phi) * kPi / 180) * ((r * 25.1327412 / z) * H + c * cD);
}

double CBerechneRad::Betriebswinkel(double phi0, double r) {
    m_NichtKonvergiert = 0;
    if (!HatEntwurf()) {
        m_NichtKonvergiert = 1;
        return 0;
    }
    double phi = phi0;
    double delta = 1;
    double g = Gleichgewicht(phi, phi0, r);
    if (m_AuftriebAusserhalb != 0 || m_WiderstandAusserhalb != 0) {
        return 0;
    }
    // Inside the loop an out-of-range lookup makes the residual 0, which ends the search at
    // that angle with the flag left set for the caller.
    int schritte = 0;
    while (!(std::fabs(g) <= 0.01)) {
        // A residual without a zero in reach would step on, and one that jumps across zero
        // would refine its step for ever; NaN compares with nothing.
        if (!std::isfinite(g) || schritte == kHoechsteSchritte || delta < kKleinsterSchritt) {
            m_NichtKonvergiert = 1;
            break;
        }
        ++schritte;
        if (g > 0) {
            phi = phi - delta;
        } else {
            phi = phi + delta;
        }
        double gneu = Gleichgewicht(phi, phi0, r);
        // After a sign change go back to the last angle before it and step ten times finer.
        if (g < 0 && gneu > 0) {
            phi = phi - delta;
            gneu = Gleichgewicht(phi, phi0, r);
            delta = delta * 0.1;
        } else if (g > 0 && gneu < 0) {
            phi = phi + delta;
            gneu = Gleichgewicht(phi, phi0, r);
            delta = delta * 0.1;
        }
        g = gneu;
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
    // Inflow angle without induction at this tip-speed ratio.
    double phi0 = std::atan(1 / (x * lambda)) * 180 / kPi;
    double phi = Betriebswinkel(phi0, r);
    *phiAus = phi;
    double alpha = phi - Einbauwinkel(r);
    double c = Fluegeltiefe(r, 0);
    if (m_AuftriebAusserhalb != 0 || m_WiderstandAusserhalb != 0 || m_NichtKonvergiert != 0) {
        return 0;
    }
    double q = r * 25.1327412 / d.m_AnzahlFluegel;
    // Relative speed of the strip over the wind speed.
    double u = std::sin(phi * kPi / 180) * q * std::cos((phi0 - phi) * kPi / 180) /
               (std::sin(phi * kPi / 180) * q + Widerstandsbeiwert(alpha) * c) /
               std::sin(phi0 * kPi / 180);
    double k = auftrieb ? Auftriebsbeiwert(alpha) : Widerstandsbeiwert(alpha);
    // Coefficient times chord times squared speed ratio times width, over the swept annulus.
    double wert =
        k * Fluegeltiefe(r, 0) * (u * u) * b / ((R * R - (d.m_Nabe * R) * (d.m_Nabe * R)) * kPi);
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
