// The chart kinds: texts, header lines and curve functions; the polar charts' sampling; the
// operating field's run over five wind speeds and its drawing with the curve names.

#include "charts/Grafiken.h"

#include "charts/Blattsummen.h"
#include "charts/Diagrammbericht.h"
#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "platform/Meldung.h"
#include "platform/Text.h"

#include <array>
#include <cmath>

// --- Polar charts -----------------------------------------------------------------------------

CGrafik1::CGrafik1(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                   CBerechneRad* rad)
    : CGrafik(rechts, unten, links, oben, rad) {
    // The engine's lift points set the X range. CGrafik5 runs this constructor too and then
    // replaces the range with that of its drag points.
    SetzePolare(rad->m_Auftriebspunkte, rad->m_AnzahlAuftrieb);
    m_Ueberschrift = "Auftriebsbeiwert=f(Anstellwinkel)";
    m_AchseX = "Anstellwinkel";
    m_AchseY = "Ca";
    m_ZeileBezug[0] = '\0';
    m_ZeileSchnellaufzahl[0] = '\0';
    m_ZeileWindgeschwindigkeit[0] = '\0';
    m_ZeileFluegel[0] = '\0';
}

// Takes the first and last polar point as the X range. The points count from 1, so the array needs
// anzahl + 1 elements and index 0 is not read. With one point both ends coincide and the range is
// zero wide. Without points the ranges stay as they were.
void CGrafik1::SetzePolare(const Punkt* punkte, std::int32_t anzahl) {
    // The display operations build a polar chart only for a profile with both polars.
    if (punkte == nullptr || anzahl < 1) {
        return;
    }
    m_PolarAnfang = punkte[1].x;
    m_PolarEnde = punkte[anzahl].x;
    m_XMin = m_PolarAnfang;
    m_XMax = m_PolarEnde;
}

int CGrafik1::Zeichne() {
    // The polar is there to be drawn: no run.
    return ZeichneMitBereichen();
}

double CGrafik1::Wert(double x) {
    return m_pRad->Auftriebsbeiwert(x);
}

// Step in X between two samples, shared by BereichY and ZeichnePolare. A zero, negative or
// non-finite m_SchrittX gives way to a fiftieth of the polar: from -10 to 15 the step is 0.5. For
// a polar of one point the fallback is 0, so callers must test the result before they loop on it.
double CGrafik1::Abtastschritt() const {
    if (m_SchrittX > 0 && std::isfinite(m_SchrittX)) {
        return m_SchrittX;
    }
    return (m_PolarEnde - m_PolarAnfang) / 50;
}

// Widens m_YMin and m_YMax and does not reset them, so the values they hold beforehand count as
// part of the range. Wert is virtual, which lets CGrafik5 use the same sampling for its drag
// curve.
void CGrafik1::BereichY() {
    const double schritt = Abtastschritt();
    double x = m_XMin;
    // The count limit ends the loop even when the step is so small against x that adding it no
    // longer changes x.
    for (int n = 0; x <= m_XMax && n < kHoechsteAbtastung; ++n) {
        const double y = Wert(x);
        if (y < m_YMin) {
            m_YMin = y;
        }
        if (y > m_YMax) {
            m_YMax = y;
        }
        // Written as a negation so that NaN stops the loop as well as zero; the one sample at
        // m_XMin has been taken by then.
        if (!(schritt > 0)) {
            break;
        }
        x += schritt;
    }
}

void CGrafik1::ZeichneKurve() {
    ZeichnePolare(m_PolarEnde);
}

// Samples Wert from m_XMin up to e or m_XMax, whichever comes first. With an axis reaching to 20
// and a polar ending at 15 the curve stops at 15; with an axis ending at 10 it stops at 10.
void CGrafik1::ZeichnePolare(double e) {
    const double schritt = Abtastschritt();
    double x = m_XMin;
    // Draws and reports in one step, so the report holds the same values as the page. The starting
    // point enters it twice when the loop runs, once for the move and once for the line to itself.
    const auto punkt = [this](double px, bool linie) {
        const double py = Wert(px);
        if (linie) {
            Linie(px, py);
        } else {
            Gehe(px, py);
        }
        if (m_pBericht != nullptr) {
            m_pBericht->m_Punkte.push_back(Kurvenpunkt{px, py});
        }
    };
    // The first line goes to the starting point itself; there is no Y clipping.
    punkt(x, false);
    for (int n = 0; x <= e && n < kHoechsteAbtastung; ++n) {
        if (x > m_XMax) {
            break;
        }
        punkt(x, true);
        if (!(schritt > 0)) {
            break;
        }
        x += schritt;
    }
}

