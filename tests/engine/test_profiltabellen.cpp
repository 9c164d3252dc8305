/*
 * Checks the tables computed from profile points and the lookup in them. Konturfit turns a contour
 * into coefficients of y = a·√x + b·x + c per segment, Geradenfit turns a polar into axis value
 * and slope per section, and Polarwert needs those two tables filled before it can look up an
 * angle. GroessterBetrag works on the points directly. Arrays and tables share one index that
 * starts at 1, so the helpers allocate one element more than there are points.
 */
#include "engine/Profiltabellen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Point arrays count from 1: element 0 is a placeholder.
Punktfeld Feld(std::initializer_list<Punkt> punkte) {
    Punktfeld feld{{0, 0}};
    feld.insert(feld.end(), punkte);
    return feld;
}

struct Konturtabellen {
    std::vector<double> a, b, c;
};

Konturtabellen Fitte(const Punktfeld& feld) {
    // The placeholder is not a point, so it is taken off the count.
    int n = static_cast<int>(feld.size()) - 1;
    Konturtabellen t{std::vector<double>(n + 1), std::vector<double>(n + 1),
                     std::vector<double>(n + 1)};
    // Entry k describes the segment from point k to k + 1, so n points fill the entries 1 to n -
    // 1.
    Konturfit(n, feld.data(), t.a.data(), t.b.data(), t.c.data());
    return t;
}

double Kurve(const Konturtabellen& t, int k, double x) {
    return t.a[k] * std::sqrt(x) + t.b[k] * x + t.c[k];
}

// Rounding of the fit's differences of O(0.1) values stays far below this.
constexpr double kFitToleranz = 1e-12;

TEST(Konturfit, TrifftReferenzDerDreiPunkteGleichung) {
    // Reference: the 3x3 system A·√x + B·x + C = y solved by Gaussian elimination in
    // 50-digit decimal arithmetic (python3 decimal).
    Punktfeld feld = Feld({{0.1, 0.05}, {0.3, 0.07}, {0.6, 0.06}, {1.0, 0.0}});
    // With four points there is a single three-point curve, through 0.1, 0.3 and 0.6. The last
    // point is not part of the reference system.
    Konturtabellen t = Fitte(feld);
    EXPECT_NEAR(t.a[1], 0.332314027910757, kFitToleranz);
    EXPECT_NEAR(t.b[1], -0.284644832999236, kFitToleranz);
    EXPECT_NEAR(t.c[1], -0.0266224393623522, kFitToleranz);
}

TEST(Konturfit, JedeKurveGehtDurchIhreDreiPunkteUndDieLetztenErbenSie) {
    // An upper surface like a thin cambered airfoil, leading edge to trailing edge.
    Punktfeld feld = Feld({{0.0, 0.0},
                           {0.05, 0.03},
                           {0.2, 0.06},
                           {0.4, 0.065},
                           {0.6, 0.05},
                           {0.8, 0.03},
                           {1.0, 0.002}});
    int n = static_cast<int>(feld.size()) - 1;
    Konturtabellen t = Fitte(feld);
    // Seven points give the curves 1 to 4, each through its own point and the next two. Curve 4
    // ends at point 6, so point 7 is not expected to lie on any of them.
    for (int k = 1; k <= n - 3; ++k) {
        for (int i = k; i <= k + 2; ++i) {
            EXPECT_NEAR(Kurve(t, k, feld[i].x), feld[i].y, kFitToleranz)
                << "segment " << k << ", point " << i;
        }
    }
    // Entries 5 and 6 are copies of curve 4, hence the exact comparison.
    for (int k = n - 2; k <= n - 1; ++k) {
        EXPECT_EQ(t.a[k], t.a[n - 3]) << k;
        EXPECT_EQ(t.b[k], t.b[n - 3]) << k;
        EXPECT_EQ(t.c[k], t.c[n - 3]) << k;
    }
}

TEST(Konturfit, ErsatzkonturIstDieSehne) {
    // These are the points of the substitute profile; its coefficients must be exactly zero,
    // without rounding residue.
    Konturtabellen t = Fitte(Feld({{0, 0}, {0.5, 0}, {1, 0}}));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(t.a[k], 0.0);
        EXPECT_EQ(t.b[k], 0.0);
        EXPECT_EQ(t.c[k], 0.0);
    }
}

// Three points are too few for the root curve, so a is 0 and each segment is a straight line:
// slope 0.2 with c = 0, then slope -0.4 with c = 0.3.
TEST(Konturfit, KurzeKonturIstGeradeDurchNachbarpunkte) {
    Punktfeld feld = Feld({{0.0, 0.0}, {0.5, 0.1}, {1.0, -0.1}});
    Konturtabellen t = Fitte(feld);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(t.a[k], 0.0);
        EXPECT_NEAR(Kurve(t, k, feld[k].x), feld[k].y, kFitToleranz);
        EXPECT_NEAR(Kurve(t, k, feld[k + 1].x), feld[k + 1].y, kFitToleranz);
    }
}

TEST(Geradenfit, AchseUndSteigungJeAbschnitt) {
    // By hand: (-5, -0.3)-(0, 0.2) has slope 0.1, axis 0.2; (0, 0.2)-(10, 0.7) slope 0.05.
    Punktfeld feld = Feld({{-5, -0.3}, {0, 0.2}, {10, 0.7}});
    std::vector<double> achse(4), steigung(4);
    Geradenfit(3, feld.data(), achse.data(), steigung.data());
    EXPECT_NEAR(steigung[1], 0.1, 1e-15);
    EXPECT_NEAR(achse[1], 0.2, 1e-15);
    EXPECT_NEAR(steigung[2], 0.05, 1e-15);
    EXPECT_NEAR(achse[2], 0.2, 1e-15);
}

