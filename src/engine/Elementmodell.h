#pragma once

// The blade-element model, each formula once: the optimal blade's inflow law, the force balance
// of an element off the design point, the stepping search for its operating angle, the strip's
// speed ratio and normalised coefficient, and the strip width of the blade sums. The plain
// operations (Betriebspunkt.cpp) and the fast strip solver (Streifenloeser.cpp) both compute
// with these functions, so they agree bit for bit because they run the same code.
//
// Every function keeps the operation order of its formula and every constant is used as
// written: regrouping a product or replacing a constant by its exact value changes the last
// bits of every curve.

#include "engine/BerechneRad.h"

#include <array>
#include <cmath>

namespace Elementmodell {

// 2 pi and 8 pi to the digits the model uses.
inline constexpr double kZweiPi = 6.2831853;
inline constexpr double kAchtPi = 25.1327412;
// Factor of the optimal blade's inflow angle: 0.67, slightly above the 2/3 of the ideal rotor.
inline constexpr double kOptimalerWinkelfaktor = 0.67;
// Factor of the undisturbed angle in the force balance. Taken as given, like the W term below:
// it is 0.666, neither 2/3 nor the 0.67 of the blade law, and must not be "corrected".
inline constexpr double kBilanzfaktor = 0.666;

// The search: the first step in degrees, the refinement after a sign change and the band of
// the residual in which it settles.
inline constexpr double kErsterSchritt = 1;
inline constexpr double kVerfeinerung = 0.1;
inline constexpr double kRestband = 0.01;

// The blade sums cut the blade into this many strips of equal width.
inline constexpr int kStreifen = 50;

// The relative radii at which the sizing looks for the widest optimal chord.
inline constexpr std::array<double, 4> kTiefenstellen = {0.1, 0.3, 0.5, 0.7};

inline double Bogen(double grad) {
    return grad * kPi / 180;
}
inline double Grad(double bogen) {
    return bogen * 180 / kPi;
}

// Inflow angle (radians) of the optimal blade at relative radius x for tip-speed ratio lambda.
inline double OptimalerAnstroemwinkel(double x, double lambda) {
    return kOptimalerWinkelfaktor * std::atan(1 / (x * lambda));
}

// Inflow angle (degrees) without induction at relative radius x and tip-speed ratio lambda.
inline double UngestoerterWinkel(double x, double lambda) {
    return Grad(std::atan(1 / (x * lambda)));
}

// ---------------------------------------------------------------------------------------
// The force balance of an element at inflow angle phi (degrees) when the undisturbed inflow
// angle is phi0, at relative radius x and radius r of a z-bladed rotor.

inline double S1(double phi) {
    return std::sin(Bogen(phi));
}
inline double S2(double phi0) {
    return std::sin(Bogen(kBilanzfaktor * phi0));
}
inline double T(double x, int z) {
    return std::sqrt(1 - x * x) * z / (x * kZweiPi);
}
// The lever of the induction term, r 8 pi / z (also the q of the strip's speed ratio).
inline double Hebel(double r, int z) {
    return r * kAchtPi / z;
}
// The induction term where the smaller of S1 and T stays below S2. Taken as given, as is.
inline double W(double s1, double s2) {
    double t = s1 / s2;
    double t2 = t * t;
    return 0.25 * s2 * std::sqrt(9 * (t2 * t2) - 2 * t2 + 9);
}
inline double H(double s1, double s2, double t) {
    double m = s1 > t ? t : s1;
    return m < s2 ? W(s1, s2) : m;
}
// The residual with chord c and the polar's coefficients cL and cD at the element's angle of
// attack; hebel from Hebel and h from H.
inline double Rest(double c, double cL, double cD, double phi0, double phi, double hebel,
                   double h) {
    return c * cL - std::tan(Bogen(phi0 - phi)) * (hebel * h + c * cD);
}

// ---------------------------------------------------------------------------------------
// The stepping search for the operating angle, from phi0 with step kErsterSchritt; after a sign
// change it goes back to the last angle before it and steps kVerfeinerung times finer, until the
// residual lies within kRestband. The Werter evaluates the residual and keeps the evaluation
// the search stands on:
//   double Beginne(double phi0)            evaluates at phi0, which the search then stands on;
//   bool Ausserhalb()                      whether a lookup of that first evaluation was out of
//                                          range;
//   double Versuche(double phi)            evaluates one step further, at phi;
//   void Nimm()                            the search moves to the angle just tried;
//   double Zurueck(double phi, double phiAlt)
//                                          the search goes back to phi after a sign change,
//                                          phiAlt being the angle it stands on, and evaluates
//                                          there.
// Each returns the residual of its evaluation. Returns the angle reached (0 when the first
// evaluation was out of range); nichtKonvergiert becomes true when the search stopped at its
// bound (CBerechneRad::kHoechsteSchritte steps, a step below CBerechneRad::kKleinsterSchritt)
// or at a residual that is not finite.
template <class Werter>
inline double Betriebswinkelsuche(double phi0, Werter& werter, bool& nichtKonvergiert) {
    nichtKonvergiert = false;
    double phi = phi0;
    double delta = kErsterSchritt;
    double g = werter.Beginne(phi);
    if (werter.Ausserhalb()) {
        return 0;
    }
    // Inside the loop an out-of-range lookup makes the residual 0, which ends the search at
    // that angle.
    int schritte = 0;
    while (!(std::fabs(g) <= kRestband)) {
        // A residual without a zero in reach would step on, and one that jumps across zero
        // would refine its step for ever; NaN compares with nothing.
        if (!std::isfinite(g) || schritte == CBerechneRad::kHoechsteSchritte ||
            delta < CBerechneRad::kKleinsterSchritt) {
            nichtKonvergiert = true;
            break;
        }
        ++schritte;
        const double phiAlt = phi;
        phi = g > 0 ? phi - delta : phi + delta;
        const double gneu = werter.Versuche(phi);
        if ((g < 0 && gneu > 0) || (g > 0 && gneu < 0)) {
            phi = g > 0 ? phi + delta : phi - delta;
            g = werter.Zurueck(phi, phiAlt);
            delta = delta * kVerfeinerung;
        } else {
            werter.Nimm();
            g = gneu;
        }
    }
    return phi;
}

// ---------------------------------------------------------------------------------------
// The strip at its operating angle phi (degrees).

// Speed of the strip relative to the wind, from S1(phi), the lever q = Hebel(r, z), the drag
// coefficient cD and the chord c.
inline double Geschwindigkeitsverhaeltnis(double s1, double q, double phi0, double phi, double cD,
                                          double c) {
    return s1 * q * std::cos(Bogen(phi0 - phi)) / (s1 * q + cD * c) / std::sin(Bogen(phi0));
}
// The swept annulus between hub ratio nabe and tip radius R.
inline double Ringflaeche(double R, double nabe) {
    return (R * R - (nabe * R) * (nabe * R)) * kPi;
}
// Coefficient times chord times squared speed ratio times strip width, over the annulus.
inline double Normiert(double k, double c, double u, double b, double ringflaeche) {
    return k * c * (u * u) * b / ringflaeche;
}

// The step of relative radius between two stations of the blade sums, and the width of their
// strips in the units of the tip radius R, for hub ratio nabe.
inline double Stationsschritt(double nabe) {
    return (1 - nabe) / kStreifen;
}
inline double Streifenbreite(double nabe, double R) {
    return (1 - nabe) * Stationsschritt(nabe) * R;
}

} // namespace Elementmodell