CGrafik5::CGrafik5(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                   CBerechneRad* rad)
    : CGrafik1(rechts, unten, links, oben, rad) {
    // Must follow the base constructor, which has just set the range of the lift polar.
    SetzePolare(rad->m_Widerstandspunkte, rad->m_AnzahlWiderstand);
    m_Ueberschrift = "Widerstandsbeiwert=f(Anstellwinkel)";
    m_AchseX = "Anstellwinkel";
    m_AchseY = "Cw";
}

double CGrafik5::Wert(double x) {
    return m_pRad->Widerstandsbeiwert(x);
}

void CGrafik5::ZeichneKurve() {
    ZeichnePolare(m_PolarEnde);
}

// --- Moment and thrust coefficient -----------------------------------------------------------

CGrafik2::CGrafik2(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                   CBerechneRad* rad)
    : CGrafik(rechts, unten, links, oben, rad) {
    m_Ueberschrift = "Momentbeiwert=f(Schnellaufzahl)";
    m_AchseY = "Cm";
    // The torque that belongs to Cm = 1: the reference force times the diameter, not the radius. A
    // force of 1000 N and a diameter of 2 m print as 2000.00.
    SetzeZeile(m_ZeileBezug, Formatiere("%s%7.2f%s", "Bezugsdrehmoment:            ",
                                        rad->Staudruckflaeche() * rad->m_Durchmesser, " (Nm)"));
}

double CGrafik2::Wert(double x) {
    const Summenwert s = Blattsummen::Momentbeiwert(*m_pRad, x);
    // Written for computable points too, so a failed point does not mark the ones after it.
    m_Berechenbar = s.berechenbar;
    return s.wert;
}

CGrafik3::CGrafik3(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                   CBerechneRad* rad)
    : CGrafik(rechts, unten, links, oben, rad) {
    m_Ueberschrift = "Schubbeiwert=f(Schnellaufzahl)";
    m_AchseY = "Cs";
    SetzeZeile(m_ZeileBezug, Formatiere("%s%7.2f%s", "Bezugsschubkraft:            ",
                                        rad->Staudruckflaeche(), " (N)"));
}

double CGrafik3::Wert(double x) {
    const Summenwert s = Blattsummen::Schubbeiwert(*m_pRad, x);
    m_Berechenbar = s.berechenbar;
    return s.wert;
}

// --- Operating field ------------------------------------------------------------------------

namespace {

struct Betriebskurve {
    double windgeschwindigkeit; // m/s
    const char* name;
    const char* meldung;
};

// The position in this table links a wind speed to its buffer in Kurven(), to its flag in zeichnen
// and, plus one, to its number in the report. The 12 m/s entry has to stay first, because index 0
// is the curve the Y range depends on.
constexpr std::array<Betriebskurve, 5> kBetriebskurven = {{
    {12, "12 m/s", "Kennlinie (12 m/s) kann nicht berechnet werden!"},
    {10, "10 m/s", "Kennlinie (10 m/s) kann nicht berechnet werden!"},
    {8, "8 m/s", "Kennlinie (8 m/s) kann nicht berechnet werden!"},
    {6, "6 m/s", "Kennlinie (6 m/s) kann nicht berechnet werden!"},
    {4, "4 m/s", "Kennlinie (4 m/s) kann nicht berechnet werden!"},
}};

} // namespace

CGrafik4::CGrafik4(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                   CBerechneRad* rad)
    : CGrafik(rechts, unten, links, oben, rad), m_Wind(rad->m_Daten->m_Windgeschwindigkeit) {
    m_Ueberschrift = "Leistung=f(Drehzahl,Windgeschwindigkeit)";
    m_AchseX = "Umdrehungen/Min";
    m_AchseY = "KW";
    SetzeZeile(m_ZeileWindgeschwindigkeit, Formatiere("%s%7.2f%s", "Auslegewindgeschwindigkeit:  ",
                                                      m_pDaten->m_Windgeschwindigkeit, " (m/sec)"));
    m_ZeileSchnellaufzahl[0] = '\0';
    m_ZeileBezug[0] = '\0';
}

