// The geometry of the manufacturing exports on the 500 W example: the stations of the blade
// drawing, and sections whose contours are closed, run once round without doubling back, and
// enclose the area of the profile file's own points at the section's chord.

#include "Werkbank.h"
#include "drawings/Entwurfswerte.h"
#include "drawings/Fertigung.h"
#include "drawings/Seitenschluss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testhilfen::Werkbank;

struct Stationsfall {
    const char* name;
    double nabe;
    int n;
    std::vector<double> radien;
};

TEST(Fertigung, StationsradienWieDieSchnittmarken) {
    const Stationsfall faelle[] = {
        {"dreiSchritte", 0.1, 3, {100, 400, 700, 1000}},
        {"nurNabe", 0.25, 0, {250}},
        {"negativ", 0.25, -4, {250}},
        {"nabeUeberSpitze", 1.5, 3, {}},
    };
    for (const auto& f : faelle) {
        const auto radien = Stationsradien(1000, f.nabe, f.n);
        ASSERT_EQ(radien.size(), f.radien.size()) << f.name;
        for (std::size_t i = 0; i < radien.size(); ++i) {
            EXPECT_NEAR(radien[i], f.radien[i], 1e-9) << f.name << " " << i;
        }
    }
    // A count beyond the complete print's is taken as that count, so hub and 1000 steps.
    EXPECT_EQ(Stationsradien(1000, 0.1, 1000000).size(), 1001U);
}

TEST(Fertigung, KonturabschnittGehtWieDieZeichnung) {
    EXPECT_EQ(Konturabschnitt(0.5, 0.5, 1, 0, 0, 10).size(), 1U) << "empty segment: its start";
    EXPECT_EQ(Konturabschnitt(0.6, 0.5, 1, 0, 0, 10).size(), 1U);
    EXPECT_EQ(Konturabschnitt(0.1, 0.2, 1, 0, 0, 0).size(), 1U) << "no steps";
    const auto punkte = Konturabschnitt(0.1, 0.2, 0.5, 0.25, 0.125, 10);
    ASSERT_GE(punkte.size(), 11U);
    ASSERT_LE(punkte.size(), 12U);
    EXPECT_GE(punkte.back().x, 0.2);
    for (const Punkt& p : punkte) {
        EXPECT_DOUBLE_EQ(p.y, 0.5 * std::sqrt(p.x) + 0.25 * p.x + 0.125);
    }
}

// The area of the profile file's contours (chord 1), by trapezoids between its points: an
// independent reference for the fitted contour.
double Profilflaeche(const std::string& datei) {
    std::ifstream f(datei);
    std::string zeile;
    std::getline(f, zeile); // title
    std::getline(f, zeile); // counts
    int oben = 0;
    int unten = 0;
    std::sscanf(zeile.c_str(), "a=%d b=%d", &oben, &unten);
    auto seite = [&f](int n) {
        double flaeche = 0;
        double x0 = 0;
        double y0 = 0;
        for (int i = 0; i < n; ++i) {
            double x = 0;
            double y = 0;
            f >> x >> y;
            if (i > 0) {
                flaeche += (x - x0) * (y + y0) / 2;
            }
            x0 = x;
            y0 = y;
        }
        return flaeche;
    };
    const double a = seite(oben);
    return a - seite(unten);
}

class FertigungBeispiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Bank.OeffneBeispiel("windrad500.rvk"));
        m_Wahr = m_Bank.ErzeugeInBeispielen(kMassstabWahreGroesse);
        m_Rotor = m_Bank.ErzeugeInBeispielen(kMassstabRad);
        ASSERT_TRUE(m_Wahr && m_Rotor);
    }
    Werkbank m_Bank;
    std::unique_ptr<CBerechneRad> m_Wahr;
    std::unique_ptr<CBerechneRad> m_Rotor;
};

TEST_F(FertigungBeispiel, SchnittIstGeschlossenOhneRuecklaufUndHatDieProfilflaeche) {
    const double profil = Profilflaeche(std::string(RUVEK_BEISPIELE) + "/naca4412.pro");
    ASSERT_GT(profil, 0.05); // NACA 4412: about 0.082 c²
    for (double lage : {0.1, 0.55, 1.0}) {
        SCOPED_TRACE(lage);
        const Fertigungsschnitt f = Schnittgeometrie(*m_Wahr, *m_Rotor, lage);
        const double c = f.m_SehneHinten.x;
        EXPECT_NEAR(c, f.m_Station.m_TiefeM * 1000, 1e-9);
        ASSERT_GT(f.m_Kontur.size(), 1000U);
        // Once round: x rises to the trailing edge and falls back to the leading edge, with no
        // step back (the walk's step beyond a segment's end would make one).
        int wenden = 0;
        int richtung = 0;
        for (std::size_t i = 1; i < f.m_Kontur.size(); ++i) {
            const double dx = f.m_Kontur[i].x - f.m_Kontur[i - 1].x;
            const int neu = dx > 0 ? 1 : dx < 0 ? -1 : richtung; // the blunt edge: x stays
            wenden += richtung != 0 && neu != richtung ? 1 : 0;
            richtung = neu;
        }
        EXPECT_EQ(wenden, 1);
        EXPECT_NEAR(f.m_Kontur.front().x, 0, 1e-12);
        // Clockwise: contour 1 (the upper side) first. The fit follows the file's points
        // closely; their trapezoids cut the curved nose short by a few per mille.
        EXPECT_NEAR(-Polygonflaeche(f.m_Kontur) / (c * c), profil, 0.01 * profil);
        // The rotor plane through the middle of the chord at −twist to it.
        const double winkel = std::atan2(f.m_RotorebeneEnde.y - f.m_RotorebeneAnfang.y,
                                         f.m_RotorebeneEnde.x - f.m_RotorebeneAnfang.x);
        EXPECT_NEAR(winkel * 180 / 3.14159265, -f.m_Station.m_EinbauwinkelGrad, 1e-9);
        EXPECT_NEAR((f.m_RotorebeneAnfang.x + f.m_RotorebeneEnde.x) / 2, c / 2, 1e-9);
    }
}

