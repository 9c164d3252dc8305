// The blade element at off-design operating points: the force balance, the stepping search and
// its bounds, the strip parts, the strip at the axis, and the fast solver, which must give
// bitwise the results of the plain operations.
//
// Reference angles come from the optimal blade's inflow law, computed with python3:
// phi(x) = 0.67 * atan(1 / (6 x)) * 180 / 3.14159265. The force balance has its own factor
// 0.666 where the blade law has 0.67, so the balanced angle lies 0.05 to 0.08 degrees below
// the design angle; the design point is met to within 0.1 degree.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Profiltabellen.h"
#include "engine/Radfabrik.h"
#include "engine/Streifenloeser.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include "Testhilfen.h"
#include "Werkbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using testhilfen::Bitgleich;
using testhilfen::SetzeProfilname;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnendlich = std::numeric_limits<double>::infinity();
// One search never takes more than this: the first evaluation and two per step.
constexpr std::int64_t kHoechsteAuswertungen = 1 + 2 * CBerechneRad::kHoechsteSchritte;

// Points counted from 1, as the engine takes them.
Punktfeld Feld(std::initializer_list<Punkt> punkte) {
    Punktfeld feld{Punkt{0, 0}};
    feld.insert(feld.end(), punkte);
    return feld;
}

// A polar of a lift line through (5 deg, 1.0), the design point of the test record, from -10
// to 25 degrees, and a parabolic drag polar from -20 to 20 degrees: small angles leave the lift
// polar first, large ones the drag polar.
Punktfeld Lehrauftrieb() {
    Punktfeld feld{Punkt{0, 0}};
    for (int k = 0; k <= 35; ++k) {
        double alpha = -10 + k;
        feld.push_back({alpha, 0.5 + 0.1 * alpha});
    }
    return feld;
}
Punktfeld Lehrwiderstand() {
    Punktfeld feld{Punkt{0, 0}};
    for (int k = 0; k <= 40; ++k) {
        double alpha = -20 + k;
        feld.push_back({alpha, 0.01 + 0.0002 * alpha * alpha});
    }
    return feld;
}

// The profile file of the tests, written once per run with the C locale's numbers.
class Lehrprofil : public testhilfen::Profilordner {
public:
    static const Lehrprofil& Das() {
        static const Lehrprofil profil;
        return profil;
    }
    [[nodiscard]] std::string Pfad() const { return Profilordner::Pfad("lehr.pro"); }

private:
    Lehrprofil() : Profilordner("ruvek-solver") {
        Punktfeld auftrieb = Lehrauftrieb();
        Punktfeld widerstand = Lehrwiderstand();
        std::string text =
            Formatiere("a=5 b=5 c=%zu d=%zu\n", auftrieb.size() - 1, widerstand.size() - 1);
        const char* kontur = "0 0\n0.1 0.05\n0.3 0.08\n0.6 0.05\n1 0\n";
        text += kontur;
        text += kontur;
        for (const Punktfeld* polare : {&auftrieb, &widerstand}) {
            for (std::size_t k = 1; k < polare->size(); ++k) {
                text += Formatiere("%.6f %.6f\n", (*polare)[k].x, (*polare)[k].y);
            }
        }
        Schreibe("lehr.pro", text);
    }
};

// The blade laws the tests put the solver on. The laws with a lookup change the flags behind
// the solver's back, as no blade of the program does: the fast solver computes such an engine
// through the plain operations, with the same results.
enum class Gesetz {
    Optimal,
    Fest,                    // constant twist m_Twist and chord m_Tiefe
    SehneMitAuftrieb,        // the chord law looks up the lift polar and leaves its flag
    SehneMeldetAusserhalb,   // ... and only ever sets the flag, never clears it
    SehneMitWiderstand,      // the chord law looks up the drag polar
    VerwindungMitAuftrieb,   // the twist law looks up the lift polar
    VerwindungMitWiderstand, // the twist law looks up the drag polar
    SehneKipptFlagge,        // the chord law inverts the lift flag (no lookup does that)
};

class CPruefrad : public CBerechneRad {
public:
    using CBerechneRad::CBerechneRad;

