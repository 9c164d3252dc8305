/*
 * Checks the page list of a complete print, which is built from a design record alone, so no
 * drawing surface is needed. A usable hub ratio and section count must give rotor, blade, then
 * sections from hub to tip; unusable ones must give an empty list and a reason.
 */
#include "doc/RadDaten.h"
#include "drawings/Anzeige.h"
#include "drawings/Komplettdruck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::vector<Druckseite> Seiten(double nabe, int schnitte, std::string& grund) {
    RadDaten d = StandardRadDaten();
    d.m_Nabe = nabe;
    d.m_AnzahlSchnitte = schnitte;
    return KomplettdruckSeiten(d, grund);
}

TEST(Komplettdruck, RotorFluegelUndSchnitteVonDerNabeBisZurSpitze) {
    std::string grund;
    // Four steps of (1 - 0.2) / 4 = 0.2 have five ends, so hub and tip both get a page.
    auto seiten = Seiten(0.2, 4, grund);
    ASSERT_EQ(seiten.size(), 7u); // rotor, blade, r/R 0.2, 0.4, 0.6, 0.8, 1.0
    EXPECT_EQ(seiten[0].m_Anzeige, kAnzeigeRad);
    EXPECT_EQ(seiten[0].m_Massstabsart, 1);
    EXPECT_EQ(seiten[1].m_Anzeige, kAnzeigeFluegel);
    EXPECT_EQ(seiten[1].m_Massstabsart, 2);
    const double erwartet[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(seiten[2 + k].m_Anzeige, kAnzeigeSchnitt);
        EXPECT_EQ(seiten[2 + k].m_Massstabsart, 3);
        // The positions are summed step by step, so they carry the rounding of the sums.
        EXPECT_NEAR(seiten[2 + k].m_SchnittPosition, erwartet[k], 1e-12);
    }
}

TEST(Komplettdruck, DieSpitzeBleibtTrotzRundungDerSchritte) {
    std::string grund;
    // 0.1 + 9 * 0.1 sums to slightly more than 1.0 in binary.
    auto seiten = Seiten(0.1, 9, grund);
    // Nine steps give ten sections; losing the tip to rounding would leave 11 pages.
    ASSERT_EQ(seiten.size(), 2u + 10u);
    EXPECT_NEAR(seiten.back().m_SchnittPosition, 1.0, 1e-12);
}

TEST(Komplettdruck, UnbrauchbareSchrittweiteWirdAbgelehnt) {
    struct Fall {
        const char* name;
        double nabe;
        int schnitte;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a plain "hub >=
    // 1" test would let it through.
    const Fall faelle[] = {
        {"nabeEins", 1.0, 3},
        {"nabeUeberEins", 1.5, 3},
        {"nabeNaN", std::numeric_limits<double>::quiet_NaN(), 3},
        {"keineSchnitte", 0.1, 0},
        {"negativeSchnitte", 0.1, -5},
        {"zuVieleSchnitte", 0.1, 2000000000},
    };
    for (const auto& f : faelle) {
        // A fresh string per case keeps an earlier reason from satisfying the check.
        std::string grund;
        EXPECT_TRUE(Seiten(f.nabe, f.schnitte, grund).empty()) << f.name;
        EXPECT_FALSE(grund.empty()) << f.name;
    }
}

} // namespace
