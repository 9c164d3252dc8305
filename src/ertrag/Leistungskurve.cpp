#include "ertrag/Leistungskurve.h"

#include "charts/Blattsummen.h"
#include "charts/Kurvenbereich.h"
#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"

#include <cmath>

namespace {

// The automatic X range of the Cp chart.
Kurvenbereich CpBereich(const RadDaten& d) {
    return AutomatischerKurvenbereich(d.m_Schnellaufzahl);
}

// A point that is not computable ranks below every computable one.
double Rang(const Summenwert& w) {
    return w.berechenbar ? w.wert : -HUGE_VAL;
}

// The golden-section search on [a, b] for the highest value; the best point seen is kept.
BestesCp GoldenerSchnitt(CBerechneRad& rad, double a, double b, BestesCp bestes) {
    constexpr double kGold = 0.6180339887498949;
    constexpr int kHoechsteSchritte = 100;
    double c = b - kGold * (b - a);
    double e = a + kGold * (b - a);
    Summenwert wc = Blattsummen::Leistungsbeiwert(rad, c);
    Summenwert we = Blattsummen::Leistungsbeiwert(rad, e);
    const auto nimm = [&bestes](double lambda, const Summenwert& w) {
        if (w.berechenbar && (!bestes.m_Gefunden || w.wert > bestes.m_Cp)) {
            bestes = {lambda, w.wert, true};
        }
    };
    nimm(c, wc);
    nimm(e, we);
    for (int schritt = 0; schritt < kHoechsteSchritte && b - a > kLambdaGenauigkeit; ++schritt) {
        if (Rang(wc) >= Rang(we)) {
            b = e;
            e = c;
            we = wc;
            c = b - kGold * (b - a);
            wc = Blattsummen::Leistungsbeiwert(rad, c);
            nimm(c, wc);
        } else {
            a = c;
            c = e;
            wc = we;
            e = a + kGold * (b - a);
            we = Blattsummen::Leistungsbeiwert(rad, e);
            nimm(e, we);
        }
    }
    return bestes;
}

// Power of the wind through the annulus at wind speed wind (m/s) times the blade sum, in kW:
// the operating field's formula with the blade sum of the Cp chart.
double Windleistung(CBerechneRad& rad, double cp, double wind) {
    return rad.Staudruckflaeche(wind) * wind * cp * rad.m_Wirkungsgradfaktor / 1000;
}

} // namespace

std::optional<Betriebsart> BetriebsartAus(const std::string& text) {
    if (text == "fest") {
        return Betriebsart::Fest;
    }
    if (text == "variabel") {
        return Betriebsart::Variabel;
    }
    return std::nullopt;
}

const char* Betriebsartname(Betriebsart art) {
    return art == Betriebsart::Fest ? "fest" : "variabel";
}

std::vector<Cppunkt> BerechneCpKurve(CBerechneRad& rad) {
    std::vector<Cppunkt> kurve;
    for (const double x : Kurvenlambdas(CpBereich(*rad.m_Daten))) {
        const Summenwert w = Blattsummen::Leistungsbeiwert(rad, x);
        kurve.push_back({x, w.wert, w.berechenbar});
    }
    return kurve;
}

BestesCp SucheBestesCp(CBerechneRad& rad) {
    const Kurvenbereich bereich = CpBereich(*rad.m_Daten);
    BestesCp bestes;
    int besteStelle = -1;
    constexpr int kGanzeSchritte = 10;
    for (int i = 0; i <= kGanzeSchritte; ++i) {
        const double lambda = bereich.m_Von + i;
        const Summenwert w = Blattsummen::Leistungsbeiwert(rad, lambda);
        if (w.berechenbar && (!bestes.m_Gefunden || w.wert > bestes.m_Cp)) {
            bestes = {lambda, w.wert, true};
            besteStelle = i;
        }
    }
    if (besteStelle < 0) {
        return bestes;
    }
    const double a = besteStelle > 0 ? bestes.m_Schnellaufzahl - 1 : bestes.m_Schnellaufzahl;
    const double b =
        besteStelle < kGanzeSchritte ? bestes.m_Schnellaufzahl + 1 : bestes.m_Schnellaufzahl;
    return GoldenerSchnitt(rad, a, b, bestes);
}

Leistungskurve BerechneLeistungskurve(CBerechneRad& rad, Betriebsart art, const BestesCp& bestes) {
    const RadDaten& d = *rad.m_Daten;
    Leistungskurve kurve;
    kurve.m_Art = art;
    kurve.m_Nennleistung = d.m_Leistung / 1000;
    kurve.m_Auslegungswind = d.m_Windgeschwindigkeit;
    kurve.m_Drehzahl = rad.m_Drehzahl;
    kurve.m_Schnellaufzahl = bestes.m_Schnellaufzahl;
    kurve.m_Klassen.reserve(kKlassen);
    for (int i = 0; i < kKlassen; ++i) {
        Leistungsklasse k;
        k.m_Wind = kErsterWind + kKlassenbreite * i;
        if (art == Betriebsart::Fest) {
            k.m_Drehzahl = kurve.m_Drehzahl;
            k.m_Schnellaufzahl = rad.Schnellaufzahl(kurve.m_Drehzahl, k.m_Wind);
            const Summenwert w = Blattsummen::LeistungKWBei(rad, k.m_Schnellaufzahl, k.m_Wind);
            k.m_Berechenbar = w.berechenbar && std::isfinite(w.wert);
            k.m_Leistung = w.wert;
        } else {
            k.m_Schnellaufzahl = bestes.m_Schnellaufzahl;
            k.m_Drehzahl = rad.Drehzahl(bestes.m_Schnellaufzahl, k.m_Wind);
            k.m_Berechenbar = bestes.m_Gefunden;
            k.m_Leistung = bestes.m_Gefunden ? Windleistung(rad, bestes.m_Cp, k.m_Wind) : 0;
        }
        if (!k.m_Berechenbar) {
            k.m_Leistung = 0;
        } else if (k.m_Wind > kurve.m_Auslegungswind && k.m_Leistung > kurve.m_Nennleistung) {
            k.m_Leistung = kurve.m_Nennleistung;
            k.m_Begrenzt = true;
        }
        kurve.m_Klassen.push_back(k);
    }
    return kurve;
}