TEST_F(FertigungBeispiel, BlattStapeltSchnitteOhneUeberdeckung) {
    const std::vector<double> lagen = {0.1, 0.4, 0.7, 1.0};
    EXPECT_TRUE(Fertigungsmangel(*m_Wahr, *m_Rotor, lagen).empty());
    const Fertigungsblatt blatt = LegeFertigungsblattAn(*m_Wahr, *m_Rotor, lagen, 0);
    ASSERT_EQ(blatt.m_Schnitte.size(), lagen.size());
    double unterkante = 1e300;
    for (std::size_t i = 0; i < blatt.m_Schnitte.size(); ++i) {
        double oben = -1e300;
        double unten = 1e300;
        for (const Punkt& p : blatt.m_Schnitte[i].m_Kontur) {
            oben = std::fmax(oben, p.y);
            unten = std::fmin(unten, p.y);
        }
        EXPECT_LT(oben, unterkante) << i;
        EXPECT_LT(blatt.m_Beschriftung[i].y, unten) << "the label below its section";
        unterkante = unten;
    }
    for (const Punkt& p : blatt.m_Grundriss) {
        EXPECT_LT(p.y, unterkante) << "the planform below the sections";
    }
}

TEST_F(FertigungBeispiel, OhneBrauchbareWerteKeinExport) {
    EXPECT_FALSE(Fertigungsmangel(*m_Wahr, *m_Rotor, {}).empty());
    m_Bank.Daten().m_Leistung = 0;
    auto ungueltig = m_Bank.ErzeugeInBeispielen(kMassstabWahreGroesse);
    EXPECT_FALSE(Fertigungsmangel(*ungueltig, *m_Rotor, {0.5}).empty());
}

} // namespace

namespace {

struct Seitenfall {
    const char* name;
    std::vector<Punkt> erste;
    std::vector<Punkt> zweite;
    double kreuzung;             // what SchliesseSeiten returns
    std::vector<Punkt> endpunkt; // where both sides end afterwards (empty: unchanged)
};

} // namespace

// Sides that cross just ahead of the trailing edge end where they meet; a crossing farther
// forward is a broken profile and is reported, never cut away; sides that do not cross stay.
TEST(Fertigung, SeitenKreuzenSichNie) {
    const std::vector<Punkt> oben{{0, 0}, {50, 10}, {99, 0.1}, {100, -0.1}};
    const std::vector<Punkt> unten{{0, 0}, {50, -5}, {99, -0.1}, {100, 0.1}};
    const Seitenfall faelle[] = {
        {"kurz vor der Hinterkante", oben, unten, -1, {{99.5, 0}}},
        {"Unterseite zuerst", unten, oben, -1, {{99.5, 0}}},
        {"stumpf", {{0, 0}, {50, 10}, {100, 1}}, {{0, 0}, {50, -5}, {100, -1}}, -1, {}},
        {"mitten",
         {{0, 0}, {30, 10}, {60, -10}, {100, 0}},
         {{0, 0}, {30, -5}, {60, 5}, {100, 0}},
         0.45,
         {}},
    };
    for (const Seitenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Punkt> a = f.erste;
        std::vector<Punkt> b = f.zweite;
        EXPECT_NEAR(SchliesseSeiten(a, b, 100), f.kreuzung, 1e-12);
        if (f.endpunkt.empty()) {
            EXPECT_EQ(a.size(), f.erste.size());
            EXPECT_EQ(b.size(), f.zweite.size());
            continue;
        }
        EXPECT_EQ(a.size(), 4U) << "the point beyond the crossing is dropped";
        EXPECT_NEAR(a.back().x, f.endpunkt[0].x, 1e-12);
        EXPECT_NEAR(a.back().y, f.endpunkt[0].y, 1e-12);
        EXPECT_EQ(a.back().x, b.back().x);
        EXPECT_EQ(a.back().y, b.back().y);
    }
}

// A single-precision field shows the decimal that was typed; other values stay as they are.
TEST(Fertigung, EntwurfswertIstDieGetippteZahl) {
    EXPECT_EQ(Entwurfswert(static_cast<double>(0.1F)), 0.1);
    EXPECT_EQ(Entwurfswert(static_cast<double>(7.3F)), 7.3);
    EXPECT_EQ(Entwurfswert(static_cast<double>(0.125F)), 0.125);
    EXPECT_EQ(Entwurfswert(1.0 / 3), 1.0 / 3) << "no single-precision value";
    EXPECT_EQ(Dezimalwert(0.1 + 0.2), 0.3);
    EXPECT_EQ(Dezimalwert(1.0 / 3), 0.333333333333333);
}
