// The curve run: stored points, skipping of points without a value at either end, cancel with
// its question, the recompute flag, a paint delivered by the message pump during a run, and a
// run without a progress window.
//
// The scripted charts decide per x whether a point is computable, in each of the ways the
// blade sums can say so (an out-of-range flag of the engine, or the sum's own report); point
// counts come from python3 (x from m_XMin by repeated addition of m_SchrittX while x <= m_XMax).

#include "Kennlinienhilfen.h"

#include "charts/Diagrammbericht.h"
#include "charts/Grafik.h"
#include "platform/Fortschritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace kennlinien;

enum class Weg { AuftriebAusserhalb, WiderstandAusserhalb, SummeMeldet };

// y = x^2 where the script says the point is computable, else 0 with the chosen report.
class CSkriptGrafik : public CGrafik {
public:
    CSkriptGrafik(CBerechneRad* rad, Weg weg) : CGrafik(1800, -1500, 400, -450, rad), m_Weg(weg) {}
    double Wert(double x) override {
        ++m_Aufrufe;
        const bool ok = !m_Berechenbar_ || m_Berechenbar_(x);
        m_pRad->m_AuftriebAusserhalb = (!ok && m_Weg == Weg::AuftriebAusserhalb) ? 1 : 0;
        m_pRad->m_WiderstandAusserhalb = (!ok && m_Weg == Weg::WiderstandAusserhalb) ? 1 : 0;
        if (!ok && m_Weg == Weg::SummeMeldet) {
            m_Berechenbar = false;
        }
        return ok ? x * x : 0;
    }
    std::function<bool(double)> m_Berechenbar_;
    int m_Aufrufe = 0;
    Weg m_Weg;
};

std::vector<Kurvenpunkt> Punkte(const Kurvenpunkt* k) {
    std::vector<Kurvenpunkt> p;
    for (int i = 1; i < kKurvenpunkte && k[i].x != Kurvenende; ++i) {
        p.push_back(k[i]);
    }
    return p;
}

class Lauf : public ::testing::TestWithParam<Weg> {
protected:
    void SetUp() override {
        bank.Daten().m_Automatik = 1;
        bank.Daten().m_Schnellaufzahl = 7; // x from 2 to 12 in steps of 0.2
        rad = bank.Baue();
        ASSERT_TRUE(rad && rad->IstGueltig());
        bank.Daten().m_NeuBerechnen = 1;
    }
    const Kurvenpunkt* Kurve() { return bank.kurven.Kurve(1); }
    CSkriptFortschritt hooks;
    Werkbank bank;
    std::unique_ptr<CBerechneRad> rad;
};

TEST_P(Lauf, BerechenbareKurveFuelltDenPufferUndLoeschtZuerstDieMarke) {
    CSkriptGrafik g(rad.get(), GetParam());
    g.m_Berechenbar_ = [this](double) {
        EXPECT_EQ(bank.Daten().m_NeuBerechnen, 0); // cleared before the first point
        EXPECT_TRUE(hooks.HauptfensterGesperrt());
        return true;
    };
    ASSERT_EQ(g.Berechne(), 1);
    const std::vector<Kurvenpunkt> p = Punkte(Kurve());
    ASSERT_EQ(p.size(), 51u);
    EXPECT_EQ(Kurve()[52].y, Kurvenende);
    EXPECT_EQ(p[0].x, 2);
    EXPECT_NEAR(p[50].x, 12, 1e-9);
    EXPECT_EQ(g.m_XMin, 2);
    EXPECT_EQ(g.m_XMax, 12);
    EXPECT_EQ(hooks.Fenster(), 1);
    EXPECT_FALSE(hooks.FensterOffen());
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
    EXPECT_EQ(hooks.Pumpaufrufe(), 2 * 51);
}

TEST_P(Lauf, FuehrendePunkteOhneWertWerdenUebersprungen) {
    CSkriptGrafik g(rad.get(), GetParam());
    g.m_Berechenbar_ = [](double x) { return x > 3.05; };
    ASSERT_EQ(g.Berechne(), 1);
    const std::vector<Kurvenpunkt> p = Punkte(Kurve());
    // 2.0 ... 3.0 skipped (6 points), 3.2 ... 12 stored: no buffer entry, no bar step for them.
    ASSERT_EQ(p.size(), 45u);
    EXPECT_NEAR(p[0].x, 3.2, 1e-9);
    EXPECT_EQ(g.m_XMin, p[0].x);
    EXPECT_EQ(hooks.Pumpaufrufe(), 2 * 45);
}

