// The yield pages as drawn from their values: axis ranges, the comparison's table with a blade
// that could not be built, and values the computation could not give.

#include "Werkbank.h"
#include "charts/Wertebild.h"
#include "ertrag/Ertragsdiagramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texte(const CAufzeichnungsDC& dc) {
    std::vector<std::string> texte;
    for (const Aufruf& a : dc.Aufrufe("TextOut")) {
        texte.push_back(a.m_Text);
    }
    return texte;
}

// The text line that starts with anfang, empty when there is none.
std::string Zeile(const std::vector<std::string>& texte, const std::string& anfang) {
    const auto it = std::ranges::find_if(
        texte, [&anfang](const std::string& t) { return t.rfind(anfang, 0) == 0; });
    return it == texte.end() ? std::string() : *it;
}

Windverteilung Rayleigh(double mittel) {
    std::string grund;
    return *Windverteilung::Rayleigh(mittel, grund);
}

TEST(Ertragsseiten, AchsenbereichRundetAufUndFaengtUnbrauchbaresAb) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double hoechster;
        double max;
        double schritt;
    };
    for (const Fall& f :
         {Fall{0.572, 0.6, 0.1}, Fall{3.3, 3.5, 0.5}, Fall{11, 12, 2}, Fall{0.0, 1, 0.1},
          Fall{-4, 1, 0.1}, Fall{nan, 1, 0.1}, Fall{inf, 1, 0.1}}) {
        const Achsenbereich b = BereichBis(f.hoechster);
        EXPECT_EQ(b.m_Min, 0) << f.hoechster;
        EXPECT_NEAR(b.m_Max, f.max, 1e-12) << f.hoechster;
        EXPECT_NEAR(b.m_Schritt, f.schritt, 1e-12) << f.hoechster;
        EXPECT_GE(b.m_Max / b.m_Schritt, 4 - 1e-9);
        EXPECT_LE(b.m_Max / b.m_Schritt, 10 + 1e-9);
    }
}

TEST(Ertragsseiten, EinbusseGegenDenOptimalenFluegel) {
    EXPECT_DOUBLE_EQ(*Einbusse(200, 150), 25);
    EXPECT_DOUBLE_EQ(*Einbusse(200, 210), -5);
    EXPECT_FALSE(Einbusse(0, 10));
    EXPECT_FALSE(Einbusse(std::numeric_limits<double>::quiet_NaN(), 10));
}

// A blade that cannot be built stands in the table with its reason and draws no curve; the
// others keep their rows, the optimal blade's loss is 0.
TEST(Ertragsseiten, FluegelOhneEntwurfStehtMitSeinemGrund) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    std::vector<Fluegelergebnis> fluegel;
    {
        testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        fluegel = VergleicheFluegel(bank.Umgebung(), Betriebsart::Variabel, Rayleigh(5));
    }
    ASSERT_EQ(fluegel.size(), 6U);
    for (const Fluegelergebnis& f : fluegel) {
        EXPECT_TRUE(f.Gebildet()) << f.m_Grund;
    }
    // On one drive train (the optimal blade's efficiency factor) no simpler blade of this
    // design earns more than the optimal one; with each blade's own factor one did.
    for (std::size_t i = 1; i < fluegel.size(); ++i) {
        EXPECT_LT(fluegel[i].m_Ertrag.m_Ertrag.m_Energie, fluegel[0].m_Ertrag.m_Ertrag.m_Energie)
            << i;
    }
    auto vollstaendig = CAufzeichnungsDC::Bildschirm();
    auto rad = bank.ErzeugeInBeispielen(kMassstabRad, &vollstaendig);
    ASSERT_TRUE(rad && rad->IstGueltig());
    ZeichneFluegelvergleich(*rad, fluegel);
    const std::size_t linienAlle = vollstaendig.Aufrufe("LineTo").size();

    fluegel[3].m_Grund = "Die Flügeltiefe wird negativ.";
    auto dc = CAufzeichnungsDC::Bildschirm();
    rad = bank.ErzeugeInBeispielen(kMassstabRad, &dc);
    ZeichneFluegelvergleich(*rad, fluegel);
    const std::vector<std::string> texte = Texte(dc);
    EXPECT_NE(
        Zeile(texte, "4 vereinfacht(3)").find("nicht zu bilden: Die Flügeltiefe wird negativ."),
        std::string::npos);
    const std::string optimal = Zeile(texte, "1 optimal");
    ASSERT_FALSE(optimal.empty());
    EXPECT_EQ(optimal.substr(optimal.size() - 3), "0.0");
    EXPECT_FALSE(Zeile(texte, "6 vereinfacht(5)").empty());
    EXPECT_LT(dc.Aufrufe("LineTo").size(), linienAlle);
}

// Without an optimal blade there is nothing to compare the losses with: they show "-".
TEST(Ertragsseiten, OhneOptimalenFluegelKeineEinbusse) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    std::vector<Fluegelergebnis> fluegel;
    {
        testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        fluegel = VergleicheFluegel(bank.Umgebung(), Betriebsart::Variabel, Rayleigh(5));
    }
    fluegel[0].m_Grund = "Kein Entwurf.";
    auto dc = CAufzeichnungsDC::Bildschirm();
    auto rad = bank.ErzeugeInBeispielen(kMassstabRad, &dc);
    ZeichneFluegelvergleich(*rad, fluegel);
    const std::string zeile = Zeile(Texte(dc), "2 vereinfacht(1)");
    ASSERT_FALSE(zeile.empty());
    EXPECT_EQ(zeile.back(), '-');
}

// Power values the model could not give (not a number, not computable) draw no line and spoil
// neither the axis nor the table.
TEST(Ertragsseiten, UnbrauchbareLeistungenZeichnenNichts) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    Ertragsuebersicht u = BerechneErtragsuebersicht(*rad);
    ASSERT_EQ(u.m_Stufen.size(), 8U);
    EXPECT_EQ(u.m_Stufen.front().m_Mittelwind, 4);
    EXPECT_EQ(u.m_Stufen.back().m_Mittelwind, 11);
    for (Leistungsklasse& k : u.m_Fest.m_Klassen) {
        k.m_Leistung = std::numeric_limits<double>::quiet_NaN();
    }
    for (Leistungsklasse& k : u.m_Variabel.m_Klassen) {
        k.m_Berechenbar = false;
    }
    auto dc = CAufzeichnungsDC::Bildschirm();
    rad = bank.ErzeugeInBeispielen(kMassstabRad, &dc);
    ZeichneJahresertrag(*rad, u);
    for (const Aufruf& a : dc.Aufrufe("LineTo")) {
        for (int w : a.m_Werte) {
            EXPECT_LE(std::abs(w), 4000); // on the page
        }
    }
    EXPECT_FALSE(Zeile(Texte(dc), "Leistung in kW").empty());
}

} // namespace
