// The data-sheet page and the rotor view on the recording surface.
//
// Texts and rotor points of the example designs were computed independently with python3 from
// the record bytes and the published sizing, chord, Reynolds-number, power-coefficient and
// transform formulas. Page positions are the published ones or computed the same way.

#include "Testhilfen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A printer whose text cells are taller than the recording surface's: 61 units for any font.
class HoheZellenDC : public CAufzeichnungsDC {
public:
    HoheZellenDC() : CAufzeichnungsDC(DT_RASPRINTER, 202, 289) {}
    bool GetTextMetrics(TEXTMETRIC* metrik) const override {
        CAufzeichnungsDC::GetTextMetrics(metrik);
        metrik->tmHeight = 61;
        return true;
    }
};

// One blade of the rotor: the points of its MoveTo and LineTo calls in order.
using Umriss = std::vector<CPoint>;

// The rotor's calls are those after its pen; each blade starts with two moves (straight edge,
// root edge) and ends before the next blade's first move.
std::vector<Umriss> Fluegel(const CAufzeichnungsDC& dc) {
    std::vector<Umriss> fluegel;
    bool rotor = false;
    int zuege = 0;
    for (const Aufruf& a : dc.Aufrufe()) {
        if (a.Zeile() == "SelectObject Pen 0 3 0 0 0") {
            rotor = true;
        }
        if (!rotor || (a.m_Name != "MoveTo" && a.m_Name != "LineTo")) {
            continue;
        }
        if (a.m_Name == "MoveTo" && zuege++ % 2 == 0) {
            fluegel.emplace_back();
        }
        if (!fluegel.empty()) {
            fluegel.back().push_back({a.m_Werte[0], a.m_Werte[1]});
        }
    }
    return fluegel;
}

// Direction of the straight edge (the blade axis), in degrees counter-clockwise from downwards.
double Achsrichtung(const Umriss& u) {
    double dx = u[1].x - u[0].x;
    double dy = u[1].y - u[0].y;
    double grad = std::atan2(dx, -dy) * 180 / 3.14159265358979;
    return grad <= 0 ? grad + 360 : grad;
}

// The text drawn at baseline y after the text font was selected; empty when there is none.
std::string TextBei(const CAufzeichnungsDC& dc, int y) {
    for (const Aufruf& a : dc.Aufrufe("TextOut")) {
        if (a.m_Werte[1] == y && a.m_Text != "NORVALT") {
            return a.m_Text;
        }
    }
    return {};
}

class Datenblatt : public ::testing::Test {
protected:
    // The engine the view builds for the rotor page (scale kind 1) from an example design.
    std::unique_ptr<CBerechneRad> Baue(CDC& dc, const char* datei = "windrad500.rvk",
                                       int projektion = 0,
                                       const std::function<void(RadDaten&)>& aendere = {}) {
        EXPECT_TRUE(m_Dokument.DateiOeffnen(datei));
        if (aendere) {
            aendere(m_Dokument.m_Daten);
        }
        return ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, &m_Lauf, projektion, 1});
    }

    // The designs name their profiles relative to the examples folder.
    testhilfen::Arbeitsverzeichnis m_Hier{RUVEK_BEISPIELE};
    CSkriptMeldungen m_Meldungen;
    // The line step lives for the whole program run; every test is a fresh run.
    Programmlauf m_Lauf;
    CRuvekDoc m_Dokument;
    ProfilSpeicher m_Speicher;
    Kurvenhalter m_Kurven;
};

