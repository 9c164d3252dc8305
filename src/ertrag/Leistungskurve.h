#pragma once

// The power curve of a design from 1 to 25 m/s and what it needs of the power coefficient
// curve: the curve over the Cp chart's automatic range and the tip-speed ratio of the highest
// power coefficient.
//
// Both ways of running use the operating field's model (the blade sums of Blattsummen with the
// engine's efficiency factor) and are limited to the rated power of the data sheet above the
// design wind speed:
//   fixed speed     the rotor keeps the design speed of rotation; each bin is the operating
//                   field's curve at that wind speed, read at the design speed;
//   variable speed  the rotor runs at the tip-speed ratio of the highest power coefficient;
//                   the blade sum there is the same at every wind speed, so it is computed
//                   once and each bin is the wind's power through the annulus times it.

#include "ertrag/Jahresertrag.h"

#include <optional>
#include <string>
#include <vector>

class CBerechneRad;

enum class Betriebsart { Fest, Variabel };

// "fest" or "variabel"; nullopt for any other text.
std::optional<Betriebsart> BetriebsartAus(const std::string& text);
const char* Betriebsartname(Betriebsart art);

struct Cppunkt {
    double m_Schnellaufzahl = 0;
    double m_Cp = 0;
    bool m_Berechenbar = false;
};

// The highest power coefficient: found false when no tip-speed ratio of the search was
// computable.
struct BestesCp {
    double m_Schnellaufzahl = 0;
    double m_Cp = 0;
    bool m_Gefunden = false;
};

// The power coefficient over the automatic range of the Cp chart (design tip-speed ratio -5,
// at least 1, to +5, fifty steps), as the chart computes each point.
std::vector<Cppunkt> BerechneCpKurve(CBerechneRad& rad);

// The highest power coefficient over the same range: every whole step of the tip-speed ratio
// from the lower end, then a golden-section search between the neighbours of the best of them
// down to kLambdaGenauigkeit. Points that are not computable count as lower than any other.
BestesCp SucheBestesCp(CBerechneRad& rad);
inline constexpr double kLambdaGenauigkeit = 1e-4;

struct Leistungskurve {
    Betriebsart m_Art = Betriebsart::Fest;
    double m_Nennleistung = 0;   // kW, from the data sheet
    double m_Auslegungswind = 0; // m/s, above it the rated power limits
    double m_Schnellaufzahl = 0; // variable speed: the tip-speed ratio run at
    double m_Drehzahl = 0;       // fixed speed: the design speed of rotation, 1/min
    std::vector<Leistungsklasse> m_Klassen;
};

// Bins from kErsterWind to kLetzterWind in steps of kKlassenbreite.
inline constexpr double kErsterWind = 1;
inline constexpr double kLetzterWind = 25;
inline constexpr double kKlassenbreite = 0.5;
inline constexpr int kKlassen = 49;

// The power curve of a valid design; each bin's wind speed is an argument of the engine's
// conversions, the record is only read. For variable speed, bestes is the highest power coefficient
// to run at; a curve without it has no computable bin.
Leistungskurve BerechneLeistungskurve(CBerechneRad& rad, Betriebsart art, const BestesCp& bestes);
