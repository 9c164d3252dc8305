#pragma once

// The yield pages: the power curves with the annual energy, and the power coefficient curves of
// all blades of a design side by side. Both draw what was computed before the paint, on the
// engine's surface and page, in the frame and fonts of the characteristic charts.

#include "ertrag/Ertragsuebersicht.h"
#include "ertrag/Fluegelvergleich.h"

#include <vector>

class CBerechneRad;

inline constexpr const char* kTitelJahresertrag = "Leistungskurve und Jahresertrag";
inline constexpr const char* kTitelFluegelvergleich = "Flügelvergleich: Cp-Kennlinien";

void ZeichneJahresertrag(CBerechneRad& rad, const Ertragsuebersicht& uebersicht);
void ZeichneFluegelvergleich(CBerechneRad& rad, const std::vector<Fluegelergebnis>& fluegel);

// The name of a blade on the comparison page: its method number and the program's name.
std::string Fluegelname(Fluegelmethode methode);
