// The blade page: page furniture, section marks with their labels, chord lines and sections,
// the planform below the rotor axis, the one-shot section export and the records whose hub
// ratio or section count would otherwise draw for ever.
//
// Reference coordinates come from an independent python3 evaluation of the sizing, the blade
// laws and the drawing rules for examples/windrad500.rvk with a hub ratio of 0.2 and four
// section steps (R = 1703.3636368704915 units on the screen, blade scale 1:6). Whole-unit
// coordinates are compared exactly: the nearest integer boundary of any truncated value lies
// 6e-7 units away, far beyond the rounding of the double arithmetic.

#include "Testhilfen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const CPen kRasterStift(PS_DOT, 3, RGB(192, 192, 192));
const CPen kMarkenStift(PS_DASHDOT, 3, RGB(255, 0, 0));
const CPen kNabenStift(PS_DOT, 3, RGB(0, 255, 0));
const CPen kUmrissBildschirm(PS_SOLID, 5, RGB(0, 0, 0));
const CPen kUmrissDrucker(PS_SOLID, 3, RGB(0, 0, 0));
const CPen kSchwarzerStift(PS_SOLID, 0, RGB(0, 0, 0)); // the stock black pen

// One polyline of the protocol: where it starts and the ends of its lines, with the pen that
// drew them. A move or a change of pen starts a new one.
struct Zug {
    CPen stift;
    std::vector<CPoint> punkte;
};

std::vector<Zug> Linienzuege(const CAufzeichnungsDC& dc) {
    std::vector<Zug> zuege;
    CPen stift;
    CPoint position;
    bool neu = true;
    for (const Aufruf& a : dc.Aufrufe()) {
        if (a.m_Name == "SelectObject Pen") {
            const auto& v = a.m_Werte;
            stift = CPen(v[0], v[1], RGB(v[2], v[3], v[4]));
            neu = true;
        } else if (a.m_Name == "SelectStockObject" && a.m_Werte[0] == BLACK_PEN) {
            stift = kSchwarzerStift;
            neu = true;
        } else if (a.m_Name == "MoveTo") {
            position = {a.m_Werte[0], a.m_Werte[1]};
            neu = true;
        } else if (a.m_Name == "LineTo") {
            if (neu) {
                zuege.push_back({stift, {position}});
                neu = false;
            }
            position = {a.m_Werte[0], a.m_Werte[1]};
            zuege.back().punkte.push_back(position);
        }
    }
    return zuege;
}

std::vector<Zug> MitStift(const std::vector<Zug>& zuege, const CPen& stift) {
    std::vector<Zug> aus;
    for (const Zug& z : zuege) {
        if (z.stift == stift) {
            aus.push_back(z);
        }
    }
    return aus;
}

// The section marks: lines from x = 100 to W - 100 at one height.
std::vector<int> MarkenHoehen(const std::vector<Zug>& zuege, int breite) {
    std::vector<int> hoehen;
    for (const Zug& z : MitStift(zuege, kMarkenStift)) {
        if (z.punkte.size() == 2 && z.punkte[0].x == 100 && z.punkte[1].x == breite - 100 &&
            z.punkte[0].y == z.punkte[1].y) {
            hoehen.push_back(z.punkte[0].y);
        }
    }
    return hoehen;
}

// The contour segments of the sections: drawn with the outline pen before the blade axis,
// which starts with the hub pen.
std::vector<Zug> Schnittsegmente(const std::vector<Zug>& zuege, const CPen& umriss) {
    std::vector<Zug> aus;
    for (const Zug& z : zuege) {
        if (z.stift == kNabenStift) {
            break;
        }
        if (z.stift == umriss) {
            aus.push_back(z);
        }
    }
    return aus;
}

// The blade axis, the edges and the planform: everything from the first hub-pen line on.
std::vector<Zug> Umriss(const std::vector<Zug>& zuege) {
    std::vector<Zug> aus;
    bool begonnen = false;
    for (const Zug& z : zuege) {
        begonnen = begonnen || z.stift == kNabenStift;
        if (begonnen) {
            aus.push_back(z);
        }
    }
    return aus;
}

