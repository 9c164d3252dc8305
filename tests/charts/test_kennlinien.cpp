// The six chart displays with real engines: their refusals, the plot rectangle, the header
// lines of each kind, the operating field's run over five wind speeds, and the polar charts.
//
// The operating-field design is sized to a diameter of 2 m: P = 8^3 * 0.5 * 1.947787443 *
// (1 - 0.1^2) * 2^2 / 4 W (python3: 493.6475695...), so its speed limits are
// 0.1 * 60 * 8 / (2 * 3.14159265) = 7.6394 and 15 * 60 * 8 / (2 * 3.14159265) = 1145.916 1/min.

#include "Kennlinienhilfen.h"

#include "charts/Diagrammbericht.h"
#include "charts/Grafik.h"
#include "charts/Grafiken.h"
#include "platform/Fortschritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

using namespace kennlinien;

using Anzeigeoperation = int (CBerechneRad::*)(Diagrammbericht*);

struct Anzeigefall {
    const char* name;
    Anzeigeoperation operation;
    bool pruefeX; // refuses manual X limits at or below 0
    const char* titel;
};

const Anzeigefall kAnzeigen[] = {
    {"Cp", &CBerechneRad::ZeichneCpKennlinie, true, "Leistungsbeiwert=f(Schnellaufzahl)"},
    {"Cm", &CBerechneRad::ZeichneCmKennlinie, true, "Momentbeiwert=f(Schnellaufzahl)"},
    {"Cs", &CBerechneRad::ZeichneCsKennlinie, true, "Schubbeiwert=f(Schnellaufzahl)"},
    {"Auftrieb", &CBerechneRad::ZeichneAuftriebskennlinie, false,
     "Auftriebsbeiwert=f(Anstellwinkel)"},
    {"Betrieb", &CBerechneRad::ZeichneBetriebskennlinien, true,
     "Leistung=f(Drehzahl,Windgeschwindigkeit)"},
    {"Widerstand", &CBerechneRad::ZeichneWiderstandskennlinie, false,
     "Widerstandsbeiwert=f(Anstellwinkel)"},
};

class Anzeigen : public ::testing::TestWithParam<Anzeigefall> {
protected:
    CSkriptFortschritt hooks;
    Werkbank bank;
};

TEST_P(Anzeigen, ProfilOhnePolarenLehntJedesDiagrammAb) {
    testhilfen::SetzeProfilname(bank.Daten(), "naca0012_kontur.pro");
    std::unique_ptr<CBerechneRad> rad = bank.Baue();
    ASSERT_TRUE(rad && rad->IstGueltig());
    bank.meldungen.Leere();
    bank.bildschirm.Leere();
    EXPECT_EQ(((*rad).*GetParam().operation)(nullptr), 1);
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Kennlinie kann nicht berechnet werden, da keine "
                                       "Profilkennliniendaten vorhanden sind !"});
    EXPECT_TRUE(bank.bildschirm.Aufrufe().empty());
}

TEST_P(Anzeigen, HandgesetzteXGrenzeNullLehnenNurDieKurvendiagrammeAb) {
    RadDaten& d = bank.Daten();
    d.m_Automatik = 0;
    d.m_MinX = 0;
    d.m_MaxX = 20;
    d.m_MinY = 0;
    d.m_MaxY = 2;
    d.m_TeilungX = 4;
    d.m_TeilungY = 4;
    d.m_NeuBerechnen = 1;
    std::unique_ptr<CBerechneRad> rad = bank.Baue();
    ASSERT_TRUE(rad && rad->IstGueltig());
    bank.meldungen.Leere();
    Diagrammbericht bericht;
    const int ergebnis = ((*rad).*GetParam().operation)(&bericht);
    if (GetParam().pruefeX) {
        EXPECT_EQ(ergebnis, 1);
        EXPECT_EQ(bank.meldungen.Texte(),
                  std::vector<std::string>{
                      "Die Grenzen für die X-Achse dürfen\nnicht kleiner oder gleich Null sein !"});
        EXPECT_EQ(d.m_NeuBerechnen, 1);
    } else {
        EXPECT_EQ(ergebnis, 0);
        EXPECT_TRUE(bericht.m_Gezeichnet);
        EXPECT_EQ(bericht.m_XMin, 0); // the polar chart shows angles from 0
        ASSERT_FALSE(bericht.m_Punkte.empty());
        EXPECT_EQ(bericht.m_Punkte.front().x, 0);
        EXPECT_NE(FindeText(Texte(bank.bildschirm), GetParam().titel), nullptr);
    }
}

