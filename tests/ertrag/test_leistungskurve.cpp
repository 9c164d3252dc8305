// The power curve of the example designs in both ways of running.

#include "Werkbank.h"
#include "charts/Blattsummen.h"
#include "ertrag/Entwurfsertrag.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Beispiel {
    const char* datei;
    // Capacity factor at a Rayleigh wind of 5 m/s, fixed and variable speed, as computed; the
    // bounds only catch a curve that went wrong by far.
    double kfFest;
    double kfVariabel;
};

class Leistungskurven : public ::testing::TestWithParam<Beispiel> {};

Windverteilung Rayleigh(double mittel) {
    std::string grund;
    return *Windverteilung::Rayleigh(mittel, grund);
}

} // namespace

TEST_P(Leistungskurven, BeideBetriebsarten) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel(GetParam().datei));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    const double auslegungswind = bank.Daten().m_Windgeschwindigkeit;
    const double nenn = bank.Daten().m_Leistung / 1000;

    const std::vector<Cppunkt> cp = BerechneCpKurve(*rad);
    const BestesCp bestes = SucheBestesCp(*rad);
    ASSERT_TRUE(bestes.m_Gefunden);
    for (const Cppunkt& p : cp) {
        // The search refines between the chart's points: nothing on the chart lies above it.
        EXPECT_TRUE(!p.m_Berechenbar || p.m_Cp <= bestes.m_Cp) << p.m_Schnellaufzahl;
    }

    for (Betriebsart art : {Betriebsart::Fest, Betriebsart::Variabel}) {
        const Entwurfsertrag e = BerechneEntwurfsertrag(*rad, art, Rayleigh(5));
        EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, auslegungswind) << "wieder hergestellt";
        const auto& klassen = e.m_Kurve.m_Klassen;
        ASSERT_EQ(klassen.size(), 49U);
        EXPECT_EQ(klassen.front().m_Wind, 1);
        EXPECT_EQ(klassen.back().m_Wind, 25);
        bool begrenzt = false;
        for (const Leistungsklasse& k : klassen) {
            if (k.m_Wind > auslegungswind) {
                EXPECT_LE(k.m_Leistung, nenn) << k.m_Wind;
            }
            EXPECT_TRUE(!k.m_Begrenzt || k.m_Wind > auslegungswind) << k.m_Wind;
            begrenzt = begrenzt || k.m_Begrenzt;
            if (art == Betriebsart::Fest) {
                EXPECT_EQ(k.m_Drehzahl, rad->m_Drehzahl);
            } else {
                EXPECT_EQ(k.m_Schnellaufzahl, bestes.m_Schnellaufzahl);
            }
        }
        EXPECT_TRUE(begrenzt);
        const double kf = art == Betriebsart::Fest ? GetParam().kfFest : GetParam().kfVariabel;
        EXPECT_NEAR(e.m_Ertrag.m_Kapazitaetsfaktor, kf, 0.005);
    }
}

// Fixed speed is the operating field's model read at the design speed: at each wind speed
// the operating field's blade sum at the tip-speed ratio of the design speed.
TEST_P(Leistungskurven, FesteDrehzahlIstDasBetriebskennfeld) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel(GetParam().datei));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    const Leistungskurve kurve = BerechneLeistungskurve(*rad, Betriebsart::Fest, BestesCp{});
    RadDaten& d = bank.Daten();
    const double auslegungswind = d.m_Windgeschwindigkeit;
    for (double v : {4.0, 6.0}) {
        d.m_Windgeschwindigkeit = v;
        const Summenwert w = Blattsummen::LeistungKW(*rad, rad->Schnellaufzahl(rad->m_Drehzahl));
        d.m_Windgeschwindigkeit = auslegungswind;
        const Leistungsklasse& k = kurve.m_Klassen[static_cast<std::size_t>((v - 1) * 2)];
        ASSERT_EQ(k.m_Wind, v);
        EXPECT_EQ(k.m_Berechenbar, w.berechenbar);
        EXPECT_EQ(k.m_Leistung, w.wert) << "bitgleich";
    }
}

TEST(Leistungskurve, OhneBestesCpIstVariabelNichtBerechenbar) {
    testhilfen::Werkbank bank;
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    const Leistungskurve kurve = BerechneLeistungskurve(*rad, Betriebsart::Variabel, BestesCp{});
    for (const Leistungsklasse& k : kurve.m_Klassen) {
        EXPECT_FALSE(k.m_Berechenbar);
    }
    EXPECT_EQ(BerechneJahresertrag(kurve.m_Klassen, Rayleigh(5), 0.5).m_FehlendeKlassen, 49);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Leistungskurven,
                         ::testing::Values(Beispiel{"windrad500.rvk", 0.312, 0.355},
                                           Beispiel{"windrad3000.rvk", 0.156, 0.216}),
                         [](const auto& info) {
                             std::string name = info.param.datei;
                             return name.substr(0, name.find('.'));
                         });
