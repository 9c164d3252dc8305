#include "ertrag/Entwurfsertrag.h"

Entwurfsertrag BerechneEntwurfsertrag(CBerechneRad& rad, Betriebsart art,
                                      const Windverteilung& wind) {
    Entwurfsertrag e;
    e.m_Bestes = SucheBestesCp(rad);
    e.m_Kurve = BerechneLeistungskurve(rad, art, e.m_Bestes);
    e.m_Ertrag = BerechneJahresertrag(e.m_Kurve.m_Klassen, wind, e.m_Kurve.m_Nennleistung);
    return e;
}