    double Einbauwinkel(double r) override {
        if (m_Gesetz == Gesetz::VerwindungMitAuftrieb) {
            Nachschlagen(r, false);
        } else if (m_Gesetz == Gesetz::VerwindungMitWiderstand) {
            Nachschlagen(r, true);
        }
        return m_Gesetz == Gesetz::Fest ? m_Twist : CBerechneRad::Einbauwinkel(r);
    }
    double Fluegeltiefe(double r, int projektion) override {
        double optimal = CBerechneRad::Fluegeltiefe(r, projektion);
        double c = 0;
        switch (m_Gesetz) {
        case Gesetz::Fest:
            return m_Tiefe;
        case Gesetz::SehneKipptFlagge:
            m_AuftriebAusserhalb = m_AuftriebAusserhalb == 0 ? 1 : 0;
            return optimal;
        case Gesetz::SehneMitAuftrieb:
        case Gesetz::SehneMeldetAusserhalb:
            c = Nachschlagen(r, false);
            break;
        case Gesetz::SehneMitWiderstand:
            c = 10 * Nachschlagen(r, true);
            break;
        default:
            return optimal;
        }
        return c > 0 ? optimal * m_Daten->m_Auftriebsbeiwert / c : optimal;
    }
    // The angle of this lookup leaves the polars of the test profile on the outer blade.
    double Nachschlagen(double r, bool widerstand) {
        double alpha = m_Daten->m_Anstellwinkel + 30 * r / m_Radius;
        if (widerstand) {
            return Widerstandsbeiwert(alpha);
        }
        std::int32_t vorher = m_AuftriebAusserhalb;
        double cL = Auftriebsbeiwert(alpha);
        if (m_Gesetz == Gesetz::SehneMeldetAusserhalb && m_AuftriebAusserhalb == 0) {
            m_AuftriebAusserhalb = vorher;
        }
        return cL;
    }

    Gesetz m_Gesetz = Gesetz::Optimal;
    double m_Twist = 0;
    double m_Tiefe = 1;
};

// Polars handed to an engine directly, past the checks of the file reader.
struct Polaren {
    Punktfeld auftrieb;
    Punktfeld widerstand;

    void Setze(CBerechneRad& rad) {
        rad.m_Auftriebspunkte = auftrieb.data();
        rad.m_AnzahlAuftrieb = static_cast<std::int32_t>(auftrieb.size() - 1);
        rad.m_Widerstandspunkte = widerstand.data();
        rad.m_AnzahlWiderstand = static_cast<std::int32_t>(widerstand.size() - 1);
        rad.m_AuftriebAchse.assign(auftrieb.size(), 0.0);
        rad.m_AuftriebSteigung.assign(auftrieb.size(), 0.0);
        rad.m_WiderstandAchse.assign(widerstand.size(), 0.0);
        rad.m_WiderstandSteigung.assign(widerstand.size(), 0.0);
        rad.Geradenfit(rad.m_AnzahlAuftrieb, auftrieb.data(), rad.m_AuftriebAchse.data(),
                       rad.m_AuftriebSteigung.data());
        rad.Geradenfit(rad.m_AnzahlWiderstand, widerstand.data(), rad.m_WiderstandAchse.data(),
                       rad.m_WiderstandSteigung.data());
    }
};

// The view's state. The record is the 500 W example design (three blades, tip-speed ratio 6,
// cA 1 at 5 degrees, hub ratio 0.1) on the test profile.
struct Werkbank : testhilfen::Werkbank {
    Werkbank() {
        dokument.OnNewDocument();
        RadDaten& d = dokument.m_Daten;
        testhilfen::SetzeBeispiel500(d, 0.1);
        SetzeProfilname(d, Lehrprofil::Das().Pfad());
    }
    // Opens an example design, with its profile read from the examples folder.
    bool Oeffne(const char* datei) { return OeffneBeispiel(datei); }

    std::unique_ptr<CBerechneRad> BaueMethode(int massstabsart) {
        return ErzeugeInBeispielen(massstabsart);
    }
    std::unique_ptr<CPruefrad> Baue(int massstabsart = 1) {
        return BaueInBeispielen<CPruefrad>(massstabsart);
    }
};

double Anstroemwinkel(double x, double lambda) {
    return std::atan(1 / (x * lambda)) * 180 / kPi;
}

// ---------------------------------------------------------------------------------------
// The search

// At the design tip-speed ratio the optimal blade meets its design inflow angle theta + alphaA
// wherever the lift polar passes through the design point (alphaA, cA).
TEST(Betriebspunkt, AuslegungspunktWirdGetroffen) {
    struct Stelle {
        double x;
        double phi; // 0.67 * atan(1 / (6 x)) * 180 / 3.14159265
    };
    const Stelle stellen[] = {
        {0.2, 26.66973266}, {0.3, 19.46658477}, {0.5, 12.35141573},
        {0.7, 8.97297351},  {0.9, 7.02928961},  {1.0, 6.33975589},
    };
    Werkbank bank;
    auto rad = bank.Baue();
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    for (const Stelle& s : stellen) {
        SCOPED_TRACE(s.x);
        double phi = rad->Betriebswinkel(Anstroemwinkel(s.x, 6), s.x * rad->m_Radius);
        EXPECT_EQ(rad->m_AuftriebAusserhalb, 0);
        EXPECT_EQ(rad->m_WiderstandAusserhalb, 0);
        EXPECT_EQ(rad->m_NichtKonvergiert, 0);
        EXPECT_NEAR(phi, s.phi, 0.1);
    }
}

