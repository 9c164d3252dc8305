// The data-sheet page: frame, header, date, what the design is and its values with the sizing
// results, then the rotor seen from the front (Rad.cpp).

#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Seite.h"

#include "doc/RadDaten.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A text line of the page: k counts line steps down from the date's line.
struct Textzeile {
    int k;
    std::string text;
};

// The blade as the page names it, by m_Methode; an empty text for a method the program does not
// know, which then gets no line.
std::string Fluegelzeile(std::int32_t methode) {
    const std::string fluegel = Fluegeltext(methode);
    return fluegel.empty() ? fluegel : "Flügel:                      " + fluegel;
}

// The labels end at character 29 (the Reynolds label at 32) and the text font is of fixed
// pitch, so all values start in one column.
std::vector<Textzeile> Textzeilen(CBerechneRad& rad) {
    const RadDaten& d = *rad.m_Daten;
    std::vector<Textzeile> z;
    z.push_back({4, "Dateiname:                   " + rad.m_Titel});
    z.push_back(
        {5, Formatiere("%s%s", "Profildaten:                 ", ProfilDateiName(d).c_str())});
    z.push_back({6, Formatiere("%s%2i", "Maßstab:                     1:", rad.m_MassstabRad)});
    z.push_back({7, rad.m_Projektion != 0 ? "Darstellungsart:             Projektion"
                                          : "Darstellungsart:             Abwicklung"});
    if (std::string fluegel = Fluegelzeile(d.m_Methode); !fluegel.empty()) {
        z.push_back({8, fluegel});
    }
    const char* const f = "%s%7.2f%s";
    z.push_back({10, Formatiere(f, "Leistung:                    ", d.m_Leistung, " (Watt)")});
    z.push_back({11, Formatiere(f, "Schnellaufzahl Lambda:       ", d.m_Schnellaufzahl, " (-)")});
    z.push_back({12, Formatiere(f, "Anzahl der Flügel:           ",
                                static_cast<double>(d.m_AnzahlFluegel), " (-)")});
    z.push_back(
        {13, Formatiere(f, "Windgeschwindigkeit:         ", d.m_Windgeschwindigkeit, " (m/sec)")});
    z.push_back({14, Formatiere(f, "Wirkungsgrad:                ", d.m_Wirkungsgrad, " (-)")});
    z.push_back({15, Formatiere(f, "Anstellwinkel des Flügels:   ", d.m_Anstellwinkel, " (Grad)")});
    z.push_back({16, Formatiere(f, "Auftriebsbeiwert des Flügels:", d.m_Auftriebsbeiwert, " (-)")});
    z.push_back({17, Formatiere(f, "Gleitzahl des Flügels:       ", d.m_Gleitzahl, " (-)")});
    z.push_back({18, Formatiere(f, "Durchmesser des Rades:       ", rad.m_Durchmesser, " (m)")});
    z.push_back({19, Formatiere(f, "Drehzahl des Rades:          ", rad.m_Drehzahl, " (1/min)")});
    z.push_back({20, Formatiere("%s%9.4f%s",
                                "Leistungsbeiwert des Flügels:", rad.m_Leistungsbeiwert, " (-)")});
    // Only the number carries an "e+" or "e-", so widening the whole line touches just it.
    z.push_back(
        {21, DreistelligerExponent(Formatiere("%s%4.1e%s", "Reynoldszahl am Flügel:         ",
                                              rad.Reynoldszahl(0.72), " (-)"))});
    return z;
}

// The line step comes from the first surface that draws the page and stays for the whole run,
// so a page printed after the screen page keeps the screen's spacing.
std::int32_t Zeilenabstand(CDC& dc, std::int32_t& zeilenabstand) {
    if (zeilenabstand == 0) {
        TEXTMETRIC tm;
        if (!dc.GetTextMetrics(&tm)) {
            tm = TEXTMETRIC{};
        }
        // Integer division truncates toward zero, and -10/11 of any int fits an int.
        zeilenabstand =
            static_cast<std::int32_t>(-10 * static_cast<std::int64_t>(tm.tmHeight) / 11);
    }
    return zeilenabstand;
}

// Baseline of line k, counted from the date's line at 5/2 line steps below the page top;
// nothing when a surface's giant cell height pushes it out of range.
std::optional<std::int32_t> Grundlinie(int k, std::int32_t d) {
    const std::int64_t y0 = 5 * static_cast<std::int64_t>(d) / 2;
    return Abgeschnitten(static_cast<double>(y0) + k * static_cast<double>(d));
}

} // namespace

void CBerechneRad::ZeichneDatenblatt() {
    CDC& dc = *m_pDC;
    const std::int32_t W = m_SeitenBreite;
    const std::int32_t H = m_SeitenHoehe;
    dc.SetMapMode(MM_LOMETRIC);

    const CFont textschrift = Zeilendruckerschrift(50);
    CFont titelschrift;
    titelschrift.CreateFont(75, 0, 0, 0, FW_MEDIUM, true, false, false, ANSI_CHARSET,
                            DEFAULT_PITCH | FF_ROMAN, "");
    dc.SelectObject(titelschrift);

    // Drawn with the default white brush, the frame also clears the page.
    ZeichneRahmen(dc, RahmenDerSeite(W, H));
    dc.SetTextColor(FensterTextFarbe);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(Anteil(0.03, W), Anteil(0.023, H), "NORVALT");

    dc.SelectObject(textschrift);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    const std::int32_t d = Zeilenabstand(dc, Lauf().m_Zeilenabstand);

    // The date ends 70 units inside the page's right edge.
    auto x = Abgeschnitten(static_cast<double>(W) - dc.GetTextExtent(m_Datum).cx - 70);
    if (auto y = Grundlinie(0, d); x && y) {
        dc.TextOut(*x, *y, m_Datum);
    }
    if (auto y = Grundlinie(2, d)) {
        dc.MoveTo(Anteil(0.006, W), *y);
        dc.LineTo(W - Anteil(0.03, W), *y);
    }
    for (const Textzeile& zeile : Textzeilen(*this)) {
        if (auto y = Grundlinie(zeile.k, d)) {
            dc.TextOut(Anteil(0.03, W), *y, zeile.text);
        }
    }

    dc.SelectStockObject(SYSTEM_FONT);
    ZeichneRad();
}
