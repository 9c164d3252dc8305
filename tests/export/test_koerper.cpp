// The solid of the 500 W example against the design it comes from: its volume is the profile's
// area times the integral of the chord squared over the span, and every cut across it has the
// area of the profile at the design's chord there.

#include "Exporthilfen.h"
#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace exporthilfen;

// The chord (m) at r (m) by straight lines through the fine table.
double TiefeBei(const std::vector<std::vector<double>>& tabelle, double r) {
    for (std::size_t i = 1; i < tabelle.size(); ++i) {
        if (r <= tabelle[i][kRadius]) {
            const auto& a = tabelle[i - 1];
            const auto& b = tabelle[i];
            return a[kTiefe] +
                   (b[kTiefe] - a[kTiefe]) * (r - a[kRadius]) / (b[kRadius] - a[kRadius]);
        }
    }
    return tabelle.back()[kTiefe];
}

// Fails when the loft runs through the section marks alone: between the four marks of the
// example its chord fell 10 % short near the hub and its volume 8 %.
TEST_F(ExportTest, KoerperHatDieTiefeDesEntwurfs) {
    // The design's chord at 401 stations; the trapezoid rule over them is exact to 1e-5 here.
    const auto fein = Tabelle({"--schnitte", "400"});
    const auto marken = Tabelle();
    Exportiere("dxf");
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    const double c = marken[1][kTiefe] * 1000;
    const double profilflaeche =
        Flaeche(leser.linienzuege[DxfSchnittebene(marken[1][kLage])].at(0)) / (c * c);
    double integral = 0;
    for (std::size_t i = 1; i < fein.size(); ++i) {
        const double a = fein[i - 1][kTiefe] * 1000;
        const double b = fein[i][kTiefe] * 1000;
        integral += (a * a + b * b) / 2 * (fein[i][kRadius] - fein[i - 1][kRadius]) * 1000;
    }
    Exportiere("step");
    const Stepbefund befund = LiesStep("blatt.step");
    ASSERT_TRUE(befund.m_Gueltig);
    EXPECT_NEAR(befund.m_VolumenMm3 / (profilflaeche * integral), 1, 0.02);

    // Cuts across the span: the area goes with the chord squared, so 2 % of area is 1 % of
    // chord.
    std::vector<double> z;
    const double r0 = fein.front()[kRadius];
    const double r1 = fein.back()[kRadius];
    for (int i = 1; i < 10; ++i) {
        z.push_back((r0 + (r1 - r0) * i / 10) * 1000);
    }
    const std::vector<double> flaechen = Querschnittsflaechen("blatt.step", z);
    ASSERT_EQ(flaechen.size(), z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        const double tiefe = TiefeBei(fein, z[i] / 1000) * 1000;
        EXPECT_NEAR(flaechen[i] / (profilflaeche * tiefe * tiefe), 1, 0.02)
            << "r/R " << z[i] / 1000 / r1 << " " << flaechen[i] / (profilflaeche * tiefe * tiefe);
    }
}

} // namespace
