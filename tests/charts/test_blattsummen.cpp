// The blade sums of the Cp, Cm, Cs and operating-field charts: the fast sums give bitwise the
// values of the plain ones and leave the engine's flags alike, on designs that reach the ends of
// their polars, on every blade method and on hub ratios at 0 and near 1; a blade without strips
// sums to 0; the four kinds agree with each other where the sums say they must.

#include "charts/Blattsummen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include "Testhilfen.h"
#include "Werkbank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using testhilfen::Bitgleich;
using testhilfen::SetzeProfilname;

// A profile whose lift polar (-10 to 25 degrees) and parabolic drag polar (-20 to 20 degrees)
// are left at both ends of a curve, so that its first and last points are not computable.
class Lehrprofil : public testhilfen::Profilordner {
public:
    static const Lehrprofil& Das() {
        static const Lehrprofil profil;
        return profil;
    }
    [[nodiscard]] std::string Pfad() const { return Profilordner::Pfad("lehr.pro"); }

private:
    Lehrprofil() : Profilordner("ruvek-summen") {
        std::string text = "a=5 b=5 c=36 d=41\n";
        const char* kontur = "0 0\n0.1 0.05\n0.3 0.08\n0.6 0.05\n1 0\n";
        text += kontur;
        text += kontur;
        for (int k = 0; k <= 35; ++k) {
            double alpha = -10 + k;
            text += Formatiere("%.6f %.6f\n", alpha, 0.5 + 0.1 * alpha);
        }
        for (int k = 0; k <= 40; ++k) {
            double alpha = -20 + k;
            text += Formatiere("%.6f %.6f\n", alpha, 0.01 + 0.0002 * alpha * alpha);
        }
        Schreibe("lehr.pro", text);
    }
};

// A blade whose chord law looks the lift polar up and leaves its flag (cleared: the angle
// stays inside the polar), as no blade of the program does: the fast sums must give the plain
// sums' results for it all the same.
class CSehneMitAuftrieb : public CBerechneRad {
public:
    using CBerechneRad::CBerechneRad;
    double Fluegeltiefe(double r, int projektion) override {
        double c = Auftriebsbeiwert(m_Daten->m_Anstellwinkel + 5 * r / m_Radius);
        double optimal = CBerechneRad::Fluegeltiefe(r, projektion);
        return c > 0 ? optimal * m_Daten->m_Auftriebsbeiwert / c : optimal;
    }
};

// The view's state. The test record is a 500 W, three-blade design of tip-speed ratio 6 (cA 1
// at 5 degrees, hub ratio 0.1) on the test profile.
struct Werkbank : testhilfen::Werkbank {
    Werkbank() {
        dokument.OnNewDocument();
        RadDaten& d = dokument.m_Daten;
        testhilfen::SetzeBeispiel500(d, 0.1);
        SetzeProfilname(d, Lehrprofil::Das().Pfad());
    }
    bool Oeffne(const char* datei) { return OeffneBeispiel(datei); }
    std::unique_ptr<CBerechneRad> Baue(bool sehneMitAuftrieb) {
        if (sehneMitAuftrieb) {
            return BaueInBeispielen<CSehneMitAuftrieb>();
        }
        return ErzeugeInBeispielen();
    }
};

struct Entwurf {
    const char* name;
    const char* datei; // example design; nullptr: the test record on the test profile
    std::function<void(RadDaten&)> aendere;
    bool sehneMitAuftrieb = false;
    // A hub ratio put into the record after the engine was built (the engine refuses it, the
    // charts read the record at every call); below 0: none.
    double nabeDanach = -1;
};

void Nichts(RadDaten& /*d*/) {}

std::function<void(RadDaten&)> Methode(int methode) {
    return [methode](RadDaten& d) {
        d.m_Methode = methode;
        d.m_EinbauwinkelLin = 0.7;
        d.m_FluegelbreiteLin = 0.6;
        d.m_VariationM3a = 0.3;
        d.m_VariationM3b = 0.5;
    };
}

std::function<void(RadDaten&)> Nabe(double nabe) {
    return [nabe](RadDaten& d) { d.m_Nabe = nabe; };
}

