// The generator mode's pictures on the recording surface: the page names the generator and says
// which power each curve is, the operating points are marked where their values lie, and a
// printer page keeps everything on the paper.

#include "Werkbank.h"
#include "ertrag/Generatordiagramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool HatText(const CAufzeichnungsDC& dc, const std::string& teil) {
    const std::vector<Aufruf> texte = dc.Aufrufe("TextOut");
    return std::ranges::any_of(
        texte, [&teil](const Aufruf& a) { return a.m_Text.find(teil) != std::string::npos; });
}

Generator Pm700() {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    std::string grund;
    return *LiesGeneratordatei("generator_pm700.csv", 0.8, grund);
}

Windverteilung Rayleigh5() {
    std::string grund;
    return *Windverteilung::Rayleigh(5, grund);
}

} // namespace

TEST(Generatorseite, NenntGeneratorLeistungsartenUndErtrag) {
    for (const bool drucker : {false, true}) {
        const char* name = drucker ? "Drucker" : "Bildschirm";
        CAufzeichnungsDC flaeche =
            drucker ? CAufzeichnungsDC::Drucker(190, 277) : CAufzeichnungsDC::Bildschirm();
        testhilfen::Werkbank bank;
        ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
        auto rad = bank.ErzeugeInBeispielen(kMassstabRad, &flaeche);
        ASSERT_TRUE(rad && rad->IstGueltig());
        const std::optional<Generatorseite> s =
            BerechneGeneratorseite(*rad, Pm700(), Rotormodell::Eigen, Rayleigh5());
        ASSERT_TRUE(s);
        flaeche.Leere();
        ZeichneGeneratorertrag(*rad, *s);
        for (const char* text :
             {kTitelGeneratorertrag, kTextGeneratorbedarf, kTextRotorwelle,
              "Generatorkennlinie generator_pm700.csv, 13 Punkte von 150 bis 750 1/min",
              "Anpassungsgüte 96.8 %", "Klassen: 25 in Betrieb, 1 steht, 23 geht durch", "12 m/s",
              "4 m/s"}) {
            EXPECT_TRUE(HatText(flaeche, text)) << name << ": " << text;
        }
        // Every line stays on the page: x from 0 to its width, y from 0 down to its height.
        for (const Aufruf& a : flaeche.Aufrufe("LineTo")) {
            EXPECT_GE(a.m_Werte[0], 0) << name;
            EXPECT_LE(a.m_Werte[0], rad->m_SeitenBreite) << name;
            EXPECT_LE(a.m_Werte[1], 0) << name;
            EXPECT_GE(a.m_Werte[1], rad->m_SeitenHoehe) << name;
        }
    }
}

// The marks sit at the operating points' speed and shaft power in the plot they are drawn
// into: a circle in operation, a cross (two lines) for a rotor that runs away.
TEST(Generatorseite, BetriebspunkteImFremdenDiagramm) {
    std::string grund;
    const CRotorkennlinie rotor(2, 0, {{1, 0.5}, {6, 0.25}, {11, 0}});
    const Generator g =
        *LiesGeneratortext("drehzahl_1_min,leistung_w\n100,0\n700,200\n", 1, "g", grund);
    const Generatorlinie l = BerechneGeneratorlinie(rotor, g, 0, 1200, {12, 4});
    ASSERT_EQ(l.m_Punkte.size(), 2U);
    EXPECT_EQ(l.m_Punkte[0].m_Zustand, Generatorzustand::Durchgehen);
    EXPECT_EQ(l.m_Punkte[1].m_Zustand, Generatorzustand::Betrieb);
    // Nothing of the demand is drawn beyond the file's last point.
    EXPECT_EQ(l.m_Bedarf.back().x, 700);

    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    CWertebild bild(dc, 400, -400, 1800, -1400, {0, 1200, 200}, {0, 2, 0.5});
    ZeichneGeneratorbedarf(dc, bild, l, false);
    const std::vector<Aufruf> kreise = dc.Aufrufe("Ellipse");
    ASSERT_EQ(kreise.size(), 1U);
    const Generatorklasse& p = l.m_Punkte[1];
    EXPECT_EQ((kreise[0].m_Werte[0] + kreise[0].m_Werte[2]) / 2, *bild.X(p.m_Drehzahl));
    EXPECT_EQ((kreise[0].m_Werte[1] + kreise[0].m_Werte[3]) / 2, *bild.Y(p.m_Wellenleistung));
    EXPECT_TRUE(HatText(dc, "12 m/s geht durch"));
    EXPECT_TRUE(HatText(dc, kTextGeneratorbedarf));
    EXPECT_FALSE(HatText(dc, kTextRotorwelle)) << "the rotor's curves are the chart's own";
}
