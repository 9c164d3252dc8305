// The section page: frame, grid, rotor plane, chord line, the centred section and the text
// block, on the recording surface.
//
// Page coordinates were worked out by hand from the page size (screen 2000 x -3000, an A4
// printer 2020 x -2890) and are exact. From the example's record, with python3: the twist at
// half the radius is 7.35 degrees (0.67·atan(1/(0.5·6)) in degrees with pi 3.14159265, minus
// 5), the true chord there 966.0944 units, and the export of the NACA 4412 contours has 677
// lines per contour (11 or 12 per segment, stepping x by repeated addition).

#include "SchnittBeispiel.h"

#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using namespace schnitt_test;

std::vector<std::string> Zeilen(const CAufzeichnungsDC& dc) {
    std::vector<std::string> zeilen;
    for (const auto& a : dc.Aufrufe()) {
        zeilen.push_back(a.Zeile());
    }
    return zeilen;
}

// The calls after the first call `ab`, up to the next selection of a pen, font or stock object.
std::vector<std::string> NachAuswahl(const std::vector<std::string>& zeilen,
                                     const std::string& ab) {
    std::vector<std::string> aus;
    auto it = std::find(zeilen.begin(), zeilen.end(), ab);
    EXPECT_NE(it, zeilen.end()) << ab;
    if (it == zeilen.end()) {
        return aus;
    }
    for (++it; it < zeilen.end() && it->rfind("Select", 0) != 0; ++it) {
        aus.push_back(*it);
    }
    return aus;
}

// The calls drawn with the screen's outline pen.
std::vector<Aufruf> Umriss(const CAufzeichnungsDC& dc) {
    std::vector<Aufruf> aus;
    bool drin = false;
    for (const auto& a : dc.Aufrufe()) {
        if (a.m_Name.rfind("Select", 0) == 0) {
            drin = a.Zeile() == "SelectObject Pen 0 5 0 0 0";
        } else if (drin) {
            aus.push_back(a);
        }
    }
    return aus;
}

void Linie(std::vector<std::string>& aus, int x0, int y0, int x1, int y1) {
    aus.push_back("MoveTo " + std::to_string(x0) + " " + std::to_string(y0));
    aus.push_back("LineTo " + std::to_string(x1) + " " + std::to_string(y1));
}

std::string Rechteck(int a, int b, int c, int d) {
    return "Rectangle " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
           " " + std::to_string(d);
}

// One page size with the values worked out for it.
struct Seitenfall {
    const char* name;
    bool drucker;
    int links, oben, rechts, unten, mitteX, mitteY;
    int senkrechteAb;              // trunc(0.197 H)
    int rechteLetzte, linkeLetzte; // last vertical right / left of the centre
    int vollObenLetzte;            // last full-width line above the centre
    int halbErste, halbLetzte;     // the lines beside the text box
    int untenLetzte;               // last line below the centre
    int textfeldUnten, textX, datumY, datumEnde, umrissBreite;
};

const Seitenfall kSeiten[] = {
    {"Bildschirm", false, 12,   -6,   1940,  -2940, 1000, -1500, -591, 1900,
     100,          -700,  -600, -100, -2900, -600,  1024, -60,   1918, 5},
    {"DruckerA4", true, 12,   -5,  1960,  -2833, 1010, -1445, -569, 1910,
     110,         -645, -545, -45, -2745, -578,  1034, -57,   1938, 3},
};

class Seite : public ::testing::TestWithParam<Seitenfall> {};

