#pragma once

// The blade as a cantilever beam over its stations (radii in m, ascending, the first at the
// hub where it is clamped): the integrals of the loads from the tip inwards, the tip deflection
// and the natural frequencies of the non-rotating blade.

#include "festigkeit/Querschnitt.h"

#include <vector>

// F(r_i) = integral of f(s) ds from r_i to the tip, by the trapezoidal rule on the stations.
// Applied to a force per length (N/m) it gives the shear force (N), applied to the shear force
// the bending moment M(r) = integral of f(s) (s - r) ds (N m).
std::vector<double> VonDerSpitze(const std::vector<double>& r, const std::vector<double>& f);

// Integral of f over the whole blade, trapezoidal.
double UeberDasBlatt(const std::vector<double>& r, const std::vector<double>& f);

// The first flapwise and the first edgewise natural frequency (Hz) of the blade clamped at the
// first station: Euler-Bernoulli beam elements between neighbouring stations, each with the
// mean of its end stations' bending stiffness E J (N m^2, the full tensor of the rotor frame,
// so flap and edge are coupled by the twist) and mass per length (kg/m), cubic Hermite shape
// functions and the consistent mass matrix. A mode counts as flapwise when the sum of the
// squares of its nodes' v (flapwise) displacements exceeds that of its u displacements. NaN when
// the blade has no usable element or no such mode is among the lowest kEigenformen.
struct Eigenfrequenzen {
    double m_Schlag = 0;  // Hz
    double m_Schwenk = 0; // Hz
};
inline constexpr int kEigenformen = 8;
Eigenfrequenzen BerechneEigenfrequenzen(const std::vector<double>& r,
                                        const std::vector<Rotortraegheit>& ej,
                                        const std::vector<double>& massenbelag);