const Aufruf* TextAufruf(const CAufzeichnungsDC& dc, const std::string& text) {
    for (const Aufruf& a : dc.Aufrufe()) {
        if (a.m_Name == "TextOut" && a.m_Text == text) {
            return &a;
        }
    }
    return nullptr;
}

void ErwarteText(const CAufzeichnungsDC& dc, const std::string& text, int x, int y) {
    const Aufruf* a = TextAufruf(dc, text);
    ASSERT_NE(a, nullptr) << "kein Text \"" << text << "\"";
    EXPECT_EQ(a->m_Werte, (std::vector<int>{x, y})) << text;
}

// windrad500 with hub ratio 0.2 and four section steps, opened in the examples folder (the
// design names its profile relative to it).
class FluegelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dokument.OnOpenDocument("windrad500.rvk"));
        Daten().m_Nabe = 0.2;
        Daten().m_AnzahlSchnitte = 4;
    }

    RadDaten& Daten() { return m_Dokument.m_Daten; }

    std::unique_ptr<CBerechneRad> Baue(CDC& dc, int projektion = 0) {
        return ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, nullptr, projektion, 2});
    }

    // The blade page of the current record, drawn on a fresh surface.
    void Zeichne(CAufzeichnungsDC& dc, int projektion = 0) {
        auto rad = Baue(dc, projektion);
        EXPECT_TRUE(rad && rad->IstGueltig() != 0);
        if (rad && rad->IstGueltig() != 0) {
            rad->ZeichneFluegel();
        }
    }

    // The polylines of the blade page on the screen or on an A4 printer.
    std::vector<Zug> Zuege(int projektion = 0, bool drucker = false) {
        CAufzeichnungsDC dc =
            drucker ? CAufzeichnungsDC::Drucker(202, 289) : CAufzeichnungsDC::Bildschirm();
        Zeichne(dc, projektion);
        return Linienzuege(dc);
    }

    testhilfen::Arbeitsverzeichnis m_Hier{RUVEK_BEISPIELE};
    CSkriptMeldungen m_Meldungen;
    CRuvekDoc m_Dokument;
    ProfilSpeicher m_Speicher;
    Kurvenhalter m_Kurven;
};

// ---- Page furniture on the screen and on an A4 printer ------------------------------------

struct Seitenfall {
    const char* name;
    bool drucker;
    int breite;
    int rahmen[4];   // frame rectangle
    int titel[2];    // title position (the date shares its y)
    int massstab[2]; // scale line position
    const char* massstabText;
    int datumEnde;     // x where the date ends
    int kopf;          // header rule and top of the grid
    int links, rechts; // grid and header rule, left and right
    int unten;         // bottom of the grid
    int mitte;         // blade axis, origin of both series of verticals
    int senkrechte[2]; // outermost verticals, right and left
    int waagrechte;    // lowest horizontal
    int spalteRadius;  // x of the relative-radius labels
    int spalteWinkel;  // x of the twist labels
    int achse;         // y of the rotor axis
};

class FluegelSeite : public FluegelTest, public ::testing::WithParamInterface<Seitenfall> {};