TEST_P(Seite, RahmenGitterRotorebeneUndTextblock) {
    const Seitenfall& f = GetParam();
    Beispiel beispiel;
    auto dc = f.drucker ? CAufzeichnungsDC::Drucker(202, 289) : CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    rad->ZeichneFluegelschnitt();
    const auto zeilen = Zeilen(dc);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), Rechteck(f.links, f.oben, f.rechts, f.unten));

    std::vector<std::string> gitter;
    for (int x = f.mitteX; x <= f.rechteLetzte; x += 100) {
        Linie(gitter, x, f.senkrechteAb, x, f.unten);
    }
    for (int x = f.mitteX; x >= f.linkeLetzte; x -= 100) {
        Linie(gitter, x, f.oben, x, f.unten);
    }
    for (int y = f.mitteY; y <= f.vollObenLetzte; y += 100) {
        Linie(gitter, f.links, y, f.rechts, y);
    }
    for (int y = f.halbErste; y <= f.halbLetzte; y += 100) {
        Linie(gitter, f.links, y, f.mitteX, y);
    }
    for (int y = f.mitteY; y >= f.untenLetzte; y -= 100) {
        Linie(gitter, f.links, y, f.rechts, y);
    }
    EXPECT_EQ(NachAuswahl(zeilen, "SelectObject Pen 2 3 192 192 192"), gitter);

    // The rotor plane first, then the chord line out from the page centre both ways.
    const auto rot = NachAuswahl(zeilen, "SelectObject Pen 0 3 255 0 0");
    ASSERT_EQ(rot.size(), 6u);
    const std::string mitte = std::to_string(f.mitteX) + " " + std::to_string(f.mitteY);
    EXPECT_EQ(rot[0], "MoveTo " + std::to_string(f.mitteX) + " " + std::to_string(f.oben));
    EXPECT_EQ(rot[1], "LineTo " + std::to_string(f.mitteX) + " " + std::to_string(f.unten));
    EXPECT_EQ(rot[2], "MoveTo " + mitte);
    EXPECT_EQ(rot[4], "MoveTo " + mitte);

    const auto umriss =
        NachAuswahl(zeilen, "SelectObject Pen 0 " + std::to_string(f.umrissBreite) + " 0 0 0");
    EXPECT_EQ(std::count_if(umriss.begin(), umriss.end(),
                            [](const std::string& z) { return z.rfind("MoveTo", 0) == 0; }),
              2 * 59)
        << "the section's 2 x 59 segments follow the outline pen";

    // The text box and the block, after the stock pen and in the text font.
    auto it = std::find(zeilen.begin(), zeilen.end(), "SelectStockObject 7");
    ASSERT_EQ(zeilen.end() - it, 12);
    EXPECT_EQ(it[1], Rechteck(f.mitteX, -5, f.rechts, f.textfeldUnten));
    EXPECT_EQ(it[2], "SelectObject Font 50 0 0 0 400 0 48 \"LinePrinter\"");
    // The date (ASCII, 30 units a character in this font) ends at the box's right margin.
    const int datumX = f.datumEnde - 30 * static_cast<int>(rad->m_Datum.size());
    EXPECT_EQ(it[3], "TextOut " + std::to_string(datumX) + " " + std::to_string(f.datumY) + " \"" +
                         rad->m_Datum + "\"");
    const std::string x = "TextOut " + std::to_string(f.textX) + " ";
    EXPECT_EQ(it[4], x + "-110 \"Datei: " + rad->m_Titel + "\"");
    EXPECT_EQ(it[5], x + "-160 \"Profil: naca4412.pro\"");
    EXPECT_EQ(it[6], x + "-210 \"Flügel: optimal\"");
    EXPECT_EQ(it[7], x + "-260 \"Flügelschnitt (r/R) :  0.500\"");
    EXPECT_EQ(it[8].substr(0, x.size() + 5), x + "-310 ");
    EXPECT_EQ(it[9], x + "-360 \"Einbauwinkel (Grad) :  7.35\"");
    EXPECT_EQ(it[10], x + "-410 \"Maßstab: 1 : 1.00\"");
    EXPECT_EQ(it[11], "SelectStockObject 13");
}

INSTANTIATE_TEST_SUITE_P(Geraete, Seite, ::testing::ValuesIn(kSeiten),
                         [](const auto& info) { return std::string(info.param.name); });

class Fluegelschnitt : public ::testing::Test {
protected:
    Beispiel m_Beispiel;
    CAufzeichnungsDC m_DC = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> m_Rad = m_Beispiel.Rad(m_DC);
};

