// The chart frame on the recording surface: ranges, header lines, Skaliere, mapping, grid,
// labels, the curve's pen lifting, curve names, and the cases the limits leave undefined.
//
// Expected coordinates were worked out by hand from the screen's plot rectangle (left 400,
// right 1800, top -450, bottom -1500) and the recording surface's metrics (created fonts: cell
// height = font height, widest character 3/5 of it).

#include "Kennlinienhilfen.h"

#include "charts/Diagrammbericht.h"
#include "charts/Grafik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace kennlinien;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class Rahmen : public ::testing::Test {
protected:
    void SetUp() override {
        rad = bank.Baue();
        ASSERT_TRUE(rad && rad->IstGueltig());
        bank.Daten().m_NeuBerechnen = 0; // draw stored curves only
        bank.bildschirm.Leere();
    }
    CGrafik Grafik() { return CGrafik(1800, -1500, 400, -450, rad.get()); }
    // A stored curve y(x) at the given x values.
    void Speichere(const std::vector<Kurvenpunkt>& punkte) {
        Kurvenpunkt* k = bank.kurven.Kurve(1);
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            k[i + 1] = punkte[i];
        }
        k[punkte.size() + 1] = Kurvenpunkt{Kurvenende, Kurvenende};
    }
    void Manuell(double minX, double maxX, int teilX, double minY, double maxY, int teilY) {
        RadDaten& d = bank.Daten();
        d.m_Automatik = 0;
        d.m_MinX = minX;
        d.m_MaxX = maxX;
        d.m_TeilungX = teilX;
        d.m_MinY = minY;
        d.m_MaxY = maxY;
        d.m_TeilungY = teilY;
    }
    Werkbank bank;
    std::unique_ptr<CBerechneRad> rad;
};

TEST_F(Rahmen, AutomatischerXBereichFolgtDerAuslegungsschnellaufzahl) {
    bank.Daten().m_Automatik = 1;
    bank.Daten().m_Schnellaufzahl = 7;
    CGrafik g7 = Grafik();
    EXPECT_EQ(g7.m_XMin, 2);
    EXPECT_EQ(g7.m_XMax, 12);
    EXPECT_DOUBLE_EQ(g7.m_SchrittX, 0.2);
    bank.Daten().m_Schnellaufzahl = 4; // 4 - 5 <= 0 gives 1
    CGrafik g4 = Grafik();
    EXPECT_EQ(g4.m_XMin, 1);
    EXPECT_EQ(g4.m_XMax, 9);
    // Manual limits above 0 are taken as they are.
    Manuell(1.5, 20, 5, 0, 1, 5);
    CGrafik gm = Grafik();
    EXPECT_EQ(gm.m_XMin, 1.5);
    EXPECT_EQ(gm.m_XMax, 20);
    EXPECT_EQ(gm.m_YMin, 1e38);
    EXPECT_EQ(gm.m_YMax, -1e38);
    EXPECT_EQ(gm.m_Intervalle, 50);
    EXPECT_EQ(gm.m_Streifen, 50);
}

TEST_F(Rahmen, KopfzeilenHabenIhreBeschriftungenUndFormate) {
    RadDaten& d = bank.Daten();
    d.m_Schnellaufzahl = 7;
    d.m_Windgeschwindigkeit = 8;
    d.m_Methode = 1;
    CGrafik opt = Grafik();
    EXPECT_STREQ(opt.m_ZeileFluegel, "Flügel:                         optimal");
    EXPECT_STREQ(opt.m_ZeileSchnellaufzahl, "Auslegeschnellaufzahl:          7.00 (-)");
    EXPECT_STREQ(opt.m_ZeileWindgeschwindigkeit, "Auslegewindgeschwindigkeit:     8.00 (m/sec)");
    const std::string bezug = opt.m_ZeileBezug;
    EXPECT_EQ(bezug.substr(0, 29), "Bezugsleistung:              ");
    EXPECT_EQ(bezug.substr(bezug.size() - 7), " (Watt)");
    EXPECT_NEAR(std::atof(bezug.substr(29).c_str()), rad->Staudruckflaeche() * 8, 0.005);
    d.m_Methode = 3; // the number right-aligned in two places
    CGrafik einf = Grafik();
    EXPECT_STREQ(einf.m_ZeileFluegel, "Flügel:                         vereinfacht( 2)");
    EXPECT_EQ(std::string("Flügel:").size() + 25,
              std::string("Flügel:                         ").size());
    // A value too wide for the line is cut at 79 bytes.
    d.m_Schnellaufzahl = 1e300;
    CGrafik breit = Grafik();
    EXPECT_EQ(std::string(breit.m_ZeileSchnellaufzahl).size(), 79u);
}