TEST_F(Datenblatt, BildschirmseiteMitAllenTextenUndPositionen) {
    // The page's numbers must not follow the user's locale.
    testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
    if (!deutsch.Gesetzt()) {
        GTEST_SKIP() << testhilfen::kDeutsch << " ist nicht installiert";
    }
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig());
    rad->ZeichneDatenblatt();

    // The text font is fixed-pitch, 30 units a character on this surface: the date ends at
    // 2000 - 70 = 1930.
    ASSERT_FALSE(rad->m_Datum.empty());
    int datumX = 1930 - static_cast<int>(Utf8Laenge(rad->m_Datum)) * 30;
    std::string erwartet = "SetMapMode 2\n"
                           "SelectObject Font 75 0 0 0 500 1 16 \"\"\n"
                           "Rectangle 12 -6 1940 -2940\n"
                           "SetTextColor 0 0 0\n"
                           "SetBkMode 1\n"
                           "TextOut 60 -69 \"NORVALT\"\n"
                           "SelectObject Font 50 0 0 0 400 0 48 \"LinePrinter\"\n"
                           "SetTextAlign 24\n"
                           "TextOut " +
                           std::to_string(datumX) + " -112 \"" + rad->m_Datum +
                           "\"\n"
                           "MoveTo 12 -202\n"
                           "LineTo 1940 -202\n";
    // Lines 4 to 21 at -112 - 45 k; lines 1, 3 and 9 stay empty.
    const char* const zeilen[] = {
        "TextOut 60 -292 \"Dateiname:                   windrad500.rvk\"",
        "TextOut 60 -337 \"Profildaten:                 naca4412.pro\"",
        "TextOut 60 -382 \"Maßstab:                     1:18\"",
        "TextOut 60 -427 \"Darstellungsart:             Abwicklung\"",
        "TextOut 60 -472 \"Flügel:                      optimal\"",
        "TextOut 60 -562 \"Leistung:                     500.00 (Watt)\"",
        "TextOut 60 -607 \"Schnellaufzahl Lambda:          6.00 (-)\"",
        "TextOut 60 -652 \"Anzahl der Flügel:              3.00 (-)\"",
        "TextOut 60 -697 \"Windgeschwindigkeit:            8.00 (m/sec)\"",
        "TextOut 60 -742 \"Wirkungsgrad:                   0.50 (-)\"",
        "TextOut 60 -787 \"Anstellwinkel des Flügels:      5.00 (Grad)\"",
        "TextOut 60 -832 \"Auftriebsbeiwert des Flügels:   1.01 (-)\"",
        "TextOut 60 -877 \"Gleitzahl des Flügels:         74.10 (-)\"",
        "TextOut 60 -922 \"Durchmesser des Rades:          2.01 (m)\"",
        "TextOut 60 -967 \"Drehzahl des Rades:           455.45 (1/min)\"",
        "TextOut 60 -1012 \"Leistungsbeiwert des Flügels:   0.4743 (-)\"",
        "TextOut 60 -1057 \"Reynoldszahl am Flügel:         2.3e+005 (-)\"",
        "SelectStockObject 13",
        // The rotor: pen, hub of radius trunc(0.1 * 559.12) = 55 and the centre mark of 6
        // around (1000, -2000).
        "SelectObject Pen 0 3 0 0 0",
        "Ellipse 1055 -1945 945 -2055",
        "Ellipse 1006 -1994 994 -2006",
    };
    for (const char* z : zeilen) {
        erwartet += z;
        erwartet += '\n';
    }
    std::string protokoll = dc.Protokoll();
    EXPECT_EQ(protokoll.substr(0, erwartet.size()), erwartet);
    // The page ends with the black stock pen selected, the system font already restored.
    ASSERT_FALSE(dc.Aufrufe().empty());
    EXPECT_EQ(dc.Aufrufe().back().Zeile(), "SelectStockObject 7");
    EXPECT_EQ(dc.Ausrichtung(), TA_LEFT | TA_BASELINE);
}

// Frame, header and rotor centre follow the page of each device; the fractions truncate
// toward zero, so negative coordinates round up.
TEST_F(Datenblatt, SeitenmasseJeGeraet) {
    struct Fall {
        const char* name;
        int technologie, breiteMm, hoeheMm;
        std::vector<int> rahmen, kopf, marke; // marke: the centre mark's ellipse
    };
    const Fall faelle[] = {
        {"bildschirm",
         DT_RASDISPLAY,
         320,
         240,
         {12, -6, 1940, -2940},
         {60, -69},
         {1006, -1994, 994, -2006}},
        {"druckerA4",
         DT_RASPRINTER,
         202,
         289,
         {12, -5, 1960, -2833},
         {60, -66},
         {1016, -1920, 1004, -1932}},
        {"druckerQuer",
         DT_RASPRINTER,
         297,
         210,
         {17, -4, 2881, -2058},
         {89, -48},
         {1493, -1392, 1477, -1408}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAufzeichnungsDC dc(f.technologie, f.breiteMm, f.hoeheMm);
        auto rad = Baue(dc);
        ASSERT_TRUE(rad && rad->IstGueltig());
        rad->ZeichneDatenblatt();
        ASSERT_EQ(dc.Aufrufe("Rectangle").size(), 1U);
        EXPECT_EQ(dc.Aufrufe("Rectangle")[0].m_Werte, f.rahmen);
        auto texte = dc.Aufrufe("TextOut");
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte[0].m_Text, "NORVALT");
        EXPECT_EQ(texte[0].m_Werte, f.kopf);
        auto kreise = dc.Aufrufe("Ellipse");
        ASSERT_EQ(kreise.size(), 2U);
        EXPECT_EQ(kreise[1].m_Werte, f.marke);
    }
}