// The profile file must read the same under a German locale (decimal commas in printf).
TEST(Betriebspunkt, AuslegungspunktUnterDeutschemGebietsschema) {
    double phi = 0;
    {
        testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
        if (!deutsch.Gesetzt()) {
            GTEST_SKIP() << testhilfen::kDeutsch << " ist nicht installiert";
        }
        Werkbank bank;
        auto rad = bank.Baue();
        phi = rad->Betriebswinkel(Anstroemwinkel(0.5, 6), 0.5 * rad->m_Radius);
    }
    EXPECT_NEAR(phi, 12.35141573, 0.1);
}

// A residual within 0.01 at the undisturbed angle ends the search there, after the one
// evaluation. With a chord of 1 the residual at phi0 is the lift coefficient itself.
TEST(Betriebspunkt, RestImToleranzbandEndetSofort) {
    struct Fall {
        double cL;
        bool sofort;
    };
    const Fall faelle[] = {
        {0, true}, {0.009, true}, {-0.009, true}, {0.011, false}, {-0.011, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.cL);
        Werkbank bank;
        auto rad = bank.Baue();
        rad->m_Gesetz = Gesetz::Fest;
        rad->m_Twist = 40;
        rad->m_Tiefe = 1;
        Polaren polaren{Feld({{-90, f.cL}, {90, f.cL}}), Feld({{-90, 0.01}, {90, 0.01}})};
        polaren.Setze(*rad);
        double r = 0.5 * rad->m_Radius;
        double phi0 = Anstroemwinkel(0.5, 2);
        std::int64_t vorher = rad->m_Auswertungen;
        double phi = rad->Betriebswinkel(phi0, r);
        std::int64_t auswertungen = rad->m_Auswertungen - vorher;
        EXPECT_EQ(rad->m_NichtKonvergiert, 0);
        if (f.sofort) {
            EXPECT_TRUE(Bitgleich(phi, phi0)) << phi << " statt " << phi0;
            EXPECT_EQ(auswertungen, 1);
        } else {
            EXPECT_GT(auswertungen, 1);
            EXPECT_NE(phi, phi0);
        }
    }
}

// Out of the polar at the undisturbed angle: the search returns 0 and leaves the flag of the
// polar that was left; the strip parts are 0 and report the angle 0.
TEST(Betriebspunkt, AusserhalbAmAnfang) {
    struct Fall {
        const char* name;
        Punktfeld auftrieb;
        Punktfeld widerstand;
        std::int32_t auftriebAus;
        std::int32_t widerstandAus;
    };
    const Punktfeld weit = Feld({{-90, 0.5}, {90, 0.5}});
    const Punktfeld eng = Feld({{-40, 0.5}, {-30, 0.5}});
    const Fall faelle[] = {
        {"Auftrieb", eng, weit, 1, 0},
        {"Widerstand", weit, eng, 0, 1},
        {"Beide", eng, eng, 1, 1},
        {"EinzelnerPunktDaneben", Feld({{4, 0.5}}), weit, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Werkbank bank;
        auto rad = bank.Baue();
        rad->m_Gesetz = Gesetz::Fest;
        rad->m_Twist = 40;
        Polaren polaren{f.auftrieb, f.widerstand};
        polaren.Setze(*rad);
        double r = 0.5 * rad->m_Radius;
        std::int64_t vorher = rad->m_Auswertungen;
        EXPECT_EQ(rad->Betriebswinkel(Anstroemwinkel(0.5, 2), r), 0);
        EXPECT_EQ(rad->m_Auswertungen - vorher, 1);
        EXPECT_EQ(rad->m_AuftriebAusserhalb, f.auftriebAus);
        EXPECT_EQ(rad->m_WiderstandAusserhalb, f.widerstandAus);

        double phi = -1;
        EXPECT_EQ(rad->Auftriebsanteil(&phi, 2, r, 10), 0);
        EXPECT_EQ(phi, 0);
        phi = -1;
        EXPECT_EQ(rad->Widerstandsanteil(&phi, 2, r, 10), 0);
        EXPECT_EQ(phi, 0);
        EXPECT_EQ(rad->m_AuftriebAusserhalb, f.auftriebAus);
        EXPECT_EQ(rad->m_WiderstandAusserhalb, f.widerstandAus);
        EXPECT_EQ(rad->m_NichtKonvergiert, 0);
    }
}

// A residual that stays positive walks the angle down until the angle of attack leaves the
// lift polar: the strip is 0, the flag stays set and *phi holds the angle where it stopped.
// With twist 40 at x = 0.5 and lambda 2 the search starts at alpha 5.0000000514 (phi0 is 45
// degrees in the program's pi); 4 is still inside the polar from 3.5, 3 is not.
TEST(Betriebspunkt, AuftriebsanteilVerlaesstDiePolare) {
    Werkbank bank;
    auto rad = bank.Baue();
    rad->m_Gesetz = Gesetz::Fest;
    rad->m_Twist = 40;
    rad->m_Tiefe = 100;
    Polaren polaren{Feld({{3.5, 5}, {10, 5}}), Feld({{-90, 0.01}, {90, 0.01}})};
    polaren.Setze(*rad);
    double r = 0.5 * rad->m_Radius;
    double phi0 = Anstroemwinkel(0.5, 2);
    double phi = -1;
    std::int64_t vorher = rad->m_Auswertungen;
    EXPECT_EQ(rad->Auftriebsanteil(&phi, 2, r, 10), 0);
    EXPECT_EQ(rad->m_Auswertungen - vorher, 3);
    EXPECT_NEAR(phi, phi0 - 2, 1e-12);
    EXPECT_NEAR(phi - 40, 3.0000000514, 1e-9);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 1);
    EXPECT_EQ(rad->m_WiderstandAusserhalb, 0);
    EXPECT_EQ(rad->m_NichtKonvergiert, 0);
}

