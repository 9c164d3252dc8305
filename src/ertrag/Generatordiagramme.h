#pragma once

// What the pictures of the generator mode show, computed before the paint, and the two
// drawings: the yield page of the generator mode, and the generator's demand curve with the
// operating points over the rotor's power-over-speed curves, drawn into a plot another chart
// provides (the operating field hands its plot rectangle and axis ranges as a CWertebild).

#include "charts/Wertebild.h"
#include "ertrag/Generatorbetrieb.h"

#include <optional>
#include <string>
#include <vector>

class CBerechneRad;
class CDC;

inline constexpr const char* kTitelGeneratorertrag = "Leistungskurve und Jahresertrag am Generator";
// Which power each curve of the matching picture is, so that like is compared with like.
inline constexpr const char* kTextGeneratorbedarf =
    "Generator: Wellenleistung P_el/η, die er der Welle entnimmt";
inline constexpr const char* kTextRotorwelle =
    "Rotor: Wellenleistung Cp·½ρAv³, ohne Wirkungsgradfaktor";

// The wind speeds of the operating field, m/s, in the order the field draws them.
inline const std::vector<double> kKennfeldwinde = {12, 10, 8, 6, 4};

struct Rotorwellenkurve {
    double m_Wind = 0;               // m/s
    std::vector<Bildpunkt> m_Punkte; // speed 1/min, shaft power kW
};

// The matching picture between two speeds (1/min): the generator's shaft demand (a step at a
// file's first point; nothing beyond its last), the rotor's shaft power at each wind of winde
// and the operating point there.
struct Generatorlinie {
    std::vector<Bildpunkt> m_Bedarf; // speed 1/min, kW
    std::vector<Rotorwellenkurve> m_Rotor;
    std::vector<Generatorklasse> m_Punkte;
    // kW, the largest value of the rotor's curves in the range: the demand may leave the plot
    // above it, the operating points never do.
    double m_HoechsteLeistung = 0;
};

Generatorlinie BerechneGeneratorlinie(const CRotorkennlinie& rotor, const Generator& generator,
                                      double von, double bis,
                                      const std::vector<double>& winde = kKennfeldwinde);

// Where the texts that say which power is which stand: inside the plot at its top left (over a
// chart whose page has no room beside it), or above the plot at its right.
enum class Legendenlage { ImBild, UeberDemBild };
// The height above the plot of the lowest line of a legend above it, in page units: the axis
// title's row.
inline constexpr int kGeneratorlegendeHoehe = 70;

// Draws into the plot of bild (on dc): the rotor's curves when mitRotor, the demand curve, the
// operating points (a circle in operation, a cross where the rotor stands or runs away, each
// with its wind) and the texts that say which power is which.
void ZeichneGeneratorbedarf(CDC& dc, CWertebild& bild, const Generatorlinie& linie, bool mitRotor,
                            Legendenlage lage = Legendenlage::ImBild);

// Everything the generator mode of the yield page shows.
struct Generatorseite {
    Generatorbetrieb m_Betrieb;
    Generatorlinie m_Linie;
    double m_LinieBis = 0;       // 1/min, the speed axis of the matching picture
    std::string m_Generatorname; // the generator as the page names it
    Rotormodell m_Modell = Rotormodell::Eigen;
    std::optional<Windverteilung> m_Wind; // always set by BerechneGeneratorseite
    double m_Nennleistung = 0;            // kW
};

// The generator's name on the page: the battery values, or the file with its points.
std::string Generatorname(const Generator& generator);

// The page of a valid engine on the generator at the wind; nullopt when the rotor's Cp curve is
// not computable.
std::optional<Generatorseite> BerechneGeneratorseite(CBerechneRad& rad, const Generator& generator,
                                                     Rotormodell modell,
                                                     const Windverteilung& wind);

void ZeichneGeneratorertrag(CBerechneRad& rad, const Generatorseite& g);
// The page frame of the generator mode with the one line that says why it shows no result.
void ZeichneGeneratorhinweis(CBerechneRad& rad, const std::string& grund);