TEST_F(Datenblatt, ZeilenabstandDerErstenSeiteGiltFuerDenGanzenLauf) {
    // Screen first (cell 50: step -45), then a printer with cells of 61, which on its own
    // would step -55.
    CAufzeichnungsDC bildschirm = CAufzeichnungsDC::Bildschirm();
    Baue(bildschirm)->ZeichneDatenblatt();
    EXPECT_EQ(m_Lauf.m_Zeilenabstand, -45);
    HoheZellenDC drucker;
    Baue(drucker)->ZeichneDatenblatt();
    EXPECT_EQ(m_Lauf.m_Zeilenabstand, -45);
    EXPECT_EQ(TextBei(drucker, -292), "Dateiname:                   windrad500.rvk");
    EXPECT_EQ(TextBei(drucker, -1057).rfind("Reynoldszahl", 0), 0U);

    // A run that starts on that printer keeps its step -55 (y0 = trunc(-137.5) = -137).
    m_Lauf = Programmlauf{};
    HoheZellenDC ersterDrucker;
    Baue(ersterDrucker)->ZeichneDatenblatt();
    EXPECT_EQ(m_Lauf.m_Zeilenabstand, -55);
    EXPECT_EQ(TextBei(ersterDrucker, -357), "Dateiname:                   windrad500.rvk");
    CAufzeichnungsDC spaeter = CAufzeichnungsDC::Bildschirm();
    Baue(spaeter)->ZeichneDatenblatt();
    EXPECT_EQ(TextBei(spaeter, -357), "Dateiname:                   windrad500.rvk");
}

TEST_F(Datenblatt, DarstellungsartUndFluegelNachMethode) {
    struct Fall {
        const char* name;
        int methode, projektion;
        const char* zeile7;
        const char* zeile8;
    };
    const Fall faelle[] = {
        {"optimal", 1, 0, "Darstellungsart:             Abwicklung",
         "Flügel:                      optimal"},
        {"projektion", 1, 1, "Darstellungsart:             Projektion",
         "Flügel:                      optimal"},
        {"methode1", 2, 0, "Darstellungsart:             Abwicklung",
         "Flügel:                      vereinfacht(1)"},
        {"methode2", 3, 1, "Darstellungsart:             Projektion",
         "Flügel:                      vereinfacht(2)"},
        {"methode3", 4, 0, "Darstellungsart:             Abwicklung",
         "Flügel:                      vereinfacht(3)"},
        {"methode4", 5, 0, "Darstellungsart:             Abwicklung",
         "Flügel:                      vereinfacht(4)"},
        {"methode5", 6, 0, "Darstellungsart:             Abwicklung",
         "Flügel:                      vereinfacht(5)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
        auto rad = Baue(dc, "windrad500.rvk", f.projektion, [&](RadDaten& d) {
            d.m_Methode = f.methode;
            d.m_EinbauwinkelLin = 0.7;
            d.m_FluegelbreiteLin = 0.7;
            d.m_VariationM3a = 0.5;
            d.m_VariationM3b = 0.5;
        });
        ASSERT_TRUE(rad);
        rad->ZeichneDatenblatt();
        EXPECT_EQ(TextBei(dc, -427), f.zeile7);
        EXPECT_EQ(TextBei(dc, -472), f.zeile8);
    }
}

TEST_F(Datenblatt, UnbekannteMethodeLaesstDieFluegelzeileLeer) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    ASSERT_TRUE(m_Dokument.DateiOeffnen("windrad500.rvk"));
    m_Dokument.m_Daten.m_Methode = 7;
    CBerechneRad rad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, &m_Lauf, 0, 1});
    rad.ZeichneDatenblatt();
    EXPECT_EQ(TextBei(dc, -472), "");
    EXPECT_EQ(TextBei(dc, -562), "Leistung:                     500.00 (Watt)");
}

