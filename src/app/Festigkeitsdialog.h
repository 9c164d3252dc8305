#pragma once

// "Festigkeit": the material of the solid blade (a preset, or the user's own density, strength
// and modulus), the storm and runaway winds and the load factor. OK checks the settings as the
// check takes them and stays open, with the entries, on one it refuses.

#include "festigkeit/Werkstoff.h"

#include <optional>

class QWidget;

// The settings on OK (vorher fills the fields); nullopt on Cancel.
std::optional<Festigkeitsvorgaben> FuehreFestigkeitsDialog(QWidget* eltern,
                                                           const Festigkeitsvorgaben& vorher);

// The settings kept in the program's settings (the defaults without any), and keeping them.
Festigkeitsvorgaben LadeFestigkeitsvorgaben();
void SpeichereFestigkeitsvorgaben(const Festigkeitsvorgaben& vorgaben);
