#pragma once

// The rotor on a generator: per wind class the shaft speed at which the rotor's shaft power
// equals what the generator takes, the power curve of those operating points and its annual
// energy, how near that comes to the ideal variable-speed rotor with the same efficiency, and
// for the battery model the k that gives the most energy at the given wind.
//
// The rotor's power over speed and the generator's demand are both piecewise linear in the
// speed, so every change of sign of their difference lies between two neighbouring break points
// of the two curves; the first change from surplus to shortage above the lowest speed the rotor
// curve knows is the stable crossing (the rotor's curve falls through the generator's), found
// by a bounded bracketed root find between those two break points.

#include "ertrag/Generator.h"
#include "ertrag/Jahresertrag.h"
#include "ertrag/Rotorkennlinie.h"
#include "ertrag/Windverteilung.h"

#include <optional>
#include <vector>

// betrieb: the generator holds the rotor at the crossing; steht: the rotor stands or idles
// below the generator's cut-in, nothing is delivered; durchgehen: the rotor's power still
// exceeds the demand at the generator's last point (or where the rotor curve ends), the rotor
// runs away beyond what the file describes and nothing is counted.
enum class Generatorzustand { Betrieb, Steht, Durchgehen };
const char* Zustandsname(Generatorzustand zustand);

struct Generatorklasse {
    double m_Wind = 0;           // m/s
    double m_Drehzahl = 0;       // 1/min: operating, idling (steht) or left behind (durchgehen)
    double m_Schnellaufzahl = 0; // at that speed
    double m_Cp = 0;             // the rotor's power coefficient there
    double m_Wellenleistung = 0; // kW, what the rotor gives the shaft (0 unless betrieb)
    double m_Leistung = 0;       // kW, electrical (0 unless betrieb)
    Generatorzustand m_Zustand = Generatorzustand::Steht;
};

// The operating point at wind speed v (m/s); the rotor curve must not be empty.
Generatorklasse Betriebspunkt(const CRotorkennlinie& rotor, const Generator& generator, double v);

// The battery model's k of the most annual energy, searched between the k whose cut-in speed is
// the ideal speed at the last bin's wind and the one of the first bin's wind.
struct Batterievorschlag {
    double m_K = 0;
    double m_Energie = 0; // kWh per year at that k
};

struct Generatorbetrieb {
    std::vector<Generatorklasse> m_Klassen; // kErsterWind .. kLetzterWind
    Jahresertrag m_Ertrag;
    // The rotor always at its best power coefficient, the generator's efficiency at that speed.
    std::vector<Leistungsklasse> m_Ideal;
    Jahresertrag m_IdealerErtrag;
    double m_Anpassungsguete = 0; // annual energy over the ideal one; NaN when that is 0
    Cpstuetzpunkt m_Bestes;
    std::optional<Batterievorschlag> m_Vorschlag; // battery model only
};

// nennleistung (kW) only scales the capacity factor. The rotor curve must not be empty.
Generatorbetrieb BerechneGeneratorbetrieb(const CRotorkennlinie& rotor, const Generator& generator,
                                          const Windverteilung& wind, double nennleistung,
                                          bool mitVorschlag = true);

// The annual energy alone (the suggestion's search evaluates it many times).
double Generatorenergie(const CRotorkennlinie& rotor, const Generator& generator,
                        const Windverteilung& wind);

std::optional<Batterievorschlag> SchlageBatteriekVor(const CRotorkennlinie& rotor,
                                                     const Generator& generator,
                                                     const Windverteilung& wind);
