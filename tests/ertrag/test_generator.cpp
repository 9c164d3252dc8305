// The generator's two descriptions and the operating point on hand-made rotor curves whose
// crossings can be worked out by hand.

#include "ertrag/Generatorbetrieb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Dateifall {
    const char* name;
    const char* text;
    int punkte; // 0: refused
    // Every part the reason must hold (the line numbers of the unusable lines).
    std::vector<std::string> grund;
};

class Generatordatei : public ::testing::TestWithParam<Dateifall> {};

const Dateifall kDateifaelle[] = {
    {"ZweiSpalten", "drehzahl_1_min,leistung_w\n100,0\n200,50\n", 2, {}},
    {"DreiSpaltenMitBomCrlfUndLeerzeilen",
     "\xEF\xBB\xBF drehzahl_1_min , leistung_w , wirkungsgrad\r\n\r\n100,0,0.5\r\n200, 50 ,0.7\r\n",
     2,
     {}},
    {"EinPunkt", "drehzahl_1_min,leistung_w\n100,0\n", 0, {"nur einen Punkt", "mindestens zwei"}},
    {"KeinPunkt", "drehzahl_1_min,leistung_w\n", 0, {"keinen Punkt"}},
    {"LeereDatei", "", 0, {"leer"}},
    {"FalscheKopfzeile", "n,p\n100,0\n200,5\n", 0, {"Zeile 1:", "drehzahl_1_min,leistung_w"}},
    {"FallendeDrehzahlen",
     "drehzahl_1_min,leistung_w\n300,0\n200,50\n400,90\n",
     0,
     {"Zeile 3: Die Drehzahl 200 ist nicht größer als 300 in Zeile 2"}},
    {"GleicheDrehzahlen", "drehzahl_1_min,leistung_w\n300,0\n300,50\n", 0, {"Zeile 3:"}},
    // All unusable lines are named, not only the first.
    {"JedeUnbrauchbareZeile",
     "drehzahl_1_min,leistung_w,wirkungsgrad\n100,0,0.8\n200,x,0.8\n300,-1,0.8\n400,9,1.5\n"
     "500,9\n600,1e999,0.8\n700,20,0.8\n",
     0,
     {"Zeile 3: „x“ ist keine endliche Zahl.", "Zeile 4: Die Leistung muss zwischen 0 und",
      "Zeile 5: Der Wirkungsgrad", "Zeile 6: 3 Werte erwartet, 2 gefunden.",
      "Zeile 7: „1e999“ ist keine endliche Zahl."}},
    {"NegativeDrehzahl",
     "drehzahl_1_min,leistung_w\n-5,0\n200,50\n",
     0,
     {"Zeile 2: Die Drehzahl muss zwischen 0 und"}},
    // Values whose demand would leave the finite numbers are no measurement.
    {"Unmaessig",
     "drehzahl_1_min,leistung_w,wirkungsgrad\n0,0,0.8\n2e6,1,0.8\n10,1e300,0.8\n20,5,1e-300\n",
     0,
     {"Zeile 3: Die Drehzahl muss zwischen 0 und 1e+06 1/min",
      "Zeile 4: Die Leistung muss zwischen 0 und 1e+09 W",
      "Zeile 5: Der Wirkungsgrad muss zwischen 0.01 und 1"}},
    {"DezimalkommaIstKeineZahl",
     "drehzahl_1_min,leistung_w\n100,0\n200,50,5\n",
     0,
     {"Zeile 3: 2 Werte erwartet, 3 gefunden."}},
};

} // namespace

