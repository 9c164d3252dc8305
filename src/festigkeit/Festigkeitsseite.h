#pragma once

// The strength page: the results of the check with a verdict per load case, the flapwise
// bending moment and the largest stress over r/R for the three cases. It draws what was computed
// before the paint, on the engine's surface and page.

#include "festigkeit/Festigkeit.h"

class CBerechneRad;

inline constexpr const char* kTitelFestigkeit = "Festigkeit";

void ZeichneFestigkeit(CBerechneRad& rad, const Festigkeitsergebnis& ergebnis);

// The verdict of a case on the page: "hält", "hält nicht" or "nicht berechenbar".
const char* Urteil(const Lastfall& fall);