TEST_P(Anzeigen, AutomatischesDiagrammLiegtImZeichenrechteckDerSeite) {
    bank.Daten().m_Automatik = 1;
    bank.Daten().m_NeuBerechnen = 1;
    CAufzeichnungsDC drucker = CAufzeichnungsDC::Drucker(190, 277);
    std::unique_ptr<CBerechneRad> rad = bank.Baue(drucker);
    ASSERT_TRUE(rad && rad->IstGueltig());
    drucker.Leere();
    Diagrammbericht bericht;
    ASSERT_EQ(((*rad).*GetParam().operation)(&bericht), 0) << bank.meldungen.Texte().size();
    EXPECT_TRUE(bericht.m_Gezeichnet);
    // Page 1900 x -2770: left 380, right 1710, top trunc(-415.5), bottom -1385.
    EXPECT_NE(drucker.Protokoll().find("Rectangle 380 -415 1710 -1385\n"), std::string::npos);
    EXPECT_NE(FindeText(Texte(drucker), GetParam().titel), nullptr);
    // The polar charts compute nothing and leave the flag to the curve charts.
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, GetParam().pruefeX ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Sechs, Anzeigen, ::testing::ValuesIn(kAnzeigen),
                         [](const ::testing::TestParamInfo<Anzeigefall>& info) {
                             return info.param.name;
                         });

class Kennlinien : public ::testing::Test {
protected:
    void SetUp() override {
        RadDaten& d = bank.Daten();
        d.m_Automatik = 1;
        d.m_Schnellaufzahl = 7;
        d.m_Windgeschwindigkeit = 8;
        d.m_Wirkungsgrad = 0.5;
        d.m_Nabe = 0.1;
        d.m_Leistung = 512 * 0.5 * 1.947787443 * (1 - 0.1 * 0.1);
        d.m_NeuBerechnen = 1;
        rad = bank.Baue();
        ASSERT_TRUE(rad && rad->IstGueltig());
        ASSERT_NEAR(rad->m_Durchmesser, 2, 1e-12);
        bank.bildschirm.Leere();
        bank.meldungen.Leere();
    }
    CGrafik4 Betriebsfeld() { return CGrafik4(1800, -1500, 400, -450, rad.get()); }
    CSkriptFortschritt hooks;
    Werkbank bank;
    std::unique_ptr<CBerechneRad> rad;
};

TEST_F(Kennlinien, BezugslinienDerDreiBeiwertdiagramme) {
    const double q = rad->Staudruckflaeche();
    CGrafik cp(1800, -1500, 400, -450, rad.get());
    CGrafik2 cm(1800, -1500, 400, -450, rad.get());
    CGrafik3 cs(1800, -1500, 400, -450, rad.get());
    EXPECT_EQ(std::string(cp.m_ZeileBezug),
              "Bezugsleistung:              " + Formatiere("%7.2f", q * 8) + " (Watt)");
    EXPECT_EQ(std::string(cm.m_ZeileBezug),
              "Bezugsdrehmoment:            " + Formatiere("%7.2f", q * 2) + " (Nm)");
    EXPECT_EQ(std::string(cs.m_ZeileBezug),
              "Bezugsschubkraft:            " + Formatiere("%7.2f", q) + " (N)");
    EXPECT_EQ(cm.m_AchseY, "Cm");
    EXPECT_EQ(cs.m_AchseY, "Cs");
    EXPECT_STREQ(cm.m_ZeileSchnellaufzahl, cp.m_ZeileSchnellaufzahl);
    CGrafik4 feld = Betriebsfeld();
    EXPECT_STREQ(feld.m_ZeileBezug, "");
    EXPECT_STREQ(feld.m_ZeileSchnellaufzahl, "");
    EXPECT_STREQ(feld.m_ZeileWindgeschwindigkeit, cp.m_ZeileWindgeschwindigkeit);
    EXPECT_EQ(feld.m_AchseX, "Umdrehungen/Min");
    EXPECT_EQ(feld.m_AchseY, "KW");
}