// Power in kW at the tip-speed ratio x and the wind speed m_Wind. m_Wind is therefore a hidden
// input that must be set before a run.
double CGrafik4::Wert(double x) {
    const Summenwert s = Blattsummen::LeistungKWBei(*m_pRad, x, m_Wind);
    m_Berechenbar = s.berechenbar;
    return s.wert;
}

Laufergebnis CGrafik4::BerechneKurve(Kurvenpunkt* kurve) {
    if (m_pDaten->m_NeuBerechnen == 0) {
        return Laufergebnis::Aktuell;
    }
    return LaufeKurve(kurve, m_Fortschritt, m_Wind);
}

// The caller halves the result to find the point that carries the curve name, so a curve without a
// line returns kOhneLinie instead of 0.
int CGrafik4::ZeichneKurveAus(Kurvenpunkt* kurve) {
    const int letzte = ZeichnePuffer(kurve);
    return letzte == 0 ? kOhneLinie : letzte;
}

// Speed range of the field in 1/min: the record's X limits, or the design tip-speed ratio plus and
// minus 8 converted to speeds. The lower end is kept above zero: a ratio of 10 gives 2 to 18, a
// ratio of 7 gives 0.1 to 15.
Drehzahlspanne BetriebsfeldSpanne(const CBerechneRad& rad) {
    const RadDaten& d = *rad.m_Daten;
    if (d.m_Automatik == 0) {
        return {d.m_MinX, d.m_MaxX};
    }
    const double lambda = d.m_Schnellaufzahl;
    const double lo = lambda - 8 > 0 ? lambda - 8 : 0.1;
    const double hi = lambda + 8;
    return {rad.Drehzahl(lo), rad.Drehzahl(hi)};
}

CGrafik4::Drehzahlen CGrafik4::Drehzahlbereich() {
    if (m_pDaten->m_Automatik == 0) {
        // The X limits (1/min) replace the speed limits; the X range is set after the run.
        UebernimmGrenzen();
    }
    const Drehzahlspanne n = BetriebsfeldSpanne(*m_pRad);
    return {n.m_Von, n.m_Bis};
}

std::array<Kurvenpunkt*, 5> CGrafik4::Kurven() const {
    return {m_pRad->m_Kurve1, m_pRad->m_Kurve2, m_pRad->m_Kurve3, m_pRad->m_Kurve4,
            m_pRad->m_Kurve5};
}

// A failed or cancelled run returns before the request is cleared, so the next call computes all
// five curves again.
int CGrafik4::Zeichne() {
    const Drehzahlen n = Drehzahlbereich();
    std::array<bool, 5> zeichnen{};
    if (!Betriebsfeld(n, m_pDaten->m_NeuBerechnen != 0, zeichnen)) {
        return kDiagrammNichtGezeichnet;
    }
    const int ergebnis = ZeichneFeld(n, zeichnen);
    // Cleared even when the axis limits gave no chart, since the curves themselves are stored by
    // now.
    m_pDaten->m_NeuBerechnen = 0;
    return ergebnis;
}

int CGrafik4::Vorausberechne() {
    std::array<bool, 5> zeichnen{};
    const bool gut = Betriebsfeld(Drehzahlbereich(), true, zeichnen);
    // ZeichneFeld closes the progress window when a chart is drawn; nothing is drawn here, so it
    // is closed directly.
    m_Fortschritt.DestroyWindow();
    m_pDaten->m_NeuBerechnen = 0;
    return gut ? kDiagrammGezeichnet : kDiagrammNichtGezeichnet;
}

