#pragma once

// The solid section of the blade: the profile's closed contour at chord 1 with its area, centroid
// and second moments, and the same section at a station, scaled by the chord and turned by the
// twist into the rotor frame.
//
// Profile frame: x along the chord from the leading edge, y across it towards the profile's
// upper side (the suction side), both as fractions of the chord.
// Rotor frame: u in the rotor plane in the direction the blade moves, v along the rotor axis
// downwind. The chord runs from the leading edge back and downwind, so a profile point (x, y) of
// a section with twist theta lies at
//   u = -x cos(theta) + y sin(theta),   v = x sin(theta) + y cos(theta).
// (A mirror, not a rotation: the profile is seen from the tip, the rotor frame from the hub.)

#include "engine/ProfilSpeicher.h"

#include <vector>

struct Einheitsquerschnitt {
    double m_Flaeche = 0; // A0 = A / c^2, 1
    double m_SchwerX = 0; // centroid, fraction of the chord
    double m_SchwerY = 0;
    double m_Ixx = 0; // integral of y^2 dA about the centroid (axis parallel to the chord), c^4
    double m_Iyy = 0; // integral of x^2 dA about the centroid (axis across the chord), c^4
    double m_Ixy = 0; // integral of x y dA about the centroid, c^4
    // Principal axes: d1 and d2 are unit directions in the profile frame, e1 and e2 the
    // coordinates along them, I1 = integral of e1^2 dA <= I2 = integral of e2^2 dA. I1 resists
    // bending in direction d1 (nearly across the chord), I2 bending in direction d2.
    double m_I1 = 0;
    double m_I2 = 0;
    Punkt m_D1{1, 0};
    Punkt m_D2{0, 1};
    // The contour points relative to the centroid in principal coordinates (e1, e2).
    std::vector<Punkt> m_Hauptkoordinaten;
};

// The section of a closed polygon (either orientation). Area 0 when it has fewer than three
// points or encloses nothing.
Einheitsquerschnitt Flaechenwerte(const std::vector<Punkt>& kontur);

// The second moments (m^4) of the section of chord c (m) and twist theta (degrees) about its
// centroid in the rotor frame.
struct Rotortraegheit {
    double m_Iuu = 0; // integral of u^2 dA: stiffness against edgewise bending
    double m_Ivv = 0; // integral of v^2 dA: stiffness against flapwise bending
    double m_Iuv = 0;
};
// A profile direction (x, y) in the rotor frame at twist theta (degrees).
Punkt InsRotorsystem(const Punkt& richtung, double thetaGrad);
Rotortraegheit Traegheit(const Einheitsquerschnitt& q, double c, double thetaGrad);
