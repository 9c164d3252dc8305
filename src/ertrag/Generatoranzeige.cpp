// The generator mode's pictures: the yield page (the electrical power curve beside the ideal
// variable-speed rotor with the same efficiency, the wind distribution, the annual energies and
// the suggestion) and the matching picture of shaft power over speed.

#include "ertrag/Ertragsseite.h"
#include "ertrag/Generatordiagramme.h"

#include "engine/BerechneRad.h"
#include "engine/Seite.h"
#include "ertrag/Leistungskurve.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The curves and their legend samples use the same pen objects: the drawing calls take them by
// reference, the legends by address. A changed colour or width therefore shows in both places.
const CPen kStiftElektrisch(PS_SOLID, 4, RGB(0, 0, 160));
const CPen kStiftIdeal(PS_DASH, 3, RGB(200, 0, 0));
const CPen kStiftWind(PS_DASH, 2, RGB(0, 120, 0));
const CPen kStiftBedarf(PS_SOLID, 5, RGB(170, 0, 0));
const CPen kStiftRotor(PS_SOLID, 2, RGB(0, 0, 160));
const CPen kStiftPunkt(PS_SOLID, 3, RGB(0, 0, 0));

// Half the size of an operating point's mark, page units.
constexpr int kMarke = 14;

// The powers are already in kW, because Betriebspunkt divides the shaft power by 1000 before it
// derives the electrical one. They go onto the kW axis unscaled.
std::vector<Bildpunkt> Elektrisch(const Generatorbetrieb& b) {
    std::vector<Bildpunkt> p;
    p.reserve(b.m_Klassen.size());
    for (const Generatorklasse& k : b.m_Klassen) {
        p.push_back({k.m_Wind, k.m_Leistung, true});
    }
    return p;
}

// BerechneGeneratorbetrieb fills m_Ideal in the same loop as m_Klassen, so both curves have their
// points at the same winds.
std::vector<Bildpunkt> Ideal(const Generatorbetrieb& b) {
    std::vector<Bildpunkt> p;
    p.reserve(b.m_Ideal.size());
    for (const Leistungsklasse& k : b.m_Ideal) {
        p.push_back({k.m_Wind, k.m_Leistung, true});
    }
    return p;
}

// Starting from 0, an empty curve gives 0, and non-finite values are passed over so that one of
// them cannot spoil the axis.
double Hoechste(const std::vector<Bildpunkt>& kurve) {
    double h = 0;
    for (const Bildpunkt& p : kurve) {
        if (std::isfinite(p.y)) {
            h = std::max(h, p.y);
        }
    }
    return h;
}

// The ideal rotor has no limit and grows with v^3 up to the last bin: the axis follows the
// generator's own curve, with room above it, and the ideal curve leaves the plot at its top.
double Achsenhoehe(const std::vector<Bildpunkt>& elektrisch, const std::vector<Bildpunkt>& ideal) {
    const double e = Hoechste(elektrisch);
    // With a generator peak of 2 kW and an ideal peak of 10 kW the axis reaches min(3, 11) = 3 kW.
    // With an ideal peak of 2.2 kW it reaches 2.42 kW, and both curves fit. If no class delivers
    // power, the ideal curve alone sets the height.
    return e > 0 ? std::min(1.5 * e, 1.1 * Hoechste(ideal)) : 1.1 * Hoechste(ideal);
}

// Draws a circle for a class in operation and a cross for one that stands or runs away, with the
// wind speed beside it. A point for which the plot gives no coordinate gets neither mark nor
// label.
void Markiere(CDC& dc, const CWertebild& bild, const Generatorklasse& k) {
    const std::optional<int> x = bild.X(k.m_Drehzahl);
    const std::optional<int> y = bild.Y(k.m_Wellenleistung);
    if (!x || !y) {
        return;
    }
    dc.SelectObject(kStiftPunkt);
    if (k.m_Zustand == Generatorzustand::Betrieb) {
        dc.Ellipse(*x - kMarke, *y + kMarke, *x + kMarke, *y - kMarke);
    } else {
        dc.MoveTo(*x - kMarke, *y - kMarke);
        dc.LineTo(*x + kMarke, *y + kMarke);
        dc.MoveTo(*x - kMarke, *y + kMarke);
        dc.LineTo(*x + kMarke, *y - kMarke);
    }
    // Puts a stock pen back so that the device context does not keep kStiftPunkt selected.
    dc.SelectStockObject(BLACK_PEN);
    const char* zusatz = k.m_Zustand == Generatorzustand::Betrieb ? ""
                         : k.m_Zustand == Generatorzustand::Steht ? " steht"
                                                                  : " geht durch";
    // The label must not blank out the curves it sits on.
    const int vorher = dc.SetBkMode(TRANSPARENT);
    SchreibeText(dc, *x + 2 * kMarke, *y + 3 * kMarke, 28,
                 Formatiere("%.0f m/s%s", k.m_Wind, zusatz));
    dc.SetBkMode(vorher);
}

