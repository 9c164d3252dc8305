// The large print: one page of it and the page loop that carries the continuation from page
// to page, on recording surfaces.
//
// Page values were worked out by hand (screen 2000 x -3000; an A4 printer 2020 x -2890: frame
// bottom -2833, leading edge of page 1 at trunc(0.236 H) = -682, later pages start at
// trunc(0.004 H) = -11). The chord line's x and the first segment that does not fit are
// computed here from the profile file's own points and the engine's chord (true chord 966.0944
// units at half the radius of the example, python3), so a fault in the page's layout or in its
// continuation shows, not a copy of it.

#include "SchnittBeispiel.h"

#include "drawings/Grossdrucklauf.h"
#include "platform/SkriptMeldungen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace schnitt_test;

// The points of the segments one page drew with its outline pen (3 wide on a printer, 5 on
// the screen). The moves to the leading edge between the contours draw nothing and may lie
// off the page: a move counts only when a line follows it.
std::vector<Aufruf> Umriss(const CAufzeichnungsDC& dc) {
    const std::string stift = dc.GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER
                                  ? "SelectObject Pen 0 3 0 0 0"
                                  : "SelectObject Pen 0 5 0 0 0";
    std::vector<Aufruf> aus;
    bool drin = false;
    const auto& aufrufe = dc.Aufrufe();
    for (std::size_t i = 0; i < aufrufe.size(); ++i) {
        const Aufruf& a = aufrufe[i];
        const bool linieFolgt = i + 1 < aufrufe.size() && aufrufe[i + 1].m_Name == "LineTo";
        if (a.m_Name.rfind("Select", 0) == 0) {
            drin = a.Zeile() == stift;
        } else if (drin && (a.m_Name == "LineTo" || (a.m_Name == "MoveTo" && linieFolgt))) {
            aus.push_back(a);
        }
    }
    return aus;
}

std::vector<Aufruf> NachStift(const CAufzeichnungsDC& dc, const std::string& stift) {
    std::vector<Aufruf> aus;
    bool drin = false;
    for (const auto& a : dc.Aufrufe()) {
        if (a.m_Name.rfind("Select", 0) == 0) {
            drin = a.Zeile() == stift;
        } else if (drin) {
            aus.push_back(a);
        }
    }
    return aus;
}

// Segments placed on a page: each starts with a move.
int Abschnitte(const CAufzeichnungsDC& dc) {
    const auto umriss = Umriss(dc);
    return static_cast<int>(std::count_if(umriss.begin(), umriss.end(),
                                          [](const Aufruf& a) { return a.m_Name == "MoveTo"; }));
}

std::vector<std::string> Texte(const CAufzeichnungsDC& dc) {
    std::vector<std::string> texte;
    for (const auto& a : dc.Aufrufe("TextOut")) {
        texte.push_back(a.m_Text);
    }
    return texte;
}

// The largest ordinate magnitude of points 1..n-1, as the band of the chord line uses it.
double GroessteOrdinate(const std::vector<Punkt>& p) {
    double m = 0;
    for (std::size_t k = 1; k + 1 < p.size(); ++k) {
        m = std::max(m, std::fabs(p[k].y));
    }
    return m;
}

const Konturen& Naca4412() {
    static const Konturen k = LeseKonturen(fs::path(RUVEK_BEISPIELE) / "naca4412.pro");
    return k;
}

