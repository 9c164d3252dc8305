/*
 * Lays out a finished strength result as one printed page: header, chart of the flapwise moment,
 * chart of the largest stress, legend, table of the load cases and closing key figures. The layout
 * runs from top to bottom, with the header and the table handing back a y position from which the
 * next part is placed. Both charts share one drawing routine, which receives the quantity to plot
 * as a function pointer. Pens, curves and legend entries are matched by their index in the common
 * case list. A result that could not be computed gets the header and its reason instead of the
 * charts and tables.
 */
#include "festigkeit/Festigkeitsseite.h"

#include "charts/Wertebild.h"
#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Seite.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One pen per load case, told apart by colour and, on a black-and-white print, by the line.
const std::array<CPen, 3> kStifte = {CPen(PS_SOLID, 4, RGB(0, 0, 160)),
                                     CPen(PS_DASH, 4, RGB(200, 0, 0)),
                                     CPen(PS_DOT, 4, RGB(0, 120, 0))};
const CPen kStiftZulaessig(PS_DASHDOT, 2, RGB(0, 0, 0));

constexpr int kSchrift = 30;
// Negative because y falls towards the bottom of the page: adding kZeile moves one line down.
constexpr int kZeile = -42;
constexpr double kNmJeKnm = 1000;
constexpr double kPaJeMpa = 1e6;

// The index in this list also picks the pen in kStifte, so both must keep the same order and
// length.
constexpr std::array<Lastfallart, 3> kFaelle = {Lastfallart::Betrieb, Lastfallart::Durchgehen,
                                                Lastfallart::Sturm};

// Points of one case over r/R. A case that is not computable yields no points: its stations may
// hold forces while their moments and stresses are still 0, which would draw as a false line at
// zero.
std::vector<Bildpunkt> Verlauf(const Festigkeitsergebnis& e, const Lastfall& fall,
                               double (*wert)(const Lastwert&)) {
    std::vector<Bildpunkt> p;
    if (!fall.m_Berechenbar) {
        return p;
    }
    p.reserve(e.m_Stationen.size());
    for (std::size_t i = 0; i < e.m_Stationen.size() && i < fall.m_Stationen.size(); ++i) {
        const double y = wert(fall.m_Stationen[i]);
        // A value that is not finite keeps its place but is marked invalid, so Hoechstes passes
        // over it when the axis is scaled.
        p.push_back({e.m_Stationen[i].m_Lage, y, std::isfinite(y)});
    }
    return p;
}

double Schlagmoment(const Lastwert& w) {
    return w.m_MomentSchlag;
}

double SchlagmomentKnm(const Lastwert& w) {
    return w.m_MomentSchlag / kNmJeKnm;
}

double Spannung(const Lastwert& w) {
    return w.m_SpannungMax / kPaJeMpa;
}

// Carries a running maximum from curve to curve. An empty curve returns bisher unchanged, and the
// caller's starting value is the least the result can be.
double Hoechstes(const std::vector<Bildpunkt>& p, double bisher) {
    for (const Bildpunkt& b : p) {
        if (b.m_Gueltig) {
            bisher = std::max(bisher, b.y);
        }
    }
    return bisher;
}

// One chart of the three cases; grenze, when positive, is drawn as a horizontal line.
void ZeichneVerlauf(CDC& dc, const Festigkeitsergebnis& e, int links, int oben, int rechts,
                    int unten, double (*wert)(const Lastwert&), const std::string& achse,
                    double grenze) {
    std::array<std::vector<Bildpunkt>, 3> kurven;
    // Starting from the limit keeps its line inside the chart even when the stresses stay far
    // below it. The curves are gathered before anything is drawn, because the axis must fit the
    // highest of the three.
    double hoechstes = grenze;
    for (std::size_t k = 0; k < kFaelle.size(); ++k) {
        kurven[k] = Verlauf(e, e.Fall(kFaelle[k]), wert);
        hoechstes = Hoechstes(kurven[k], hoechstes);
    }
    // A tenth of headroom: a highest value of 40 asks for an axis up to 44.
    const Achsenbereich y = BereichBis(1.1 * hoechstes);
    CWertebild bild(dc, links, oben, rechts, unten, {0, 1, 0.1}, y);
    // With a tick step below 1, labels without decimals would repeat, so 0.5 is written as 0.50.
    bild.ZeichneAchsen("r/R", achse, "%.1f", y.m_Schritt < 1 ? "%.2f" : "%.0f");
    for (std::size_t k = 0; k < kFaelle.size(); ++k) {
        bild.ZeichneKurve(kurven[k], kStifte[k]);
    }
    if (grenze > 0) {
        bild.ZeichneKurve({{0, grenze, true}, {1, grenze, true}}, kStiftZulaessig);
    }
}

