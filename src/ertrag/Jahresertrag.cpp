#include "ertrag/Jahresertrag.h"

#include <algorithm>

Jahresertrag BerechneJahresertrag(const std::vector<Leistungsklasse>& klassen,
                                  const Windverteilung& wind, double nennleistung) {
    Jahresertrag e;
    if (klassen.empty()) {
        return e;
    }
    const double halbeKlasse =
        klassen.size() > 1 ? (klassen[1].m_Wind - klassen[0].m_Wind) / 2 : 0.25;
    double vorherWind = klassen[0].m_Wind - halbeKlasse;
    double vorherLeistung = 0;
    double summe = 0;
    for (const Leistungsklasse& k : klassen) {
        const double p = k.m_Berechenbar ? std::max(k.m_Leistung, 0.0) : 0.0;
        if (!k.m_Berechenbar) {
            ++e.m_FehlendeKlassen;
        }
        summe += (wind.Summenhaeufigkeit(k.m_Wind) - wind.Summenhaeufigkeit(vorherWind)) *
                 (vorherLeistung + p) / 2;
        vorherWind = k.m_Wind;
        vorherLeistung = p;
    }
    e.m_Energie = kStundenImJahr * summe;
    e.m_Kapazitaetsfaktor = nennleistung > 0 ? e.m_Energie / (kStundenImJahr * nennleistung) : 0;
    return e;
}
