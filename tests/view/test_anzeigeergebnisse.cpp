// The results a window keeps between its paints: computed before the paint and kept with what
// they were computed from, so that every window of a design sees a change made through
// another, and a number on a page never depends on what the window showed before.

#include "Testhilfen.h"

#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"
#include "engine/Programmlauf.h"
#include "ertrag/Generatordiagramme.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Fortschritt.h"
#include "platform/SkriptMeldungen.h"
#include "view/Ansichtslogik.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testhilfen::Arbeitsverzeichnis;

// One design, opened from the examples, in the program's one run; its windows are added.
struct Entwurf {
    Entwurf() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        EXPECT_TRUE(dokument.DateiOeffnen("windrad500.rvk"));
    }
    CAnsichtslogik& NeuesFenster() {
        fenster.push_back(std::make_unique<CAnsichtslogik>(dokument, lauf));
        return *fenster.back();
    }
    // What the window shows now, as the protocol of its page: prepared first when it asks for
    // it, as the widget does.
    std::string Zeige(CAnsichtslogik& ansicht, std::vector<std::string>* texte = nullptr) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        if (ansicht.BrauchtVorbereitung()) {
            ansicht.BereiteVor(Geraet{});
        }
        CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(ansicht.Male(dc).m_Ergebnis, Malergebnis::Gezeichnet);
        if (texte != nullptr) {
            for (const Aufruf& a : dc.Aufrufe("TextOut")) {
                texte->push_back(a.m_Text);
            }
        }
        return dc.Protokoll();
    }
    // The data sheet's OK with a new design tip-speed ratio.
    void AendereDatenblatt(double schnellaufzahl) {
        DatenblattWerte w = DatenblattAusRadDaten(dokument.m_Daten);
        w.m_Schnellaufzahl = static_cast<float>(schnellaufzahl);
        ASSERT_TRUE(SpeichereDatenblatt(w, dokument));
    }

    CSkriptMeldungen meldungen;
    CSkriptFortschritt fortschritt;
    Programmlauf lauf;
    CRuvekDoc dokument;
    std::vector<std::unique_ptr<CAnsichtslogik>> fenster;
};

void ZeigeJahresertrag(CAnsichtslogik& a) {
    a.OnJahresertrag();
}
void ZeigeCp(CAnsichtslogik& a) {
    a.Stelle(kAnzeigeCp, kMassstabRad);
}

struct Zweifenster {
    const char* name;
    void (*zeige)(CAnsichtslogik&);
};

class ZweiFenster : public ::testing::TestWithParam<Zweifenster> {};

// One design in two windows on the same display: after a data-sheet change through the first,
// the second draws what the first draws (the new curve on the new axes), never its old result
// under the new header.
TEST_P(ZweiFenster, ZeigenNachEinerAenderungDasselbe) {
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurf e;
    CAnsichtslogik& erstes = e.NeuesFenster();
    CAnsichtslogik& zweites = e.NeuesFenster();
    GetParam().zeige(erstes);
    GetParam().zeige(zweites);
    const std::string vorher = e.Zeige(erstes);
    EXPECT_EQ(e.Zeige(zweites), vorher);

    e.AendereDatenblatt(5);
    const std::string nachher = e.Zeige(erstes);
    ASSERT_NE(nachher, vorher);
    EXPECT_TRUE(zweites.BrauchtVorbereitung());
    EXPECT_EQ(e.Zeige(zweites), nachher);
    EXPECT_TRUE(e.meldungen.Texte().empty());
}

INSTANTIATE_TEST_SUITE_P(Anzeigen, ZweiFenster,
                         ::testing::Values(Zweifenster{"Cp", ZeigeCp},
                                           Zweifenster{"Jahresertrag", ZeigeJahresertrag}),
                         [](const auto& info) { return std::string(info.param.name); });

// The yield page computes in its own surroundings: whichever of the ten displays the window
// showed first (each at its own scale kind), the page is the same to the last digit.
TEST(Anzeigeergebnisse, JahresertragHaengtNichtVonDerVorigenAnzeigeAb) {
    std::vector<std::string> bezug;
    for (int anzeige = kAnzeigeRad; anzeige <= kAnzeigeWiderstand; ++anzeige) {
        Entwurf e;
        CAnsichtslogik& ansicht = e.NeuesFenster();
        ansicht.Stelle(anzeige);
        e.Zeige(ansicht);
        ansicht.OnJahresertrag();
        std::vector<std::string> texte;
        e.Zeige(ansicht, &texte);
        if (bezug.empty()) {
            bezug = texte;
            ASSERT_FALSE(bezug.empty());
        }
        EXPECT_EQ(texte, bezug) << "nach Anzeige " << anzeige;
    }
}

