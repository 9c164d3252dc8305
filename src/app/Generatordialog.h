#pragma once

// "Generatorbetrieb": chooses the generator the rotor is matched with, a generator file or the
// battery model's values, with the efficiency of a file without its own and the rotor's model.
// OK checks the generator as the computation reads it and stays open, with the entries, on one
// that cannot be used; an empty entry on OK means no generator.

#include "ertrag/Generatorwahl.h"

#include <optional>

class QWidget;

// The chosen generator on OK (vorher fills the fields); nullopt on Cancel.
std::optional<Generatorwahl> FuehreGeneratorDialog(QWidget* eltern,
                                                   const std::optional<Generatorwahl>& vorher);

// The generator kept in the program's settings, and keeping one there.
std::optional<Generatorwahl> LadeGeneratorwahl();
void SpeichereGeneratorwahl(const Generatorwahl& wahl);