// Values that the engine does not check (it sizes nothing from them) reach the page as they
// are: printed, however wide, never converted.
TEST_F(Datenblatt, NichtEndlicheUndRiesigeWerteWerdenGedruckt) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig());
    rad->m_Daten->m_Leistung = kNaN;
    rad->m_Daten->m_Gleitzahl = 1e20;
    rad->m_Leistungsbeiwert = -std::numeric_limits<double>::infinity();
    rad->ZeichneDatenblatt();
    EXPECT_EQ(TextBei(dc, -562), "Leistung:                        nan (Watt)");
    EXPECT_EQ(TextBei(dc, -877), "Gleitzahl des Flügels:       100000000000000000000.00 (-)");
    EXPECT_EQ(TextBei(dc, -1012), "Leistungsbeiwert des Flügels:     -inf (-)");
}

// Blade k stands at k * m_Fluegelteilung degrees (integer pitch), counted counter-clockwise
// from downwards, drawn from k = z down to 1.
TEST_F(Datenblatt, FluegelZahlUndStellung) {
    struct Fall {
        const char* name;
        int anzahl;
        std::vector<double> winkel;
    };
    std::vector<double> sieben;
    std::vector<double> sechsundzwanzig;
    for (int k = 7; k >= 1; --k) {
        sieben.push_back(51.0 * k);
    }
    for (int k = 26; k >= 1; --k) {
        sechsundzwanzig.push_back(13.0 * k);
    }
    const Fall faelle[] = {
        {"vier", 4, {360, 270, 180, 90}},
        {"sieben", 7, sieben},
        {"sechsundzwanzig", 26, sechsundzwanzig},
        // 360 / z truncates to 0: every blade stands pointing down, drawn once.
        {"ueber360", 400, {360}},
        {"zweiMilliarden", 2000000000, {360}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
        auto rad =
            Baue(dc, "windrad500.rvk", 0, [&](RadDaten& d) { d.m_AnzahlFluegel = f.anzahl; });
        ASSERT_TRUE(rad && rad->IstGueltig());
        rad->ZeichneDatenblatt();
        auto fluegel = Fluegel(dc);
        ASSERT_EQ(fluegel.size(), f.winkel.size());
        for (std::size_t i = 0; i < fluegel.size(); ++i) {
            // The straight edge is some 500 units long; truncating its ends moves its
            // direction by less than 0.3 degrees.
            EXPECT_NEAR(Achsrichtung(fluegel[i]), f.winkel[i], 0.3) << "blade " << i;
        }
    }
}

// Selected points of each blade of the 500 W rotor: straight edge, root edge, the middle and the
// last point of the chord edge and the tip's closing point. The reference may truncate a
// sum that lies within rounding of a whole unit to the other side, hence one unit of tolerance.
TEST_F(Datenblatt, FluegelumrisseDes500WattRades) {
    struct Punkt {
        int index, x, y;
    };
    struct Fall {
        const char* name;
        int projektion;
        std::vector<std::vector<Punkt>> fluegel;
    };
    const Fall faelle[] = {
        {"abwicklung",
         0,
         {{{0, 1034, -2055},
           {1, 1034, -2559},
           {2, 1034, -2055},
           {3, 928, -2054},
           {29, 985, -2306},
           {54, 1006, -2559},
           {55, 1034, -2559}},
          {{0, 934, -2002},
           {1, 498, -1750},
           {2, 934, -2002},
           {3, 987, -1911},
           {29, 741, -1834},
           {54, 512, -1726},
           {55, 498, -1750}},
          {{0, 1030, -1942},
           {1, 1466, -1690},
           {2, 1030, -1942},
           {3, 1083, -2033},
           {29, 1272, -1858},
           {54, 1480, -1714},
           {55, 1466, -1690}}}},
        {"projektion",
         1,
         {{{0, 1027, -2055},
           {1, 1027, -2559},
           {2, 1027, -2055},
           {3, 940, -2054},
           {29, 978, -2306},
           {54, 999, -2559},
           {55, 1027, -2559}},
          {{0, 938, -1996},
           {1, 501, -1744},
           {2, 938, -1996},
           {3, 981, -1921},
           {29, 744, -1828},
           {54, 515, -1720},
           {55, 501, -1744}},
          {{0, 1033, -1948},
           {1, 1470, -1696},
           {2, 1033, -1948},
           {3, 1077, -2023},
           {29, 1276, -1864},
           {54, 1484, -1720},
           {55, 1470, -1696}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
        auto rad = Baue(dc, "windrad500.rvk", f.projektion);
        ASSERT_TRUE(rad && rad->IstGueltig());
        rad->ZeichneDatenblatt();
        auto fluegel = Fluegel(dc);
        ASSERT_EQ(fluegel.size(), f.fluegel.size());
        for (std::size_t k = 0; k < fluegel.size(); ++k) {
            // Two moves, straight edge, root edge, 51 points from hub to tip, the tip.
            ASSERT_EQ(fluegel[k].size(), 56U) << "blade " << k;
            for (const Punkt& p : f.fluegel[k]) {
                const CPoint& ist = fluegel[k][static_cast<std::size_t>(p.index)];
                EXPECT_NEAR(ist.x, p.x, 1) << "blade " << k << " point " << p.index;
                EXPECT_NEAR(ist.y, p.y, 1) << "blade " << k << " point " << p.index;
            }
        }
    }
}

// Records the sizing would refuse, forced onto a valid engine, and the corners of a valid
// record: every drawing ends, hub and centre mark stay where they can be drawn.
TEST_F(Datenblatt, EntartetesRadEndet) {
    struct Fall {
        const char* name;
        std::function<void(CBerechneRad&)> aendere;
        std::size_t fluegel;    // blades drawn
        std::size_t ellipsen;   // hub and centre mark, when drawable
        std::size_t hoechstens; // LineTo calls of the whole page at most
    };
    const Fall faelle[] = {
        {"nabeEins", [](CBerechneRad& r) { r.m_Daten->m_Nabe = 1; }, 0, 2, 1},
        {"nabeUeberEins", [](CBerechneRad& r) { r.m_Daten->m_Nabe = 1.5; }, 0, 2, 1},
        {"nabeNaN", [](CBerechneRad& r) { r.m_Daten->m_Nabe = kNaN; }, 0, 1, 1},
        {"radiusNull", [](CBerechneRad& r) { r.m_Radius = 0; }, 0, 2, 1},
        {"radiusNaN", [](CBerechneRad& r) { r.m_Radius = kNaN; }, 0, 1, 1},
        {"radiusRiesig", [](CBerechneRad& r) { r.m_Radius = 1e12; }, 0, 1, 1},
        // 5.6e-7 units between hub and tip: the truncated radius never passes the tip's
        // within the edge's bound.
        {"radiusWinzig", [](CBerechneRad& r) { r.m_Radius = 6.2e-7; }, 3, 2, 1 + 3 * 1003},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
        auto rad = Baue(dc);
        ASSERT_TRUE(rad && rad->IstGueltig());
        f.aendere(*rad);
        rad->ZeichneDatenblatt();
        EXPECT_EQ(Fluegel(dc).size(), f.fluegel);
        EXPECT_EQ(dc.Aufrufe("Ellipse").size(), f.ellipsen);
        EXPECT_LE(dc.Aufrufe("LineTo").size(), f.hoechstens);
        EXPECT_EQ(dc.Aufrufe().back().Zeile(), "SelectStockObject 7");
    }
}

TEST_F(Datenblatt, NabeNullBeginntDieFluegelImMittelpunkt) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc, "windrad500.rvk", 0, [](RadDaten& d) { d.m_Nabe = 0; });
    ASSERT_TRUE(rad && rad->IstGueltig());
    rad->ZeichneDatenblatt();
    auto kreise = dc.Aufrufe("Ellipse");
    ASSERT_EQ(kreise.size(), 2U);
    EXPECT_EQ(kreise[0].m_Werte, (std::vector<int>{1000, -2000, 1000, -2000}));
    // The optimal chord vanishes at the axis, so each blade's outline starts at the centre.
    auto fluegel = Fluegel(dc);
    ASSERT_EQ(fluegel.size(), 3U);
    for (const Umriss& u : fluegel) {
        ASSERT_EQ(u.size(), 56U);
        EXPECT_EQ(u[0], (CPoint{1000, -2000}));
        EXPECT_EQ(u[2], (CPoint{1000, -2000}));
    }
}

TEST_F(Datenblatt, VerworfenerEntwurfMitNabeEinsZeichnetKeineFluegel) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc, "windrad500.rvk", 0, [](RadDaten& d) { d.m_Nabe = 1; });
    ASSERT_TRUE(rad);
    EXPECT_FALSE(rad->IstGueltig());
    // The view draws nothing for it; should the page run anyway, it ends without blades.
    rad->ZeichneDatenblatt();
    EXPECT_TRUE(Fluegel(dc).empty());
}

} // namespace
