// The solid of the 500 W example against the design it comes from: its volume is the profile's
// area times the integral of the chord squared over the span, and every cut across it has the
// area of the profile at the design's chord there.

#include "Exporthilfen.h"
#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        Flaeche(leser.linienzuege[Schnittname(marken[1][kLage])].at(0)) / (c * c);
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

// The root stub: one valid solid reaching from the hub radius minus the stub's length to the
// tip, its volume the stub's cylinder, the straight transition (its area is quadratic along a
// ruled blend, so Simpson's rule with the cut at its middle is exact) and the blade outside the
// transition; the STL of it is closed.
TEST_F(ExportTest, WurzelzapfenIstEinKoerperMitDemFluegel) {
    const auto fein = Tabelle({"--schnitte", "400"});
    const auto marken = Tabelle();
    Exportiere("dxf");
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    const double c = marken[0][kTiefe] * 1000;
    const double profilflaeche =
        Flaeche(leser.linienzuege[Schnittname(marken[0][kLage])].at(0)) / (c * c);
    const double durchmesser = 40;
    const double laenge = 60;
    const double nabe = fein.front()[kRadius] * 1000;
    const double spitze = fein.back()[kRadius] * 1000;
    const double uebergang = 0.1 * (spitze - nabe);
    Exportiere("step", {"--wurzel", "40", "60"});
    const Stepbefund befund = LiesStep("blatt.step");
    ASSERT_TRUE(befund.m_Gelesen);
    EXPECT_EQ(befund.m_Koerper, 1);
    EXPECT_TRUE(befund.m_Gueltig);
    EXPECT_NEAR(befund.m_ZMin, nabe - laenge, 1e-3);
    EXPECT_NEAR(befund.m_ZMax, spitze, 1e-3);

    const double kreis = 3.14159265358979 * durchmesser * durchmesser / 4;
    const double ab = nabe + uebergang;
    const double tiefeAb = TiefeBei(fein, ab / 1000) * 1000;
    const auto mitte = Querschnittsflaechen("blatt.step", {nabe + uebergang / 2});
    ASSERT_EQ(mitte.size(), 1U);
    const double uebergangsvolumen =
        uebergang / 6 * (kreis + 4 * mitte[0] + profilflaeche * tiefeAb * tiefeAb);
    double blatt = 0;
    for (std::size_t i = 1; i < fein.size(); ++i) {
        const double r0 = fein[i - 1][kRadius] * 1000;
        const double r1 = fein[i][kRadius] * 1000;
        if (r1 <= ab) {
            continue;
        }
        const double a = TiefeBei(fein, std::max(r0, ab) / 1000) * 1000;
        const double b = fein[i][kTiefe] * 1000;
        blatt += (a * a + b * b) / 2 * (r1 - std::max(r0, ab)) * profilflaeche;
    }
    EXPECT_NEAR(befund.m_VolumenMm3 / (kreis * laenge + uebergangsvolumen + blatt), 1, 0.02);
    EXPECT_EQ(OffeneKanten(Exportiere("stl", {"--wurzel", "40", "60"})), 0);

    // A stub past the rotor axis, and --wurzel for a format without a solid, are refused.
    auto e = Cli(
        {"export", "windrad500.rvk", "--format", "step", "-o", "x.step", "--wurzel", "40", "200"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.fehler.find("nicht über die Drehachse hinausreichen"), std::string::npos)
        << e.fehler;
    e = Cli({"export", "windrad500.rvk", "--format", "dxf", "-o", "x.dxf", "--wurzel", "40", "60"});
    EXPECT_EQ(e.status, kFalscherAufruf);
    EXPECT_FALSE(fs::exists("x.step"));
    EXPECT_FALSE(fs::exists("x.dxf"));
}

} // namespace