TEST_P(Lauf, LueckeAmEndeSchliesstDieKurveMitIhremLetztenPunktDoppelt) {
    CSkriptGrafik g(rad.get(), GetParam());
    g.m_Berechenbar_ = [](double x) { return x < 5.9 || x > 7.1; }; // gap from 6 to 7
    ASSERT_EQ(g.Berechne(), 1);
    const std::vector<Kurvenpunkt> p = Punkte(Kurve());
    // 2.0 ... 5.8 (20 points), then 5.8 again: the curve ends at the gap.
    ASSERT_EQ(p.size(), 21u);
    EXPECT_NEAR(p[19].x, 5.8, 1e-9);
    EXPECT_NEAR(p[20].x, p[19].x, 1e-12);
    EXPECT_EQ(p[20].y, p[20].x * p[20].x);
    EXPECT_EQ(g.m_XMax, p[20].x);
    EXPECT_EQ(Kurve()[22].x, Kurvenende);
    EXPECT_EQ(rad->m_AuftriebAusserhalb, 0);
    EXPECT_EQ(rad->m_WiderstandAusserhalb, 0);
}

TEST_P(Lauf, OhneBerechenbarenPunktWirdDasDiagrammAbgelehnt) {
    CSkriptGrafik g(rad.get(), GetParam());
    g.m_Berechenbar_ = [](double) { return false; };
    EXPECT_EQ(g.Zeichne(), 1);
    EXPECT_EQ(bank.meldungen.Texte(),
              std::vector<std::string>{"Kennlinie kann nicht berechnet werden!"});
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 0);
    EXPECT_EQ(Kurve()[1].x, Kurvenende); // no half curve is left behind
    EXPECT_FALSE(hooks.FensterOffen());
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
}

INSTANTIATE_TEST_SUITE_P(Meldewege, Lauf,
                         ::testing::Values(Weg::AuftriebAusserhalb, Weg::WiderstandAusserhalb,
                                           Weg::SummeMeldet),
                         [](const ::testing::TestParamInfo<Weg>& info) {
                             switch (info.param) {
                             case Weg::AuftriebAusserhalb:
                                 return "Auftrieb";
                             case Weg::WiderstandAusserhalb:
                                 return "Widerstand";
                             default:
                                 return "Summe";
                             }
                         });

using Laufregeln = Lauf;

TEST_F(Laufregeln, RundungDarfDenLetztenSchrittUeberDasEndeTragen) {
    bank.Daten().m_Schnellaufzahl = 4; // 1 to 9 in steps of 0.16: 50 points
    CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
    ASSERT_EQ(g.Berechne(), 1);
    EXPECT_EQ(Punkte(Kurve()).size(), 50u);
}

TEST_F(Laufregeln, KurveAusEinemPunktZeichnetAufErsatzachsen) {
    CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
    g.m_Berechenbar_ = [](double x) { return std::fabs(x - 5) < 0.05; };
    Diagrammbericht bericht;
    g.SetzeBericht(&bericht);
    ASSERT_EQ(g.Zeichne(), 0);
    EXPECT_EQ(Punkte(Kurve()).size(), 2u);
    EXPECT_TRUE(bericht.m_Gezeichnet);
    EXPECT_LT(bericht.m_XMin, bericht.m_XMax);
    EXPECT_LT(bericht.m_YMin, bericht.m_YMax);
}

TEST_F(Laufregeln, AbbruchfrageNeinRechnetWeiterJaHaeltAn) {
    {
        hooks.BrichAbBeiAufruf({3}); // seen when point 2 asks
        bank.meldungen.Antworte({Antwort::Nein});
        CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
        ASSERT_EQ(g.Berechne(), 1);
        EXPECT_EQ(Punkte(Kurve()).size(), 51u);
        EXPECT_EQ(bank.meldungen.Texte(),
                  std::vector<std::string>{"Wollen Sie die Kennlinienberechnung abbrechen ?"});
    }
    bank.meldungen.Leere();
    bank.Daten().m_NeuBerechnen = 1;
    CSkriptFortschritt zweiter;
    zweiter.BrichAbBeiAufruf({3, 10}); // points 2 and 5
    bank.meldungen.Antworte({Antwort::Nein, Antwort::Ja});
    CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
    EXPECT_EQ(g.Zeichne(), 1);
    EXPECT_EQ(g.m_Aufrufe, 6); // point 6 was computed before its question
    EXPECT_EQ(bank.meldungen.Texte(),
              (std::vector<std::string>{"Wollen Sie die Kennlinienberechnung abbrechen ?",
                                        "Wollen Sie die Kennlinienberechnung abbrechen ?",
                                        "Kennlinie kann nicht berechnet werden!"}));
    EXPECT_EQ(bank.Daten().m_NeuBerechnen, 0);
    EXPECT_EQ(Kurve()[1].x, Kurvenende);
    EXPECT_FALSE(zweiter.HauptfensterGesperrt());
    EXPECT_FALSE(zweiter.FensterOffen());
}

