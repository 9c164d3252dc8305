// The simplified blades and the engine factory.
//
// Reference values were computed independently with python3 from the published laws (optimal
// inflow angle and chord, the two lines of method 1, the inner line of method 3, the constant
// blade of method 4, the polar chord of method 5 with a hand interpolation of the test polar,
// and the power-coefficient sum over 100 radii) for the worked design: 500 W at 8 m/s, three
// blades at tip-speed ratio 6, cA = 1, alphaA = 5 degrees, glide ratio 60, on the screen page
// at the rotor scale (R = 556.316234232549 units). Engine and script evaluate the same
// formulas in double precision in a different order, so they agree to rounding; the relative
// tolerance of 1e-9 leaves room for that and still catches a wrong point, line or projection.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/BerechneRadEinf.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include "Testhilfen.h"
#include "Werkbank.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <typeinfo>

namespace {

using testhilfen::SetzeProfilname;

constexpr double kRelativ = 1e-9;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

void ErwarteNahe(double ist, double soll, double relativ = kRelativ) {
    testhilfen::ErwarteNahe(ist, soll, relativ);
}

// Test profiles with known polars, and copies of the example profiles, in a short temporary
// folder (the record's name field holds at most 79 bytes).
class Profile : public testhilfen::Profilordner {
public:
    static const Profile& Die() {
        static const Profile profile;
        return profile;
    }

private:
    Profile() : Profilordner("ruvek-einf") {
        const std::string kontur = "0 0\n0.1 0.05\n0.3 0.08\n0.6 0.05\n1 0\n";
        const std::string kopf = "a=5 b=5 c=3 d=3\n" + kontur + kontur;
        const std::string widerstand = "-5 0.02\n0 0.01\n10 0.03\n";
        // Lift 0.4 at 0 degrees, 0.08 per degree up to 1.2 at 10 degrees, 0.14 per degree
        // down to -0.3 at -5 degrees.
        Schreibe("polar.pro", kopf + "-5 -0.3\n0 0.4\n10 1.2\n" + widerstand);
        // Lift far below the design value, and negative lift, at every angle.
        Schreibe("schwach.pro", kopf + "-5 0.02\n0 0.04\n10 0.06\n" + widerstand);
        Schreibe("negativ.pro", kopf + "-5 -0.5\n0 -0.4\n10 -0.2\n" + widerstand);
        for (const char* beispiel : {"naca4412.pro", "naca2415.pro", "naca0012_kontur.pro"}) {
            Kopiere(beispiel);
        }
    }
};

// The linearisation points of a record: xW, xT, and x1, x2 of method 3.
struct Stellen {
    double xW = 0.5;
    double xT = 0.5;
    double x1 = 0.2;
    double x2 = 0.5;
};

// The view's state with the worked design in the record.
struct Werkbank : testhilfen::Werkbank {
    Werkbank() {
        dokument.OnNewDocument();
        RadDaten& d = dokument.m_Daten;
        testhilfen::SetzeBeispiel500(d, 0);
        d.m_OhneEntwurf = 0;
        SetzeProfilname(d, Profile::Die().Pfad("polar.pro"));
    }

