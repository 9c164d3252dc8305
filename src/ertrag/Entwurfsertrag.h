#pragma once

// Everything the yield commands compute of one valid design: the highest power coefficient,
// the power curve of the chosen way of running and the annual energy of that curve.

#include "ertrag/Jahresertrag.h"
#include "ertrag/Leistungskurve.h"
#include "ertrag/Windverteilung.h"

class CBerechneRad;

struct Entwurfsertrag {
    BestesCp m_Bestes;
    Leistungskurve m_Kurve;
    Jahresertrag m_Ertrag;
};

Entwurfsertrag BerechneEntwurfsertrag(CBerechneRad& rad, Betriebsart art,
                                      const Windverteilung& wind);