TEST_F(Laufregeln, LaufOhneFortschrittsfensterRechnetTrotzdem) {
    hooks.FensterScheitert(true);
    CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
    EXPECT_EQ(g.Zeichne(), 0);
    EXPECT_EQ(Punkte(Kurve()).size(), 51u);
    EXPECT_TRUE(hooks.Texte().empty());
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
}

TEST_F(Laufregeln, BereichOhneZahlRechnetNichts) {
    CSkriptGrafik g(rad.get(), Weg::SummeMeldet);
    g.m_XMax = std::numeric_limits<double>::infinity();
    g.m_SchrittX = g.m_XMax;
    EXPECT_EQ(g.Berechne(), 0);
    EXPECT_EQ(g.m_Aufrufe, 0);
    // A step that does not advance stops at the buffer's end instead of writing past it.
    bank.Daten().m_NeuBerechnen = 1;
    CSkriptGrafik still(rad.get(), Weg::SummeMeldet);
    still.m_XMax = still.m_XMin;
    still.m_SchrittX = 0;
    EXPECT_EQ(still.Berechne(), 1);
    EXPECT_EQ(Punkte(Kurve()).size(), 51u);
    EXPECT_EQ(Kurve()[52].x, Kurvenende);
}

// Real engines from here: the view's way through the display operations.
class Anzeige : public ::testing::Test {
protected:
    void SetUp() override {
        bank.Daten().m_Automatik = 1;
        bank.Daten().m_NeuBerechnen = 1;
    }
    CSkriptFortschritt hooks;
    Werkbank bank;
};

TEST_F(Anzeige, NeuzeichnenAusGespeichertenKurvenRechnetNichts) {
    {
        std::unique_ptr<CBerechneRad> rad = bank.Baue();
        ASSERT_EQ(rad->ZeichneCpKennlinie(), 0);
        EXPECT_GT(rad->m_Auswertungen, 0);
    }
    const Kurvenpuffer vorher = bank.kurven.m_Puffer[0];
    CAufzeichnungsDC zweiter = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> rad = bank.Baue(zweiter);
    const std::int64_t nachBau = rad->m_Auswertungen;
    ASSERT_EQ(rad->ZeichneCpKennlinie(), 0);
    EXPECT_EQ(rad->m_Auswertungen, nachBau);
    EXPECT_EQ(hooks.Fenster(), 1); // no progress window for the repaint
    EXPECT_EQ(std::memcmp(&vorher, &bank.kurven.m_Puffer[0], sizeof vorher), 0);
    EXPECT_FALSE(zweiter.Aufrufe("LineTo").empty());
}

TEST_F(Anzeige, ZeichnenAusDerPumpeZeichnetUndRechnetNichts) {
    CAufzeichnungsDC innen = CAufzeichnungsDC::Bildschirm();
    int verschachtelt = 0;
    std::int64_t innenAuswertungen = -1;
    hooks.BeimPumpen([&] {
        if (verschachtelt++ != 3) {
            return;
        }
        Diagrammbericht bericht;
        std::unique_ptr<CBerechneRad> rad = bank.Baue(innen);
        innen.Leere();
        const std::int64_t nachBau = rad->m_Auswertungen;
        EXPECT_EQ(rad->ZeichneCpKennlinie(&bericht), 0);
        EXPECT_EQ(rad->ZeichneBetriebskennlinien(), 0);
        innenAuswertungen = rad->m_Auswertungen - nachBau;
        EXPECT_FALSE(bericht.m_Gezeichnet);
    });
    std::unique_ptr<CBerechneRad> rad = bank.Baue();
    ASSERT_EQ(rad->ZeichneCpKennlinie(), 0);
    EXPECT_EQ(innenAuswertungen, 0);
    EXPECT_TRUE(innen.Aufrufe().empty());
    EXPECT_EQ(hooks.Fenster(), 1);
    EXPECT_FALSE(bank.lauf.m_LaufAktiv);
    // The outer run's curve is complete.
    EXPECT_EQ(bank.kurven.Kurve(1)[52].x, Kurvenende);
}

} // namespace