TEST(Grossdruck, EineSeiteFuerEineKurzeSehne) {
    Beispiel beispiel;
    beispiel.Daten().m_GrossdruckOben = 1;
    beispiel.Daten().m_GrossdruckUnten = 1;
    beispiel.m_Lauf.m_Seitennummer = 7;
    auto dc = CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    rad->ZeichneGrossdruck();
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterOben, -1);
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterUnten, -1);
    EXPECT_EQ(Abschnitte(dc), 2 * 59);

    const double c = rad->Fluegeltiefe(0.5 * rad->m_Radius, 0);
    ASSERT_NEAR(c, 966.0944, 1e-3);
    const int t1 = static_cast<int>(GroessteOrdinate(Naca4412().m_Oben) * c);
    const int t2 = static_cast<int>(GroessteOrdinate(Naca4412().m_Unten) * c);
    const int sx = t2 + (2000 - t2 - t1) / 2;
    EXPECT_EQ(beispiel.m_Lauf.m_SehnenX, sx);
    const auto rot = NachStift(dc, "SelectObject Pen 0 3 255 0 0");
    ASSERT_EQ(rot.size(), 2u);
    EXPECT_EQ(rot[0].Zeile(), "MoveTo " + std::to_string(sx) + " -6");
    EXPECT_EQ(rot[1].Zeile(), "LineTo " + std::to_string(sx) + " -2940");

    // The leading edge below the text box; the upper side (positive y) right of the chord
    // line, the lower side left of it, each as far out as its largest ordinate.
    const auto umriss = Umriss(dc);
    ASSERT_FALSE(umriss.empty());
    EXPECT_EQ(umriss.front().Zeile(), "MoveTo " + std::to_string(sx) + " -708");
    int rechts = sx;
    int links = sx;
    int unten = 0;
    for (const auto& a : umriss) {
        rechts = std::max(rechts, a.m_Werte[0]);
        links = std::min(links, a.m_Werte[0]);
        unten = std::min(unten, a.m_Werte[1]);
    }
    // Points sit on whole units of the chord frame: within two units of the largest ordinate.
    EXPECT_NEAR(rechts, sx + t1, 2);
    EXPECT_NEAR(links, sx - t2, 2);
    EXPECT_NEAR(unten, -708 - c, 2); // the trailing edge, a chord below the leading edge

    // The first page carries the text block and page number 1 between two slashes.
    const auto texte = Texte(dc);
    ASSERT_EQ(texte.size(), 9u);
    EXPECT_EQ(texte[1], "Datei: " + rad->m_Titel);
    EXPECT_EQ(texte[8], "/ 1 /");
    EXPECT_EQ(dc.Aufrufe("TextOut").back().Zeile(), "TextOut 1000 -2950 \"/ 1 /\"");
    EXPECT_EQ(beispiel.m_Lauf.m_Seitennummer, 1);
    EXPECT_EQ(dc.Aufrufe().back().Zeile(), "SelectStockObject 13");
}

// A surface is not movable: each page's is made in place.
std::unique_ptr<CAufzeichnungsDC> NeueSeite(bool drucker) {
    return std::unique_ptr<CAufzeichnungsDC>(new CAufzeichnungsDC(
        drucker ? CAufzeichnungsDC::Drucker(202, 289) : CAufzeichnungsDC::Bildschirm()));
}

// A print over several pages, page by page through the loop, each page on a surface of its own.
struct Lauf {
    explicit Lauf(bool drucker, double massstab) : m_Drucker(drucker) {
        m_Beispiel.Daten().m_Massstab = massstab;
    }
    Grossdruckbericht Drucke(int hoechstSeiten = kGrossdruckHoechstSeiten) {
        return DruckeGrossdruck(
            [this](int seite) {
                EXPECT_EQ(seite, static_cast<int>(m_Seiten.size()) + 1);
                // What the page before left for this one.
                m_Weiter.push_back({m_Beispiel.Daten().m_GrossdruckWeiterOben,
                                    m_Beispiel.Daten().m_GrossdruckWeiterUnten});
                m_Seiten.push_back(NeueSeite(m_Drucker));
                return m_Beispiel.Rad(*m_Seiten.back());
            },
            hoechstSeiten);
    }

    bool m_Drucker;
    Beispiel m_Beispiel;
    std::vector<std::unique_ptr<CAufzeichnungsDC>> m_Seiten;
    std::vector<std::array<int, 2>> m_Weiter;
};

// The first segment k whose end lies more than `platz` units down the chord from `anfang`
// (truncated, as the page places it), or -1. No end may lie within a unit of the limit, or
// the one-unit turn of the program's 270 degrees would decide.
int ErsterUnpassender(const std::vector<Punkt>& p, int ab, double c, double anfang, int platz) {
    for (int k = ab; k + 1 < static_cast<int>(p.size()); ++k) {
        const double abstand = std::trunc(p[k + 1].x * c) - anfang;
        EXPECT_GT(std::fabs(abstand - platz), 1.5) << "Abschnitt " << k;
        if (abstand > platz) {
            return k;
        }
    }
    return -1;
}