TEST_F(Kennlinien, LeistungsbeiwertIstSchnellaufzahlMalMomentbeiwert) {
    CGrafik cp(1800, -1500, 400, -450, rad.get());
    CGrafik2 cm(1800, -1500, 400, -450, rad.get());
    int verglichen = 0;
    for (double lambda = 2; lambda <= 12; lambda += 0.2) {
        const double p = cp.Wert(lambda);
        const double m = cm.Wert(lambda);
        // The same strip sums with lambda taken out of the sum: equal up to rounding.
        EXPECT_NEAR(p, lambda * m, 1e-12 * std::fabs(p) + 1e-300) << lambda;
        verglichen += p != 0 ? 1 : 0;
    }
    EXPECT_GT(verglichen, 40);
}

TEST_F(Kennlinien, BetriebsfeldDesZweiMeterRotors) {
    Diagrammbericht bericht;
    ASSERT_EQ(rad->ZeichneBetriebskennlinien(&bericht), 0) << bank.meldungen.Texte().size();
    EXPECT_TRUE(bank.meldungen.Texte().empty());
    const Kurvenpunkt* k12 = bank.kurven.Kurve(1);
    // Rotational speeds stored as x: the limits at 12 m/s convert back to 7.64 and 1145.92.
    EXPECT_NEAR(k12[1].x, 7.6394, 5e-4);
    int letzter = 1;
    while (letzter + 1 < kKurvenpunkte && k12[letzter + 1].x != Kurvenende) {
        ++letzter;
    }
    EXPECT_NEAR(k12[letzter].x, 1145.916, 5e-3);
    EXPECT_EQ(bericht.m_XMin, 7);
    EXPECT_EQ(bericht.m_XMax, 1207);
    EXPECT_EQ(bericht.m_TeilX, 6);
    EXPECT_EQ(bericht.m_YMin, 0);
    EXPECT_EQ(bericht.m_Kurven, (std::vector<int>{1, 2, 3, 4, 5}));
    for (const char* name : {"12 m/s", "10 m/s", "8 m/s", "6 m/s", "4 m/s"}) {
        EXPECT_NE(FindeText(Texte(bank.bildschirm), name), nullptr) << name;
    }
    EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, 8);
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 0);
    EXPECT_EQ(hooks.Fenster(), 1); // one bar for all five curves
    EXPECT_EQ(hooks.Titel().front(), "Kennlinien-Berechnung");
    EXPECT_FALSE(hooks.FensterOffen());
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
}

// The operating field with a scripted power: a speed listed is not computable; counts calls
// per wind speed (the chart's argument for the curve being computed, never the record's).
class CSkriptFeld : public CGrafik4 {
public:
    using CGrafik4::CGrafik4;
    double Wert(double x) override {
        const double v = m_Wind;
        ++m_Aufrufe[static_cast<int>(v)];
        if (m_BeiWert) {
            m_BeiWert(static_cast<int>(v), m_Aufrufe[static_cast<int>(v)]);
        }
        if (m_Fehlt.count(static_cast<int>(v)) != 0) {
            m_pRad->m_AuftriebAusserhalb = 1;
            return 0;
        }
        m_pRad->m_AuftriebAusserhalb = 0;
        m_pRad->m_WiderstandAusserhalb = 0;
        return v * x;
    }
    std::set<int> m_Fehlt;
    std::map<int, int> m_Aufrufe;
    std::function<void(int, int)> m_BeiWert; // (wind speed, calls at it)
};