TEST_P(FluegelSeite, RahmenTexteRasterUndKopflinieSitzenAufIhrenKoordinaten) {
    const Seitenfall& f = GetParam();
    CAufzeichnungsDC dc =
        f.drucker ? CAufzeichnungsDC::Drucker(202, 289) : CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    rad->ZeichneFluegel();
    const auto& aufrufe = dc.Aufrufe();
    ASSERT_GE(aufrufe.size(), 3U);

    // The text font first; stock pen and system font again at the end; alignment untouched.
    EXPECT_EQ(aufrufe.front().Zeile(), "SelectObject Font 50 0 0 0 400 0 48 \"LinePrinter\"");
    EXPECT_EQ(aufrufe[aufrufe.size() - 2].Zeile(), "SelectStockObject 7");
    EXPECT_EQ(aufrufe.back().Zeile(), "SelectStockObject 13");
    EXPECT_TRUE(dc.Aufrufe("SetTextAlign").empty());

    ASSERT_EQ(dc.Aufrufe("Rectangle").size(), 1U);
    EXPECT_EQ(dc.Aufrufe("Rectangle")[0].m_Werte,
              (std::vector<int>{f.rahmen[0], f.rahmen[1], f.rahmen[2], f.rahmen[3]}));
    ErwarteText(dc, rad->m_Titel + ", Abwicklung, optimal", f.titel[0], f.titel[1]);
    ErwarteText(dc, f.massstabText, f.massstab[0], f.massstab[1]);
    // The fixed-pitch test font is 30 units per character at height 50.
    const int datumBreite = 30 * static_cast<int>(Utf8Laenge(rad->m_Datum));
    ErwarteText(dc, rad->m_Datum, f.datumEnde - datumBreite, f.titel[1]);

    const auto zuege = Linienzuege(dc);
    std::vector<std::vector<CPoint>> raster;
    for (const Zug& z : MitStift(zuege, kRasterStift)) {
        raster.push_back(z.punkte);
    }
    std::vector<std::vector<CPoint>> erwartet;
    for (int x = f.mitte; x <= f.senkrechte[0]; x += 100) {
        erwartet.push_back({{x, f.kopf}, {x, f.unten}});
    }
    // The centre line belongs to both series.
    for (int x = f.mitte; x >= f.senkrechte[1]; x -= 100) {
        erwartet.push_back({{x, f.kopf}, {x, f.unten}});
    }
    for (int y = f.kopf; y >= f.waagrechte; y -= 100) {
        erwartet.push_back({{f.links, y}, {f.rechts, y}});
    }
    EXPECT_EQ(raster, erwartet);

    const auto schwarz = MitStift(zuege, kSchwarzerStift);
    ASSERT_EQ(schwarz.size(), 1U);
    EXPECT_EQ(schwarz[0].punkte, (std::vector<CPoint>{{f.links, f.kopf}, {f.rechts, f.kopf}}));

    // The first mark (the hub) carries its labels in the two label columns, the rotor axis
    // (origin of the blade axis) sits on the centre line at the page's eighth.
    EXPECT_EQ(MarkenHoehen(zuege, f.breite).size(), 5U);
    const Aufruf* relativ = TextAufruf(dc, " 0.20*R");
    const Aufruf* winkel = TextAufruf(dc, " 21.7°");
    ASSERT_NE(relativ, nullptr);
    ASSERT_NE(winkel, nullptr);
    EXPECT_EQ(relativ->m_Werte[0], f.spalteRadius);
    EXPECT_EQ(winkel->m_Werte[0], f.spalteWinkel);
    const auto umriss = Umriss(zuege);
    ASSERT_FALSE(umriss.empty());
    EXPECT_EQ(umriss[0].punkte.front(), (CPoint{f.mitte, f.achse}));
}