// Without a wind distribution the text falls to the Rayleigh wording with a mean of 0.00 m/s.
std::string Windtext(const std::optional<Windverteilung>& w) {
    if (w && !w->IstRayleigh()) {
        return Formatiere("Weibull-Verteilung k = %.2f, A = %.2f m/s (skaliert)", w->K(), w->A());
    }
    return Formatiere("Rayleigh-Verteilung bei %.2f m/s mittlerer Windgeschwindigkeit (skaliert)",
                      w ? w->Mittel() : 0.0);
}

int Zaehle(const Generatorbetrieb& b, Generatorzustand z) {
    return static_cast<int>(
        std::count_if(b.m_Klassen.begin(), b.m_Klassen.end(),
                      [z](const Generatorklasse& k) { return k.m_Zustand == z; }));
}

void ZeichneAngaben(CDC& dc, const Ertragsseite& s, const Generatorseite& g) {
    const Generatorbetrieb& b = g.m_Betrieb;
    const std::string legende[] = {
        "Elektrische Leistung am Generator (keine Begrenzung auf die Nennleistung)",
        Formatiere("Ideal: stets Cp %.3f bei Schnellaufzahl %.2f, gleicher Wirkungsgrad",
                   b.m_Bestes.m_Cp, b.m_Bestes.m_Schnellaufzahl),
        Windtext(g.m_Wind),
    };
    // Must stay in the order of legende, since the loop below pairs both arrays by index and its
    // bound of 3 is the length of both.
    const CPen* stifte[] = {&kStiftElektrisch, &kStiftIdeal, &kStiftWind};
    int y = s.m_Unten - 120;
    for (int i = 0; i < 3; ++i) {
        ZeichneMuster(dc, s.m_Links, y - 12, 80, *stifte[i]);
        SchreibeText(dc, s.m_Links + 100, y, kTabellenschrift, legende[i]);
        y += kTabellenzeile;
    }
    // The matching quality is NaN when the ideal yield is 0, and is then printed as 0.0. Otherwise
    // 1500 kWh against an ideal 2000 kWh reads 75.0 %.
    std::vector<std::string> zeilen = {
        "Generator: " + g.m_Generatorname,
        Formatiere("Rotormodell: %s", g.m_Modell == Rotormodell::Eigen
                                          ? "Blattmodell des Programms"
                                          : "Blattelement-Impuls-Theorie (Vergleich)"),
        Formatiere("Jahresertrag %.0f kWh, ideal %.0f kWh: Anpassungsgüte %.1f %%",
                   b.m_Ertrag.m_Energie, b.m_IdealerErtrag.m_Energie,
                   std::isfinite(b.m_Anpassungsguete) ? 100 * b.m_Anpassungsguete : 0.0),
        Formatiere("Klassen: %d in Betrieb, %d steht, %d geht durch",
                   Zaehle(b, Generatorzustand::Betrieb), Zaehle(b, Generatorzustand::Steht),
                   Zaehle(b, Generatorzustand::Durchgehen)),
    };
    // The suggestion is missing when it was not requested, when the generator is a load line from
    // a file, or when the rotor has no usable best point.
    if (b.m_Vorschlag) {
        zeilen.push_back(Formatiere("Vorschlag: k = %.4g V je 1/min ergibt %.0f kWh im Jahr",
                                    b.m_Vorschlag->m_K, b.m_Vorschlag->m_Energie));
    }
    // y carries on from the legend, so the table moves along if the legend gains a line.
    y += kTabellenzeile / 2;
    for (const std::string& z : zeilen) {
        SchreibeText(dc, s.m_TabelleX, y, kTabellenschrift, z);
        y += kTabellenzeile;
    }
}

} // namespace