// ---------------------------------------------------------------------------------------
// The bound

struct Feindlich {
    const char* name;
    std::function<Polaren(double alpha0)> polaren; // alpha0: angle of attack at phi0
    double r;                                      // fraction of the radius
    bool nichtKonvergiert;                         // the bound must be hit
    double stoppwinkel;                            // offset from phi0; NaN: not checked
};

// Lift +c above alpha0 - 0.5 and -c below, with a rise of 1e-12 degrees between: the residual
// changes sign there without ever coming within 0.01 of zero.
Polaren Sprung(double alpha0, double hoehe) {
    double kante = alpha0 - 0.5;
    return {Feld({{-90, -hoehe}, {kante, -hoehe}, {kante + 1e-12, hoehe}, {90, hoehe}}),
            Feld({{-90, 0.01}, {90, 0.01}})};
}

const Feindlich kFeindliche[] = {
    {"Sprung", [](double a) { return Sprung(a, 5); }, 0.5, true, -0.5},
    {"RiesigerSprung", [](double a) { return Sprung(a, 1e250); }, 0.5, true, -0.5},
    // Lift 1 around alpha0 and stairs of 2 every degree, each rising within 1e-9 degrees: the
    // first edge below alpha0 is a jump like the one above.
    {"Treppe",
     [](double a) {
         Polaren p{Feld({}), Feld({{-90, 0.01}, {90, 0.01}})};
         for (int k = -60; k <= 60; ++k) {
             p.auftrieb.push_back({a + k - 0.7, 2.0 * k - 1});
             p.auftrieb.push_back({a + k - 0.7 + 1e-9, 2.0 * k + 1});
         }
         return p;
     },
     0.5, true, -0.7},
    // Near the axis the tangent term vanishes: the residual is chord times lift, 100,
    // everywhere, and the search walks down its 1000 steps through a polar of +-1e5 degrees.
    {"OhneNullstelle",
     [](double) {
         return Polaren{Feld({{-1e5, 1}, {1e5, 1}}), Feld({{-1e5, 0}, {1e5, 0}})};
     },
     1e-303, true, -1000},
    {"EinzelnerPunkt",
     [](double a) {
         return Polaren{Feld({{a, 5}}), Feld({{-90, 0.01}, {90, 0.01}})};
     },
     0.5, false, -1},
};

class Betriebspunktgrenze : public ::testing::TestWithParam<Feindlich> {};