TEST_F(Kennlinien, BetriebsfeldLaesstEineNichtBerechenbareKurveAus) {
    Diagrammbericht bericht;
    {
        CSkriptFeld feld(1800, -1500, 400, -450, rad.get());
        feld.m_Fehlt = {4};
        feld.SetzeBericht(&bericht);
        ASSERT_EQ(feld.Zeichne(), 0);
    }
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Kennlinie (4 m/s) kann nicht berechnet werden!"});
    EXPECT_EQ(bericht.m_Kurven, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FindeText(Texte(bank.bildschirm), "4 m/s"), nullptr);
    EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, 8);
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 0);
    // A repaint from the stored curves neither draws nor names the empty one, and says nothing.
    bank.meldungen.Leere();
    bank.bildschirm.Leere();
    bericht = Diagrammbericht();
    CSkriptFeld wieder(1800, -1500, 400, -450, rad.get());
    wieder.SetzeBericht(&bericht);
    ASSERT_EQ(wieder.Zeichne(), 0);
    EXPECT_TRUE(wieder.m_Aufrufe.empty());
    EXPECT_TRUE(bank.meldungen.Texte().empty());
    EXPECT_EQ(bericht.m_Kurven, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FindeText(Texte(bank.bildschirm), "4 m/s"), nullptr);
}

TEST_F(Kennlinien, BetriebsfeldOhneZwoelfMeterKurveVersuchtKeineWeitere) {
    CSkriptFeld feld(1800, -1500, 400, -450, rad.get());
    feld.m_Fehlt = {12};
    EXPECT_EQ(feld.Zeichne(), 1);
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Kennlinie (12 m/s) kann nicht berechnet werden!"});
    EXPECT_EQ(feld.m_Aufrufe.size(), 1u);
    EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, 8);
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 1); // the next paint computes again
    EXPECT_TRUE(bank.bildschirm.Aufrufe().empty());
}

TEST_F(Kennlinien, BetriebsfeldAbgebrochenBeiAchtMeternRechnetBeimNaechstenMalAlleNeu) {
    bank.meldungen.Antworte({Antwort::Ja});
    {
        CSkriptFeld feld(1800, -1500, 400, -450, rad.get());
        // Cancel pressed while point 3 of 8 m/s is computed: its question follows that point.
        feld.m_BeiWert = [this](int v, int aufrufe) {
            if (v == 8 && aufrufe == 3) {
                hooks.BrichAbBeiAufruf({hooks.Pumpaufrufe() + 1});
            }
        };
        EXPECT_EQ(feld.Zeichne(), 1);
        EXPECT_EQ(feld.m_Aufrufe[8], 3);
        EXPECT_EQ(feld.m_Aufrufe.count(6), 0u);
    }
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Wollen Sie die Kennlinienberechnung abbrechen ?"});
    EXPECT_EQ(bank.Daten().m_Windgeschwindigkeit, 8);
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 1);
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
    EXPECT_TRUE(bank.bildschirm.Aufrufe().empty());
    CSkriptFeld wieder(1800, -1500, 400, -450, rad.get());
    EXPECT_EQ(wieder.Zeichne(), 0);
    EXPECT_EQ(wieder.m_Aufrufe.size(), 5u);
}

TEST_F(Kennlinien, KurvennameStehtBeiDerHaelfteDesLetztenMitLinieErreichtenIndex) {
    CGrafik4 feld = Betriebsfeld();
    feld.m_XMin = 0;
    feld.m_XMax = 100;
    feld.m_YMin = 0;
    feld.m_YMax = 1;
    feld.Abbildung();
    Kurvenpuffer puffer;
    puffer.fill(Kurvenpunkt{Kurvenende, Kurvenende});
    for (int i = 1; i <= 50; ++i) {
        puffer[static_cast<std::size_t>(i)] = Kurvenpunkt{2.0 * i, i <= 40 ? 0.5 : 2.0};
    }
    EXPECT_EQ(feld.ZeichneKurveAus(puffer.data()), 40); // name at index 20
    for (int i = 1; i <= 50; ++i) {
        puffer[static_cast<std::size_t>(i)].y = 2;
    }
    EXPECT_EQ(feld.ZeichneKurveAus(puffer.data()), 10); // no line: name at index 5
}

