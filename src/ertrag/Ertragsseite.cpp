#include "ertrag/Ertragsseite.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Seite.h"
#include "platform/Text.h"

Ertragsseite ZeichneErtragsseite(CBerechneRad& rad, const std::string& titel) {
    CDC& dc = *rad.m_pDC;
    const std::int32_t b = rad.m_SeitenBreite;
    const std::int32_t h = rad.m_SeitenHoehe;
    dc.SelectStockObject(BLACK_PEN);
    ZeichneRahmen(dc, RahmenDerSeite(b, h));
    Ertragsseite s{Anteil(0.2, b), Anteil(0.15, h), Anteil(0.9, b), Anteil(0.48, h), 0, 0};
    SchreibeText(dc, Anteil(0.75, b), Anteil(0.02, h), 35, rad.m_Datum);
    const RadDaten& d = *rad.m_Daten;
    const std::string kopf[] = {
        "Dateiname:    " + rad.m_Titel,
        "Profildaten:  " + ProfilDateiName(d),
        Formatiere("Auslegung:    %.0f W, %.2f m/s, Schnellaufzahl %.2f", d.m_Leistung,
                   d.m_Windgeschwindigkeit, d.m_Schnellaufzahl),
        Formatiere("Flügel:       %d, Durchmesser %.2f m, %s", d.m_AnzahlFluegel, rad.m_Durchmesser,
                   Fluegeltext(d.m_Methode).c_str()),
    };
    int y = Anteil(0.03, h);
    for (const std::string& zeile : kopf) {
        SchreibeText(dc, Anteil(0.04, b), y, 32, zeile);
        y += kTabellenzeile;
    }
    SchreibeText(dc, s.m_Links, y + kTabellenzeile / 2, 45, titel);
    s.m_TabelleX = Anteil(0.06, b);
    s.m_TabelleY = s.m_Unten - 220;
    return s;
}