int CGrafik4::ZeichneVorhandene() {
    const Drehzahlen n = Drehzahlbereich();
    std::array<bool, 5> zeichnen{};
    if (!Betriebsfeld(n, false, zeichnen)) {
        return kDiagrammNichtGezeichnet;
    }
    if (!zeichnen[0]) {
        // Without the 12 m/s curve there is no Y range.
        ZeigeMeldung(kBetriebskurven[0].meldung, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    return ZeichneFeld(n, zeichnen);
}

// Expects the buffers and flags from Betriebsfeld. The order matters: ranges first, then the
// mapping built from them, then the check of both, and only then any drawing.
int CGrafik4::ZeichneFeld(Drehzahlen n, const std::array<bool, 5>& zeichnen) {
    const RadDaten& d = *m_pDaten;
    m_Wind = d.m_Windgeschwindigkeit;
    // After a run the X range still holds the tip-speed ratios of the last curve; from here on it
    // is in 1/min, like the stored points.
    m_XMin = n.nLo;
    m_XMax = n.nHi;
    m_SchrittX = (n.nHi - n.nLo) / m_Intervalle;
    if (d.m_Automatik != 0) {
        BereichY(); // over the 12 m/s curve, the highest
        // The power axis starts from 0 whatever minimum BereichY found, so this has to come after
        // that call and before the snapping.
        m_YMin = 0;
        Skaliere(m_XMin, m_XMax, m_TeilX);
        Skaliere(m_YMin, m_YMax, m_TeilY);
    }
    m_Fortschritt.DestroyWindow();
    Abbildung();
    if (!Zeichenbar()) {
        return kDiagrammNichtGezeichnet;
    }
    ZeichneGeruest();
    const std::array<Kurvenpunkt*, 5> kurven = Kurven();
    for (std::size_t k = 0; k < kurven.size(); ++k) {
        if (!zeichnen[k]) {
            continue;
        }
        const int letzte = ZeichneKurveAus(kurven[k]);
        // The name sits at the middle of the drawn part: with 40 as the last index it stands at
        // point 20.
        const Kurvenpunkt& p = kurven[k][letzte / 2];
        ZeichneKurvenname(p.x, p.y, kBetriebskurven[k].name);
        if (m_pBericht != nullptr) {
            m_pBericht->m_Kurven.push_back(static_cast<int>(k) + 1);
        }
    }
    Berichte();
    return kDiagrammGezeichnet;
}

// Fills zeichnen with the curves that can be drawn, from the stored buffers or from a new run. The
// run sets an entry only on success, so callers must pass the flags in as false. False is returned
// after a cancel or when the 12 m/s curve fails; a failure of a slower wind speed only leaves out
// that curve.
bool CGrafik4::Betriebsfeld(Drehzahlen n, bool neu, std::array<bool, 5>& zeichnen) {
    const std::array<Kurvenpunkt*, 5> kurven = Kurven();
    if (!neu) {
        // The stored curves are current; one that was not computable was stored empty.
        for (std::size_t j = 0; j < kurven.size(); ++j) {
            zeichnen[j] = !KurveLeer(kurven[j]);
        }
        return true;
    }
    // Restores the previous run flag on every return below, including the early ones.
    const Laufmarke marke(m_pRad->Lauf().m_LaufAktiv);
    m_Fortschritt.Erzeuge(); // one bar for all five curves
    m_Fortschritt.SetzeBereich(1, 250);
    m_Fortschritt.SetzeSchritt(1);
    for (std::size_t k = 0; k < kurven.size(); ++k) {
        // The curve function and the stored speeds take the wind speed of this curve.
        m_Wind = kBetriebskurven[k].windgeschwindigkeit;
        // One speed range becomes a different range of tip-speed ratios for each wind speed: a
        // speed with ratio 3 at 12 m/s has ratio 9 at 4 m/s. The curves thus cover the same speeds
        // and fit one X axis.
        m_XMin = m_pRad->Schnellaufzahl(n.nLo, m_Wind);
        m_XMax = m_pRad->Schnellaufzahl(n.nHi, m_Wind);
        m_SchrittX = (m_XMax - m_XMin) / m_Intervalle;
        const Laufergebnis r = LaufeKurve(kurven[k], m_Fortschritt, m_Wind);
        if (r == Laufergebnis::Abgebrochen) {
            LeereKurve(kurven[k]); // half a curve without its end marker
            m_Wind = m_pDaten->m_Windgeschwindigkeit;
            return false;
        }
        if (r == Laufergebnis::NichtsBerechenbar) {
            LeereKurve(kurven[k]);
            ZeigeMeldung(kBetriebskurven[k].meldung, Knoepfe::OK);
            if (k == 0) {
                m_Wind = m_pDaten->m_Windgeschwindigkeit;
                return false; // without the 12 m/s curve there is no Y range
            }
            continue;
        }
        zeichnen[k] = !KurveLeer(kurven[k]);
    }
    // Back to the design wind speed, as on the early returns, so that later calls of Wert do not
    // use the 4 m/s of the last curve.
    m_Wind = m_pDaten->m_Windgeschwindigkeit;
    return true;
}