// The record's request flag is not what makes curves current: a window whose curves were
// computed keeps them when another clears or sets the flag, and computes again when the
// intervals, the scale kind or the cross-check change.
TEST(Anzeigeergebnisse, KurvenGeltenFuerDenStandAusDemSieBerechnetWurden) {
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurf e;
    CAnsichtslogik& ansicht = e.NeuesFenster();
    ZeigeCp(ansicht);
    e.Zeige(ansicht);
    e.dokument.m_Daten.m_NeuBerechnen = 1;
    EXPECT_FALSE(ansicht.BrauchtVorbereitung());
    e.dokument.m_Daten.m_SchnittPosition = 0.3; // the complete print's sections do not enter
    EXPECT_FALSE(ansicht.BrauchtVorbereitung());
    ansicht.OnVergleich();
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    e.Zeige(ansicht);
    ansicht.Stelle(kAnzeigeCp, kMassstabFluegel);
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    e.Zeige(ansicht);
    e.dokument.m_Daten.m_Automatik = 0;
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
}

} // namespace

namespace {

bool HatText(const std::vector<std::string>& texte, const std::string& teil) {
    for (const std::string& t : texte) {
        if (t.find(teil) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The generator chosen for a window: its page shows the match, the operating field draws the
// generator's demand with the operating points and says which power each curve is; another
// generator is computed again; without one the field shows only its own curves.
TEST(Anzeigeergebnisse, GeneratorSeiteUndBetriebsfeld) {
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurf e;
    CAnsichtslogik& ansicht = e.NeuesFenster();
    ansicht.Stelle(kAnzeigeBetrieb, kMassstabRad);
    std::vector<std::string> ohne;
    e.Zeige(ansicht, &ohne);
    EXPECT_FALSE(HatText(ohne, kTextGeneratorbedarf));

    ansicht.SetzeGenerator(Generatorwahl{"generator_pm700.csv"});
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    std::vector<std::string> mit;
    e.Zeige(ansicht, &mit);
    EXPECT_TRUE(HatText(mit, kTextGeneratorbedarf));
    EXPECT_TRUE(HatText(mit, kTextRotorwelle));

    ansicht.SetzeGenerator(Generatorwahl{"batterie:U=24,k=0.12,R=0.6,eta=0.85"});
    ansicht.OnGenerator();
    std::vector<std::string> seite;
    const std::string batterie = e.Zeige(ansicht, &seite);
    EXPECT_TRUE(HatText(seite, kTitelGeneratorertrag));
    ansicht.SetzeGenerator(Generatorwahl{"batterie:U=24,k=0.10,R=0.6,eta=0.85"});
    ansicht.OnGenerator();
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    EXPECT_NE(e.Zeige(ansicht), batterie);
    EXPECT_TRUE(e.meldungen.Texte().empty());
}

// A generator that cannot be used says so on its page instead of leaving it blank.
TEST(Anzeigeergebnisse, UnbrauchbarerGeneratorSagtWarum) {
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurf e;
    CAnsichtslogik& ansicht = e.NeuesFenster();
    ansicht.SetzeGenerator(Generatorwahl{"gibt-es-nicht.csv"});
    ansicht.OnGenerator();
    std::vector<std::string> texte;
    e.Zeige(ansicht, &texte);
    EXPECT_TRUE(HatText(texte, kTitelGeneratorertrag));
    EXPECT_TRUE(HatText(texte, "gibt-es-nicht.csv"));
}

} // namespace

namespace {

// The strength page is computed with the window's settings and again when they change.
TEST(Anzeigeergebnisse, FestigkeitMitDenVorgabenDesFensters) {
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurf e;
    CAnsichtslogik& ansicht = e.NeuesFenster();
    ansicht.OnFestigkeit();
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    std::vector<std::string> texte;
    const std::string holz = e.Zeige(ansicht, &texte);
    EXPECT_TRUE(HatText(texte, "Festigkeit des Flügels"));
    EXPECT_FALSE(ansicht.BrauchtVorbereitung());

    Festigkeitsvorgaben v = ansicht.Festigkeit();
    v.m_Lastfaktor = 2;
    ansicht.SetzeFestigkeit(v);
    EXPECT_TRUE(ansicht.BrauchtVorbereitung());
    EXPECT_NE(e.Zeige(ansicht), holz);
    EXPECT_TRUE(e.meldungen.Texte().empty());
}

} // namespace