TEST_P(Betriebspunktgrenze, SucheEndetInnerhalbDerGrenze) {
    const Feindlich& f = GetParam();
    Werkbank bank;
    auto rad = bank.Baue();
    rad->m_Gesetz = Gesetz::Fest;
    rad->m_Twist = 40;
    rad->m_Tiefe = 100;
    const double x = f.r;
    const double r = x * rad->m_Radius;
    const double phi0 = Anstroemwinkel(x, 2);
    Polaren polaren = f.polaren(phi0 - 40);
    polaren.Setze(*rad);

    std::int64_t vorher = rad->m_Auswertungen;
    double phi = rad->Betriebswinkel(phi0, r);
    EXPECT_LE(rad->m_Auswertungen - vorher, kHoechsteAuswertungen);
    EXPECT_EQ(rad->m_NichtKonvergiert, f.nichtKonvergiert ? 1 : 0);
    if (!std::isnan(f.stoppwinkel)) {
        EXPECT_NEAR(phi - phi0, f.stoppwinkel, 1e-8);
    }
    double winkel = -1;
    double anteil = rad->Auftriebsanteil(&winkel, 2, r, 10);
    EXPECT_TRUE(Bitgleich(winkel, phi));
    if (f.nichtKonvergiert) {
        EXPECT_EQ(anteil, 0);
        EXPECT_EQ(rad->m_NichtKonvergiert, 1);
    }
    CStreifenloeser loeser(*rad);
    Streifenergebnis e = loeser.Streifen(2, r, 10);
    EXPECT_TRUE(Bitgleich(e.m_Winkel, phi));
    EXPECT_EQ(e.m_NichtKonvergiert, f.nichtKonvergiert ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Betriebspunktgrenze, ::testing::ValuesIn(kFeindliche),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeded random polars, ascending or not, over a grid of operating points: every search ends
// within the bound, a search that settled has a residual within 0.01 (or a flag set), one that
// did not yields 0, and the fast solver agrees bit for bit.
TEST(Betriebspunktgrenze, ZufallspolarenEndenUndStimmenUeberein) {
    std::mt19937 zufall(20240611);
    std::uniform_real_distribution<double> wert(-3, 3);
    std::uniform_real_distribution<double> schritt(0.001, 15);
    Werkbank bank;
    auto rad = bank.Baue();
    int nichtKonvergiert = 0;
    for (int polare = 0; polare < 40; ++polare) {
        SCOPED_TRACE(polare);
        int anzahl = 1 + static_cast<int>(zufall() % 40);
        bool aufsteigend = polare % 4 != 3;
        Polaren p{Feld({}), Feld({})};
        double alpha = -60 + wert(zufall) * 10;
        for (int k = 0; k < anzahl; ++k) {
            p.auftrieb.push_back({alpha, wert(zufall)});
            p.widerstand.push_back({alpha, std::fabs(wert(zufall)) * 0.1});
            alpha += aufsteigend ? schritt(zufall) : wert(zufall) * 10;
        }
        p.Setze(*rad);
        CStreifenloeser loeser(*rad);
        for (double lambda : {0.5, 2.0, 6.0, 11.0}) {
            for (double x : {0.1, 0.4, 0.8, 1.0}) {
                double r = x * rad->m_Radius;
                std::int64_t vorher = rad->m_Auswertungen;
                double phiA = 0;
                double phiW = 0;
                double a = rad->Auftriebsanteil(&phiA, lambda, r, 10);
                EXPECT_LE(rad->m_Auswertungen - vorher, kHoechsteAuswertungen);
                double w = rad->Widerstandsanteil(&phiW, lambda, r, 10);
                std::int32_t aus = rad->m_AuftriebAusserhalb | rad->m_WiderstandAusserhalb;
                std::int32_t nk = rad->m_NichtKonvergiert;
                nichtKonvergiert += nk;
                Streifenergebnis e = loeser.Streifen(lambda, r, 10);
                EXPECT_TRUE(Bitgleich(e.m_Auftrieb, a) && Bitgleich(e.m_Widerstand, w) &&
                            Bitgleich(e.m_Winkel, phiW) && e.m_NichtKonvergiert == nk)
                    << lambda << " " << x;
                if (nk != 0) {
                    EXPECT_EQ(a, 0);
                    EXPECT_EQ(w, 0);
                } else if (aus == 0) {
                    double phi0 = Anstroemwinkel(x, lambda);
                    EXPECT_LE(std::fabs(rad->Gleichgewicht(phiW, phi0, r)), 0.01);
                }
            }
        }
    }
    std::printf("[ Zählung  ] %d von 640 Zufallsstreifen nicht konvergiert\n", nichtKonvergiert);
}

// ---------------------------------------------------------------------------------------
// The axis and arguments the formulas cannot take

// The strip at the axis does not turn: it contributes 0, is computable and reports the axial
// inflow. The element there has nothing to balance.
TEST(Betriebspunkt, StreifenAnDerAchse) {
    Werkbank bank;
    bank.Daten().m_Nabe = 0;
    auto rad = bank.Baue();
    ASSERT_EQ(rad->IstGueltig(), 1);
    rad->m_AuftriebAusserhalb = 1;
    rad->m_WiderstandAusserhalb = 1;
    EXPECT_EQ(rad->Gleichgewicht(45, 60, 0), 0);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 0);
    EXPECT_EQ(rad->m_WiderstandAusserhalb, 0);
    EXPECT_EQ(rad->Betriebswinkel(60, 0), 60);

    for (Gesetz gesetz : {Gesetz::Optimal, Gesetz::Fest}) {
        rad->m_Gesetz = gesetz;
        rad->m_AuftriebAusserhalb = 1;
        rad->m_NichtKonvergiert = 1;
        double phi = -1;
        EXPECT_EQ(rad->Auftriebsanteil(&phi, 6, 0, 10), 0);
        EXPECT_EQ(phi, 90);
        EXPECT_EQ(rad->Widerstandsanteil(&phi, 6, 0, 10), 0);
        EXPECT_EQ(rad->m_AuftriebAusserhalb, 0);
        EXPECT_EQ(rad->m_WiderstandAusserhalb, 0);
        EXPECT_EQ(rad->m_NichtKonvergiert, 0);
        CStreifenloeser loeser(*rad);
        Streifenergebnis e = loeser.Streifen(6, 0, 10);
        EXPECT_EQ(e.m_Auftrieb, 0);
        EXPECT_EQ(e.m_Widerstand, 0);
        EXPECT_EQ(e.m_Winkel, 90);
        EXPECT_TRUE(e.Berechenbar());
    }
}

// Arguments that are not finite, a negative radius, a tip-speed ratio of 0 and an engine
// without a design end at once with the point not computable.
TEST(Betriebspunkt, UnbrauchbareArgumente) {
    struct Fall {
        const char* name;
        double lambda;
        double x;
        double b;
    };
    const Fall faelle[] = {
        {"LambdaNaN", kNaN, 0.5, 10},   {"LambdaUnendlich", kUnendlich, 0.5, 10},
        {"LambdaNull", 0, 0.5, 10},     {"LambdaNegativ", -2, 0.5, 10},
        {"RadiusNaN", 6, kNaN, 10},     {"RadiusUnendlich", 6, kUnendlich, 10},
        {"RadiusNegativ", 6, -0.5, 10}, {"BreiteNaN", 6, 0.5, kNaN},
    };
    Werkbank bank;
    auto rad = bank.Baue();
    CStreifenloeser loeser(*rad);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double r = f.x * rad->m_Radius;
        double phi = -1;
        EXPECT_EQ(rad->Auftriebsanteil(&phi, f.lambda, r, f.b), 0);
        EXPECT_EQ(phi, 0);
        EXPECT_EQ(rad->m_NichtKonvergiert, 1);
        rad->m_NichtKonvergiert = 0;
        Streifenergebnis e = loeser.Streifen(f.lambda, r, f.b);
        EXPECT_EQ(e.m_Auftrieb, 0);
        EXPECT_EQ(e.m_Winkel, 0);
        EXPECT_EQ(e.m_NichtKonvergiert, 1);
        EXPECT_EQ(rad->m_NichtKonvergiert, 1);
    }
    // A NaN or infinite angle or radius leaves the polar at the first lookup.
    for (double phi0 : {kNaN, kUnendlich, -kUnendlich}) {
        EXPECT_EQ(rad->Betriebswinkel(phi0, 0.5 * rad->m_Radius), 0);
        EXPECT_EQ(rad->m_AuftriebAusserhalb, 1);
    }
    EXPECT_EQ(rad->Betriebswinkel(30, kNaN), 0);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 1);

    bank.Daten().m_OhneEntwurf = 1;
    auto ohne = bank.Baue();
    double phi = -1;
    EXPECT_EQ(ohne->Betriebswinkel(30, 100), 0);
    EXPECT_EQ(ohne->m_NichtKonvergiert, 1);
    EXPECT_EQ(ohne->Widerstandsanteil(&phi, 6, 100, 10), 0);
    EXPECT_EQ(ohne->m_NichtKonvergiert, 1);
    CStreifenloeser ohneLoeser(*ohne);
    EXPECT_EQ(ohneLoeser.Streifen(6, 100, 10).m_NichtKonvergiert, 1);
}

