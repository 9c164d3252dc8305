#include "ertrag/Ertragsseite.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Seite.h"
#include "ertrag/Leistungskurve.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The lines of text, broken at blanks so that none is longer than zeichen (a longer word
// stands alone).
std::vector<std::string> Umbrochen(const std::string& text, std::size_t zeichen) {
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find(' ', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        const std::string wort = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.size() + 1 + wort.size() > zeichen) {
            zeilen.push_back(zeile);
            zeile.clear();
        }
        zeile += (zeile.empty() ? "" : " ") + wort;
        anfang = ende + 1;
    }
    if (!zeile.empty()) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

} // namespace

int SchreibeMeldungen(CDC& dc, int x, int y, int unten, std::size_t zeichen,
                      const std::vector<std::string>& meldungen) {
    for (const std::string& m : meldungen) {
        const std::vector<std::string> zeilen = Umbrochen(m, zeichen);
        if (y + static_cast<int>(zeilen.size()) * kTabellenzeile < unten) {
            SchreibeText(dc, x, y, kTabellenschrift, "…");
            return y + kTabellenzeile;
        }
        for (const std::string& z : zeilen) {
            SchreibeText(dc, x, y, kTabellenschrift, z);
            y += kTabellenzeile;
        }
    }
    return y;
}

std::vector<Bildpunkt> Windpunkte(const std::optional<Windverteilung>& wind, double achseMax) {
    std::vector<Bildpunkt> p;
    if (!wind) {
        return p;
    }
    const double h = kKlassenbreite / 2;
    double spitze = 0;
    // Over the whole wind axis, at half the class width.
    const int schritte = static_cast<int>(std::lround(kLetzterWind / h));
    for (int i = 0; i <= schritte; ++i) {
        const double v = i * h;
        const double unten = std::max(0.0, v - h / 2);
        const double dichte =
            (wind->Summenhaeufigkeit(v + h / 2) - wind->Summenhaeufigkeit(unten)) /
            (v + h / 2 - unten);
        p.push_back({v, dichte, true});
        spitze = std::max(spitze, dichte);
    }
    for (Bildpunkt& b : p) {
        b.y = spitze > 0 ? b.y / spitze * 0.8 * achseMax : 0;
    }
    return p;
}