// Curves go through bild, but marks and legend are drawn directly on dc at positions taken from
// bild, so bild must belong to the same dc. The marks come after the curves to lie on top of them.
void ZeichneGeneratorbedarf(CDC& dc, CWertebild& bild, const Generatorlinie& linie, bool mitRotor,
                            Legendenlage lage) {
    if (mitRotor) {
        for (const Rotorwellenkurve& k : linie.m_Rotor) {
            bild.ZeichneKurve(k.m_Punkte, kStiftRotor);
        }
    }
    bild.ZeichneKurve(linie.m_Bedarf, kStiftBedarf);
    for (const Generatorklasse& k : linie.m_Punkte) {
        Markiere(dc, bild, k);
    }
    std::vector<std::pair<const CPen*, const char*>> zeilen = {
        {&kStiftBedarf, kTextGeneratorbedarf}};
    if (mitRotor) {
        zeilen.emplace_back(&kStiftRotor, kTextRotorwelle);
    }
    constexpr int kSchrift = 28;
    constexpr int kMuster = 80;
    constexpr int kAbstand = 20;
    // The default place is inside the plot, near its upper left corner.
    int x = bild.Links() + 40;
    int y = bild.Oben() - 40;
    if (lage == Legendenlage::UeberDemBild) {
        // Right-aligned above the plot, beside the axis title, where no point's label can lie
        // under it: the lowest line on the title's row.
        dc.SelectObject(Zeilendruckerschrift(kSchrift));
        // The widest entry sets the common left edge. The extent depends on the selected font, so
        // the legend's font has to be selected before measuring.
        int breite = 0;
        for (const auto& z : zeilen) {
            breite = std::max(breite, dc.GetTextExtent(z.second).cx);
        }
        dc.SelectStockObject(SYSTEM_FONT);
        // With a right edge at 2000 and a widest text of 500, x is 1400: the sample runs to 1480
        // and the text from 1500 to 2000.
        x = bild.Rechts() - breite - kMuster - kAbstand;
        // The start is moved back by one line step for each entry after the first, so the last
        // entry lands on the title's row whether there are one or two.
        y = bild.Oben() + kGeneratorlegendeHoehe -
            kTabellenzeile * (static_cast<int>(zeilen.size()) - 1);
    }
    for (const auto& [stift, text] : zeilen) {
        ZeichneMuster(dc, x, y - 12, kMuster, *stift);
        SchreibeText(dc, x + kMuster + kAbstand, y, kSchrift, text);
        y += kTabellenzeile;
    }
}

// Keeps the yield page's frame and title but writes the reason where the plot would begin.
void ZeichneGeneratorhinweis(CBerechneRad& rad, const std::string& grund) {
    const Ertragsseite s = ZeichneErtragsseite(rad, kTitelGeneratorertrag);
    SchreibeText(*rad.m_pDC, s.m_Links, s.m_Oben, kTabellenschrift, grund);
}

void ZeichneGeneratorertrag(CBerechneRad& rad, const Generatorseite& g) {
    CDC& dc = *rad.m_pDC;
    const Ertragsseite s = ZeichneErtragsseite(rad, kTitelGeneratorertrag);
    // Both curves are needed before the plot is set up, since the axis height depends on their
    // peaks.
    const std::vector<Bildpunkt> elektrisch = Elektrisch(g.m_Betrieb);
    const std::vector<Bildpunkt> ideal = Ideal(g.m_Betrieb);
    const Achsenbereich y = BereichBis(Achsenhoehe(elektrisch, ideal));
    CWertebild bild(dc, s.m_Links, s.m_Oben, s.m_Rechts, s.m_Unten, {0, kLetzterWind, 5}, y);
    // Steps below 1 need decimals: ticks at 0.25 and 0.75 would otherwise read 0 and 1.
    bild.ZeichneAchsen("Windgeschwindigkeit in m/s", "Leistung in kW", "%.0f",
                       y.m_Schritt < 1 ? "%.2f" : "%.0f");
    // The distribution is no power, so it is scaled to the axis maximum. It is drawn first and the
    // generator's curve last, which keeps that one on top.
    bild.ZeichneKurve(Windpunkte(g.m_Wind, y.m_Max), kStiftWind);
    bild.ZeichneKurve(ideal, kStiftIdeal);
    bild.ZeichneKurve(elektrisch, kStiftElektrisch);
    ZeichneAngaben(dc, s, g);

    // The matching picture: shaft power over speed at the operating field's winds.
    const std::int32_t h = rad.m_SeitenHoehe;
    const Achsenbereich x2 = BereichBis(g.m_LinieBis);
    // A tenth of headroom keeps the highest power off the upper edge: 5 kW asks for an axis to
    // 5.5.
    const Achsenbereich y2 = BereichBis(1.1 * g.m_Linie.m_HoechsteLeistung);
    // Shares the left and right edges of the upper plot; its height is given as fractions of the
    // page, so it follows the page size.
    CWertebild feld(dc, s.m_Links, Anteil(0.68, h), s.m_Rechts, Anteil(0.93, h), x2, y2);
    feld.ZeichneAchsen("Umdrehungen/Min", "Wellenleistung in kW", "%.0f",
                       y2.m_Schritt < 1 ? "%.2f" : "%.0f");
    ZeichneGeneratorbedarf(dc, feld, g.m_Linie, true, Legendenlage::UeberDemBild);
}