struct SkaliereFall {
    const char* name;
    double min, max;
    double erwMin, erwMax, erwTeilung;
};

class Skalierung : public Rahmen, public ::testing::WithParamInterface<SkaliereFall> {};

TEST_P(Skalierung, GibtRundeSchritteUndErweitertNurDasMaximum) {
    const SkaliereFall& f = GetParam();
    CGrafik g = Grafik();
    double min = f.min, max = f.max, teilung = 0;
    g.Skaliere(min, max, teilung);
    // Hand-worked values; the tolerance covers the rounding of max + n*d - span.
    EXPECT_NEAR(min, f.erwMin, 1e-12);
    EXPECT_NEAR(max, f.erwMax, 1e-9);
    EXPECT_EQ(teilung, f.erwTeilung);
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Skalierung,
    ::testing::Values(SkaliereFall{"GanzeSpanne", 2, 12, 2, 12, 5},
                      SkaliereFall{"Eingerastet", 1.3, 9.7, 1, 11, 5},
                      SkaliereFall{"UnterEins", 0.013, 0.412, 0.013, 0.413, 4},
                      SkaliereFall{"RastenVerworfen", -0.3, 5.2, -0.3, 5.7, 6},
                      SkaliereFall{"Hunderte", 150, 1830, 150, 2150, 5},
                      SkaliereFall{"NegativerAnfang", -0.05, 1.32, -0.05, 1.55, 4},
                      SkaliereFall{"AufVier", 0, 3.7, 0, 4, 4},
                      SkaliereFall{"Betriebsfeld", 7.639437268, 1145.915590, 7, 1207, 6},
                      SkaliereFall{"Polare", -5, 16.3, -6, 18, 6},
                      // Without a span: the axis starts at the value (left to us).
                      SkaliereFall{"FlachBeiNull", 0, 0, 0, 1, 5},
                      SkaliereFall{"FlachBeiFuenf", 5, 5, 5, 8, 3},
                      SkaliereFall{"KeinePunkte", 1e38, -1e38, 0, 1, 5},
                      SkaliereFall{"KeineZahl", kNaN, 3, 0, 1, 5}),
    [](const ::testing::TestParamInfo<SkaliereFall>& info) { return info.param.name; });

TEST_F(Rahmen, HandgesetzteAchsenSetzenGitterBeschriftungUndKopfAnIhreStellen) {
    Manuell(1, 9, 4, 0, 1, 2);
    Speichere({{1, 0.5}, {5, 0.75}, {9, 0.25}});
    Diagrammbericht bericht;
    CGrafik g = Grafik();
    g.SetzeBericht(&bericht);
    ASSERT_EQ(g.Zeichne(), 0);
    // X(x) = trunc(175 x) + 225, Y(y) = trunc(1050 y) - 1500.
    EXPECT_EQ(g.m_VersatzX, 225);
    EXPECT_EQ(g.m_VersatzY, -1500);
    const std::string p = bank.bildschirm.Protokoll();
    // Page frame, plot rectangle, three interior verticals and one horizontal, dotted.
    EXPECT_NE(p.find("Rectangle 12 -6 1940 -2940\nRectangle 400 -450 1800 -1500\n"
                     "SelectObject Pen 2 1 0 0 0\n"
                     "MoveTo 750 -1500\nLineTo 750 -450\nMoveTo 1100 -1500\nLineTo 1100 -450\n"
                     "MoveTo 1450 -1500\nLineTo 1450 -450\nMoveTo 400 -975\nLineTo 1800 -975\n"
                     "SelectStockObject 7\n"),
              std::string::npos)
        << p;
    const std::vector<Text> t = Texte(bank.bildschirm);
    const char* xLabels[] = {"1.00", "3.00", "5.00", "7.00", "9.00"};
    for (int k = 0; k < 5; ++k) {
        const Text* label = FindeText(t, xLabels[k]);
        ASSERT_NE(label, nullptr) << xLabels[k];
        EXPECT_EQ(label->x, 400 + 350 * k - 40);
        EXPECT_EQ(label->y, -1520);
    }
    for (const char* y : {"0.000", "0.500", "1.000"}) {
        ASSERT_NE(FindeText(t, y), nullptr) << y;
        EXPECT_EQ(FindeText(t, y)->x, 400 - 144);
    }
    EXPECT_EQ(FindeText(t, "0.500")->y, -975 + 20);
    // Axis names, title, date and the header block below the date (step -67 for height 45).
    EXPECT_EQ(FindeText(t, "Schnellaufzahl")->x, 400 + 466);
    EXPECT_EQ(FindeText(t, "Schnellaufzahl")->y, -1580);
    EXPECT_EQ(FindeText(t, "Cp")->x, 400 - 240);
    EXPECT_EQ(FindeText(t, "Leistungsbeiwert=f(Schnellaufzahl)")->y, -450 + 135);
    EXPECT_EQ(FindeText(t, "Leistungsbeiwert=f(Schnellaufzahl)")->x, 750);
    EXPECT_EQ(rad->Lauf().m_Kopfabstand, -67);
    ASSERT_NE(FindeText(t, rad->m_Datum), nullptr);
    EXPECT_EQ(FindeText(t, rad->m_Datum)->x, 1440);
    EXPECT_EQ(FindeText(t, rad->m_Datum)->y, -1950);
    const std::string datei = "Dateiname:                      " + rad->m_Titel;
    ASSERT_NE(FindeText(t, datei), nullptr);
    EXPECT_EQ(FindeText(t, datei)->x, 180);
    EXPECT_EQ(FindeText(t, datei)->y, -1950 - 67);
    EXPECT_EQ(FindeText(t, g.m_ZeileBezug)->y, -1950 - 6 * 67);
    EXPECT_EQ(bericht.m_Kopfzeilen[0], datei);
    EXPECT_EQ(bericht.m_Kopfzeilen[1],
              "Profildaten:                    " + ProfilDateiName(bank.Daten()));
    EXPECT_EQ(bericht.m_Kopfzeilen[5], std::string(g.m_ZeileBezug));
    EXPECT_EQ(bericht.m_TeilX, 4);
    EXPECT_EQ(bericht.m_YMax, 1);
    // Fonts: LinePrinter of the modern family, heights 40 then 45, the system font between.
    EXPECT_NE(p.find("SelectObject Font 40"), std::string::npos);
    EXPECT_NE(p.find("SelectObject Font 45"), std::string::npos);
    EXPECT_NE(p.find("LinePrinter"), std::string::npos);
    // The curve: from the first point through all three.
    EXPECT_NE(p.find("MoveTo 400 -975\nLineTo 400 -975\nLineTo 1100 -713\nLineTo 1800 -1238\n"),
              std::string::npos);
}