TEST(Grossdrucklauf, DreiDruckseiten) {
    Lauf lauf(true, 0.16);
    const auto bericht = lauf.Drucke();
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Fertig);
    ASSERT_EQ(bericht.m_Seiten, 3);
    ASSERT_EQ(lauf.m_Seiten.size(), 3u);
    EXPECT_EQ(lauf.m_Beispiel.Daten().m_GrossdruckOben, -1);
    EXPECT_EQ(lauf.m_Beispiel.Daten().m_GrossdruckUnten, -1);

    // Page 1 from the leading edge at -682 down to the frame at -2833.
    const double c = 966.0944 / 0.16;
    const auto& p = Naca4412();
    const int k1 = ErsterUnpassender(p.m_Oben, 1, c, 0, 2833 - 682);
    const int k2 = ErsterUnpassender(p.m_Unten, 1, c, 0, 2833 - 682);
    EXPECT_EQ(lauf.m_Weiter[1], (std::array<int, 2>{k1, k2}));

    int summe = 0;
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s + 1);
        const auto& dc = *lauf.m_Seiten[s];
        summe += Abschnitte(dc);
        // Every placed segment lies whole within the frame.
        for (const auto& a : Umriss(dc)) {
            EXPECT_GE(a.m_Werte[1], -2833) << a.Zeile();
            EXPECT_LE(a.m_Werte[1], -5) << a.Zeile();
        }
        // One chord line for all pages; the text block on the first only; the page numbers
        // count on a printer.
        const auto rot = NachStift(dc, "SelectObject Pen 0 3 255 0 0");
        ASSERT_EQ(rot.size(), 2u);
        EXPECT_EQ(rot[0].Zeile(),
                  "MoveTo " + std::to_string(lauf.m_Beispiel.m_Lauf.m_SehnenX) + " -5");
        const auto texte = Texte(dc);
        EXPECT_EQ(texte.size(), s == 0 ? 9u : 1u);
        EXPECT_EQ(texte.back(), "/ " + std::to_string(s + 1) + " /");
    }
    EXPECT_EQ(summe, 2 * 59) << "each segment on exactly one page";

    // Page 2 begins with the segment that did not fit, its first point just below the top.
    int oben = std::numeric_limits<int>::min();
    for (const auto& a : Umriss(*lauf.m_Seiten[1])) {
        oben = std::max(oben, a.m_Werte[1]);
    }
    EXPECT_GE(oben, -13);
    EXPECT_LE(oben, -10);
    // Later pages are ruled over the whole frame: the first vertical starts at the top.
    const auto gitter = NachStift(*lauf.m_Seiten[1], "SelectObject Pen 2 3 192 192 192");
    ASSERT_FALSE(gitter.empty());
    EXPECT_EQ(gitter.front().Zeile(), "MoveTo 1010 -5");
}

// On the screen the page number stays 1; the screen only previews the page it shows.
TEST(Grossdrucklauf, BildschirmZaehltNichtWeiter) {
    Lauf lauf(false, 0.16);
    const auto bericht = lauf.Drucke();
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Fertig);
    ASSERT_GE(bericht.m_Seiten, 2);
    for (const auto& dc : lauf.m_Seiten) {
        EXPECT_EQ(Texte(*dc).back(), "/ 1 /");
    }
}

// A finished contour (-1) is left out of later pages while the other continues; an index from
// a file that names no segment ends its contour without reading outside the points.
struct Startfall {
    const char* name;
    int oben, unten;
    int weiterOben, weiterUnten;
    int abschnitte;
};

class Startindizes : public ::testing::TestWithParam<Startfall> {};

