// The aerodynamically optimal blade (twist and chord laws of the base engine), its Reynolds
// number and the design power coefficient. The coefficient takes chord and twist through the
// virtual laws, so the simplified blades integrate their own geometry with the same code.

#include "engine/BerechneRad.h"

#include "doc/RadDaten.h"
#include "engine/Elementmodell.h"

#include <cmath>

using Elementmodell::kAchtPi;
using Elementmodell::OptimalerAnstroemwinkel;

namespace {

// The design-point element takes 8 pi as 25.133, not to the digits used elsewhere. Taken as
// given.
constexpr double kAchtPiElement = 25.133;

} // namespace

double CBerechneRad::Einbauwinkel(double r) {
    // Set the blade so that the design angle of attack is met at the optimal inflow angle.
    double phi = OptimalerAnstroemwinkel(r / m_Radius, m_Daten->m_Schnellaufzahl);
    return phi * 180 / kPi - m_Daten->m_Anstellwinkel;
}

double CBerechneRad::Fluegeltiefe(double r, int projektion) {
    // The twist of the projection is the virtual one, so a derived twist law also governs how
    // this chord is seen from the front.
    double f = projektion != 0 ? std::cos(Einbauwinkel(r) * kPi / 180) : 1.0;
    double phi = OptimalerAnstroemwinkel(r / m_Radius, m_Daten->m_Schnellaufzahl);
    return f * r * kAchtPi / (m_Daten->m_AnzahlFluegel * m_Daten->m_Auftriebsbeiwert) *
           (1 - std::cos(phi));
}

double CBerechneRad::Reynoldszahl(double x) {
    // At the axis the element has no radius, and the solidity below would be 0/0.
    if (!(x > 0)) {
        return 0;
    }
    const RadDaten& d = *m_Daten;
    double r = m_Radius * x;
    double theta = Einbauwinkel(r);
    double phi = (theta + d.m_Anstellwinkel) * kPi / 180;
    // The data-sheet page is drawn at the rotor scale: one unit stands for m_MassstabRad
    // tenths of a millimetre.
    double c = Fluegeltiefe(r, 0) * m_MassstabRad * 0.0001;
    double s = c * d.m_AnzahlFluegel * d.m_Auftriebsbeiwert / (m_Durchmesser * x * 0.5);
    double a1 = 1 / ((s / kAchtPi) * std::cos(phi) / (std::sin(phi) * std::sin(phi)) + 1);
    double a2 = 1 / (1 - s / (kAchtPi * std::cos(phi)));
    double w = std::sqrt(a1 * a1 + a2 * a2 * (d.m_Schnellaufzahl * d.m_Schnellaufzahl));
    // Kinematic viscosity of air 1.5e-5 m^2/s.
    return w * d.m_Windgeschwindigkeit * c / 0.000015;
}

CBerechneRad::Blattelement CBerechneRad::Element(double r) {
    const RadDaten& d = *m_Daten;
    Blattelement e{};
    double theta = Einbauwinkel(r);
    e.phi = (theta + d.m_Anstellwinkel) * kPi / 180;
    double c = Fluegeltiefe(r, 0);
    double s = c * d.m_Auftriebsbeiwert * d.m_AnzahlFluegel / r;
    e.a1 = 1 / ((s / kAchtPiElement) * std::cos(e.phi) / (std::sin(e.phi) * std::sin(e.phi)) + 1);
    e.a2 = 1 / (1 - s / (std::cos(e.phi) * kAchtPiElement));
    e.schnelllauf = (m_Radius / r) * e.a1 / (std::tan(e.phi) * e.a2);
    return e;
}

double CBerechneRad::Spitzenfaktor(double lambdaOrt, int anzahlFluegel) {
    return std::pow(
        1 - std::sin(0.6666666666666666 * std::atan(1 / lambdaOrt)) * 1.39 / anzahlFluegel, 2);
}

double CBerechneRad::Profilfaktor(double phi, double gleitzahl) {
    return (1 - (1 / std::tan(phi)) * (1 / gleitzahl)) / (1 + std::tan(phi) * (1 / gleitzahl));
}

double CBerechneRad::Leistungsanteil(double r) {
    const RadDaten& d = *m_Daten;
    Blattelement e = Element(r);
    double x = r / m_Radius;
    double F = Spitzenfaktor(e.schnelllauf, d.m_AnzahlFluegel);
    double G = Profilfaktor(e.phi, d.m_Gleitzahl);
    double L = e.schnelllauf;
    return F * G * (e.a2 - 1) * 4 * (L * L) * (x * x) * e.a1;
}

double CBerechneRad::Leistungsbeiwert() {
    // From the tip inwards over 100 radii down to 0.01 R; the weights approximate 2 x dx.
    // The hub is not excluded.
    double summe = 0;
    double r = m_Radius;
    for (int i = 1; i <= 100; ++i) {
        summe = summe + Leistungsanteil(r) * (0.0201 - i * 0.0002);
        r = r - 0.01 * m_Radius;
    }
    return summe;
}