TEST_P(Generatordatei, LiestOderNenntJedeZeile) {
    const Dateifall& f = GetParam();
    std::string grund;
    const std::optional<Generator> g = LiesGeneratortext(f.text, 0.8, "gen.csv", grund);
    if (f.punkte > 0) {
        ASSERT_TRUE(g) << grund;
        EXPECT_EQ(static_cast<int>(g->Punkte().size()), f.punkte);
        return;
    }
    EXPECT_FALSE(g);
    EXPECT_TRUE(grund.starts_with("gen.csv:")) << grund;
    for (const std::string& teil : f.grund) {
        EXPECT_NE(grund.find(teil), std::string::npos) << grund << "\n fehlt: " << teil;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Generatordatei, ::testing::ValuesIn(kDateifaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Generator, FehlendeDateiWirdGenannt) {
    std::string grund;
    EXPECT_FALSE(LiesGenerator("/gibt/es/nicht.csv", 0.8, grund));
    EXPECT_NE(grund.find("/gibt/es/nicht.csv"), std::string::npos) << grund;
}

TEST(Generator, Batteriemodell) {
    struct Fall {
        const char* angabe;
        bool gut;
        const char* grund;
    };
    const Fall faelle[] = {
        {"batterie:U=24,k=0.12,R=0.6,eta=0.85", true, ""},
        {"batterie:R=0.6, k = 0.12 ,U=24", true, ""}, // eta from the common value
        {"batterie:U=24,k=0.12", false, "R fehlt."},
        {"batterie:U=24,k=0.12,R=0.6,q=1", false, "„q“ ist kein Wert des Modells"},
        {"batterie:U=24,U=12,k=0.12,R=0.6", false, "U ist doppelt angegeben."},
        {"batterie:U=24,k=0,12,R=0.6", false, "„12“ hat nicht die Form Name=Wert."},
        {"batterie:U=24,k=zwei,R=0.6", false, "der Wert ist keine endliche Zahl"},
        {"batterie:U=24,k=-0.1,R=0.6", false, "k muss zwischen 1e-06 und 1e+06 liegen."},
        {"batterie:U=24,k=0.1,R=1e-300", false, "R muss zwischen"},
        {"batterie:U=24,k=0.12,R=0.6,eta=1.2", false, "eta muss zwischen 0.01 und 1 liegen."},
    };
    for (const Fall& f : faelle) {
        std::string grund;
        const std::optional<Generator> g = LiesGenerator(f.angabe, 0.7, grund);
        EXPECT_EQ(g.has_value(), f.gut) << f.angabe << ": " << grund;
        EXPECT_NE(grund.find(f.grund), std::string::npos) << f.angabe << ": " << grund;
    }
    std::string grund;
    const Generator g = *LiesBatteriemodell("batterie:R=0.6,k=0.12,U=24", 0.7, grund);
    EXPECT_EQ(g.Modell().m_Wirkungsgrad, 0.7);
    EXPECT_DOUBLE_EQ(g.Einschaltdrehzahl(), 200);
    EXPECT_EQ(g.Elektrisch(200), 0);
    // U (k n - U) / R at 300 1/min: 24 (36 - 24) / 0.6 = 480 W, over eta 0.7 from the shaft.
    EXPECT_DOUBLE_EQ(g.Elektrisch(300), 480);
    EXPECT_DOUBLE_EQ(g.Wellenbedarf(300), 480 / 0.7);
}

TEST(Generator, KennlinieZwischenDenPunkten) {
    std::string grund;
    const Generator g = *LiesGeneratortext(
        "drehzahl_1_min,leistung_w,wirkungsgrad\n100,10,0.5\n200,110,0.55\n", 0.8, "g", grund);
    EXPECT_EQ(g.Wellenbedarf(99.9), 0);
    EXPECT_EQ(g.WellenbedarfLinks(100), 0) << "the load line starts with a step";
    EXPECT_DOUBLE_EQ(g.Wellenbedarf(100), 20);
    // Each point's P / eta, linear between: (20 + 200) / 2 at the middle.
    EXPECT_DOUBLE_EQ(g.Wellenbedarf(150), 110);
    EXPECT_DOUBLE_EQ(g.Elektrisch(150), 60);
    EXPECT_TRUE(std::isnan(g.Wellenbedarf(200.1))) << "not described beyond the last point";
    EXPECT_DOUBLE_EQ(g.Wirkungsgrad(1000), 0.55) << "held beyond the ends";
}

namespace {

// The program's pi, as the rotor curve converts speeds.
constexpr double kPi = 3.14159265;

// A rotor of diameter 2 m without hub whose Cp falls straight from 0.5 at lambda 1 to 0 at
// lambda 11: P(n) = S v (0.5 - 0.05 (lambda - 1)), lambda = D n pi / (60 v).
CRotorkennlinie Gerade() {
    std::vector<Cpstuetzpunkt> p;
    for (int i = 0; i <= 10; ++i) {
        p.push_back({1.0 + i, 0.5 - 0.05 * i});
    }
    return {2, 0, p};
}

constexpr double kV = 8;

double S() {
    return StaudruckflaecheBei(2, 0, kV);
}

double Lambda(double n) {
    return 2 * n * kPi / (60 * kV);
}

double Drehzahl(double lambda) {
    return lambda * 60 * kV / (2 * kPi);
}

} // namespace

TEST(Betriebspunkt, BatterieAufDerGeradenVonHandGerechnet) {
    std::string grund;
    const Generator g = *LiesBatteriemodell("batterie:U=24,k=0.1,R=0.5,eta=0.8", 1, grund);
    // S v (0.55 - c n) = U (k n - U) / (R eta) with c = 0.05 D pi / (60 v), solved for n.
    const double c = 0.05 * 2 * kPi / (60 * kV);
    const double q = 24.0 / (0.5 * 0.8);
    const double n = (S() * kV * 0.55 + q * 24) / (S() * kV * c + q * 0.1);
    const Generatorklasse k = Betriebspunkt(Gerade(), g, kV);
    EXPECT_EQ(k.m_Zustand, Generatorzustand::Betrieb);
    EXPECT_NEAR(k.m_Drehzahl, n, 1e-9 * n);
    EXPECT_NEAR(k.m_Schnellaufzahl, Lambda(n), 1e-9);
    EXPECT_NEAR(k.m_Leistung * 1000, 24 * (0.1 * n - 24) / 0.5, 1e-6);
    EXPECT_NEAR(k.m_Wellenleistung / k.m_Leistung, 1 / 0.8, 1e-9);
}

TEST(Betriebspunkt, RandfaelleAufDerGeraden) {
    std::string grund;
    struct Fall {
        const char* name;
        std::string generator;
        Generatorzustand zustand;
        double drehzahl;
    };
    const double frei = Drehzahl(11); // where the rotor's power reaches 0
    const Fall faelle[] = {
        // The cut-in lies beyond the free-running speed: the rotor idles there.
        {"EinschaltungJenseitsDesLeerlaufs", "batterie:U=24,k=0.01,R=0.5", Generatorzustand::Steht,
         frei},
        // The file's first point demands more than the rotor gives there: it idles at that speed.
        {"StufeAmErstenPunkt", "drehzahl_1_min,leistung_w\n400,100000\n2000,200000\n",
         Generatorzustand::Steht, 400},
        // The rotor still has a surplus at the last point: runaway, left at that speed.
        {"Durchgehen", "drehzahl_1_min,leistung_w\n100,0\n300,10\n", Generatorzustand::Durchgehen,
         300},
    };
    for (const Fall& f : faelle) {
        const std::optional<Generator> g = f.generator.starts_with("batterie:")
                                               ? LiesBatteriemodell(f.generator, 0.8, grund)
                                               : LiesGeneratortext(f.generator, 0.8, "g", grund);
        ASSERT_TRUE(g) << f.name << ": " << grund;
        const Generatorklasse k = Betriebspunkt(Gerade(), *g, kV);
        EXPECT_EQ(k.m_Zustand, f.zustand) << f.name;
        EXPECT_NEAR(k.m_Drehzahl, f.drehzahl, 1e-9 * f.drehzahl) << f.name;
        EXPECT_EQ(k.m_Leistung, 0) << f.name;
        EXPECT_EQ(k.m_Wellenleistung, 0) << f.name;
    }
    // A rotor that gives nothing even at its slowest known speed does not start.
    const CRotorkennlinie tot(2, 0, {{1, 0}, {2, -0.1}});
    const Generatorklasse k =
        Betriebspunkt(tot, *LiesBatteriemodell("U=24,k=0.1,R=1", 1, grund), kV);
    EXPECT_EQ(k.m_Zustand, Generatorzustand::Steht);
    EXPECT_EQ(k.m_Drehzahl, 0);
}
