#pragma once

// Will the blade hold? A first-principles estimate for a solid blade of one material: the
// section of the profile at every station, three static load cases (running at the design point,
// the unloaded rotor running away, the parked blade in a storm), bending moments, stresses,
// reserve against the design strength, tip deflection and the natural frequencies of the
// non-rotating blade against the rotor's excitations. It does not replace a certification: no
// fatigue, no dynamic loads, no buckling, no joints, no hub.
//
// SI units inside and in every member (m, N, N m, Pa, kg, rad/s, Hz) unless named otherwise.

#include "festigkeit/Werkstoff.h"

#include <array>
#include <string>
#include <vector>

class CBerechneRad;

// At least this many equal steps from the hub to the tip; the blade drawing's section marks are
// stations too.
inline constexpr int kFestigkeitsabschnitte = 100;
// Air density of the check, kg/m^3.
inline constexpr double kLuftdichte = 1.225;
// Standard gravity, m/s^2.
inline constexpr double kErdbeschleunigung = 9.80665;
// The drag coefficient of a flat plate broadside to the flow, for a polar without 90 degrees.
inline constexpr double kCdQuerErsatz = 1.3;
// A runaway wind without its own value is this times the design wind.
inline constexpr double kDurchgangsfaktor = 1.5;
// A natural frequency this close to an excitation (share of the natural frequency) is a risk.
inline constexpr double kResonanzband = 0.10;

// The section and mass of one station.
struct Festigkeitsstation {
    double m_Lage = 0;         // r/R
    double m_Radius = 0;       // r
    double m_Tiefe = 0;        // chord (development)
    double m_Einbauwinkel = 0; // twist, degrees
    double m_Flaeche = 0;      // A
    double m_ISehne = 0;       // about the centroidal axis parallel to the chord, m^4
    double m_IQuer = 0;        // about the centroidal axis across the chord, m^4
    double m_I1 = 0;           // principal, the smaller, m^4
    double m_I2 = 0;           // principal, the larger, m^4
    double m_Massenbelag = 0;  // mu = rho A, kg/m
};

enum class Lastfallart { Betrieb, Durchgehen, Sturm };

// One load case at one station.
struct Lastwert {
    double m_Normalkraft = 0;     // aerodynamic force per length along the rotor axis, N/m
    double m_Tangentialkraft = 0; // aerodynamic force per length in the direction of motion, N/m
    double m_Fliehkraft = 0;      // centrifugal force N(r), N
    double m_MomentSchlag = 0;    // flapwise bending moment, N m
    double m_MomentSchwenk = 0;   // edgewise bending moment (aerodynamic and weight), N m
    double m_Zug = 0;             // largest tension of the section (>= 0 when there is any), Pa
    double m_Druck = 0;           // largest compression of the section (negative), Pa
    double m_SpannungMax = 0;     // largest |sigma| of the section, Pa
};

struct Lastfall {
    Lastfallart m_Art = Lastfallart::Betrieb;
    bool m_Berechenbar = false;
    std::string m_Grund;         // why not, a German sentence
    double m_Wind = 0;           // m/s
    double m_Schnellaufzahl = 0; // tip-speed ratio (0 when parked)
    double m_Omega = 0;          // rad/s
    bool m_Gewicht = false;      // the blade's weight acts edgewise
    std::vector<Lastwert> m_Stationen;
    // At the root.
    double m_Fliehkraft = 0;
    double m_MomentSchlag = 0;
    double m_MomentSchwenk = 0;
    // Along the blade.
    double m_SpannungMax = 0; // Pa
    double m_OrtSpannung = 0; // r/R
    double m_Zug = 0;         // Pa
    double m_OrtZug = 0;
    double m_Druck = 0; // Pa (negative)
    double m_OrtDruck = 0;
    double m_Reserve = 0;      // design strength / (load factor x largest |sigma|)
    double m_Durchbiegung = 0; // flapwise tip deflection, m (downwind positive)

    double Drehzahl() const; // 1/min
    bool Haelt() const { return m_Berechenbar && m_Reserve >= 1; }
};

struct Resonanz {
    bool m_Schlag = true;                          // flapwise, else edgewise
    Lastfallart m_Drehzahl = Lastfallart::Betrieb; // design speed or runaway speed
    int m_Ordnung = 1;                             // 1 for 1P, the number of blades for B P
    double m_Eigenfrequenz = 0;                    // Hz
    double m_Anregung = 0;                         // Hz
};

struct Festigkeitsergebnis {
    bool m_Berechenbar = false;
    std::string m_Grund; // why not, a German sentence
    Festigkeitsvorgaben m_Vorgaben;
    double m_Radius = 0; // tip radius R
    double m_Nabe = 0;   // hub ratio
    int m_Fluegel = 0;
    double m_CdQuer = 0; // drag coefficient of the parked blade
    std::vector<Festigkeitsstation> m_Stationen;
    double m_Masse = 0;       // one blade from the hub radius to the tip, kg
    double m_Schwerpunkt = 0; // radius of its centre of gravity
    std::array<Lastfall, 3> m_Faelle;
    double m_EigenSchlag = 0;  // Hz
    double m_EigenSchwenk = 0; // Hz
    std::vector<Resonanz> m_Resonanzen;
    std::vector<std::string> m_Meldungen;

    const Lastfall& Fall(Lastfallart art) const { return m_Faelle[static_cast<int>(art)]; }
};

// The check of the engine's design (any scale kind: the engine's lengths are only used as
// ratios of its radius, the rotor's size comes from its diameter in m).
Festigkeitsergebnis BerechneFestigkeit(CBerechneRad& rad, const Festigkeitsvorgaben& vorgaben);

// German names of the cases ("Betrieb", "Durchgehen", "Sturm im Stillstand") and their keys in
// the command line's output ("betrieb", "durchgehen", "sturm").
const char* Lastfallname(Lastfallart art);
const char* Lastfallschluessel(Lastfallart art);