TEST_F(Rahmen, PunkteAusserhalbDesYBereichsHebenDenStift) {
    Manuell(1, 9, 4, 0, 1, 2);
    // 3 and 5 lie above the range: moves there, and the line out of 5 back in is drawn.
    Speichere({{1, 0.5}, {3, 1.5}, {5, 2}, {7, 0.5}, {9, -0.5}, {9.5, 0.5}});
    CGrafik g = Grafik();
    ASSERT_EQ(g.Zeichne(), 0);
    const std::string p = bank.bildschirm.Protokoll();
    EXPECT_NE(p.find("MoveTo 400 -975\nLineTo 400 -975\nMoveTo 750 75\nMoveTo 1100 600\n"
                     "LineTo 1450 -975\nMoveTo 1800 -2025\n"),
              std::string::npos)
        << p;
    EXPECT_EQ(p.find("1887"), std::string::npos); // 9.5 lies beyond m_XMax: the curve stops
}

TEST_F(Rahmen, KurvennameStehtAufDemRasterdruckerWeiterLinks) {
    Manuell(1, 9, 4, 0, 1, 2);
    CGrafik schirm = Grafik();
    schirm.m_YMin = 0;
    schirm.m_YMax = 1;
    schirm.Abbildung();
    schirm.ZeichneKurvenname(5, 0.5, "8 m/s");
    const std::vector<Text> texte = Texte(bank.bildschirm);
    const Text* s = FindeText(texte, "8 m/s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, 1100 - 54); // 6 widest characters (18) halved on the screen
    EXPECT_EQ(s->y, -975 + 30);

    CAufzeichnungsDC drucker = CAufzeichnungsDC::Drucker(200, 280);
    std::unique_ptr<CBerechneRad> drad = bank.Baue(drucker);
    ASSERT_TRUE(drad && drad->IstGueltig());
    drucker.Leere();
    CGrafik papier(1800, -1500, 400, -450, drad.get());
    papier.m_YMin = 0;
    papier.m_YMax = 1;
    papier.Abbildung();
    papier.ZeichneKurvenname(5, 0.5, "8 m/s");
    EXPECT_EQ(FindeText(Texte(drucker), "8 m/s")->x, 1100 - 108);
}

struct TeilungFall {
    const char* name;
    int teilX;
    std::size_t senkrechte; // interior vertical grid lines
    std::size_t xLabels;
};

class Teilungen : public Rahmen, public ::testing::WithParamInterface<TeilungFall> {};

TEST_P(Teilungen, JedeTeilungszahlEndet) {
    const TeilungFall& f = GetParam();
    Manuell(1, 9, f.teilX, 0, 1, 1);
    Speichere({{1, 0.5}, {9, 0.5}});
    CGrafik g = Grafik();
    ASSERT_EQ(g.Zeichne(), 0);
    // TeilY 1: no horizontal lines; the verticals are the dotted pen's MoveTo/LineTo pairs
    // between the pen and the stock pen.
    const std::vector<Aufruf>& a = bank.bildschirm.Aufrufe();
    std::size_t linien = 0;
    bool gitter = false;
    for (const Aufruf& x : a) {
        if (x.Zeile() == "SelectObject Pen 2 1 0 0 0") {
            gitter = true;
        } else if (x.m_Name == "SelectStockObject") {
            gitter = false;
        } else if (gitter && x.m_Name == "LineTo") {
            ++linien;
        }
    }
    EXPECT_EQ(linien, f.senkrechte);
    std::size_t labels = 0;
    for (const Text& t : Texte(bank.bildschirm)) {
        labels += t.y == -1520 ? 1 : 0;
    }
    EXPECT_EQ(labels, f.xLabels);
}

INSTANTIATE_TEST_SUITE_P(Grenzfaelle, Teilungen,
                         ::testing::Values(TeilungFall{"Vier", 4, 3, 5},
                                           // 0 divisions: no grid line and only the first label.
                                           TeilungFall{"Null", 0, 0, 1},
                                           TeilungFall{"Negativ", -3, 0, 1},
                                           // Bounded at 1000 grid lines and 1001 labels.
                                           TeilungFall{"Riesig", 2000000000, 1000, 1001}),
                         [](const ::testing::TestParamInfo<TeilungFall>& info) {
                             return info.param.name;
                         });

struct GrenzFall {
    const char* name;
    double minX, maxX, minY, maxY;
};

class UnbrauchbareGrenzen : public Rahmen, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(UnbrauchbareGrenzen, LehnenDasDiagrammMitMeldungAb) {
    const GrenzFall& f = GetParam();
    Manuell(f.minX, f.maxX, 5, f.minY, f.maxY, 5);
    Speichere({{2, 0.5}, {3, 0.6}});
    CGrafik g = Grafik();
    EXPECT_EQ(g.Zeichne(), 1);
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Die Achsengrenzen ergeben kein Diagramm !"});
    EXPECT_TRUE(bank.bildschirm.Aufrufe().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Grenzfaelle, UnbrauchbareGrenzen,
    ::testing::Values(GrenzFall{"YGleich", 1, 9, 0.5, 0.5}, GrenzFall{"YVerkehrt", 1, 9, 1, 0},
                      GrenzFall{"XVerkehrt", 9, 1, 0, 1}, GrenzFall{"YKeineZahl", 1, 9, kNaN, 1},
                      GrenzFall{"XUnendlich", 1, std::numeric_limits<double>::infinity(), 0, 1},
                      GrenzFall{"YZuGross", 1, 9, -1.7e308, 1.7e308},
                      // Beyond what the interval dialog can hold: only from a file.
                      GrenzFall{"XUeberEinfacherGenauigkeit", 2.4e24, 5.4e67, 0, 1},
                      GrenzFall{"YUnterEinfacherGenauigkeit", 1, 9, -3.5e38, 1}),
    [](const ::testing::TestParamInfo<GrenzFall>& info) { return info.param.name; });

TEST_F(Rahmen, FlacheUndRiesigeGespeicherteKurvenWerdenGezeichnet) {
    bank.Daten().m_Automatik = 1;
    bank.Daten().m_Schnellaufzahl = 7;
    Speichere({{2, 0.25}, {7, 0.25}, {12, 0.25}});
    Diagrammbericht bericht;
    CGrafik flach = Grafik();
    flach.SetzeBericht(&bericht);
    ASSERT_EQ(flach.Zeichne(), 0);
    EXPECT_EQ(bericht.m_YMin, 0.25);
    EXPECT_NEAR(bericht.m_YMax, 1.25, 1e-12);
    EXPECT_EQ(bericht.m_TeilY, 5);
    // A point far off the page is left out instead of being converted.
    Speichere({{2, 0.25}, {7, 1e300}, {12, 0.25}});
    bank.Daten().m_Automatik = 0;
    Manuell(2, 12, 5, 0, 1, 5);
    bank.bildschirm.Leere();
    CGrafik weit = Grafik();
    EXPECT_EQ(weit.Zeichne(), 0);
    EXPECT_NE(bank.bildschirm.Protokoll().find("MoveTo 1800 -1238"), std::string::npos);
}

} // namespace
