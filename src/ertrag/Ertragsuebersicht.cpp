#include "ertrag/Ertragsuebersicht.h"

#include "ertrag/Polarbereich.h"
#include "ertrag/Windverteilung.h"

#include <string>

Ertragsuebersicht BerechneErtragsuebersicht(CBerechneRad& rad) {
    Ertragsuebersicht u;
    u.m_Bestes = SucheBestesCp(rad);
    u.m_Fest = BerechneLeistungskurve(rad, Betriebsart::Fest, u.m_Bestes);
    u.m_Variabel = BerechneLeistungskurve(rad, Betriebsart::Variabel, u.m_Bestes);
    u.m_Meldungen = Cpmeldungen(rad, u.m_Bestes);
    for (const Leistungskurve* k : {&u.m_Fest, &u.m_Variabel}) {
        const std::vector<std::string> m = Klassenmeldungen(rad, *k);
        u.m_Meldungen.insert(u.m_Meldungen.end(), m.begin(), m.end());
    }
    for (int v = kErsterMittelwind; v <= kLetzterMittelwind; ++v) {
        std::string grund;
        const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(v, grund);
        if (!wind) {
            continue; // every whole mean wind of the table gives a distribution
        }
        Ertragsstufe s;
        s.m_Mittelwind = v;
        s.m_Fest = BerechneJahresertrag(u.m_Fest.m_Klassen, *wind, u.m_Fest.m_Nennleistung);
        s.m_Variabel =
            BerechneJahresertrag(u.m_Variabel.m_Klassen, *wind, u.m_Variabel.m_Nennleistung);
        u.m_Stufen.push_back(s);
    }
    return u;
}