    std::unique_ptr<CBerechneRad> Baue(int methode, const Stellen& s = {}, int projektion = 0,
                                       int massstabsart = 1) {
        RadDaten& d = Daten();
        d.m_Methode = methode;
        d.m_EinbauwinkelLin = s.xW;
        d.m_FluegelbreiteLin = s.xT;
        d.m_VariationM3a = s.x1;
        d.m_VariationM3b = s.x2;
        return ErzeugeInBeispielen(massstabsart, nullptr, projektion);
    }
};

// The dynamic class of an engine.
const std::type_info& Klasse(const CBerechneRad& rad) {
    return typeid(rad);
}

// m_Methode of each simplified method.
constexpr int kMethode1 = 2;
constexpr int kMethode2 = 3;
constexpr int kMethode3 = 4;
constexpr int kMethode4 = 5;
constexpr int kMethode5 = 6;

// ---------------------------------------------------------------------------------------
// The laws at chosen radii

struct Gesetzpunkt {
    const char* name;
    int methode;
    Stellen stellen;
    double x;
    double einbauwinkel;    // degrees; NaN: not checked
    double tiefe;           // unprojected, drawing units; NaN: not checked
    double tiefeProjiziert; // NaN: not checked
};

// A failure names the row, not the bytes of it.
void PrintTo(const Gesetzpunkt& fall, std::ostream* os) {
    *os << fall.name;
}

// Optimal blade at the points of the rows: copt(0.2) = 99.16918920442501, copt(0.5) =
// 53.93690752316439, copt(1) = 28.501453038938326, thetaopt(0.5) = 7.351415725471298,
// thetaopt(1) = 1.3397558866213908.
const Gesetzpunkt kGesetzpunkte[] = {
    // Method 1, xW = xT = 0.5: constant inside, meets the optimal blade at 0.5 and the tip.
    {"M1Innen", kMethode1, {}, 0.2, 7.351415725471298, 53.93690752316439, kNaN},
    {"M1AmPunkt", kMethode1, {}, 0.5, 7.351415725471298, 53.93690752316439, kNaN},
    {"M1Aussen", kMethode1, {}, 0.75, 4.345585806046344, 41.219180281051365, kNaN},
    {"M1Spitze", kMethode1, {}, 1.0, 1.3397558866213908, 28.501453038938326, kNaN},
    // Method 2: the same outside and the same inner chord; the twist line runs on inwards.
    {"M2Innen", kMethode2, {}, 0.2, 10.95841162878124, 53.93690752316439, kNaN},
    {"M2Aussen", kMethode2, {}, 0.75, 4.345585806046344, 41.219180281051365, kNaN},
    {"M2Spitze", kMethode2, {}, 1.0, 1.3397558866213908, 28.501453038938326, kNaN},
    // Method 3, x1 = 0.2, x2 = xT = 0.5: optimal chord at 0.2, method-1 chord at 0.5,
    // straight between and continued inwards, method 2 outside.
    {"M3UnterX1", kMethode3, {}, 0.1, kNaN, 114.24661643151188, kNaN},
    {"M3AnX1", kMethode3, {}, 0.2, 10.95841162878124, 99.16918920442501, kNaN},
    {"M3Zwischen", kMethode3, {}, 0.35, kNaN, 76.5530483637947, kNaN},
    {"M3AnX2", kMethode3, {}, 0.5, kNaN, 53.93690752316439, kNaN},
    {"M3Aussen", kMethode3, {}, 0.8, 3.744419822161353, 38.67563483262875, kNaN},
    // Method 4, xW = 0.3, xT = 0.6: copt(0.6) and thetaopt(0.3) everywhere.
    {"M4Achse",
     kMethode4,
     {0.3, 0.6},
     0.0,
     14.466584768625506,
     45.95009488717868,
     44.493178151571364},
    {"M4Innen",
     kMethode4,
     {0.3, 0.6},
     0.3,
     14.466584768625506,
     45.95009488717868,
     44.493178151571364},
    {"M4Spitze",
     kMethode4,
     {0.3, 0.6},
     1.0,
     14.466584768625506,
     45.95009488717868,
     44.493178151571364},
    // xW = 0.3, xT = 0.6: method 1 projects its whole inner chord with the twist at 0.6,
    // copt(0.6) * cos(theta1(0.6)), although its twist varies between 0.3 and 0.6.
    {"M1ProjektionAchsnah",
     kMethode1,
     {0.3, 0.6},
     0.1,
     14.466584768625506,
     45.95009488717868,
     45.40417044845763},
    {"M1ProjektionZwischen",
     kMethode1,
     {0.3, 0.6},
     0.45,
     11.653692865338911,
     kNaN,
     45.40417044845763},
    {"M1ProjektionAmPunkt", kMethode1, {0.3, 0.6}, 0.6, 8.840800962052313, kNaN, 45.40417044845763},
    {"M1ProjektionAussen", kMethode1, {0.3, 0.6}, 0.8, 5.0902784243368515, kNaN, 37.07896050211352},
    // Method 2 projects its constant inner chord with the local twist.
    {"M2ProjektionAchsnah", kMethode2, {0.3, 0.6}, 0.1, kNaN, 45.95009488717868, 43.64701881801605},
    {"M2ProjektionZwischen", kMethode2, {0.3, 0.6}, 0.45, kNaN, kNaN, 45.002897365721765},
    {"M2ProjektionAussen", kMethode2, {0.3, 0.6}, 0.8, kNaN, kNaN, 37.07896050211352},
    // Method 5 with the test polar: twist of method 2; chord from the polar where alpha lies
    // in -5..10 degrees (0.3 to the tip), the optimal chord inside (alpha 15.7 at 0.2).
    {"M5Achsnah", kMethode5, {}, 0.2, 10.95841162878124, 99.16918920442501, 97.36088112263431},
    {"M5Polar", kMethode5, {}, 0.3, kNaN, 67.91513413704192, 66.93295116180775},
    {"M5AmPunkt", kMethode5, {}, 0.5, 7.351415725471298, 67.42113440395549, 66.8669339473744},
    {"M5Spitze", kMethode5, {}, 1.0, 1.3397558866213908, 35.62681629867291, 35.6170768737893},
};

class VereinfachterFluegel : public ::testing::TestWithParam<Gesetzpunkt> {};

TEST_P(VereinfachterFluegel, VerwindungUndTiefe) {
    const Gesetzpunkt& p = GetParam();
    Werkbank bank;
    auto rad = bank.Baue(p.methode, p.stellen);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    ErwarteNahe(rad->m_Radius, 556.316234232549);
    double r = p.x * rad->m_Radius;
    if (!std::isnan(p.einbauwinkel)) {
        ErwarteNahe(rad->Einbauwinkel(r), p.einbauwinkel);
    }
    if (!std::isnan(p.tiefe)) {
        ErwarteNahe(rad->Fluegeltiefe(r, 0), p.tiefe);
    }
    if (!std::isnan(p.tiefeProjiziert)) {
        ErwarteNahe(rad->Fluegeltiefe(r, 1), p.tiefeProjiziert);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, VereinfachterFluegel, ::testing::ValuesIn(kGesetzpunkte),
                         [](const auto& info) { return std::string(info.param.name); });

// The shape between the tabulated radii: which parts are constant, which grow.
TEST(VereinfachterFluegelVerlauf, KonstanteUndWachsendeInnenteile) {
    Werkbank bank;
    auto m1 = bank.Baue(kMethode1);
    auto m2 = bank.Baue(kMethode2);
    const double R = m1->m_Radius;
    const double tiefe1 = m1->Fluegeltiefe(0.5 * R, 0);
    const double winkel1 = m1->Einbauwinkel(0.5 * R);
    double winkel2Aussen = m2->Einbauwinkel(0.5 * R);
    for (int k = 49; k >= 0; --k) {
        double r = k / 100.0 * R;
        SCOPED_TRACE("r/R = " + std::to_string(k / 100.0));
        // Method 1 is constant inside its points (the same computation at every radius).
        EXPECT_EQ(m1->Fluegeltiefe(r, 0), tiefe1);
        EXPECT_EQ(m1->Einbauwinkel(r), winkel1);
        // Method 2 has the same inner chord, but its twist keeps growing towards the hub.
        ErwarteNahe(m2->Fluegeltiefe(r, 0), tiefe1);
        EXPECT_GT(m2->Einbauwinkel(r), winkel2Aussen);
        EXPECT_GT(m2->Einbauwinkel(r), winkel1);
        winkel2Aussen = m2->Einbauwinkel(r);
    }

    // xW = 0.3, xT = 0.6: one projected chord for method 1 inside 0.6, a rising one for
    // method 2 (its twist falls outwards, so cos(twist) rises).
    auto p1 = bank.Baue(kMethode1, {0.3, 0.6});
    auto p2 = bank.Baue(kMethode2, {0.3, 0.6});
    double vorher2 = -kUnendlich;
    for (int k = 0; k <= 59; ++k) {
        double r = k / 100.0 * R;
        SCOPED_TRACE("r/R = " + std::to_string(k / 100.0));
        EXPECT_EQ(p1->Fluegeltiefe(r, 1), p1->Fluegeltiefe(0, 1));
        EXPECT_GT(p2->Fluegeltiefe(r, 1), vorher2);
        vorher2 = p2->Fluegeltiefe(r, 1);
    }
}

// ---------------------------------------------------------------------------------------
// Power coefficient: each constructor integrates with its own laws

struct Beiwertfall {
    const char* name;
    int methode;
    Stellen stellen;
    double leistungsbeiwert;
};

void PrintTo(const Beiwertfall& fall, std::ostream* os) {
    *os << fall.name;
}

const Beiwertfall kBeiwertfaelle[] = {
    {"Optimal", 1, {}, 0.46387436730901466},
    {"Methode1", kMethode1, {}, 0.4547479212117365},
    {"Methode2", kMethode2, {}, 0.46500887663343893},
    {"Methode3", kMethode3, {}, 0.4495496982512098},
    {"Methode4", kMethode4, {0.3, 0.6}, 0.28881941460270893},
    {"Methode5", kMethode5, {}, 0.44482459738091384},
};

class VereinfachterLeistungsbeiwert : public ::testing::TestWithParam<Beiwertfall> {};

TEST_P(VereinfachterLeistungsbeiwert, MitDenGesetzenDerKlasse) {
    Werkbank bank;
    auto rad = bank.Baue(GetParam().methode, GetParam().stellen);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    ErwarteNahe(rad->m_Leistungsbeiwert, GetParam().leistungsbeiwert);
    EXPECT_DOUBLE_EQ(rad->m_Wirkungsgradfaktor, 0.5 / rad->m_Leistungsbeiwert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VereinfachterLeistungsbeiwert, ::testing::ValuesIn(kBeiwertfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Method 5: polar chord, fallback and the lookup's flag

TEST(Methode5, TiefeMalAuftriebIstOptimal) {
    Werkbank bank;
    auto rad = bank.Baue(kMethode5);
    auto* m5 = dynamic_cast<CBerechneRadEinf5*>(rad.get());
    ASSERT_NE(m5, nullptr);
    const double R = rad->m_Radius;
    // cL of the test polar at the angle of attack of each radius (hand interpolation), and
    // the optimal product copt * cA = r * 8 pi (1 - cos phiopt) / z.
    struct Punkt5 {
        double x, auftrieb, produkt;
    };
    const Punkt5 punkte[] = {
        {0.3, 1.1768404086091395, 79.92527420858092},  {0.4, 0.9281249471410619, 64.83672550823364},
        {0.6, 0.7401656497607272, 45.95009488717867},  {0.8, 0.7312267017041698, 35.24892061682034},
        {0.9, 0.7589761401522347, 31.527218860184927}, {1.0, 0.8, 28.501453038938326},
    };
    for (const auto& p : punkte) {
        SCOPED_TRACE("r/R = " + std::to_string(p.x));
        double r = p.x * R;
        ErwarteNahe(m5->Fluegeltiefe(r, 0) * p.auftrieb, p.produkt);
        EXPECT_EQ(m5->m_TiefeAusserhalb, 0);
        ErwarteNahe(m5->Tiefenfaktor(r) * r / 3, p.produkt);
        // The optimal inflow angle, whatever the twist law.
        ErwarteNahe(m5->Anstroemwinkel(r), 0.67 * std::atan(1 / (6 * p.x)));
    }
}

struct Rueckfall {
    const char* name;
    const char* profil;
    double x;
    double tiefe; // the optimal chord at x
};

void PrintTo(const Rueckfall& fall, std::ostream* os) {
    *os << fall.name;
}

const Rueckfall kRueckfaelle[] = {
    // alpha = 27.4 degrees lies beyond the polar's 10 degrees: the lookup says so.
    {"AusserhalbDerPolare", "polar.pro", 0.1, 106.7173042176869},
    // alpha = 5 degrees is covered, but cL = 0.05 would ask for 20 times the optimal chord.
    {"AuftriebZuKlein", "schwach.pro", 0.5, 53.93690752316439},
    {"AuftriebNegativ", "negativ.pro", 0.5, 53.93690752316439},
    {"AuftriebNegativAnDerSpitze", "negativ.pro", 1.0, 28.501453038938326},
};

class Methode5Rueckfall : public ::testing::TestWithParam<Rueckfall> {};

TEST_P(Methode5Rueckfall, OptimaleTiefeUndFlagDerNachschlagung) {
    const Rueckfall& f = GetParam();
    Werkbank bank;
    SetzeProfilname(bank.Daten(), Profile::Die().Pfad(f.profil));
    auto rad = bank.Baue(kMethode5);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    double r = f.x * rad->m_Radius;
    ErwarteNahe(rad->Fluegeltiefe(r, 0), f.tiefe);
    auto* m5 = dynamic_cast<CBerechneRadEinf5*>(rad.get());
    ASSERT_NE(m5, nullptr);
    EXPECT_EQ(m5->m_TiefeAusserhalb, 1);
    // The fallback chord projects with the local twist, like every chord of method 5.
    ErwarteNahe(rad->Fluegeltiefe(r, 1), f.tiefe * std::cos(rad->Einbauwinkel(r) * kPi / 180),
                1e-14);
    EXPECT_TRUE(std::isfinite(rad->m_Leistungsbeiwert));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Methode5Rueckfall, ::testing::ValuesIn(kRueckfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The solver asks for the chord between its own lift lookup and the test of that lookup's
// flag: the chord law must not change what the solver then sees.
TEST(Methode5, TiefeMeldetIhreNachschlagungGetrenntVomFlagDesAufrufers) {
    Werkbank bank;
    auto rad = bank.Baue(kMethode5);
    auto* m5 = dynamic_cast<CBerechneRadEinf5*>(rad.get());
    ASSERT_NE(m5, nullptr);
    const double R = rad->m_Radius;
    rad->m_AuftriebAusserhalb = 0;
    rad->Fluegeltiefe(0.1 * R, 0); // alpha beyond the polar
    EXPECT_EQ(m5->m_TiefeAusserhalb, 1);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 0);
    rad->m_AuftriebAusserhalb = 1;
    rad->Fluegeltiefe(0.5 * R, 0); // covered by the polar
    EXPECT_EQ(m5->m_TiefeAusserhalb, 0);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 1);
}

const char* const kMethode5Meldung =
    "Nach Methode 5 kann der Flügel nicht vereinfacht werden, da für das verwendete Profil "
    "keine Profilkennliniendaten vorhanden sind !\n(Der Flügel wird optimal berechnet.)";

TEST(Methode5, OhnePolareWirdDerFluegelOptimal) {
    Werkbank bank;
    SetzeProfilname(bank.Daten(), Profile::Die().Pfad("naca0012_kontur.pro"));
    auto rad = bank.Baue(kMethode5);
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(Klasse(*rad), typeid(CBerechneRad));
    EXPECT_EQ(bank.Daten().m_Methode, 1);
    EXPECT_EQ(Fluegeltext(bank.Daten().m_Methode), "optimal");
    ASSERT_EQ(bank.meldungen.Texte().size(), 1u);
    EXPECT_EQ(bank.meldungen.Texte()[0], kMethode5Meldung);
    EXPECT_EQ(rad->IstGueltig(), 1);
    ErwarteNahe(rad->m_Leistungsbeiwert, 0.46387436730901466);

    // The next paint builds the optimal blade without a word.
    rad = ErzeugeRad(bank.Umgebung());
    EXPECT_EQ(Klasse(*rad), typeid(CBerechneRad));
    EXPECT_EQ(bank.meldungen.Texte().size(), 1u);
}

TEST(Methode5, FehlendesProfilMeldetSichNurEinmal) {
    Werkbank bank;
    SetzeProfilname(bank.Daten(), Profile::Die().Pfad("gibt_es_nicht.pro"));
    auto rad = bank.Baue(kMethode5);
    EXPECT_EQ(Klasse(*rad), typeid(CBerechneRad));
    // The missing file and method 5; the optimal engine finds the name in the cache.
    ASSERT_EQ(bank.meldungen.Texte().size(), 2u);
    EXPECT_EQ(bank.meldungen.Texte()[1], kMethode5Meldung);
    EXPECT_EQ(bank.Daten().m_Methode, 1);
}

// ---------------------------------------------------------------------------------------
// Factory and blade text

struct Bauart {
    const char* name;
    int methode;
    const std::type_info* klasse; // nullptr: nothing built
    const char* text;
};

void PrintTo(const Bauart& fall, std::ostream* os) {
    *os << fall.name;
}

const Bauart kBauarten[] = {
    {"Optimal", 1, &typeid(CBerechneRad), "optimal"},
    {"Methode1", 2, &typeid(CBerechneRadEinf1), "vereinfacht(1)"},
    {"Methode2", 3, &typeid(CBerechneRadEinf2), "vereinfacht(2)"},
    {"Methode3", 4, &typeid(CBerechneRadEinf3), "vereinfacht(3)"},
    {"Methode4", 5, &typeid(CBerechneRadEinf4), "vereinfacht(4)"},
    {"Methode5", 6, &typeid(CBerechneRadEinf5), "vereinfacht(5)"},
    {"KeineGewaehlt", 0, nullptr, ""},
    {"Sieben", 7, nullptr, ""},
    {"Negativ", -5, nullptr, ""},
    {"Rueckfallmarke", -1, nullptr, ""},
};

class Radfabrik : public ::testing::TestWithParam<Bauart> {};

TEST_P(Radfabrik, KlasseNachMethode) {
    const Bauart& b = GetParam();
    Werkbank bank;
    auto rad = bank.Baue(b.methode);
    EXPECT_EQ(Fluegeltext(b.methode), b.text);
    EXPECT_EQ(bank.Daten().m_Methode, b.methode);
    EXPECT_TRUE(bank.meldungen.Texte().empty());
    if (b.klasse == nullptr) {
        EXPECT_EQ(rad, nullptr);
        return;
    }
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(Klasse(*rad), *b.klasse);
    EXPECT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    EXPECT_EQ(rad->m_Kurve1, bank.kurven.Kurve(1));
    EXPECT_EQ(rad->m_Kurve5, bank.kurven.Kurve(5));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Radfabrik, ::testing::ValuesIn(kBauarten),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadfabrikArgumente, ReichtProjektionUndMassstabDurch) {
    Werkbank bank;
    auto rad = bank.Baue(kMethode2, {}, 1, 3);
    EXPECT_EQ(rad->m_Projektion, 1);
    // True size: the radius is half the diameter in tenths of a millimetre.
    ErwarteNahe(rad->m_Radius, 0.5 * rad->m_Durchmesser * 10000, 1e-15);
}

// ---------------------------------------------------------------------------------------
// Records the laws cannot use, and the degenerate points

struct Verwerfung {
    const char* name;
    int methode;
    Stellen stellen;
    const char* grund; // nullptr: the design stays valid (the method ignores the value)
};

void PrintTo(const Verwerfung& fall, std::ostream* os) {
    *os << fall.name;
}

const char* const kGrundW = "Die Stelle für den Einbauwinkel (r/R) muss zwischen 0 und 1 liegen.";
const char* const kGrundT = "Die Stelle für die Flügelbreite (r/R) muss zwischen 0 und 1 liegen.";
const char* const kGrund3 =
    "Die Stellen der Variation nach Methode 3 (r/R) müssen zwischen 0 und 1 liegen.";
const char* const kGrund3Dicht =
    "Die Stellen der Variation nach Methode 3 liegen zu dicht beieinander: Die Flügeltiefe "
    "innen würde mehr als zehnmal so groß wie die größte optimale.";

const Verwerfung kVerwerfungen[] = {
    {"M1EinbauwinkelNaN", kMethode1, {kNaN, 0.5}, kGrundW},
    {"M1BreiteUeberEins", kMethode1, {0.5, 1.5}, kGrundT},
    {"M2EinbauwinkelNegativ", kMethode2, {-0.1, 0.5}, kGrundW},
    {"M3BreiteUnendlich", kMethode3, {0.5, kUnendlich}, kGrundT},
    {"M3X1NaN", kMethode3, {0.5, 0.5, kNaN, 0.5}, kGrund3},
    {"M3X2KnappUeberEins", kMethode3, {0.5, 0.5, 0.2, 1.0000001}, kGrund3},
    {"M3X1MinusUnendlich", kMethode3, {0.5, 0.5, -kUnendlich, 0.5}, kGrund3},
    // Two points a hair apart: a nearly vertical inner line, chords of millions of units at
    // the hub. A tenth apart the blade is deep inside but still a blade.
    {"M3StellenEinHaarAuseinander", kMethode3, {0.5, 0.5, 0.3, 0.3000001}, kGrund3Dicht},
    {"M3StellenDichtUmgekehrt", kMethode3, {0.5, 0.5, 0.3001, 0.3}, kGrund3Dicht},
    {"M3StellenEinZehntelAuseinander", kMethode3, {0.5, 0.5, 0.2, 0.3}, nullptr},
    {"M4EinbauwinkelUnendlich", kMethode4, {kUnendlich, 0.5}, kGrundW},
    {"M4BreiteNegativ", kMethode4, {0.5, -2}, kGrundT},
    {"M5BreiteNaN", kMethode5, {0.5, kNaN}, kGrundT},
    // Values a method does not use are not its business.
    {"OptimalIgnoriertAlles", 1, {kNaN, kNaN, kNaN, kNaN}, nullptr},
    {"M1IgnoriertVariation", kMethode1, {0.5, 0.5, kNaN, kUnendlich}, nullptr},
    {"M4IgnoriertVariation", kMethode4, {0.5, 0.5, -1, 2}, nullptr},
    {"M5IgnoriertVariation", kMethode5, {0.5, 0.5, kNaN, kNaN}, nullptr},
};

class VereinfachungVerwirft : public ::testing::TestWithParam<Verwerfung> {};

TEST_P(VereinfachungVerwirft, UnbrauchbareStellen) {
    const Verwerfung& v = GetParam();
    Werkbank bank;
    auto rad = bank.Baue(v.methode, v.stellen);
    ASSERT_NE(rad, nullptr);
    EXPECT_TRUE(bank.meldungen.Texte().empty());
    if (v.grund == nullptr) {
        EXPECT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
        EXPECT_TRUE(std::isfinite(rad->Fluegeltiefe(0.3 * rad->m_Radius, 1)));
        return;
    }
    EXPECT_EQ(rad->IstGueltig(), 0);
    EXPECT_EQ(rad->m_Ungueltig, v.grund);
    EXPECT_EQ(rad->m_Leistungsbeiwert, 0);
    EXPECT_EQ(rad->m_Radius, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VereinfachungVerwirft, ::testing::ValuesIn(kVerwerfungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VereinfachungVerwirft, OhneEntwurfBleibtUngueltig) {
    for (int methode = 1; methode <= 6; ++methode) {
        Werkbank bank;
        bank.Daten().m_OhneEntwurf = 1;
        // Points no method could use: nothing is looked at once the design is off.
        auto rad = bank.Baue(methode, {kNaN, kNaN, kNaN, kNaN});
        EXPECT_EQ(rad->IstGueltig(), 0) << "Methode " << methode;
        EXPECT_EQ(rad->m_Ungueltig, "Der Datensatz verlangt keinen Entwurf.");
    }
}

struct Grenzfall {
    const char* name;
    int methode;
    Stellen stellen;
    double x;            // a radius to check against the reference
    double einbauwinkel; // NaN: not checked
    double tiefe;        // NaN: not checked
};

void PrintTo(const Grenzfall& fall, std::ostream* os) {
    *os << fall.name;
}

const Grenzfall kGrenzfaelle[] = {
    // Points at the tip: no line through two points; the laws keep the value at the tip.
    {"M1SpitzeKonstant", kMethode1, {1, 1}, 0.3, 1.3397558866213908, 28.501453038938326},
    {"M2SpitzeKonstant", kMethode2, {1, 1}, 0.3, 1.3397558866213908, 28.501453038938326},
    {"M3SpitzeKonstant", kMethode3, {1, 1, 0.2, 0.5}, 0.7, 1.3397558866213908, 28.501453038938326},
    {"M4Spitze", kMethode4, {1, 1}, 0.3, 1.3397558866213908, 28.501453038938326},
    {"M5Spitze", kMethode5, {1, 1}, 0.3, 1.3397558866213908, kNaN},
    // x1 = x2 = 0.3: the inner chord stays at the method-1 line's value there.
    {"M3GleicheVariation", kMethode3, {0.5, 0.5, 0.3, 0.3}, 0.1, kNaN, 64.11108931685483},
    // Points at the axis: the lines start at the optimal values there (chord 0).
    {"M1Achse", kMethode1, {0, 0}, 0.0, 55.3000000689028, 0},
    {"M2Achse", kMethode2, {0, 0}, 0.0, 55.3000000689028, 0},
    {"M3Achse", kMethode3, {0, 0, 0, 0}, 0.0, 55.3000000689028, 0},
    {"M5Achse", kMethode5, {0, 0}, 0.0, 55.3000000689028, kNaN},
    // -0 is the axis, not a point behind it (1/(-0) would turn the inflow angle round).
    {"M4MinusNull", kMethode4, {-0.0, 0.5}, 0.5, 55.3000000689028, 53.93690752316439},
};

class VereinfachungGrenzfall : public ::testing::TestWithParam<Grenzfall> {};

TEST_P(VereinfachungGrenzfall, EndlichUndKonstantAmPunkt) {
    const Grenzfall& g = GetParam();
    Werkbank bank;
    auto rad = bank.Baue(g.methode, g.stellen);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    const double R = rad->m_Radius;
    for (int k = 0; k <= 100; ++k) {
        double r = k / 100.0 * R;
        SCOPED_TRACE("r/R = " + std::to_string(k / 100.0));
        EXPECT_TRUE(std::isfinite(rad->Einbauwinkel(r)));
        EXPECT_TRUE(std::isfinite(rad->Fluegeltiefe(r, 0)));
        EXPECT_TRUE(std::isfinite(rad->Fluegeltiefe(r, 1)));
    }
    EXPECT_TRUE(std::isfinite(rad->m_Leistungsbeiwert));
    double r = g.x * R;
    if (!std::isnan(g.einbauwinkel)) {
        ErwarteNahe(rad->Einbauwinkel(r), g.einbauwinkel);
    }
    if (!std::isnan(g.tiefe)) {
        // A chord of 0 at the axis is compared with an absolute 1e-12 units.
        EXPECT_NEAR(rad->Fluegeltiefe(r, 0), g.tiefe, std::max(1e-12, g.tiefe * kRelativ));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, VereinfachungGrenzfall, ::testing::ValuesIn(kGrenzfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Random valid designs with the example profiles: every law stays finite on the whole blade

TEST(VereinfachungZufall, EndlicheGesetzeFuerGueltigeEntwuerfe) {
    const char* const profile[] = {"naca4412.pro", "naca2415.pro", "naca0012_kontur.pro"};
    std::mt19937 zufall(20261218);
    auto gleich = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(zufall);
    };
    auto ganz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
    // A point: mostly anywhere in 0..1, sometimes exactly at the axis or the tip.
    auto stelle = [&]() {
        int art = ganz(0, 9);
        return art == 0 ? 0.0 : art == 1 ? 1.0 : gleich(0, 1);
    };

    CSkriptMeldungen meldungen;
    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    CAufzeichnungsDC bildschirm = CAufzeichnungsDC::Bildschirm();
    CAufzeichnungsDC drucker = CAufzeichnungsDC::Drucker(210, 297);
    int gueltig = 0;
    const int kEntwuerfe = 400;
    for (int n = 0; n < kEntwuerfe; ++n) {
        CRuvekDoc dokument;
        dokument.OnNewDocument();
        RadDaten& d = dokument.m_Daten;
        d.m_Leistung = gleich(20, 20000);
        d.m_AnzahlFluegel = ganz(1, 8);
        d.m_Schnellaufzahl = gleich(0.5, 14);
        d.m_Windgeschwindigkeit = gleich(2, 20);
        d.m_Wirkungsgrad = gleich(0.1, 0.8);
        d.m_Anstellwinkel = gleich(-5, 15);
        d.m_Auftriebsbeiwert = gleich(0.1, 1.6);
        d.m_Gleitzahl = gleich(5, 120);
        d.m_Nabe = gleich(0, 0.4);
        d.m_OhneEntwurf = 0;
        d.m_Methode = ganz(1, 6);
        d.m_EinbauwinkelLin = stelle();
        d.m_FluegelbreiteLin = stelle();
        d.m_VariationM3a = stelle();
        d.m_VariationM3b = ganz(0, 9) == 0 ? d.m_VariationM3a : stelle();
        SetzeProfilname(d, Profile::Die().Pfad(profile[ganz(0, 2)]));
        const int methode = d.m_Methode;
        const int projektion = ganz(0, 1);
        const int massstabsart = ganz(1, 3);
        CDC* dc = ganz(0, 1) == 0 ? static_cast<CDC*>(&bildschirm) : &drucker;

        auto rad =
            ErzeugeRad({&dokument, dc, &speicher, &kurven, nullptr, projektion, massstabsart});
        ASSERT_NE(rad, nullptr);
        if (rad->IstGueltig() == 0) {
            continue;
        }
        ++gueltig;
        SCOPED_TRACE("Entwurf " + std::to_string(n) + ", Methode " + std::to_string(methode) +
                     ", xW " + std::to_string(d.m_EinbauwinkelLin) + ", xT " +
                     std::to_string(d.m_FluegelbreiteLin) + ", x1 " +
                     std::to_string(d.m_VariationM3a) + ", x2 " + std::to_string(d.m_VariationM3b));
        EXPECT_TRUE(std::isfinite(rad->m_Leistungsbeiwert));
        const double R = rad->m_Radius;
        for (int k = 0; k <= 200; ++k) {
            double x = k / 200.0;
            double r = x * R;
            ASSERT_TRUE(std::isfinite(rad->Einbauwinkel(r))) << "r/R = " << x;
            ASSERT_TRUE(std::isfinite(rad->Fluegeltiefe(r, 0))) << "r/R = " << x;
            ASSERT_TRUE(std::isfinite(rad->Fluegeltiefe(r, 1))) << "r/R = " << x;
            ASSERT_TRUE(std::isfinite(rad->Reynoldszahl(x))) << "r/R = " << x;
        }
        // Exactly at the tip as well, not only at 200/200 of it.
        EXPECT_TRUE(std::isfinite(rad->Fluegeltiefe(R, 1)));
        EXPECT_TRUE(std::isfinite(rad->Reynoldszahl(1)));
    }
    // The designs are drawn from the range the data sheet admits: nearly all are valid, so
    // the loop above has really been through them.
    EXPECT_GT(gueltig, kEntwuerfe * 9 / 10);
}

} // namespace
