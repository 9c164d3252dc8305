// The example designs on generators against tools/generator_referenz, which solves the same
// model independently (closed form on each straight piece, from the CLI's Cp curve). Speeds and
// powers agree to 1e-6 relative: the root finder stops within 2^-50 of the bracket, so the
// bound leaves room only for a wrong piece or formula. The annual energy agrees to 1e-9: it is
// a sum of 49 such powers weighted by the same Rayleigh bins.

#include "Generatorreferenz.h"
#include "Werkbank.h"

#include "ertrag/Leistungskurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

namespace {

struct Referenzfall {
    const char* name;
    const char* entwurf;
    const char* generator; // a file in the examples or the battery model
    Rotormodell modell;
    std::span<const Referenzklasse> klassen;
    Referenzertrag ertrag;
};

const Referenzfall kFaelle[] = {
    {"Pm700", "windrad500.rvk", "generator_pm700.csv", Rotormodell::Eigen, kPm700, kPm700Ertrag},
    {"Batterie", "windrad500.rvk", "batterie:U=24,k=0.12,R=0.6,eta=0.85", Rotormodell::Eigen,
     kBatterie, kBatterieErtrag},
    {"BatterieBem", "windrad500.rvk", "batterie:U=24,k=0.12,R=0.6,eta=0.85", Rotormodell::Bem,
     kBatterieBem, kBatterieBemErtrag},
    {"Batterie3000", "windrad3000.rvk", "batterie:U=48,k=0.2,R=0.3", Rotormodell::Eigen,
     kBatterie3000, kBatterie3000Ertrag},
};

class Generatorreferenz : public ::testing::TestWithParam<Referenzfall> {};

void ErwarteNahe(double ist, double soll, double relativ, const std::string& was) {
    EXPECT_NEAR(ist, soll, relativ * std::max(std::fabs(soll), 1e-12)) << was;
}

} // namespace

TEST_P(Generatorreferenz, KlassenUndJahresertrag) {
    const Referenzfall& f = GetParam();
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel(f.entwurf));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    const double auslegungswind = bank.Daten().m_Windgeschwindigkeit;
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    std::string grund;
    const std::optional<Generator> g = LiesGenerator(f.generator, kGeneratorWirkungsgrad, grund);
    ASSERT_TRUE(g) << grund;
    const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(5, grund);
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(*rad, f.modell);
    const Generatorbetrieb b = BerechneGeneratorbetrieb(rotor, *g, *wind, 0.5, false);
    EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, auslegungswind) << "the record is left alone";

    ASSERT_EQ(b.m_Klassen.size(), f.klassen.size());
    for (std::size_t i = 0; i < f.klassen.size(); ++i) {
        const Referenzklasse& r = f.klassen[i];
        const Generatorklasse& k = b.m_Klassen[i];
        const std::string wo = std::string(f.name) + " bei " + std::to_string(r.v) + " m/s";
        EXPECT_EQ(k.m_Wind, r.v) << wo;
        EXPECT_EQ(k.m_Zustand, r.zustand) << wo;
        ErwarteNahe(k.m_Drehzahl, r.drehzahl, 1e-6, wo + ", Drehzahl");
        ErwarteNahe(k.m_Wellenleistung, r.welle, 1e-6, wo + ", Wellenleistung");
        ErwarteNahe(k.m_Leistung, r.el, 1e-6, wo + ", elektrisch");
    }
    ErwarteNahe(b.m_Ertrag.m_Energie, f.ertrag.energie, 1e-9, "Jahresertrag");
    ErwarteNahe(b.m_IdealerErtrag.m_Energie, f.ertrag.ideal, 1e-9, "idealer Jahresertrag");
    ErwarteNahe(b.m_Anpassungsguete, f.ertrag.guete, 1e-9, "Anpassungsgüte");
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Generatorreferenz, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The suggested k is a local maximum of the annual energy and no worse than the given k; a
// generator file gets no suggestion.
TEST(Batterievorschlag, HoechsterErtragInDerNaehe) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    std::string grund;
    const Generator g = *LiesBatteriemodell("batterie:U=24,k=0.12,R=0.6,eta=0.85", 0.8, grund);
    const Windverteilung wind = *Windverteilung::Rayleigh(5, grund);
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(*rad, Rotormodell::Eigen);
    const std::optional<Batterievorschlag> v = SchlageBatteriekVor(rotor, g, wind);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(Generatorenergie(rotor, g.MitK(v->m_K), wind), v->m_Energie);
    EXPECT_GT(v->m_Energie, Generatorenergie(rotor, g, wind));
    for (double faktor : {0.98, 0.995, 1.005, 1.02}) {
        EXPECT_LE(Generatorenergie(rotor, g.MitK(v->m_K * faktor), wind), v->m_Energie) << faktor;
    }
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const Generator datei = *LiesGeneratordatei("generator_pm700.csv", 0.8, grund);
    EXPECT_FALSE(SchlageBatteriekVor(rotor, datei, wind));
}
