// The method of bins against a reference computed outside the program
// (tools/jahresertrag_referenz.py), and the two wind distributions against each other.

#include "ertrag/Jahresertrag.h"
#include "ertrag/Windverteilung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The rotor of tools/jahresertrag_referenz.py: 2 m at 400 1/min, Cp = 0.45 - 0.01 (λ - 6)²,
// limited to 0.5 kW above 8 m/s.
std::vector<Leistungsklasse> Referenzkurve() {
    std::vector<Leistungsklasse> klassen;
    for (int i = 0; i < 49; ++i) {
        Leistungsklasse k;
        k.m_Wind = 1 + 0.5 * i;
        const double lambda = 2.0 * 400 * std::numbers::pi / (60 * k.m_Wind);
        const double cp = std::max(0.45 - 0.01 * (lambda - 6) * (lambda - 6), 0.0);
        k.m_Leistung = 0.5 * 1.225 * std::numbers::pi * 4 / 4 * std::pow(k.m_Wind, 3) * cp / 1000;
        if (k.m_Wind > 8) {
            k.m_Leistung = std::min(k.m_Leistung, 0.5);
        }
        k.m_Berechenbar = true;
        klassen.push_back(k);
    }
    return klassen;
}

Windverteilung Rayleigh(double mittel) {
    std::string grund;
    return *Windverteilung::Rayleigh(mittel, grund);
}

} // namespace

TEST(Jahresertrag, KlassensummeWieUnabhaengigeRechnung) {
    // Printed by tools/jahresertrag_referenz.py (math.fsum; the order of the sum differs, so
    // the last bits may).
    constexpr double kReferenz = 1312.4376681194105;
    const Jahresertrag e = BerechneJahresertrag(Referenzkurve(), Rayleigh(5), 0.5);
    EXPECT_NEAR(e.m_Energie, kReferenz, 1e-9 * kReferenz);
    EXPECT_NEAR(e.m_Kapazitaetsfaktor, kReferenz / (8760 * 0.5), 1e-12);
    EXPECT_EQ(e.m_FehlendeKlassen, 0);
}

TEST(Jahresertrag, WeibullMitK2IstRayleigh) {
    const std::vector<Leistungsklasse> kurve = Referenzkurve();
    std::string grund;
    for (double mittel : {4.0, 5.0, 8.0, 11.0}) {
        const auto weibull =
            Windverteilung::Weibull(2, 2 * mittel / std::sqrt(std::numbers::pi), grund);
        ASSERT_TRUE(weibull);
        EXPECT_NEAR(weibull->Mittel(), mittel, 1e-12 * mittel);
        const double r = BerechneJahresertrag(kurve, Rayleigh(mittel), 0.5).m_Energie;
        const double w = BerechneJahresertrag(kurve, *weibull, 0.5).m_Energie;
        EXPECT_NEAR(w, r, 1e-12 * r) << mittel;
    }
}

TEST(Jahresertrag, FehlendeUndNegativeKlassenZaehlenNichts) {
    std::vector<Leistungsklasse> kurve = Referenzkurve();
    const double ganz = BerechneJahresertrag(kurve, Rayleigh(5), 0.5).m_Energie;
    // A bin the model could not compute keeps whatever value it holds out of the sum.
    kurve[10].m_Berechenbar = false;
    kurve[10].m_Leistung = 1e9;
    // A rotor that would have to be driven stands still.
    kurve[0].m_Leistung = -5;
    const Jahresertrag e = BerechneJahresertrag(kurve, Rayleigh(5), 0.5);
    EXPECT_EQ(e.m_FehlendeKlassen, 1);
    EXPECT_LT(e.m_Energie, ganz);
    EXPECT_GT(e.m_Energie, 0.9 * ganz);
}

TEST(Jahresertrag, UnbrauchbareVerteilungenMitGrund) {
    std::string grund;
    EXPECT_FALSE(Windverteilung::Rayleigh(0, grund));
    EXPECT_FALSE(grund.empty());
    for (auto [k, A] : {std::pair{0.0, 5.0}, {2.0, -1.0}, {NAN, 5.0}, {2.0, INFINITY}}) {
        grund.clear();
        EXPECT_FALSE(Windverteilung::Weibull(k, A, grund));
        EXPECT_FALSE(grund.empty());
    }
}