// ---------------------------------------------------------------------------------------
// The fast solver

// The bisection finds the segment of the linear walk for every angle: each point's angle, just
// beside it, between points, at and beyond both ends, NaN; for ascending polars, polars with
// equal or falling angles (which the file reader refuses but the engine does not), and a
// single point.
TEST(Streifenloeser, PolarsucheFindetDasSegmentDerLinearenSuche) {
    const Punktfeld polaren[] = {
        Feld({{-10, -0.5}, {-2, 0.2}, {0, 0.4}, {5, 0.9}, {12, 1.3}, {20, 0.8}}),
        Feld({{-10, 0}, {3, 1}, {1, 2}, {7, 3}, {7, 4}, {-4, 5}, {9, 6}}),
        Feld({{0, 1}, {0, 2}, {0, 3}}),
        Feld({{3, 0.7}}),
        Feld({{-5, 1}, {kNaN, 2}, {4, 3}, {8, 4}}),
    };
    for (const Punktfeld& punkte : polaren) {
        int n = static_cast<int>(punkte.size() - 1);
        std::vector<double> achse(punkte.size());
        std::vector<double> steigung(punkte.size());
        Geradenfit(n, punkte.data(), achse.data(), steigung.data());
        CPolarsuche suche(n, punkte.data(), achse, steigung);
        std::vector<double> winkel{kNaN, kUnendlich, -kUnendlich};
        for (int k = 1; k <= n; ++k) {
            double a = punkte[k].x;
            winkel.insert(winkel.end(), {a, std::nextafter(a, -kUnendlich),
                                         std::nextafter(a, kUnendlich), a - 0.5, a + 0.5});
        }
        for (double alpha : winkel) {
            std::int32_t ausLinear = -1;
            double linear =
                Polarwert(alpha, n, punkte.data(), achse.data(), steigung.data(), ausLinear);
            Polarnachschlag nachschlag = suche.Wert(alpha);
            double gesucht = nachschlag.wert;
            std::int32_t ausSuche = nachschlag.ausserhalb ? 1 : 0;
            EXPECT_TRUE(Bitgleich(gesucht, linear)) << alpha << ": " << gesucht << " " << linear;
            EXPECT_EQ(ausSuche, ausLinear) << alpha;
        }
    }
}

