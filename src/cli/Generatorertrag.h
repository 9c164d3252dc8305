#pragma once

// The yield command on a generator: ruvek-cli ertrag DATEI.rvk --betrieb generator
// --generator DATEI.csv|batterie:U=..,k=..,R=..[,eta=..] [--generator-wirkungsgrad ETA]
// [--modell eigen|bem] [--bild SEITE.pdf|svg|png].

#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include <vector>

// The options this way of running adds to the yield command's.
inline const std::vector<Optionsbeschreibung> kGeneratoroptionen = {{"generator", 1},
                                                                    {"generator-wirkungsgrad", 1},
                                                                    {"modell", 1},
                                                                    {"bild", 1},
                                                                    {"ueberschreiben", 0}};

// The help paragraph of the generator mode.
extern const char* const kHilfeGenerator;

// Runs the command with --betrieb generator; a usage error gets hilfe after its reason.
int GeneratorErtrag(Argumente& a, CliLauf& lauf, const std::string& hilfe);

// The study's options of the generator (no --format, no --bild).
inline const std::vector<Optionsbeschreibung> kStudiengeneratoroptionen = {
    {"generator", 1}, {"generator-wirkungsgrad", 1}, {"modell", 1}};
struct Studiengenerator;
// The generator of a study with --betrieb generator: kErfolg with it in aus, kFalscherAufruf
// with the reason in grund, or kUnbrauchbar (a generator that cannot be used) with the reason
// in lauf.fehler.
int LiesStudiengenerator(Argumente& a, std::optional<Studiengenerator>& aus, std::string& grund,
                         CliLauf& lauf);