INSTANTIATE_TEST_SUITE_P(Seiten, FluegelSeite,
                         ::testing::Values(
                             // W = 2000, H = -3000.
                             Seitenfall{"Bildschirm",
                                        false,
                                        2000,
                                        {12, -6, 1940, -2940},
                                        {34, -36},
                                        {34, -93},
                                        "Maßstab: 1: 6",
                                        1918,
                                        -210,
                                        12,
                                        1940,
                                        -2940,
                                        1000,
                                        {1900, 100},
                                        -2910,
                                        1706,
                                        120,
                                        -375},
                             // W = 2020, H = -2890: trunc(12.12), trunc(-5.78), 2020 - trunc(60.6),
                             // -2890 - trunc(-57.8); scale 1:7 for this page height.
                             Seitenfall{"DruckerA4",
                                        true,
                                        2020,
                                        {12, -5, 1960, -2833},
                                        {34, -34},
                                        {34, -89},
                                        "Maßstab: 1: 7",
                                        1938,
                                        -202,
                                        12,
                                        1960,
                                        -2833,
                                        1010,
                                        {1910, 110},
                                        -2802,
                                        1724,
                                        121,
                                        -361}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Marks, labels, chord lines and sections ----------------------------------------------

TEST_F(FluegelTest,
       MarkenBeschriftungenUndSehnenAufDenSchnittradienAuchUnterDeutschemGebietsschema) {
    // The labels are program values: a decimal comma would be a fault.
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    {
        testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
        if (!deutsch.Gesetzt()) {
            GTEST_SKIP() << testhilfen::kDeutsch << " ist nicht installiert";
        }
        Zeichne(dc);
    }

    const auto zuege = Linienzuege(dc);
    // r/R = 0.2, 0.4, 0.6, 0.8, 1.0: y = -375 - trunc(r).
    const std::vector<int> marken = {-715, -1056, -1397, -1737, -2078};
    EXPECT_EQ(MarkenHoehen(zuege, 2000), marken);

    struct Beschriftung {
        const char* relativ;
        int yRelativ;
        const char* winkel;
        int yWinkel;
    };
    const Beschriftung beschriftungen[] = {
        {" 0.20*R", -727, " 21.7°", -646},   {" 0.40*R", -1068, " 10.2°", -987},
        {" 0.60*R", -1409, "  5.4°", -1328}, {" 0.80*R", -1749, "  2.9°", -1668},
        {" 1.00*R", -2090, "  1.3°", -2009},
    };
    for (const auto& b : beschriftungen) {
        ErwarteText(dc, b.relativ, 1706, b.yRelativ);
        ErwarteText(dc, b.winkel, 120, b.yWinkel);
    }

    // Chord lines: from -0.2 c to 1.2 c, turned by the twist about the leading edge at
    // (250, mark y); positive twist lifts the trailing edge.
    std::vector<std::vector<CPoint>> sehnen;
    for (const Zug& z : MitStift(zuege, kMarkenStift)) {
        if (z.punkte[0].x != 100) {
            sehnen.push_back(z.punkte);
        }
    }
    const std::vector<std::vector<CPoint>> erwartet = {
        {{194, -737}, {584, -582}},   {{211, -1062}, {481, -1014}}, {{223, -1399}, {416, -1381}},
        {{229, -1738}, {377, -1730}}, {{233, -2078}, {352, -2075}},
    };
    EXPECT_EQ(sehnen, erwartet);
}

TEST_F(FluegelTest, SchnitteStehenGedrehtAufIhrenMarkenMitDerVorderkanteLinks) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    rad->ZeichneFluegel();
    const auto proSchnitt =
        static_cast<std::size_t>(rad->m_AnzahlKontur1 - 1 + rad->m_AnzahlKontur2 - 1);
    const auto segmente = Schnittsegmente(Linienzuege(dc), kUmrissBildschirm);
    ASSERT_EQ(segmente.size(), 5 * proSchnitt);

    // Leading edge at (250, mark y); the point farthest from it is the trailing edge, one
    // unprojected chord away in the twist direction (python: chord and trailing edge of the
    // true section; 3 units allow for the truncation of the contour points).
    struct Schnittfall {
        int y;
        double sehne;
        double hinten[2];
    };
    const Schnittfall faelle[] = {
        {-715, 300.636, {529.389, -603.988}},   {-1056, 196.556, {443.476, -1021.344}},
        {-1397, 139.300, {388.681, -1383.888}}, {-1737, 106.859, {356.723, -1731.622}},
        {-2078, 86.403, {336.380, -2075.980}},
    };
    for (std::size_t k = 0; k < 5; ++k) {
        const Schnittfall& f = faelle[k];
        CPoint fern;
        double abstand = -1;
        for (std::size_t i = k * proSchnitt; i < (k + 1) * proSchnitt; ++i) {
            for (const CPoint& p : segmente[i].punkte) {
                const double d = std::hypot(p.x - 250, p.y - f.y);
                if (d > abstand) {
                    abstand = d;
                    fern = p;
                }
            }
        }
        EXPECT_EQ(segmente[k * proSchnitt].punkte.front().x, 250) << "Schnitt " << k;
        EXPECT_NEAR(segmente[k * proSchnitt].punkte.front().y, f.y, 1) << "Schnitt " << k;
        EXPECT_NEAR(abstand, f.sehne, 3) << "Schnitt " << k;
        EXPECT_NEAR(fern.x, f.hinten[0], 3) << "Schnitt " << k;
        EXPECT_NEAR(fern.y, f.hinten[1], 3) << "Schnitt " << k;
    }
}

// ---- The planform: development and projection ---------------------------------------------

struct Umrissfall {
    const char* name;
    int projektion;
    int wurzelTiefe; // trunc of the root chord, projected or not
    std::vector<CPoint> nabenzone;
};

class FluegelUmriss : public FluegelTest, public ::testing::WithParamInterface<Umrissfall> {};

TEST_P(FluegelUmriss, DerFluegelHaengtUnterDerRotorachseMitDerTiefeNachRechts) {
    const Umrissfall& f = GetParam();
    const auto zuege = Zuege(f.projektion);
    const auto umriss = Umriss(zuege);
    ASSERT_EQ(umriss.size(), 5U);

    // Blade axis: hub pen from the rotor axis point (1000, -375) down to the hub radius
    // (trunc 340), outline pen on to the tip (trunc 1703) and the tip edge (chord 86.40,
    // projected 86.38).
    EXPECT_EQ(umriss[0].stift, kNabenStift);
    EXPECT_EQ(umriss[0].punkte, (std::vector<CPoint>{{1000, -375}, {1000, -715}}));
    EXPECT_EQ(umriss[1].stift, kUmrissBildschirm);
    EXPECT_EQ(umriss[1].punkte, (std::vector<CPoint>{{1000, -715}, {1000, -2078}, {1086, -2078}}));
    EXPECT_EQ(umriss[2].stift, kUmrissBildschirm);
    EXPECT_EQ(umriss[2].punkte, (std::vector<CPoint>{{1000, -715}, {1000 + f.wurzelTiefe, -715}}));

    // Hub zone from the rotor axis point: eleven radii 0.01 + k * 34.07.
    EXPECT_EQ(umriss[3].stift, kNabenStift);
    EXPECT_EQ(umriss[3].punkte, f.nabenzone);

    // Outside the hub: 51 radii to the tip, continuing from the last hub-zone point; every
    // point lies right of the blade axis and between the rotor axis and the tip.
    EXPECT_EQ(umriss[4].stift, kUmrissBildschirm);
    const auto& aussen = umriss[4].punkte;
    ASSERT_EQ(aussen.size(), 52U);
    EXPECT_EQ(aussen[0], f.nabenzone.back());
    EXPECT_EQ(aussen[1], (CPoint{1000 + f.wurzelTiefe, -714}));
    EXPECT_EQ(aussen.back(), (CPoint{1086, -2077}));
    for (const CPoint& p : aussen) {
        EXPECT_GE(p.x, 1000);
        EXPECT_LE(p.y, -375);
        EXPECT_GE(p.y, -2078);
    }
}

INSTANTIATE_TEST_SUITE_P(Umrisse, FluegelUmriss,
                         ::testing::Values(
                             // Root chord 300.64 at r = 340.67.
                             Umrissfall{"Abwicklung",
                                        0,
                                        300,
                                        {{1000, -375},
                                         {1000, -375},
                                         {1123, -408},
                                         {1211, -442},
                                         {1269, -476},
                                         {1305, -510},
                                         {1323, -544},
                                         {1329, -578},
                                         {1328, -612},
                                         {1321, -646},
                                         {1311, -680},
                                         {1300, -714}}},
                             // The same chords times cos(twist); the root's 21.7 degrees give 279.
                             Umrissfall{"Projektion",
                                        1,
                                        279,
                                        {{1000, -375},
                                         {1000, -375},
                                         {1078, -408},
                                         {1146, -442},
                                         {1200, -476},
                                         {1240, -510},
                                         {1266, -544},
                                         {1281, -578},
                                         {1288, -612},
                                         {1289, -646},
                                         {1285, -680},
                                         {1279, -714}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FluegelTest, DieProjektionLaesstSchnitteUndSehnenUnveraendert) {
    const auto abwicklung = Zuege(0);
    const auto projektion = Zuege(1);
    auto schnitteUndSehnen = [](const std::vector<Zug>& zuege) {
        std::vector<std::vector<CPoint>> aus;
        for (const Zug& z : zuege) {
            if (z.stift == kNabenStift) {
                break;
            }
            aus.push_back(z.punkte);
        }
        return aus;
    };
    EXPECT_EQ(schnitteUndSehnen(abwicklung), schnitteUndSehnen(projektion));
    EXPECT_NE(Umriss(abwicklung)[2].punkte, Umriss(projektion)[2].punkte);
}

TEST_F(FluegelTest, AufDemDruckerDuennererUmrissUndZehnSchritteJeSegment) {
    struct Geraet {
        bool drucker;
        CPen umriss;
        std::size_t mindestens; // lines per segment: the steps, one more by rounding
    };
    const Geraet geraete[] = {{false, kUmrissBildschirm, 2}, {true, kUmrissDrucker, 10}};
    for (const Geraet& g : geraete) {
        const auto zuege = Zuege(0, g.drucker);
        const auto segmente = Schnittsegmente(zuege, g.umriss);
        ASSERT_FALSE(segmente.empty());
        for (const Zug& z : segmente) {
            EXPECT_GE(z.punkte.size() - 1, g.mindestens);
            EXPECT_LE(z.punkte.size() - 1, g.mindestens + 1);
        }
        EXPECT_EQ(MitStift(Umriss(zuege), g.umriss).size(), 3U);
    }
}

// ---- Title by projection and blade method -------------------------------------------------

struct Titelfall {
    const char* name;
    int methode;
    int projektion;
    const char* zusatz;
};

class FluegelTitel : public FluegelTest, public ::testing::WithParamInterface<Titelfall> {};

TEST_P(FluegelTitel, TitelNenntPlanformUndFluegel) {
    const Titelfall& f = GetParam();
    Daten().m_Methode = f.methode;
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc, f.projektion);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    rad->ZeichneFluegel();
    ErwarteText(dc, rad->m_Titel + f.zusatz, 34, -36);
}

INSTANTIATE_TEST_SUITE_P(
    Titel, FluegelTitel,
    ::testing::Values(Titelfall{"OptimalProjektion", 1, 1, ", Projektion, optimal"},
                      Titelfall{"Vereinfacht1", 2, 0, ", Abwicklung, vereinfacht(1)"},
                      Titelfall{"Vereinfacht5Projektion", 6, 1, ", Projektion, vereinfacht(5)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The pending section export -----------------------------------------------------------

TEST_F(FluegelTest, DerAusstehendeExportNimmtDenErstenSchnittDenDerNabe) {
    const testhilfen::Profilordner verzeichnis("ruvek-fluegel");
    const fs::path datei = verzeichnis / "schnitt.txt";
    ASSERT_TRUE(SetzeSchnittDatei(Daten(), datei.string()));
    Daten().m_SchnittSpeichern = 1;

    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    rad->ZeichneFluegel();
    EXPECT_EQ(Daten().m_SchnittSpeichern, 0);

    // One section's export: 11 lines per contour segment, 12 where the ten summed steps stay
    // just below the segment's end. Its largest x is that section's chord in mm, 30.06 at the
    // hub (python; 0.4 R would give 19.66 and the tip 8.64); the extra step may pass the
    // trailing edge by a tenth of the last, very short segment, hence 0.05 mm.
    const auto segmente =
        static_cast<std::size_t>(rad->m_AnzahlKontur1 - 1 + rad->m_AnzahlKontur2 - 1);
    std::ifstream ein(datei);
    std::string zeile;
    std::size_t zeilen = 0;
    double groesstesX = -1;
    while (std::getline(ein, zeile)) {
        ++zeilen;
        groesstesX = std::max(groesstesX, ZahlAusText(zeile.c_str(), nullptr));
    }
    EXPECT_GE(zeilen, 11 * segmente);
    EXPECT_LE(zeilen, 12 * segmente);
    EXPECT_NEAR(groesstesX, 30.06, 0.05);

    // Every section is still drawn.
    EXPECT_EQ(Schnittsegmente(Linienzuege(dc), kUmrissBildschirm).size(), 5 * segmente);
}

// ---- Records that must not draw for ever --------------------------------------------------

struct Grenzfall {
    const char* name;
    double nabe;
    int schnitte;
    std::size_t marken;
    int ersteMarke; // y of the hub mark
};

class FluegelGrenzfall : public FluegelTest, public ::testing::WithParamInterface<Grenzfall> {};

TEST_P(FluegelGrenzfall, DieZeichnungEndetMitBegrenzterZahlVonMarken) {
    const Grenzfall& f = GetParam();
    Daten().m_Nabe = f.nabe;
    Daten().m_AnzahlSchnitte = f.schnitte;
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    rad->ZeichneFluegel();
    const auto zuege = Linienzuege(dc);
    const auto marken = MarkenHoehen(zuege, 2000);
    ASSERT_EQ(marken.size(), f.marken);
    EXPECT_EQ(marken.front(), f.ersteMarke);
    if (f.marken > 1) {
        auto spitze = Abgeschnitten(rad->m_Radius);
        ASSERT_TRUE(spitze);
        EXPECT_EQ(marken.back(), -375 - *spitze);
    }
    // Hub zone and outside each end within the planform's bound of 1000 points.
    for (const Zug& z : Umriss(zuege)) {
        EXPECT_LE(z.punkte.size(), 1001U);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grenzen, FluegelGrenzfall,
    ::testing::Values(
        // Only the hub radius; the hub is at trunc(0.2 * 1703.36) = 340 below the axis.
        Grenzfall{"KeineSchnitte", 0.2, 0, 1, -715},
        Grenzfall{"NegativeSchnitte", 0.2, -5, 1, -715},
        // The complete print's largest count gives 1001 radii; python: the sum of the 1000
        // steps ends 7e-12 beyond the tip, within the tolerance.
        Grenzfall{"TausendSchnitte", 0.2, 1000, 1001, -715},
        Grenzfall{"ZweiMilliardenSchnitte", 0.2, 2000000000, 1001, -715},
        // Without a hub the first mark is the rotor axis itself and the hub zone's step is 0.
        Grenzfall{"OhneNabe", 0.0, 3, 4, -375},
        // A hub zone whose step is lost against 0.01 would never reach its end.
        Grenzfall{"WinzigeNabe", 1e-300, 3, 4, -375}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FluegelTest, NabenverhaeltnisEinsEndet) {
    // Stored in the record: the rotor cannot be sized and the page stays empty.
    Daten().m_Nabe = 1;
    CAufzeichnungsDC leer = CAufzeichnungsDC::Bildschirm();
    auto ungueltig = Baue(leer);
    ASSERT_TRUE(ungueltig);
    EXPECT_EQ(ungueltig->IstGueltig(), 0);
    ungueltig->ZeichneFluegel();
    EXPECT_TRUE(leer.Aufrufe().empty());

    // Reaching a sized engine's drawing, it leaves no step between the marks or along the
    // planform outside the hub: one mark at the tip and a single outside point.
    Daten().m_Nabe = 0.2;
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    auto rad = Baue(dc);
    ASSERT_TRUE(rad && rad->IstGueltig() != 0);
    Daten().m_Nabe = 1;
    rad->ZeichneFluegel();
    const auto zuege = Linienzuege(dc);
    EXPECT_EQ(MarkenHoehen(zuege, 2000), (std::vector<int>{-2078}));
    const auto umriss = Umriss(zuege);
    ASSERT_FALSE(umriss.empty());
    EXPECT_EQ(umriss.back().stift, kUmrissBildschirm);
    EXPECT_EQ(umriss.back().punkte.size(), 2U);
}

} // namespace