TEST_F(Fluegelschnitt, AbstandUndMassstabImText) {
    m_Rad->m_Durchmesser = 3.2;
    m_Rad->m_Daten->m_Massstab = 2;
    m_Rad->ZeichneFluegelschnitt();
    const auto texte = m_DC.Aufrufe("TextOut");
    ASSERT_EQ(texte.size(), 8u);
    EXPECT_EQ(texte[5].m_Text, "Schnittabstand (m)  :  0.800");
    EXPECT_EQ(texte[7].m_Text, "Maßstab: 1 : 2.00");
}

// The section's extent, largest minus smallest x and y of the outline.
std::pair<int, int> Ausdehnung(const std::vector<Aufruf>& umriss) {
    int x0 = std::numeric_limits<int>::max();
    int x1 = std::numeric_limits<int>::min();
    int y0 = x0;
    int y1 = x1;
    for (const auto& a : umriss) {
        x0 = std::min(x0, a.m_Werte[0]);
        x1 = std::max(x1, a.m_Werte[0]);
        y0 = std::min(y0, a.m_Werte[1]);
        y1 = std::max(y1, a.m_Werte[1]);
    }
    return {x1 - x0, y1 - y0};
}

TEST_F(Fluegelschnitt, DoppelterMassstabHalbiertDenSchnitt) {
    m_Rad->ZeichneFluegelschnitt();
    const auto ganz = Ausdehnung(Umriss(m_DC));
    Beispiel zweites;
    zweites.Daten().m_Massstab = 2;
    auto dc = CAufzeichnungsDC::Bildschirm();
    zweites.Rad(dc)->ZeichneFluegelschnitt();
    const auto halb = Ausdehnung(Umriss(dc));
    // Each extent is truncated at both ends: two units of slack.
    EXPECT_NEAR(halb.first, ganz.first / 2.0, 2);
    EXPECT_NEAR(halb.second, ganz.second / 2.0, 2);
    EXPECT_GT(ganz.second, 900); // the chord (966 units, 7.35 degrees off vertical) stands up
}

// An engine whose blade has one twist everywhere, to see how the page turns the section.
class FesterWinkel : public CBerechneRad {
public:
    FesterWinkel(Beispiel& b, CDC& dc, double winkel)
        : CBerechneRad({&b.m_Dokument, &dc, &b.m_Speicher, &b.m_Kurven, nullptr, 0, 3}),
          m_Winkel(winkel) {}
    double Einbauwinkel(double) override { return m_Winkel; }

private:
    double m_Winkel;
};

TEST(FluegelschnittVerwindung, SehneLehntSichUmDenEinbauwinkel) {
    for (double winkel : {0.0, 10.0, -25.0}) {
        SCOPED_TRACE(winkel);
        Beispiel beispiel;
        auto dc = CAufzeichnungsDC::Bildschirm();
        std::unique_ptr<FesterWinkel> rad;
        {
            Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
            rad = std::make_unique<FesterWinkel>(beispiel, dc, winkel);
        }
        ASSERT_TRUE(rad->IstGueltig());
        rad->ZeichneFluegelschnitt();
        const auto rot = NachAuswahl(Zeilen(dc), "SelectObject Pen 0 3 255 0 0");
        ASSERT_EQ(rot.size(), 6u);
        // After the rotor plane: the chord line's leading and trailing ends.
        int vx = 0, vy = 0, hx = 0, hy = 0;
        std::sscanf(rot[3].c_str(), "LineTo %d %d", &vx, &vy);
        std::sscanf(rot[5].c_str(), "LineTo %d %d", &hx, &hy);
        const double grad = std::atan2(hy + 1500, hx - 1000) * 180 / std::acos(-1.0);
        // The ends are truncated to whole units some 600 units out: 0.2 degrees of slack.
        EXPECT_NEAR(grad, 90 + winkel, 0.2);
        const double gegen = std::atan2(vy + 1500, vx - 1000) * 180 / std::acos(-1.0);
        EXPECT_NEAR(std::fabs(std::remainder(gegen - grad, 360.0)), 180, 0.2);
        if (winkel == 0) {
            // On the rotor plane; the leading end lands on 999 because the cosine of the
            // program's 90 degrees is 1.8e-9, not 0.
            EXPECT_EQ(hx, 1000);
            EXPECT_EQ(vx, 999);
        }
    }
}