// A design for the equality sweeps: an example file or the test record, changed, on a blade
// law.
struct Entwurf {
    const char* name;
    const char* datei; // example design; nullptr: the test record on the test profile
    std::function<void(RadDaten&)> aendere;
    int massstabsart;
    // The law of the test engine, or Optimal: the program's own blade of the record's
    // m_Methode, which the fast solver computes in its own way.
    Gesetz gesetz;
};

void Nichts(RadDaten& /*d*/) {}

// A simplified blade of the record's method, built as the view builds it.
std::function<void(RadDaten&)> Methode(int methode) {
    return [methode](RadDaten& d) {
        d.m_Methode = methode;
        d.m_EinbauwinkelLin = 0.7;
        d.m_FluegelbreiteLin = 0.6;
        d.m_VariationM3a = 0.3;
        d.m_VariationM3b = 0.5;
    };
}

const Entwurf kEntwuerfe[] = {
    {"Windrad500", "windrad500.rvk", Nichts, 1, Gesetz::Optimal},
    {"Windrad3000", "windrad3000.rvk", Nichts, 1, Gesetz::Optimal},
    {"Windrad500MitNaca2415", "windrad500.rvk",
     [](RadDaten& d) { SetzeProfilname(d, "naca2415.pro"); }, 1, Gesetz::Optimal},
    {"ZweiFluegel", "windrad500.rvk", [](RadDaten& d) { d.m_AnzahlFluegel = 2; }, 1,
     Gesetz::Optimal},
    {"SechsFluegelLambda3", "windrad3000.rvk",
     [](RadDaten& d) {
         d.m_AnzahlFluegel = 6;
         d.m_Schnellaufzahl = 3;
     },
     1, Gesetz::Optimal},
    {"Lambda11", "windrad500.rvk", [](RadDaten& d) { d.m_Schnellaufzahl = 11; }, 1,
     Gesetz::Optimal},
    {"OhneNabe", "windrad500.rvk", [](RadDaten& d) { d.m_Nabe = 0; }, 1, Gesetz::Optimal},
    {"GrosseNabe", "windrad3000.rvk", [](RadDaten& d) { d.m_Nabe = 0.4; }, 1, Gesetz::Optimal},
    {"Fluegelansicht", "windrad3000.rvk", Nichts, 2, Gesetz::Optimal},
    {"NatuerlicheGroesse", "windrad3000.rvk", Nichts, 3, Gesetz::Optimal},
    {"GrosserRotorNatuerlich", "windrad3000.rvk", [](RadDaten& d) { d.m_Leistung = 1e6; }, 3,
     Gesetz::Optimal},
    {"Lehrpolare", nullptr, Nichts, 1, Gesetz::Optimal},
    {"LehrpolareOhneNabe", nullptr, [](RadDaten& d) { d.m_Nabe = 0; }, 1, Gesetz::Optimal},
    {"FesteSehne", nullptr, Nichts, 1, Gesetz::Fest},
    {"Methode1", "windrad500.rvk", Methode(2), 1, Gesetz::Optimal},
    {"Methode2", "windrad500.rvk", Methode(3), 1, Gesetz::Optimal},
    {"Methode3", "windrad3000.rvk", Methode(4), 1, Gesetz::Optimal},
    {"Methode4", "windrad3000.rvk", Methode(5), 1, Gesetz::Optimal},
    {"Methode5", "windrad500.rvk", Methode(6), 1, Gesetz::Optimal},
    // The chord's lookup leaves the test profile's lift polar on the outer blade.
    {"Methode5Lehrpolare", nullptr, Methode(6), 1, Gesetz::Optimal},
    {"SehneMitAuftrieb", nullptr, Nichts, 1, Gesetz::SehneMitAuftrieb},
    {"SehneMeldetAusserhalb", nullptr, Nichts, 1, Gesetz::SehneMeldetAusserhalb},
    {"SehneMitWiderstand", nullptr, Nichts, 1, Gesetz::SehneMitWiderstand},
    {"VerwindungMitAuftrieb", nullptr, Nichts, 1, Gesetz::VerwindungMitAuftrieb},
    {"VerwindungMitWiderstand", nullptr, Nichts, 1, Gesetz::VerwindungMitWiderstand},
    {"SehneKipptFlagge", nullptr, Nichts, 1, Gesetz::SehneKipptFlagge},
};

class Streifenvergleich : public ::testing::TestWithParam<Entwurf> {};