TEST_F(Kennlinien, AuftriebspolareVonMinusFuenfBis16Komma3) {
    // Lift 0.4 + 0.1 alpha at -5, -4, ..., 16 and 16.3 degrees; drag parabola over +-20.
    std::vector<Punkt> auftrieb;
    for (int a = -5; a <= 16; ++a) {
        auftrieb.push_back({double(a), 0.4 + 0.1 * a});
    }
    auftrieb.push_back({16.3, 0.4 + 1.63});
    std::vector<Punkt> widerstand;
    for (int a = -20; a <= 20; ++a) {
        widerstand.push_back({double(a), 0.01 + 0.0002 * a * a});
    }
    Testprofil profil(auftrieb, widerstand);
    testhilfen::SetzeProfilname(bank.Daten(), profil.Pfad());
    std::unique_ptr<CBerechneRad> polar = bank.Baue();
    ASSERT_TRUE(polar && polar->IstGueltig());
    Diagrammbericht bericht;
    ASSERT_EQ(polar->ZeichneAuftriebskennlinie(&bericht), 0);
    EXPECT_EQ(bericht.m_XMin, -6);
    EXPECT_EQ(bericht.m_XMax, 18);
    EXPECT_EQ(bericht.m_TeilX, 6);
    // Sampled at 0.2 degrees from -5: lowest -0.1 at -5, highest 2.02 at 16.2; Skaliere keeps
    // -0.1 and makes 6 divisions of 0.4 (2.12 / 0.4 = 5.3), up to 2.3.
    EXPECT_NEAR(bericht.m_YMin, -0.1, 1e-9);
    EXPECT_NEAR(bericht.m_YMax, 2.3, 1e-9);
    EXPECT_EQ(bericht.m_TeilY, 6);
    ASSERT_GE(bericht.m_Punkte.size(), 3u);
    // Move to -6 and a first line to the same point, both with the value 0 left of the polar.
    EXPECT_EQ(bericht.m_Punkte[0].x, -6);
    EXPECT_EQ(bericht.m_Punkte[1].x, -6);
    EXPECT_EQ(bericht.m_Punkte[1].y, 0);
    EXPECT_GT(bericht.m_Punkte.back().x, 16.1);
    EXPECT_LE(bericht.m_Punkte.back().x, 16.3);
    EXPECT_EQ(bericht.m_Kopfzeilen[2], "");
    EXPECT_EQ(bericht.m_Kopfzeilen[5], "");
    // The drag chart of the same profile spans its own polar.
    Diagrammbericht cw;
    ASSERT_EQ(polar->ZeichneWiderstandskennlinie(&cw), 0);
    EXPECT_LE(cw.m_XMin, -20);
    EXPECT_GE(cw.m_XMax, 20);
}

TEST_F(Kennlinien, PolardiagrammMitHandgrenzenJenseitsDerPolarenden) {
    RadDaten& d = bank.Daten();
    d.m_Automatik = 0;
    d.m_MinX = 120; // beyond the polar's last angle of 90 degrees
    d.m_MaxX = 130;
    d.m_MinY = -1;
    d.m_MaxY = 1;
    d.m_TeilungX = 5;
    d.m_TeilungY = 5;
    Diagrammbericht bericht;
    EXPECT_EQ(rad->ZeichneAuftriebskennlinie(&bericht), 0);
    EXPECT_EQ(bericht.m_Punkte.size(), 1u); // the start only: 120 lies past the polar
    d.m_MinX = 130; // the wrong way round: no chart, and the sampling step is replaced
    d.m_MaxX = 120;
    EXPECT_EQ(rad->ZeichneWiderstandskennlinie(&bericht), 1);
    EXPECT_EQ(bank.meldungen.Texte().back(), "Die Achsengrenzen ergeben kein Diagramm !");
}

} // namespace