// Returns the y at which the content below the title starts, two lines under the last header line.
int ZeichneKopf(CDC& dc, CBerechneRad& rad, const Festigkeitsergebnis& e) {
    const std::int32_t b = rad.m_SeitenBreite;
    const std::int32_t h = rad.m_SeitenHoehe;
    const RadDaten& d = *rad.m_Daten;
    const Werkstoff& w = e.m_Vorgaben.m_Werkstoff;
    SchreibeText(dc, Anteil(0.75, b), Anteil(0.02, h), 35, rad.m_Datum);
    // The runaway wind is read from the load case and not from the inputs, where a value that is
    // not positive stands for 1.5 times the design wind; the case holds the wind actually used.
    const std::string kopf[] = {
        "Dateiname:    " + rad.m_Titel,
        "Profildaten:  " + ProfilDateiName(d),
        Formatiere("Auslegung:    %.0f W, %.2f m/s, Schnellaufzahl %.2f", d.m_Leistung,
                   d.m_Windgeschwindigkeit, d.m_Schnellaufzahl),
        Formatiere("Flügel:       %d, Durchmesser %.2f m, %s", d.m_AnzahlFluegel, rad.m_Durchmesser,
                   Fluegeltext(d.m_Methode).c_str()),
        Formatiere("Werkstoff:    %s, %.0f kg/m³, Festigkeit %.1f MPa, E-Modul %.1f GPa",
                   w.m_Text.c_str(), w.m_Dichte, w.m_Festigkeit / kPaJeMpa, w.m_EModul / 1e9),
        Formatiere("Lasten:       Lastfaktor %.2f, Durchgehen bei %.1f m/s, Sturm %.1f m/s",
                   e.m_Vorgaben.m_Lastfaktor, e.Fall(Lastfallart::Durchgehen).m_Wind,
                   e.m_Vorgaben.m_Sturmwind),
    };
    int y = Anteil(0.02, h);
    for (const std::string& zeile : kopf) {
        SchreibeText(dc, Anteil(0.04, b), y, 32, zeile);
        y += kZeile;
    }
    SchreibeText(dc, Anteil(0.04, b), y + kZeile / 2, 45,
                 "Festigkeit des Flügels: eine Abschätzung, kein Nachweis");
    return y + 2 * kZeile;
}

// Takes up two lines: the three cases side by side in columns 500 units wide, then the limit. The
// caller's spacing below the legend relies on this.
void ZeichneLegende(CDC& dc, int x, int y, double zulaessig) {
    int spalte = x;
    for (std::size_t k = 0; k < kFaelle.size(); ++k) {
        ZeichneMuster(dc, spalte, y - 12, 80, kStifte[k]);
        SchreibeText(dc, spalte + 100, y, kSchrift, Lastfallname(kFaelle[k]));
        spalte += 500;
    }
    y += kZeile;
    ZeichneMuster(dc, x, y - 12, 80, kStiftZulaessig);
    SchreibeText(dc, x + 100, y, kSchrift,
                 Formatiere("zulässige Spannung (Festigkeit / Lastfaktor) %.2f MPa", zulaessig));
}

// Puts a dash for NaN or infinity, such as a natural frequency that was not found or the reserve
// of a case whose largest stress is 0.
std::string Zahl(double wert, const char* format) {
    return std::isfinite(wert) ? Formatiere(format, wert) : std::string("-");
}

// The columns are lined up by padding alone, so the two heading lines and the field widths of the
// row format must be changed together. Returns the y of the last row written, not of the next free
// line.
int ZeichneTabelle(CDC& dc, int x, int y, const Festigkeitsergebnis& e) {
    SchreibeText(dc, x, y, kSchrift,
                 "Lastfall             Drehzahl  Wind  Fliehkraft  M Schlag  M Schwenk   "
                 "σ max   bei  Reserve  Biegung  Urteil");
    y += kZeile;
    SchreibeText(dc, x, y, kSchrift,
                 "                        1/min   m/s           N       N m        N m     "
                 "MPa   r/R               mm");
    for (const Lastfallart art : kFaelle) {
        const Lastfall& f = e.Fall(art);
        y += kZeile;
        if (!f.m_Berechenbar) {
            // The row stays in the table with its reason, so a missing case is not mistaken for
            // one left out.
            SchreibeText(
                dc, x, y, kSchrift,
                Formatiere("%-20s nicht berechenbar: %s", Lastfallname(art), f.m_Grund.c_str()));
            continue;
        }
        // Stress goes from Pa to MPa and deflection from m to mm: 0.035 m prints as 35.0. The name
        // field of 20 just holds the longest case name, which has 19 characters.
        SchreibeText(dc, x, y, kSchrift,
                     Formatiere("%-20s %8.0f %5.1f %10.0f %9.1f %10.1f %7.2f %5.2f %8s %8.1f  %s",
                                Lastfallname(art), f.Drehzahl(), f.m_Wind, f.m_Fliehkraft,
                                f.m_MomentSchlag, f.m_MomentSchwenk, f.m_SpannungMax / kPaJeMpa,
                                f.m_OrtSpannung, Zahl(f.m_Reserve, "%.2f").c_str(),
                                f.m_Durchbiegung * 1000, Urteil(f)));
    }
    return y;
}