const Entwurf kEntwuerfe[] = {
    {"Windrad500", "windrad500.rvk", Nichts},
    {"Windrad3000", "windrad3000.rvk", Nichts},
    {"Naca2415", "windrad500.rvk", [](RadDaten& d) { SetzeProfilname(d, "naca2415.pro"); }},
    {"OhneNabe", "windrad500.rvk", Nabe(0)},
    // Stored values the data sheet would not let through: strips of a few micrometres, and a
    // step that vanishes against x after the first station.
    {"NabeFastEins", "windrad500.rvk", Nabe(0.9999)},
    {"NabeUnterEins", "windrad500.rvk", Nichts, false, 1 - 1e-16},
    {"Lehrpolare", nullptr, Nichts},
    {"LehrpolareOhneNabe", nullptr, Nabe(0)},
    {"Methode1", "windrad500.rvk", Methode(2)},
    {"Methode2", "windrad500.rvk", Methode(3)},
    {"Methode3", "windrad3000.rvk", Methode(4)},
    {"Methode4", "windrad3000.rvk", Methode(5)},
    {"Methode5", "windrad500.rvk", Methode(6)},
    {"Methode5Lehrpolare", nullptr, Methode(6)},
    {"SehneMitAuftrieb", "windrad500.rvk", Nichts, true},
};

using Kurvenfunktion = Summenwert (*)(CBerechneRad&, double);

struct Art {
    const char* name;
    Kurvenfunktion schnell;
    Kurvenfunktion schlicht;
};

const Art kArten[] = {
    {"Cp", Blattsummen::Leistungsbeiwert, Blattsummen::Schlicht::Leistungsbeiwert},
    {"Cm", Blattsummen::Momentbeiwert, Blattsummen::Schlicht::Momentbeiwert},
    {"Cs", Blattsummen::Schubbeiwert, Blattsummen::Schlicht::Schubbeiwert},
    {"kW", Blattsummen::LeistungKW, Blattsummen::Schlicht::LeistungKW},
};

struct Zustand {
    Summenwert wert;
    std::int32_t auftrieb;
    std::int32_t widerstand;
    std::int32_t nicht;
};

Zustand Rufe(CBerechneRad& rad, Kurvenfunktion f, double lambda, int vorher) {
    // The flags the previous point left must not matter.
    rad.m_AuftriebAusserhalb = vorher & 1;
    rad.m_WiderstandAusserhalb = (vorher >> 1) & 1;
    rad.m_NichtKonvergiert = (vorher >> 2) & 1;
    Summenwert w = f(rad, lambda);
    return {w, rad.m_AuftriebAusserhalb, rad.m_WiderstandAusserhalb, rad.m_NichtKonvergiert};
}

class Summenvergleich : public ::testing::TestWithParam<Entwurf> {};

// Over tip-speed ratios from far below to far above the design, at the design wind speed and
// at the five of the operating field, each kind's fast sum is bitwise its plain sum, with the
// same berechenbar and the same flags left in the engine.
TEST_P(Summenvergleich, SchnellGleichSchlicht) {
    const Entwurf& entwurf = GetParam();
    Werkbank bank;
    if (entwurf.datei != nullptr) {
        ASSERT_TRUE(bank.Oeffne(entwurf.datei));
    }
    entwurf.aendere(bank.Daten());
    std::unique_ptr<CBerechneRad> rad = bank.Baue(entwurf.sehneMitAuftrieb);
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    ASSERT_GT(rad->m_AnzahlAuftrieb, 0);

    RadDaten& d = bank.Daten();
    if (entwurf.nabeDanach >= 0) {
        d.m_Nabe = entwurf.nabeDanach;
    }
    const double auslegung = d.m_Windgeschwindigkeit;
    int abweichungen = 0;
    int berechenbar = 0;
    int punkte = 0;
    std::string erste;
    for (double v : {auslegung, 12.0, 10.0, 8.0, 6.0, 4.0}) {
        d.m_Windgeschwindigkeit = v;
        for (const Art& art : kArten) {
            for (int i = 0; i <= 40; ++i) {
                const double lambda = 0.1 + i * (2 * d.m_Schnellaufzahl + 6) / 40;
                Zustand a = Rufe(*rad, art.schlicht, lambda, i);
                Zustand b = Rufe(*rad, art.schnell, lambda, i);
                bool gleich = Bitgleich(a.wert.wert, b.wert.wert) &&
                              a.wert.berechenbar == b.wert.berechenbar &&
                              a.auftrieb == b.auftrieb && a.widerstand == b.widerstand &&
                              a.nicht == b.nicht;
                // berechenbar says what the flags say, as the run reads them.
                gleich = gleich && b.wert.berechenbar ==
                                       (b.auftrieb == 0 && b.widerstand == 0 && b.nicht == 0);
                if (!gleich && abweichungen++ == 0) {
                    erste = Formatiere("%s v %g lambda %.17g: schlicht %.17g %d %d%d%d, schnell "
                                       "%.17g %d %d%d%d",
                                       art.name, v, lambda, a.wert.wert, a.wert.berechenbar,
                                       a.auftrieb, a.widerstand, a.nicht, b.wert.wert,
                                       b.wert.berechenbar, b.auftrieb, b.widerstand, b.nicht);
                }
                berechenbar += b.wert.berechenbar ? 1 : 0;
                ++punkte;
            }
        }
    }
    d.m_Windgeschwindigkeit = auslegung;
    EXPECT_EQ(abweichungen, 0) << erste;
    // Every design computes somewhere; the test profile's designs also fail somewhere.
    EXPECT_GT(berechenbar, 0);
    if (entwurf.datei == nullptr) {
        EXPECT_LT(berechenbar, punkte);
    }
}