// The page makes a pending export: the section at the page's scale, in millimetres.
TEST_F(Fluegelschnitt, SeiteSchreibtDenAngefordertenExport) {
    Profilordner temp("ruvek-schnitt");
    const auto pfad = temp / "fluegelschnitt.txt";
    RadDaten& d = *m_Rad->m_Daten;
    ASSERT_TRUE(SetzeSchnittDatei(d, pfad.string()));
    d.m_SchnittSpeichern = 1;
    d.m_Massstab = 4;
    m_Rad->ZeichneFluegelschnitt();
    EXPECT_EQ(d.m_SchnittSpeichern, 0);
    std::istringstream text(Inhalt(pfad));
    std::string zeile;
    double groesstesX = 0;
    int zeilen = 0;
    while (std::getline(text, zeile)) {
        groesstesX = std::max(groesstesX, ZahlAusText(zeile.c_str(), nullptr));
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 2 * 677);
    // The trailing edge at x = 1: the chord / 4 in millimetres, to two decimals.
    EXPECT_NEAR(groesstesX, 966.0944 / 4 * 0.1, 0.006);
}

// A scale outside 0.01 .. 99.99 or not finite: frame, grid, rotor plane and text, but no chord
// line and no section; the scale line shows the value where it fits its five places and
// dashes where it does not, and the note below the block says why the section is missing.
struct Massstabfall {
    const char* name;
    double massstab;
    const char* text;
};

class UnbrauchbarerMassstab : public Fluegelschnitt,
                              public ::testing::WithParamInterface<Massstabfall> {};