void ZeichneEckwerte(CDC& dc, int x, int y, const Festigkeitsergebnis& e) {
    std::vector<std::string> zeilen = {
        Formatiere("Masse eines Flügels %.3f kg, Schwerpunkt bei r = %.3f m (r/R %.2f)", e.m_Masse,
                   e.m_Schwerpunkt, e.m_Schwerpunkt / e.m_Radius),
        "Eigenfrequenzen (stehend): Schlag " + Zahl(e.m_EigenSchlag, "%.2f") + " Hz, Schwenk " +
            Zahl(e.m_EigenSchwenk, "%.2f") + " Hz",
    };
    if (e.m_Resonanzen.empty()) {
        // The 10 % is fixed text, while the search for resonances uses kResonanzband; changing
        // that constant means changing this sentence too.
        zeilen.emplace_back("Keine Eigenfrequenz liegt innerhalb ±10 % von 1P oder " +
                            std::to_string(e.m_Fluegel) + "P.");
    }
    for (const Resonanz& r : e.m_Resonanzen) {
        // The temporary string behind c_str() lives until the end of the whole expression, so the
        // pointer is still valid while the outer call formats it. With three blades at 96 1/min,
        // 3P is 4.80 Hz, and a natural frequency of 5.00 Hz is listed because 0.20 lies within its
        // band of 0.50.
        zeilen.push_back(Formatiere(
            "Resonanzgefahr: %s %.2f Hz bei %s-Anregung %.2f Hz (%s)",
            r.m_Schlag ? "Schlag" : "Schwenk", r.m_Eigenfrequenz,
            r.m_Ordnung == 1 ? "1P" : Formatiere("%dP", r.m_Ordnung).c_str(), r.m_Anregung,
            r.m_Drehzahl == Lastfallart::Betrieb ? "Auslegungsdrehzahl" : "Durchgangsdrehzahl"));
    }
    zeilen.emplace_back("Vollquerschnitt aus einem Werkstoff, statische Lasten, ohne Ermüdung: "
                        "ersetzt keinen Festigkeitsnachweis.");
    for (const std::string& z : zeilen) {
        SchreibeText(dc, x, y, kSchrift, z);
        y += kZeile;
    }
}

} // namespace

// Haelt() is also false for a case that could not be computed, so that state is tested first to
// keep it apart from a blade that fails.
const char* Urteil(const Lastfall& fall) {
    if (!fall.m_Berechenbar) {
        return "nicht berechenbar";
    }
    return fall.Haelt() ? "hält" : "hält nicht";
}

// Needs rad.m_pDC and the page size to be set beforehand, as the device context is dereferenced at
// once.
void ZeichneFestigkeit(CBerechneRad& rad, const Festigkeitsergebnis& e) {
    CDC& dc = *rad.m_pDC;
    const std::int32_t b = rad.m_SeitenBreite;
    const std::int32_t h = rad.m_SeitenHoehe;
    dc.SelectStockObject(BLACK_PEN);
    ZeichneRahmen(dc, RahmenDerSeite(b, h));
    const int oben = ZeichneKopf(dc, rad, e);
    const int links = Anteil(0.16, b);
    const int rechts = Anteil(0.92, b);
    const int x = Anteil(0.04, b);
    if (!e.m_Berechenbar) {
        SchreibeText(dc, x, oben, 35, "Die Festigkeit kann nicht berechnet werden:");
        SchreibeText(dc, x, oben + kZeile, 35, e.m_Grund);
        return;
    }
    // Allowable stress in MPa: 60 MPa with a load factor of 1.5 gives 40. It is the reserve solved
    // for a value of 1, so a case holds when its stress curve nowhere rises above this line.
    const double zulaessig =
        e.m_Vorgaben.m_Werkstoff.m_Festigkeit / e.m_Vorgaben.m_Lastfaktor / kPaJeMpa;
    const int hoehe = Anteil(0.19, h);
    const int oben1 = oben - 80;
    // Small rotors have moments of a few N m, large ones of many kN m.
    double groesstes = 0;
    // The peak is sought over the three cases in N m before the unit is chosen, so that they share
    // one axis: a peak of 950 stays in N m, one of 1200 is drawn as 1.2 kN m.
    for (const Lastfallart art : kFaelle) {
        groesstes = Hoechstes(Verlauf(e, e.Fall(art), Schlagmoment), groesstes);
    }
    const bool kilo = groesstes >= kNmJeKnm;
    ZeichneVerlauf(dc, e, links, oben1, rechts, oben1 + hoehe,
                   kilo ? SchlagmomentKnm : Schlagmoment,
                   kilo ? "Schlagmoment in kN m" : "Schlagmoment in N m", 0);
    const int oben2 = oben1 + hoehe - 200;
    ZeichneVerlauf(dc, e, links, oben2, rechts, oben2 + hoehe, Spannung, "größte Spannung in MPa",
                   zulaessig);
    const int legende = oben2 + hoehe - 130;
    ZeichneLegende(dc, links, legende, zulaessig);
    // Three lines down clears the two lines of the legend and leaves one blank.
    const int tabelle = ZeichneTabelle(dc, x, legende + 3 * kZeile, e);
    ZeichneEckwerte(dc, x, tabelle + 2 * kZeile, e);
}