TEST_P(Startindizes, FertigeKonturBleibtFertig) {
    const auto& f = GetParam();
    Beispiel beispiel;
    beispiel.Daten().m_GrossdruckOben = f.oben;
    beispiel.Daten().m_GrossdruckUnten = f.unten;
    auto dc = CAufzeichnungsDC::Bildschirm();
    beispiel.Rad(dc)->ZeichneGrossdruck();
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterOben, f.weiterOben);
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterUnten, f.weiterUnten);
    EXPECT_EQ(Abschnitte(dc), f.abschnitte);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Startindizes,
                         ::testing::Values(Startfall{"ObenFertig", -1, 40, -1, -1, 20},
                                           Startfall{"UntenFertig", 30, -1, -1, -1, 30},
                                           Startfall{"Null", 0, 0, -1, -1, 0},
                                           Startfall{"Unsinn", -5, 100000, -1, -1, 0},
                                           Startfall{"Kleinste", std::numeric_limits<int>::min(),
                                                     60, -1, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A segment longer than a page can never be placed: the page that places nothing ends the
// print as incomplete, with a message, instead of being repeated or reported as done.
struct Langfall {
    const char* name;
    const char* kontur;
    double massstab;
    int seiten;
    int weiter; // the record's m_GrossdruckOben after the print
};

class LangerAbschnitt : public ::testing::TestWithParam<Langfall> {};

TEST_P(LangerAbschnitt, DruckEndetUndSagtWarum) {
    const auto& f = GetParam();
    CSkriptMeldungen meldungen;
    Profilordner temp("ruvek-schnitt");
    const auto profil = temp / "lang.pro";
    const int punkte =
        static_cast<int>(std::count(f.kontur, f.kontur + std::strlen(f.kontur), '\n'));
    std::ofstream(profil) << "a=" << punkte << " b=" << punkte << "\n" << f.kontur << f.kontur;
    Lauf lauf(true, f.massstab);
    ASSERT_TRUE(SetzeProfilDatei(lauf.m_Beispiel.Daten(), profil.string()));
    const auto bericht = lauf.Drucke();
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Unvollstaendig);
    EXPECT_EQ(bericht.m_Seiten, f.seiten);
    EXPECT_EQ(lauf.m_Beispiel.Daten().m_GrossdruckOben, f.weiter);
    EXPECT_EQ(lauf.m_Beispiel.Daten().m_GrossdruckUnten, f.weiter);
    int summe = 0; // segments placed
    for (const auto& dc : lauf.m_Seiten) {
        summe += Abschnitte(*dc);
    }
    EXPECT_LT(summe, 2 * (punkte - 1));
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_EQ(meldungen.Texte()[0], bericht.m_Grund);
    EXPECT_NE(bericht.m_Grund.find("unvollständig"), std::string::npos) << bericht.m_Grund;
    EXPECT_NE(bericht.m_Grund.find("länger, als eine Seite fasst"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Massstaebe, LangerAbschnitt,
    ::testing::Values(
        // c = 10053: three short segments (300 units) on page 1; the last (9750) fits nowhere.
        Langfall{"LetzterPasstNirgends", "0 0\n0.01 0.01\n0.02 0.014\n0.03 0.017\n1 0.001\n",
                 0.0961, 2, 4},
        // c = 25000: ten segments of 2500 units; page 1 has room for 2151 below the text
        // block, so it places nothing and both contours stay at their first segment.
        Langfall{"ErsterPasstNicht",
                 "0 0\n0.1 0.03\n0.2 0.05\n0.3 0.06\n0.4 0.06\n0.5 0.05\n0.6 0.045\n"
                 "0.7 0.035\n0.8 0.025\n0.9 0.015\n1 0\n",
                 966.0944 / 25000, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A section the print cannot show is refused on the first engine, before its page is drawn,
// with a message naming the reason: a scale outside 0.01 .. 99.99 or not finite, a position
// outside 0 .. 1, a missing profile.
struct Ablehnungsfall {
    const char* name;
    double massstab;
    double lage;
    const char* profil;
    const char* grund;
};

class GrossdruckAbgelehnt : public ::testing::TestWithParam<Ablehnungsfall> {};

TEST_P(GrossdruckAbgelehnt, KeineSeiteUndEineMeldung) {
    const auto& f = GetParam();
    CSkriptMeldungen meldungen;
    Lauf lauf(true, f.massstab);
    lauf.m_Beispiel.Daten().m_SchnittPosition = f.lage;
    ASSERT_TRUE(SetzeProfilDatei(lauf.m_Beispiel.Daten(), f.profil));
    const auto bericht = lauf.Drucke();
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Unbrauchbar);
    EXPECT_EQ(bericht.m_Seiten, 0);
    ASSERT_EQ(lauf.m_Seiten.size(), 1u);
    EXPECT_TRUE(lauf.m_Seiten[0]->Aufrufe().empty()) << "nothing drawn on the first surface";
    ASSERT_FALSE(meldungen.Texte().empty());
    EXPECT_EQ(meldungen.Texte().back(), bericht.m_Grund);
    EXPECT_NE(bericht.m_Grund.find(f.grund), std::string::npos) << bericht.m_Grund;
}

INSTANTIATE_TEST_SUITE_P(
    Gruende, GrossdruckAbgelehnt,
    ::testing::Values(
        Ablehnungsfall{"MassstabNull", 0, 0.5, "naca4412.pro", "Maßstab"},
        Ablehnungsfall{"MassstabNegativ", -1, 0.5, "naca4412.pro", "Maßstab"},
        Ablehnungsfall{"MassstabKeineZahl", std::numeric_limits<double>::quiet_NaN(), 0.5,
                       "naca4412.pro", "Maßstab"},
        Ablehnungsfall{"MassstabUnendlich", std::numeric_limits<double>::infinity(), 0.5,
                       "naca4412.pro", "Maßstab"},
        Ablehnungsfall{"MassstabWinzig", 0.001, 0.5, "naca4412.pro", "Maßstab"},
        Ablehnungsfall{"LageKeineZahl", 0.16, std::numeric_limits<double>::quiet_NaN(),
                       "naca4412.pro", "Lage des Schnittes"},
        Ablehnungsfall{"LageJenseitsDerSpitze", 0.16, 1.2, "naca4412.pro", "Lage des Schnittes"},
        Ablehnungsfall{"ProfilFehlt", 0.16, 0.5, "fehlt.pro", "Profildatei fehlt"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the screen the page of a section that cannot be shown says why in its text block, and
// draws neither chord line nor contour.
TEST(Grossdruck, SeiteOhneProfilSagtEs) {
    CSkriptMeldungen meldungen;
    Beispiel beispiel;
    ASSERT_TRUE(SetzeProfilDatei(beispiel.Daten(), "fehlt.pro"));
    beispiel.Daten().m_GrossdruckOben = 1;
    beispiel.Daten().m_GrossdruckUnten = 1;
    auto dc = CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    rad->ZeichneGrossdruck();
    EXPECT_TRUE(Umriss(dc).empty());
    EXPECT_TRUE(NachStift(dc, "SelectObject Pen 0 3 255 0 0").empty());
    const auto texte = Texte(dc);
    ASSERT_EQ(texte.size(), 11u);
    EXPECT_EQ(texte[8], "Profildatei fehlt:");
    EXPECT_EQ(texte[9], "kein Profil gezeichnet");
    EXPECT_EQ(texte[10], "/ 1 /");
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterOben, -1);
    EXPECT_EQ(beispiel.Daten().m_GrossdruckWeiterUnten, -1);
}

// The loop's own ends: no engine for a page, a design that cannot be computed, the page bound.
TEST(Grossdrucklauf, EndetOhneSeiteUngueltigUndAnDerGrenze) {
    {
        const auto bericht = DruckeGrossdruck([](int) { return std::unique_ptr<CBerechneRad>(); });
        EXPECT_EQ(bericht.m_Ende, Grossdruckende::KeineSeite);
        EXPECT_EQ(bericht.m_Seiten, 0);
    }
    {
        Lauf lauf(true, 0.16);
        lauf.m_Beispiel.Daten().m_Leistung = -1;
        const auto bericht = DruckeGrossdruck([&lauf](int) {
            Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
            lauf.m_Seiten.push_back(NeueSeite(true));
            return ErzeugeRad({&lauf.m_Beispiel.m_Dokument, lauf.m_Seiten.back().get(),
                               &lauf.m_Beispiel.m_Speicher, &lauf.m_Beispiel.m_Kurven,
                               &lauf.m_Beispiel.m_Lauf, 0, 3});
        });
        EXPECT_EQ(bericht.m_Ende, Grossdruckende::Ungueltig);
        EXPECT_EQ(bericht.m_Seiten, 0);
        EXPECT_TRUE(lauf.m_Seiten.back()->Aufrufe().empty());
    }
    {
        Lauf lauf(true, 0.16);
        const auto bericht = lauf.Drucke(2);
        EXPECT_EQ(bericht.m_Ende, Grossdruckende::Seitengrenze);
        EXPECT_EQ(bericht.m_Seiten, 2);
    }
}

} // namespace