TEST_P(UnbrauchbarerMassstab, NurRahmenGitterUndText) {
    const auto& f = GetParam();
    m_Rad->m_Daten->m_Massstab = f.massstab;
    m_Rad->ZeichneFluegelschnitt();
    EXPECT_EQ(NachAuswahl(Zeilen(m_DC), "SelectObject Pen 0 3 255 0 0").size(), 2u);
    EXPECT_TRUE(Umriss(m_DC).empty());
    const auto texte = m_DC.Aufrufe("TextOut");
    ASSERT_EQ(texte.size(), 10u);
    EXPECT_EQ(texte[7].m_Text, f.text);
    EXPECT_EQ(texte[8].Zeile(), "TextOut 1024 -460 \"Schnitt nicht gezeichnet:\"");
    EXPECT_EQ(texte[9].Zeile(), "TextOut 1024 -510 \"Maßstab unbrauchbar\"");
    for (const auto& t : texte) {
        EXPECT_EQ(t.m_Text.find("nan"), std::string::npos) << t.m_Text;
        EXPECT_EQ(t.m_Text.find("inf"), std::string::npos) << t.m_Text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Werte, UnbrauchbarerMassstab,
    ::testing::Values(
        Massstabfall{"Null", 0, "Maßstab: 1 : 0.00"},
        Massstabfall{"Negativ", -2, "Maßstab: 1 :-2.00"},
        Massstabfall{"UnterDerGrenze", 0.004, "Maßstab: 1 : 0.00"},
        Massstabfall{"UeberDerGrenze", 99.991, "Maßstab: 1 :99.99"},
        Massstabfall{"Hundert", 100, "Maßstab: 1 :  ---"},
        Massstabfall{"Riesig", 1e300, "Maßstab: 1 :  ---"},
        Massstabfall{"KeineZahl", std::numeric_limits<double>::quiet_NaN(), "Maßstab: 1 :  ---"},
        Massstabfall{"Unendlich", std::numeric_limits<double>::infinity(), "Maßstab: 1 :  ---"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends of the scale's range draw the section.
TEST(FluegelschnittMassstab, GrenzenSindBrauchbar) {
    for (double massstab : {0.01, 99.99}) {
        SCOPED_TRACE(massstab);
        Beispiel beispiel;
        beispiel.Daten().m_Massstab = massstab;
        auto dc = CAufzeichnungsDC::Bildschirm();
        beispiel.Rad(dc)->ZeichneFluegelschnitt();
        EXPECT_FALSE(Umriss(dc).empty());
        EXPECT_EQ(dc.Aufrufe("TextOut").size(), 8u);
    }
}

// A section position outside 0 .. 1 or not finite: no section, and no "nan" or number wider
// than its field in the three lines that depend on it.
struct Lagefall {
    const char* name;
    double lage;
    const char* schnitt;
    const char* abstand;
};

class UnbrauchbareLage : public Fluegelschnitt, public ::testing::WithParamInterface<Lagefall> {};

TEST_P(UnbrauchbareLage, KeinSchnittUndKeineUnzahl) {
    const auto& f = GetParam();
    m_Rad->m_Durchmesser = 2;
    m_Rad->m_Daten->m_SchnittPosition = f.lage;
    m_Rad->ZeichneFluegelschnitt();
    EXPECT_TRUE(Umriss(m_DC).empty());
    const auto texte = m_DC.Aufrufe("TextOut");
    ASSERT_EQ(texte.size(), 10u);
    EXPECT_EQ(texte[4].m_Text, f.schnitt);
    EXPECT_EQ(texte[5].m_Text, f.abstand);
    EXPECT_EQ(texte[9].m_Text, "Schnittlage unbrauchbar");
    for (const auto& t : texte) {
        EXPECT_EQ(t.m_Text.find("nan"), std::string::npos) << t.m_Text;
        EXPECT_EQ(t.m_Text.find("inf"), std::string::npos) << t.m_Text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Werte, UnbrauchbareLage,
    ::testing::Values(
        Lagefall{"Negativ", -0.1, "Flügelschnitt (r/R) : -0.100", "Schnittabstand (m)  : -0.100"},
        Lagefall{"JenseitsDerSpitze", 1.5, "Flügelschnitt (r/R) :  1.500",
                 "Schnittabstand (m)  :  1.500"},
        Lagefall{"Riesig", 1e300, "Flügelschnitt (r/R) :    ---", "Schnittabstand (m)  :    ---"},
        Lagefall{"KeineZahl", std::numeric_limits<double>::quiet_NaN(),
                 "Flügelschnitt (r/R) :    ---", "Schnittabstand (m)  :    ---"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing or unusable profile gives the engine its flat substitute contour; the page must not
// show that line as the airfoil: no section, no chord line, and a note in the text block.
struct Profilfall {
    const char* name;
    const char* inhalt; // nullptr: the file is missing
    std::int32_t ersatz;
    const char* zeile1;
};

class OhneProfil : public ::testing::TestWithParam<Profilfall> {};

TEST_P(OhneProfil, SeiteZeichnetKeineLinieAlsProfil) {
    const auto& f = GetParam();
    CSkriptMeldungen meldungen;
    Profilordner temp("ruvek-schnitt");
    const auto profil = temp / "profil.pro";
    if (f.inhalt != nullptr) {
        std::ofstream(profil) << f.inhalt;
    }
    Beispiel beispiel;
    ASSERT_TRUE(SetzeProfilDatei(beispiel.Daten(), profil.string()));
    auto dc = CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    ASSERT_EQ(meldungen.Texte().size(), 1u); // the cache's own message about the file
    EXPECT_EQ(rad->m_Ersatzprofil, f.ersatz);
    rad->ZeichneFluegelschnitt();
    EXPECT_TRUE(Umriss(dc).empty());
    EXPECT_EQ(NachAuswahl(Zeilen(dc), "SelectObject Pen 0 3 255 0 0").size(), 2u)
        << "the rotor plane only";
    const auto texte = dc.Aufrufe("TextOut");
    ASSERT_EQ(texte.size(), 10u);
    EXPECT_EQ(texte[8].m_Text, f.zeile1);
    EXPECT_EQ(texte[9].m_Text, "kein Profil gezeichnet");
}

INSTANTIATE_TEST_SUITE_P(Dateien, OhneProfil,
                         ::testing::Values(Profilfall{"Fehlt", nullptr, kProfilFehlt,
                                                      "Profildatei fehlt:"},
                                           Profilfall{"Unbrauchbar", "a=x\n", kProfilUnbrauchbar,
                                                      "Profildatei unbrauchbar:"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