INSTANTIATE_TEST_SUITE_P(Entwuerfe, Summenvergleich, ::testing::ValuesIn(kEntwuerfe),
                         [](const auto& info) { return std::string(info.param.name); });

// The kinds share their sums: Cp is lambda times Cm (the term carries lambda inside the sum, so
// only to rounding), and the operating field is the wind's power through the annulus times the
// efficiency factor times Cp, in kW, at the wind speed the record holds at the call.
TEST(Blattsummen, ArtenStimmenUeberein) {
    Werkbank bank;
    ASSERT_TRUE(bank.Oeffne("windrad500.rvk"));
    std::unique_ptr<CBerechneRad> rad = bank.Baue(false);
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(rad->IstGueltig(), 1);
    RadDaten& d = bank.Daten();
    const double auslegung = d.m_Windgeschwindigkeit;
    for (double lambda : {2.0, 4.0, 6.0, 8.0}) {
        Summenwert cp = Blattsummen::Leistungsbeiwert(*rad, lambda);
        Summenwert cm = Blattsummen::Momentbeiwert(*rad, lambda);
        ASSERT_TRUE(cp.berechenbar && cm.berechenbar) << lambda;
        // 51 terms, each rounded once more in one of the two: far below 1e-12 relative.
        EXPECT_NEAR(cp.wert, lambda * cm.wert, 1e-12 * std::fabs(cp.wert)) << lambda;
        for (double v : {12.0, 4.0}) {
            d.m_Windgeschwindigkeit = v;
            Summenwert kw = Blattsummen::LeistungKW(*rad, lambda);
            double erwartet =
                rad->Staudruckflaeche() * v * rad->m_Wirkungsgradfaktor * cp.wert / 1000;
            ASSERT_TRUE(kw.berechenbar);
            EXPECT_NEAR(kw.wert, erwartet, 1e-12 * std::fabs(erwartet)) << lambda << " " << v;
        }
        d.m_Windgeschwindigkeit = auslegung;
    }
    // Near the design point the 500 W rotor converts a good part of the wind's power: a power
    // coefficient between 0.3 and the Betz limit 16/27.
    Summenwert cp = Blattsummen::Leistungsbeiwert(*rad, d.m_Schnellaufzahl);
    EXPECT_GT(cp.wert, 0.3);
    EXPECT_LT(cp.wert, 16.0 / 27);
}

// A hub ratio of 1 leaves no blade: every kind sums to 0, computable, and the sum ends (the
// station step would be 0); a hub ratio above 1 likewise.
TEST(Blattsummen, NabeOhneBlatt) {
    for (double nabe : {1.0, 1.5}) {
        Werkbank bank;
        ASSERT_TRUE(bank.Oeffne("windrad500.rvk"));
        std::unique_ptr<CBerechneRad> rad = bank.Baue(false);
        ASSERT_NE(rad, nullptr);
        ASSERT_EQ(rad->IstGueltig(), 1);
        bank.Daten().m_Nabe = nabe;
        for (const Art& art : kArten) {
            for (Kurvenfunktion f : {art.schnell, art.schlicht}) {
                Zustand z = Rufe(*rad, f, 6, 7);
                EXPECT_EQ(z.wert.wert, 0) << art.name << " " << nabe;
                EXPECT_TRUE(z.wert.berechenbar) << art.name << " " << nabe;
                EXPECT_EQ(z.auftrieb + z.widerstand + z.nicht, 0) << art.name << " " << nabe;
            }
        }
    }
}

} // namespace
