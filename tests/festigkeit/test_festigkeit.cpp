// The strength check against closed forms (a uniform blade of a rectangular profile), against
// the independent script tools/festigkeit_referenz.py on the 500 W example, and the cases it
// must refuse or flag.

#include "Werkbank.h"
#include "engine/Bemvergleich.h"
#include "engine/Fluegelmethode.h"
#include "festigkeit/Balken.h"
#include "festigkeit/Durchgang.h"
#include "festigkeit/Festigkeit.h"
#include "festigkeit/Querschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

using testhilfen::Profilordner;
using testhilfen::SetzeProfilname;
using testhilfen::Werkbank;

// A rectangle of thickness kDicke (share of the chord), points along both sides so that the
// contour fit through three points is the straight side itself, and polars that reach 90
// degrees with cD = kCdQuer there.
constexpr double kDicke = 0.12;
constexpr double kCdQuer = 1.2;

std::string RechteckProfil() {
    std::string text = "* Rechteck\na=5 b=5 c=19 d=19\n";
    for (const double y : {kDicke / 2, -kDicke / 2}) {
        for (const double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            text += std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    for (int a = -90; a <= 90; a += 10) {
        text += std::to_string(a) + " " + std::to_string(std::clamp(0.1 * a, -1.0, 1.0)) + "\n";
    }
    for (int a = -90; a <= 90; a += 10) {
        const double s = std::sin(a * std::numbers::pi / 180);
        text += std::to_string(a) + " " + std::to_string(0.02 + (kCdQuer - 0.02) * s * s) + "\n";
    }
    return text;
}

double Relativ(double ist, double soll) {
    return std::fabs(ist - soll) / std::fabs(soll);
}

// The polygon formulas of the section against the rectangle's b h^3 / 12, in any orientation.
TEST(Querschnitt, RechteckInBeidenUmlaufrichtungen) {
    const std::vector<Punkt> links = {{0, -0.06}, {1, -0.06}, {1, 0.06}, {0, 0.06}};
    const std::vector<Punkt> rechts = {{0, 0.06}, {1, 0.06}, {1, -0.06}, {0, -0.06}};
    for (const auto* kontur : {&links, &rechts}) {
        const Einheitsquerschnitt q = Flaechenwerte(*kontur);
        EXPECT_NEAR(q.m_Flaeche, 0.12, 1e-15);
        EXPECT_NEAR(q.m_SchwerX, 0.5, 1e-15);
        EXPECT_NEAR(q.m_SchwerY, 0, 1e-15);
        EXPECT_NEAR(q.m_Ixx, 0.12 * 0.12 * 0.12 / 12, 1e-17);
        EXPECT_NEAR(q.m_Iyy, 0.12 / 12, 1e-16);
        EXPECT_NEAR(q.m_I1, q.m_Ixx, 1e-17);
        EXPECT_NEAR(q.m_I2, q.m_Iyy, 1e-16);
        EXPECT_NEAR(std::fabs(q.m_D2.x), 1, 1e-15); // the larger moment about the axis across
    }
    // Nothing enclosed: no section.
    EXPECT_EQ(Flaechenwerte({{0, 0}, {0.5, 0}, {1, 0}}).m_Flaeche, 0);
    EXPECT_EQ(Flaechenwerte({{0, 0}, {1, 0}}).m_Flaeche, 0);
}

// A quarter turn moves the stiffness against edgewise bending to the flapwise one, and a mirror
// changes only the sign of the product.
TEST(Querschnitt, DrehungInsRotorsystem) {
    const Einheitsquerschnitt q = Flaechenwerte({{0, -0.06}, {1, -0.06}, {1, 0.06}, {0, 0.06}});
    const Rotortraegheit null = Traegheit(q, 2, 0);
    EXPECT_NEAR(null.m_Iuu, q.m_Iyy * 16, 1e-14);
    EXPECT_NEAR(null.m_Ivv, q.m_Ixx * 16, 1e-14);
    EXPECT_NEAR(null.m_Iuv, 0, 1e-15);
    const Rotortraegheit quer = Traegheit(q, 2, 90);
    EXPECT_NEAR(quer.m_Iuu, q.m_Ixx * 16, 1e-7);
    EXPECT_NEAR(quer.m_Ivv, q.m_Iyy * 16, 1e-7);
    const Rotortraegheit schraeg = Traegheit(q, 1, 30);
    const double t = 30 * std::numbers::pi / 180;
    // u = -x cos + y sin: the product is (Ixx - Iyy) sin cos.
    EXPECT_NEAR(schraeg.m_Iuv, (q.m_Ixx - q.m_Iyy) * std::sin(t) * std::cos(t), 1e-9);
}

// The integrals from the tip of a uniform load: shear q (R - r) and moment q (R - r)^2 / 2,
// exactly with the trapezoidal rule.
TEST(Balken, GleichlastVonDerSpitze) {
    std::vector<double> r;
    for (int i = 0; i <= 10; ++i) {
        r.push_back(0.2 + 0.08 * i);
    }
    const std::vector<double> q(r.size(), 5.0);
    const std::vector<double> moment = VonDerSpitze(r, VonDerSpitze(r, q));
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_NEAR(moment[i], 5 * (1 - r[i]) * (1 - r[i]) / 2, 1e-13) << i;
    }
    EXPECT_TRUE(VonDerSpitze({}, {}).empty());
    EXPECT_EQ(VonDerSpitze({1}, {2}).front(), 0);
}

// A beam without stiffness, with equal radii or without mass has no frequencies (and the
// eigensolver is never called with it).
TEST(Balken, UnbrauchbarerBalkenHatKeineEigenfrequenz) {
    const Rotortraegheit gut{1, 1, 0};
    struct Fall {
        const char* name;
        std::vector<double> r;
        std::vector<Rotortraegheit> ej;
        std::vector<double> mu;
    };
    for (const Fall& f : {Fall{"eine Station", {0.1}, {gut}, {1}},
                          Fall{"gleiche Radien", {0.1, 0.1}, {gut, gut}, {1, 1}},
                          Fall{"ohne Steifigkeit", {0.1, 0.2}, {gut, {0, 1, 0}}, {1, 1}},
                          Fall{"nicht definit", {0.1, 0.2}, {gut, {1, 1, 1}}, {1, 1}},
                          Fall{"ohne Masse", {0.1, 0.2}, {gut, gut}, {1, 0}}}) {
        const Eigenfrequenzen e = BerechneEigenfrequenzen(f.r, f.ej, f.mu);
        EXPECT_TRUE(std::isnan(e.m_Schlag)) << f.name;
        EXPECT_TRUE(std::isnan(e.m_Schwenk)) << f.name;
    }
}

class FestigkeitTest : public ::testing::Test {
protected:
    Werkbank bank;

    Festigkeitsergebnis Rechne(const Festigkeitsvorgaben& v = StandardFestigkeitsvorgaben()) {
        auto rad = bank.ErzeugeInBeispielen();
        EXPECT_TRUE(rad && rad->IstGueltig());
        m_Drehzahl = rad ? rad->m_Drehzahl : 0;
        return rad ? BerechneFestigkeit(*rad, v) : Festigkeitsergebnis{};
    }
    double m_Drehzahl = 0;
};

// A blade of constant chord and twist (method 4) with the rectangular profile: every value of
// the check against its closed form.
TEST_F(FestigkeitTest, GleichfoermigerRechteckfluegelGegenDieGeschlossenenFormen) {
    Profilordner ordner("ruvek-festigkeit");
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    SetzeProfilname(bank.Daten(), ordner.Schreibe("rechteck.pro", RechteckProfil()));
    bank.Daten().m_Methode = Gespeichert(Fluegelmethode::Vereinfacht4);
    const Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
    const Festigkeitsergebnis e = Rechne(v);
    ASSERT_TRUE(e.m_Berechenbar) << e.m_Grund;

    const double R = e.m_Radius;
    const double r0 = e.m_Nabe * R;
    const double L = R - r0;
    const double c = e.m_Stationen.front().m_Tiefe;
    const double theta = e.m_Stationen.front().m_Einbauwinkel * kPi / 180;
    EXPECT_NEAR(e.m_Stationen.back().m_Tiefe, c, 1e-12 * c);
    const double rho = v.m_Werkstoff.m_Dichte;
    const double E = v.m_Werkstoff.m_EModul;
    const double A = kDicke * c * c;
    const double mu = rho * A;
    const double i1 = kDicke * kDicke * kDicke * c * c * c * c / 12; // across the thickness
    const double i2 = kDicke * c * c * c * c / 12;                   // across the chord
    // Rotor frame of the mirrored, turned rectangle (u = -x cos + y sin, v = x sin + y cos).
    const double iuu =
        i2 * std::cos(theta) * std::cos(theta) + i1 * std::sin(theta) * std::sin(theta);
    const double ivv =
        i2 * std::sin(theta) * std::sin(theta) + i1 * std::cos(theta) * std::cos(theta);
    const double iuv = (i1 - i2) * std::sin(theta) * std::cos(theta);

    const Lastfall& betrieb = e.Fall(Lastfallart::Betrieb);
    const Lastfall& sturm = e.Fall(Lastfallart::Sturm);
    ASSERT_TRUE(sturm.m_Berechenbar);
    const double omega = betrieb.m_Omega;
    const double q = kLuftdichte / 2 * sturm.m_Wind * sturm.m_Wind * c * kCdQuer;
    const double g = mu * kErdbeschleunigung;
    const double beta = 1.8751040687119611; // first root of cos(b) cosh(b) = -1
    const double f0 = beta * beta / (2 * std::numbers::pi) / (L * L);

    struct Zeile {
        const char* name;
        double ist;
        double soll;
        double toleranz; // relative
    };
    // Integrals of linear integrands are exact by the trapezoidal rule (rounding only); the tip
    // deflection integrates a cubic, off by about h^2 / 4 with h = 1/100 of the blade; the
    // frequencies carry the discretisation error of 100 Hermite elements (below 1e-8) and the
    // rounding of the eigensolver.
    const Zeile zeilen[] = {
        {"Fläche", e.m_Stationen[37].m_Flaeche, A, 1e-12},
        {"I1", e.m_Stationen[37].m_I1, i1, 1e-9},
        {"I2", e.m_Stationen[37].m_I2, i2, 1e-12},
        {"I parallel zur Sehne", e.m_Stationen[37].m_ISehne, i1, 1e-9},
        {"Masse", e.m_Masse, mu * L, 1e-12},
        {"Schwerpunkt", e.m_Schwerpunkt, (r0 + R) / 2, 1e-12},
        {"Fliehkraft an der Wurzel", betrieb.m_Fliehkraft,
         mu * omega * omega * (R * R - r0 * r0) / 2, 1e-12},
        {"Schlagmoment q L²/2", sturm.m_MomentSchlag, q * L * L / 2, 1e-12},
        {"Schwenkmoment aus Gewicht", sturm.m_MomentSchwenk, g * L * L / 2, 1e-12},
        {"Durchbiegung q L⁴/(8EI)", sturm.m_Durchbiegung,
         (iuu * q - iuv * g) * L * L * L * L / (8 * E * (iuu * ivv - iuv * iuv)), 3e-4},
        {"Eigenfrequenz Schlag", e.m_EigenSchlag, f0 * std::sqrt(E * i1 / mu), 1e-7},
        {"Eigenfrequenz Schwenk", e.m_EigenSchwenk, f0 * std::sqrt(E * i2 / mu), 1e-7},
    };
    for (const Zeile& z : zeilen) {
        EXPECT_LT(Relativ(z.ist, z.soll), z.toleranz)
            << z.name << ": " << z.ist << " statt " << z.soll;
    }
    // The largest stress of the uniform load stands at the root, at a corner of the rectangle:
    // |M . d1| (t c / 2) / I1 + |M . d2| (c / 2) / I2.
    const double mf = sturm.m_MomentSchlag;
    const double me = sturm.m_MomentSchwenk;
    const double m1 = me * std::sin(theta) + mf * std::cos(theta);  // along y of the profile
    const double m2 = -me * std::cos(theta) + mf * std::sin(theta); // along x of the profile
    const double sigma = std::fabs(m1) * kDicke * c / 2 / i1 + std::fabs(m2) * c / 2 / i2;
    EXPECT_LT(Relativ(sturm.m_SpannungMax, sigma), 1e-9);
    EXPECT_DOUBLE_EQ(sturm.m_OrtSpannung, e.m_Nabe);
    EXPECT_LT(Relativ(sturm.m_Reserve, v.m_Werkstoff.m_Festigkeit / (3 * sigma)), 1e-9);
    // Parked: no speed, no centrifugal force; the corners carry equal tension and compression.
    EXPECT_EQ(sturm.m_Omega, 0);
    EXPECT_EQ(sturm.m_Fliehkraft, 0);
    EXPECT_LT(Relativ(sturm.m_Zug, -sturm.m_Druck), 1e-9);
}

// The 500 W example against tools/festigkeit_referenz.py, run on this program's station
// inputs (radius, chord, twist, the cross-check's forces per length, the rotor speeds) and the
// profile file. The script builds each section as a polygon in the rotor frame and uses the
// unsymmetric bending formula instead of principal axes, and inverse iteration instead of
// LAPACK. Tolerances: 1e-8 (1e-7 for the second moments, which lose a digit to the parallel-axis
// step) where the script's contour fit (Cramer's rule) rounds differently from the program's near
// the leading edge: the sections differ from the ninth digit on; 1e-12 for the moments, which
// are the same trapezoidal sums of the same forces; 1e-7 for the frequencies, two eigensolvers
// that each lose a few digits to the stiff short elements at the tip.
TEST_F(FestigkeitTest, BeispielGegenDasReferenzskript) {
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    const Festigkeitsergebnis e = Rechne();
    ASSERT_TRUE(e.m_Berechenbar) << e.m_Grund;
    EXPECT_GE(e.m_Stationen.size(), 101U);
    const Lastfall& b = e.Fall(Lastfallart::Betrieb);
    const Lastfall& d = e.Fall(Lastfallart::Durchgehen);
    const Lastfall& s = e.Fall(Lastfallart::Sturm);
    for (const Lastfall* f : {&b, &d, &s}) {
        ASSERT_TRUE(f->m_Berechenbar) << f->m_Grund;
    }
    struct Zeile {
        const char* name;
        double ist;
        double soll;
        double toleranz;
    };
    const Zeile zeilen[] = {
        {"masse_kg", e.m_Masse, 0.397731879746545, 1e-8},
        {"schwerpunkt_m", e.m_Schwerpunkt, 0.34989384402089213, 1e-8},
        {"flaeche_wurzel_m2", e.m_Stationen[0].m_Flaeche, 0.0030037321958946146, 1e-8},
        {"i_sehne_m4", e.m_Stationen[0].m_ISehne, 1.0091120561688159e-07, 1e-7},
        {"i_quer_m4", e.m_Stationen[0].m_IQuer, 6.058584846110558e-06, 1e-7},
        {"betrieb fliehkraft_n", b.m_Fliehkraft, 316.5598972479077, 1e-8},
        {"betrieb moment_schlag_nm", b.m_MomentSchlag, 19.653130901760314, 1e-12},
        {"betrieb moment_schwenk_nm", b.m_MomentSchwenk, 3.642876885954593, 1e-8},
        {"betrieb spannung_max_mpa", b.m_SpannungMax / 1e6, 7.321784415948547, 1e-8},
        {"betrieb ort_r_R", b.m_OrtSpannung, 0.5770000007003546, 1e-12},
        {"betrieb reserve", b.m_Reserve, 1.0926298215738424, 1e-8},
        {"betrieb durchbiegung_mm", b.m_Durchbiegung * 1000, 23.982423442957614, 1e-8},
        {"durchgehen fliehkraft_n", d.m_Fliehkraft, 3426.458743562764, 1e-8},
        {"durchgehen moment_schlag_nm", d.m_MomentSchlag, 68.29301440861806, 1e-12},
        {"durchgehen moment_schwenk_nm", d.m_MomentSchwenk, -0.08167057080595792, 1e-8},
        {"durchgehen spannung_max_mpa", d.m_SpannungMax / 1e6, 28.08684805724821, 1e-8},
        {"durchgehen ort_r_R", d.m_OrtSpannung, 0.6040000006556511, 1e-12},
        {"durchgehen reserve", d.m_Reserve, 0.28483082130447474, 1e-8},
        {"durchgehen durchbiegung_mm", d.m_Durchbiegung * 1000, 92.89460536952352, 1e-8},
        {"sturm moment_schlag_nm", s.m_MomentSchlag, 63.60284976414875, 1e-12},
        {"sturm moment_schwenk_nm", s.m_MomentSchwenk, 0.9724214582173356, 1e-8},
        {"sturm spannung_max_mpa", s.m_SpannungMax / 1e6, 15.65694276505892, 1e-8},
        {"sturm ort_r_R", s.m_OrtSpannung, 0.5500000007450581, 1e-12},
        {"sturm reserve", s.m_Reserve, 0.5109554349175585, 1e-8},
        {"sturm durchbiegung_mm", s.m_Durchbiegung * 1000, 52.95574776519854, 1e-8},
        {"eigenfrequenz_schlag_hz", e.m_EigenSchlag, 28.01301457646025, 1e-7},
        {"eigenfrequenz_schwenk_hz", e.m_EigenSchwenk, 246.72223224318617, 1e-7},
    };
    for (const Zeile& z : zeilen) {
        EXPECT_LT(Relativ(z.ist, z.soll), z.toleranz)
            << z.name << ": " << z.ist << " statt " << z.soll;
    }
    EXPECT_EQ(s.m_Fliehkraft, 0);
    // The unloaded rotor runs faster than the design point at the higher wind; the design wind
    // and speed are the record's.
    EXPECT_GT(d.m_Schnellaufzahl, b.m_Schnellaufzahl);
    EXPECT_DOUBLE_EQ(d.m_Wind, 1.5 * b.m_Wind);
    EXPECT_NEAR(b.Drehzahl(), m_Drehzahl, 1e-6 * m_Drehzahl);
    EXPECT_DOUBLE_EQ(e.m_CdQuer, 1.29); // the example polar's value at 90 degrees
    EXPECT_TRUE(e.m_Meldungen.empty());
}

// The section marks of the blade drawing are stations of their own, also where they fall between
// the hundred equal steps (seven sections: every seventh of the blade).
TEST_F(FestigkeitTest, SchnittmarkenSindStationen) {
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    bank.Daten().m_AnzahlSchnitte = 7;
    const Festigkeitsergebnis e = Rechne();
    ASSERT_TRUE(e.m_Berechenbar) << e.m_Grund;
    EXPECT_EQ(e.m_Stationen.size(), 101U + 6U); // the hub and the tip are steps already
    const double nabe = e.m_Nabe;
    for (int k = 0; k <= 7; ++k) {
        const double lage = nabe + (1 - nabe) * k / 7;
        const bool da = std::ranges::any_of(e.m_Stationen, [lage](const Festigkeitsstation& s) {
            return std::fabs(s.m_Lage - lage) < 1e-9;
        });
        EXPECT_TRUE(da) << k;
    }
    for (std::size_t i = 1; i < e.m_Stationen.size(); ++i) {
        EXPECT_GT(e.m_Stationen[i].m_Lage, e.m_Stationen[i - 1].m_Lage) << i;
    }
}

// The runaway point is the zero of the cross-check's power coefficient above the design point.
TEST_F(FestigkeitTest, DurchgangIstDieNullstelleVonCp) {
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    auto rad = bank.ErzeugeInBeispielen();
    ASSERT_TRUE(rad && rad->IstGueltig());
    const CBemvergleich bem(*rad);
    const Durchgangspunkt p = SucheDurchgang(bem, 6);
    EXPECT_TRUE(p.m_Meldung.empty()) << p.m_Meldung;
    const Bemwert an = bem.Kennwerte(p.m_Schnellaufzahl);
    const Bemwert danach = bem.Kennwerte(p.m_Schnellaufzahl + 1e-6);
    ASSERT_TRUE(an.berechenbar && danach.berechenbar);
    EXPECT_GE(an.cp, 0);
    EXPECT_LT(an.cp, 1e-6);
    EXPECT_LT(danach.cp, an.cp);
}

// A material stiffened so that the flapwise frequency meets the blade passing frequency at
// the design speed is flagged; a stiffness far away is not.
TEST_F(FestigkeitTest, ResonanzMitDerBlattfolgeWirdGemeldet) {
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
    const Festigkeitsergebnis vorher = Rechne(v);
    ASSERT_TRUE(vorher.m_Berechenbar);
    EXPECT_TRUE(vorher.m_Resonanzen.empty());
    const double blattfolge = 3 * m_Drehzahl / 60;
    // f grows with the square root of E.
    const double faktor = blattfolge / vorher.m_EigenSchlag;
    v.m_Werkstoff.m_EModul *= faktor * faktor;
    const Festigkeitsergebnis e = Rechne(v);
    ASSERT_FALSE(e.m_Resonanzen.empty());
    const Resonanz& r = e.m_Resonanzen.front();
    EXPECT_TRUE(r.m_Schlag);
    EXPECT_EQ(r.m_Drehzahl, Lastfallart::Betrieb);
    EXPECT_EQ(r.m_Ordnung, 3);
    EXPECT_NEAR(r.m_Eigenfrequenz, blattfolge, 1e-5 * blattfolge);
}

// What the check refuses, with its German reason, and a polar without 90 degrees.
TEST_F(FestigkeitTest, UnbrauchbaresWirdMitGrundAbgelehnt) {
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    struct Fall {
        const char* name;
        std::function<void(Festigkeitsvorgaben&)> aendere;
        const char* grund;
    };
    const Fall faelle[] = {
        {"Lastfaktor unter 1", [](Festigkeitsvorgaben& v) { v.m_Lastfaktor = 0.5; }, "Lastfaktor"},
        {"Sturm 0", [](Festigkeitsvorgaben& v) { v.m_Sturmwind = 0; }, "Sturmwind"},
        {"Dichte NaN", [](Festigkeitsvorgaben& v) { v.m_Werkstoff.m_Dichte = std::nan(""); },
         "Dichte"},
    };
    for (const Fall& f : faelle) {
        Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
        f.aendere(v);
        const Festigkeitsergebnis e = Rechne(v);
        EXPECT_FALSE(e.m_Berechenbar) << f.name;
        EXPECT_NE(e.m_Grund.find(f.grund), std::string::npos) << f.name << ": " << e.m_Grund;
    }
    SetzeProfilname(bank.Daten(), "gibt-es-nicht.pro");
    const Festigkeitsergebnis ohneProfil = Rechne();
    EXPECT_FALSE(ohneProfil.m_Berechenbar);
    EXPECT_EQ(ohneProfil.m_Grund, "Ohne brauchbare Profildatei hat der Flügel keinen Querschnitt.");
}

TEST_F(FestigkeitTest, PolareOhne90GradNimmtDenErsatzwert) {
    Profilordner ordner("ruvek-festigkeit");
    // Only -20..20 degrees: c=5 d=5.
    std::string kurz = "* Rechteck\na=5 b=5 c=5 d=5\n";
    for (const double y : {kDicke / 2, -kDicke / 2}) {
        for (const double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            kurz += std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    kurz += "-20 -1\n-10 -0.5\n0 0\n10 1\n20 1.2\n-20 0.1\n-10 0.03\n0 0.01\n10 0.03\n20 0.1\n";
    ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
    SetzeProfilname(bank.Daten(), ordner.Schreibe("kurz.pro", kurz));
    const Festigkeitsergebnis e = Rechne();
    ASSERT_TRUE(e.m_Berechenbar) << e.m_Grund;
    EXPECT_DOUBLE_EQ(e.m_CdQuer, kCdQuerErsatz);
    ASSERT_FALSE(e.m_Meldungen.empty());
    EXPECT_NE(e.m_Meldungen.front().find("cW = 1.3"), std::string::npos) << e.m_Meldungen.front();
}

} // namespace