// The lift polar of the lookup cases: three points from -5° to 10°.
class Polarsuche : public ::testing::Test {
protected:
    // Polarwert reads axis and slope from these tables, so they are filled before each lookup
    // test.
    void SetUp() override { Geradenfit(3, m_Feld.data(), m_Achse.data(), m_Steigung.data()); }

    double Wert(double alpha) {
        return Polarwert(alpha, 3, m_Feld.data(), m_Achse.data(), m_Steigung.data(), m_Ausserhalb);
    }

    Punktfeld m_Feld = Feld({{-5, -0.3}, {0, 0.2}, {10, 0.7}});
    std::vector<double> m_Achse = std::vector<double>(4);
    std::vector<double> m_Steigung = std::vector<double>(4);
    // Starts at -1, a value the lookup does not produce, so a search that fails to write the flag
    // is noticed.
    std::int32_t m_Ausserhalb = -1;
};

TEST_F(Polarsuche, EndenGehoerenDazuDahinterNicht) {
    struct Fall {
        const char* name;
        double alpha;
        double wert;
        std::int32_t ausserhalb;
    };
    // Inside, the value is axis plus slope times angle: 0.2 + 0.05·5 = 0.45. Outside, it is 0 with
    // the flag at 1. NaN compares false with every bound and still has to end up outside.
    const Fall faelle[] = {
        {"erster Punkt", -5, -0.3, 0},
        {"letzter Punkt", 10, 0.7, 0},
        {"Knick", 0, 0.2, 0},
        {"Mitte des ersten Abschnitts", -2.5, -0.05, 0},
        {"Mitte des zweiten Abschnitts", 5, 0.45, 0},
        {"ein Hundertstel Grad davor", -5.01, 0, 1},
        {"ein Hundertstel Grad dahinter", 10.01, 0, 1},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0, 1},
    };
    for (const Fall& f : faelle) {
        m_Ausserhalb = -1;
        // Interpolated values carry the rounding of slope and axis only.
        EXPECT_NEAR(Wert(f.alpha), f.wert, 1e-15) << f.name;
        EXPECT_EQ(m_Ausserhalb, f.ausserhalb) << f.name;
    }
}

// The order matters: the flag must be 1 before the second lookup can show that it is reset.
TEST_F(Polarsuche, FlagWirdVonDerNaechstenSucheGeloescht) {
    Wert(10.01);
    ASSERT_EQ(m_Ausserhalb, 1);
    Wert(3);
    EXPECT_EQ(m_Ausserhalb, 0);
}

TEST(Polarwert, EinPunktNurAnSeinemWinkel) {
    Punktfeld feld = Feld({{4, 0.83}});
    std::vector<double> achse(2), steigung(2);
    Geradenfit(1, feld.data(), achse.data(), steigung.data());
    std::int32_t ausserhalb = -1;
    // One point has no section to interpolate in, so the stored coefficient itself is expected,
    // compared exactly.
    EXPECT_EQ(Polarwert(4, 1, feld.data(), achse.data(), steigung.data(), ausserhalb), 0.83);
    EXPECT_EQ(ausserhalb, 0);
    for (double alpha : {3.99, 4.01}) {
        EXPECT_EQ(Polarwert(alpha, 1, feld.data(), achse.data(), steigung.data(), ausserhalb), 0.0);
        EXPECT_EQ(ausserhalb, 1) << alpha;
    }
}

TEST(Polarwert, OhnePolareAusserhalb) {
    // Every element has angle 0, the angle searched for. The result must still be outside, because
    // the count of 0 decides and not the contents.
    Punktfeld feld(5, Punkt{0, 0});
    std::vector<double> achse(1), steigung(1);
    std::int32_t ausserhalb = 0;
    EXPECT_EQ(Polarwert(0, 0, feld.data(), achse.data(), steigung.data(), ausserhalb), 0.0);
    EXPECT_EQ(ausserhalb, 1);
}

TEST(GroessterBetrag, VorzeichenbehaftetDerSpaeteGewinntLetzterZaehltNicht) {
    struct Fall {
        const char* name;
        Punktfeld feld;
        double erwartet;
    };
    // The largest magnitude is returned with its sign, and on a tie the later point wins: -0.06
    // followed by 0.06 gives 0.06. The last point is left out, so 0.9 loses to -0.02 and a single
    // point yields 0.
    const Fall faelle[] = {
        {"gleiche Betraege: der spaetere", Feld({{0, 0.02}, {0.3, -0.06}, {0.6, 0.06}, {1, 0.01}}),
         0.06},
        {"negativ zuletzt", Feld({{0, 0.06}, {0.5, -0.06}, {1, 0}}), -0.06},
        {"letzter Punkt zaehlt nicht", Feld({{0, 0.01}, {0.5, -0.02}, {1, 0.9}}), -0.02},
        {"ein Punkt", Feld({{0, 0.5}}), 0.0},
        {"kein Punkt", Feld({}), 0.0},
    };
    for (const Fall& f : faelle) {
        int n = static_cast<int>(f.feld.size()) - 1;
        EXPECT_EQ(GroessterBetrag(f.feld.data(), n), f.erwartet) << f.name;
    }
}

} // namespace
