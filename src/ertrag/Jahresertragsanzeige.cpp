// The annual-energy page: both power curves over the wind speed, the Rayleigh distribution of
// kBildMittelwind scaled onto the power axis, and the table of annual energy and capacity
// factor over the mean winds.

#include "ertrag/Ertragsdiagramme.h"
#include "ertrag/Ertragsseite.h"

#include "engine/BerechneRad.h"
#include "ertrag/Windverteilung.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

const CPen kStiftFest(PS_SOLID, 4, RGB(0, 0, 160));
const CPen kStiftVariabel(PS_SOLID, 4, RGB(200, 0, 0));
const CPen kStiftWind(PS_DASH, 2, RGB(0, 120, 0));

std::vector<Bildpunkt> Punkte(const Leistungskurve& kurve) {
    std::vector<Bildpunkt> p;
    p.reserve(kurve.m_Klassen.size());
    for (const Leistungsklasse& k : kurve.m_Klassen) {
        p.push_back({k.m_Wind, std::max(0.0, k.m_Leistung), k.m_Berechenbar});
    }
    return p;
}

double HoechsteLeistung(const Ertragsuebersicht& u) {
    double hoechste = 0;
    for (const Leistungskurve* k : {&u.m_Fest, &u.m_Variabel}) {
        for (const Leistungsklasse& c : k->m_Klassen) {
            if (c.m_Berechenbar && std::isfinite(c.m_Leistung)) {
                hoechste = std::max(hoechste, c.m_Leistung);
            }
        }
    }
    return hoechste;
}

void ZeichneLegende(CDC& dc, const Ertragsseite& s, const Ertragsuebersicht& u) {
    const std::string texte[] = {
        Formatiere("Leistung bei fester Drehzahl (%.0f 1/min)", u.m_Fest.m_Drehzahl),
        Formatiere("Leistung bei variabler Drehzahl (Schnellaufzahl %.2f, Cp %.3f)",
                   u.m_Variabel.m_Schnellaufzahl, u.m_Bestes.m_Cp),
        Formatiere("Rayleigh-Verteilung bei %.0f m/s mittlerer Windgeschwindigkeit (skaliert)",
                   kBildMittelwind),
    };
    const CPen* stifte[] = {&kStiftFest, &kStiftVariabel, &kStiftWind};
    int y = s.m_Unten - 120;
    for (int i = 0; i < 3; ++i) {
        ZeichneMuster(dc, s.m_Links, y - 12, 80, *stifte[i]);
        SchreibeText(dc, s.m_Links + 100, y, kTabellenschrift, texte[i]);
        y += kTabellenzeile;
    }
}

// Returns the y below the table.
int ZeichneTabelle(CDC& dc, const Ertragsseite& s, const Ertragsuebersicht& u) {
    int y = s.m_TabelleY - 60;
    SchreibeText(dc, s.m_TabelleX, y, 35,
                 Formatiere("Jahresertrag (Rayleigh-Verteilung, Nennleistung %.2f kW)",
                            u.m_Fest.m_Nennleistung));
    y += 2 * kTabellenzeile;
    SchreibeText(dc, s.m_TabelleX, y, kTabellenschrift,
                 "mittlerer Wind    feste Drehzahl              variable Drehzahl");
    y += kTabellenzeile;
    SchreibeText(dc, s.m_TabelleX, y, kTabellenschrift,
                 "  m/s          kWh/Jahr  Kapazitätsf.      kWh/Jahr  Kapazitätsf.");
    for (const Ertragsstufe& e : u.m_Stufen) {
        y += kTabellenzeile;
        SchreibeText(dc, s.m_TabelleX, y, kTabellenschrift,
                     Formatiere("%5.1f      %12.0f  %10.1f %%   %12.0f  %10.1f %%", e.m_Mittelwind,
                                e.m_Fest.m_Energie, 100 * e.m_Fest.m_Kapazitaetsfaktor,
                                e.m_Variabel.m_Energie, 100 * e.m_Variabel.m_Kapazitaetsfaktor));
    }
    return y + kTabellenzeile;
}

} // namespace

void ZeichneJahresertrag(CBerechneRad& rad, const Ertragsuebersicht& u) {
    CDC& dc = *rad.m_pDC;
    const Ertragsseite s = ZeichneErtragsseite(rad, kTitelJahresertrag);
    const Achsenbereich y = BereichBis(1.1 * HoechsteLeistung(u));
    CWertebild bild(dc, s.m_Links, s.m_Oben, s.m_Rechts, s.m_Unten, {0, kLetzterWind, 5}, y);
    bild.ZeichneAchsen("Windgeschwindigkeit in m/s", "Leistung in kW", "%.0f",
                       y.m_Schritt < 1 ? "%.2f" : "%.0f");
    std::string grund;
    bild.ZeichneKurve(Windpunkte(Windverteilung::Rayleigh(kBildMittelwind, grund), y.m_Max),
                      kStiftWind);
    bild.ZeichneKurve(Punkte(u.m_Fest), kStiftFest);
    bild.ZeichneKurve(Punkte(u.m_Variabel), kStiftVariabel);
    ZeichneLegende(dc, s, u);
    const int unten = ZeichneTabelle(dc, s, u);
    SchreibeMeldungen(dc, s.m_TabelleX, unten + kTabellenzeile,
                      rad.m_SeitenHoehe - 3 * kTabellenzeile, kMeldungszeichen, u.m_Meldungen);
}
