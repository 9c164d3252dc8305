#pragma once

// What the annual-energy display shows of one valid design: both power curves, the wind
// distribution drawn under them and the annual energy at a range of mean wind speeds.

#include "ertrag/Leistungskurve.h"

#include <string>
#include <vector>

class CBerechneRad;

// The mean wind of the distribution drawn under the power curves, m/s.
inline constexpr double kBildMittelwind = 5;
// The mean winds of the table, m/s, in whole steps.
inline constexpr int kErsterMittelwind = 4;
inline constexpr int kLetzterMittelwind = 11;

struct Ertragsstufe {
    double m_Mittelwind = 0;
    Jahresertrag m_Fest;
    Jahresertrag m_Variabel;
};

struct Ertragsuebersicht {
    BestesCp m_Bestes;
    Leistungskurve m_Fest;
    Leistungskurve m_Variabel;
    std::vector<Ertragsstufe> m_Stufen; // kErsterMittelwind..kLetzterMittelwind, Rayleigh
    // What the polar leaves open (Polarbereich): shown under the table.
    std::vector<std::string> m_Meldungen;
};

Ertragsuebersicht BerechneErtragsuebersicht(CBerechneRad& rad);
