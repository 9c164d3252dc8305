#pragma once

// The generator a window matches the rotor with, as the user chose it: the generator's
// description as the command line takes it (a generator file, or "batterie:U=…,k=…,R=…,eta=…"),
// the efficiency of a file without its own, and the rotor's model. The desktop program keeps it
// in its settings; the design file has no room for it.

#include "ertrag/Generator.h"
#include "ertrag/Rotorkennlinie.h"

#include <optional>
#include <string>

struct Generatorwahl {
    std::string m_Angabe;
    double m_Wirkungsgrad = kGeneratorWirkungsgrad;
    Rotormodell m_Modell = Rotormodell::Eigen;

    bool operator==(const Generatorwahl&) const = default;
};

// The generator of the choice; nullopt with the German reason when it cannot be used.
std::optional<Generator> GeneratorAus(const Generatorwahl& wahl, std::string& grund);

// What results computed for the choice depend on: its values and, for a file, the file as it
// stands (a file measured again under its name is another generator).
std::string GeneratorSchluessel(const Generatorwahl& wahl);