// Over the 51 x 51 stations of a curve, the fast solver returns bitwise what Auftriebsanteil
// and Widerstandsanteil return, leaves the same flags, and both plain operations report the
// same angle. The evaluation counts are printed for the record.
TEST_P(Streifenvergleich, SchnellGleichSchlicht) {
    const Entwurf& entwurf = GetParam();
    Werkbank bank;
    if (entwurf.datei != nullptr) {
        ASSERT_TRUE(bank.Oeffne(entwurf.datei));
    }
    entwurf.aendere(bank.Daten());
    std::unique_ptr<CBerechneRad> rad;
    if (entwurf.gesetz != Gesetz::Optimal) {
        auto pruefrad = bank.Baue(entwurf.massstabsart);
        pruefrad->m_Gesetz = entwurf.gesetz;
        pruefrad->m_Twist = 20;
        pruefrad->m_Tiefe = 0.1 * pruefrad->m_Radius;
        rad = std::move(pruefrad);
    } else {
        rad = bank.BaueMethode(entwurf.massstabsart);
    }
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    ASSERT_GT(rad->m_AnzahlAuftrieb, 0);
    CStreifenloeser loeser(*rad);

    const double lambda = bank.Daten().m_Schnellaufzahl;
    const double R = rad->m_Radius;
    const double nabe = bank.Daten().m_Nabe * R;
    const double b = (R - nabe) / 50;
    int abweichungen = 0;
    std::string erste;
    int berechenbar = 0;
    int winkelVerschieden = 0;
    std::int64_t schlicht = 0;
    std::int64_t schnell = 0;
    std::int64_t hoechste = 0;
    for (int i = 0; i <= 50; ++i) {
        double l = 0.5 + i * (2 * lambda - 0.5) / 50;
        for (int j = 0; j <= 50; ++j) {
            double r = nabe + j * (R - nabe) / 50;
            // The flags a strip finds must not matter.
            std::int32_t vorAuftrieb = (i + j) & 1;
            std::int32_t vorWiderstand = ((i + j) >> 1) & 1;
            rad->m_AuftriebAusserhalb = vorAuftrieb;
            rad->m_WiderstandAusserhalb = vorWiderstand;
            std::int64_t vorher = rad->m_Auswertungen;
            double phiA = -1;
            double phiW = -1;
            double a = rad->Auftriebsanteil(&phiA, l, r, b);
            hoechste = std::max(hoechste, rad->m_Auswertungen - vorher);
            double w = rad->Widerstandsanteil(&phiW, l, r, b);
            schlicht += rad->m_Auswertungen - vorher;
            std::int32_t ausA = rad->m_AuftriebAusserhalb;
            std::int32_t ausW = rad->m_WiderstandAusserhalb;
            std::int32_t nk = rad->m_NichtKonvergiert;
            winkelVerschieden += Bitgleich(phiA, phiW) ? 0 : 1;

            rad->m_AuftriebAusserhalb = vorAuftrieb;
            rad->m_WiderstandAusserhalb = vorWiderstand;
            vorher = rad->m_Auswertungen;
            Streifenergebnis e = loeser.Streifen(l, r, b);
            schnell += e.m_Auswertungen;
            bool gleich = Bitgleich(e.m_Auftrieb, a) && Bitgleich(e.m_Widerstand, w) &&
                          Bitgleich(e.m_Winkel, phiW) && e.m_AuftriebAusserhalb == ausA &&
                          e.m_WiderstandAusserhalb == ausW && e.m_NichtKonvergiert == nk &&
                          rad->m_AuftriebAusserhalb == ausA &&
                          rad->m_WiderstandAusserhalb == ausW && rad->m_NichtKonvergiert == nk &&
                          rad->m_Auswertungen - vorher == e.m_Auswertungen;
            if (!gleich && abweichungen++ == 0) {
                erste = Formatiere("lambda %.17g r %.17g: schlicht %.17g %.17g %.17g %d%d%d, "
                                   "schnell %.17g %.17g %.17g %d%d%d",
                                   l, r, a, w, phiW, ausA, ausW, nk, e.m_Auftrieb, e.m_Widerstand,
                                   e.m_Winkel, e.m_AuftriebAusserhalb, e.m_WiderstandAusserhalb,
                                   e.m_NichtKonvergiert);
            }
            berechenbar += e.Berechenbar() ? 1 : 0;
        }
    }
    EXPECT_EQ(abweichungen, 0) << erste;
    EXPECT_EQ(winkelVerschieden, 0);
    std::printf("[ Zählung  ] %s: %d von 2601 berechenbar, Auswertungen schlicht %lld, "
                "schnell %lld, je Suche höchstens %lld\n",
                entwurf.name, berechenbar, static_cast<long long>(schlicht),
                static_cast<long long>(schnell), static_cast<long long>(hoechste));
}

INSTANTIATE_TEST_SUITE_P(Entwuerfe, Streifenvergleich, ::testing::ValuesIn(kEntwuerfe),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
