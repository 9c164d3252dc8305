// The yield pages of a document window: computed by BereiteVor, drawn from what it kept, and
// computed again only when the record changed.

#include "Testhilfen.h"

#include "doc/RuvekDoc.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "view/Ansichtslogik.h"
#include "view/Seitenhinweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

namespace {

using testhilfen::Arbeitsverzeichnis;

struct Fenster {
    explicit Fenster(const char* entwurf = "windrad500.rvk") {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        EXPECT_TRUE(dokument.DateiOeffnen(entwurf));
    }
    Malbericht Male(CAufzeichnungsDC& dc) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return ansicht.Male(dc);
    }
    void BereiteVor() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        ansicht.BereiteVor(Geraet{});
    }
    // Where the window's profile file is found, as for its paints.
    bool BrauchtVorbereitung() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return ansicht.BrauchtVorbereitung();
    }
    void Zeige(int anzeige) {
        anzeige == kAnzeigeJahresertrag ? ansicht.OnJahresertrag() : ansicht.OnFluegelvergleich();
    }

    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc dokument;
    CAnsichtslogik ansicht{dokument, lauf};
};

std::vector<std::string> Texte(const CAufzeichnungsDC& dc) {
    std::vector<std::string> texte;
    for (const Aufruf& a : dc.Aufrufe("TextOut")) {
        texte.push_back(a.m_Text);
    }
    return texte;
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
    return std::ranges::any_of(
        texte, [&teil](const std::string& t) { return t.find(teil) != std::string::npos; });
}

// The record's bytes, as a design file holds them.
std::array<unsigned char, sizeof(RadDaten)> Abbild(const RadDaten& d) {
    return std::bit_cast<std::array<unsigned char, sizeof(RadDaten)>>(d);
}

struct Seite {
    int anzeige;
    std::vector<std::string> texte;
};

const std::vector<Seite> kSeiten = {
    {kAnzeigeJahresertrag,
     {"Leistungskurve und Jahresertrag", "Windgeschwindigkeit in m/s", "Leistung in kW",
      "Leistung bei fester Drehzahl", "Leistung bei variabler Drehzahl",
      "Rayleigh-Verteilung bei 5 m/s", "Kapazitätsf.", "kWh/Jahr", "  4.0", " 11.0",
      "Dateiname:    windrad500.rvk"}},
    {kAnzeigeFluegelvergleich,
     {"Flügelvergleich: Cp-Kennlinien", "Schnellaufzahl", "Leistungsbeiwert Cp", "Einbuße %",
      "1 optimal", "2 vereinfacht(1)", "3 vereinfacht(2)", "4 vereinfacht(3)", "5 vereinfacht(4)",
      "6 vereinfacht(5)"}},
};

// The first paint only asks for the computation and draws nothing; after it, the page draws
// with its texts, and painting again computes nothing new: the protocol is the same.
TEST(Ertragsanzeigen, WerdenVorDemMalenBerechnetUndDannGezeichnet) {
    for (const Seite& s : kSeiten) {
        Fenster f;
        f.Zeige(s.anzeige);
        EXPECT_EQ(f.ansicht.Anzeige(), s.anzeige);
        EXPECT_TRUE(f.BrauchtVorbereitung());
        auto vorher = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(vorher).m_Ergebnis, Malergebnis::Vorbereiten);
        EXPECT_TRUE(vorher.Aufrufe().empty());

        f.BereiteVor();
        EXPECT_FALSE(f.BrauchtVorbereitung());
        EXPECT_EQ(f.ansicht.Anzeige(), s.anzeige);
        auto dc = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(dc).m_Ergebnis, Malergebnis::Gezeichnet);
        const std::vector<std::string> texte = Texte(dc);
        for (const std::string& t : s.texte) {
            EXPECT_TRUE(Enthaelt(texte, t)) << s.anzeige << ": " << t;
        }
        EXPECT_FALSE(dc.Aufrufe("LineTo").empty());
        auto nochmal = CAufzeichnungsDC::Bildschirm();
        f.Male(nochmal);
        EXPECT_EQ(nochmal.Protokoll(), dc.Protokoll());
        EXPECT_TRUE(f.meldungen.Texte().empty());
    }
}

// A changed design makes the kept page stale: the paint asks again instead of drawing old
// values, and the new computation shows the new design. The request flag alone, which the
// charts clear after their runs, changes nothing.
TEST(Ertragsanzeigen, GeaenderterEntwurfWirdNeuBerechnet) {
    for (const Seite& s : kSeiten) {
        Fenster f;
        f.Zeige(s.anzeige);
        f.BereiteVor();
        auto alt = CAufzeichnungsDC::Bildschirm();
        f.Male(alt);

        f.dokument.m_Daten.m_NeuBerechnen = 0;
        EXPECT_FALSE(f.BrauchtVorbereitung());
        f.dokument.m_Daten.m_NeuBerechnen = 1;
        EXPECT_FALSE(f.BrauchtVorbereitung());

        f.dokument.m_Daten.m_Leistung = 800;
        EXPECT_TRUE(f.BrauchtVorbereitung());
        auto zwischen = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(zwischen).m_Ergebnis, Malergebnis::Vorbereiten);
        EXPECT_TRUE(zwischen.Aufrufe().empty());
        f.BereiteVor();
        auto neu = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(neu).m_Ergebnis, Malergebnis::Gezeichnet);
        EXPECT_NE(neu.Protokoll(), alt.Protokoll());
        EXPECT_TRUE(Enthaelt(Texte(neu), "800 W")) << s.anzeige;
    }
}

// The comparison builds every blade with the record's method set to it and leaves the record
// as it found it: the design is not modified and its method is the one chosen.
TEST(Ertragsanzeigen, FluegelvergleichLaesstDenEntwurfWieErWar) {
    Fenster f;
    f.dokument.m_Daten.m_Methode = 3;
    const RadDaten vorher = f.dokument.m_Daten;
    f.ansicht.OnFluegelvergleich();
    f.BereiteVor();
    EXPECT_EQ(f.dokument.m_Daten.m_Methode, 3);
    EXPECT_EQ(Abbild(vorher), Abbild(f.dokument.m_Daten));
    EXPECT_FALSE(f.dokument.IsModified());
    EXPECT_FALSE(f.BrauchtVorbereitung());
}

// Without a blade method nothing can be computed: one attempt, then the page stays empty
// instead of asking for the computation again and again; a design that cannot be computed
// leaves the display like every other page.
TEST(Ertragsanzeigen, OhneFluegelOderOhneEntwurfKeinEndlosesVorbereiten) {
    for (const Seite& s : kSeiten) {
        Fenster f;
        f.dokument.m_Daten.m_Methode = 0;
        f.Zeige(s.anzeige);
        f.BereiteVor();
        EXPECT_FALSE(f.BrauchtVorbereitung()) << s.anzeige;
        auto dc = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(dc).m_Ergebnis, Malergebnis::KeinFluegel);
        // Only the line that says to fill in the data sheet.
        ASSERT_EQ(dc.Aufrufe("TextOut").size(), 1U) << s.anzeige;
        EXPECT_EQ(dc.Aufrufe("TextOut")[0].m_Text, kDatenblattAusfuellen);

        Fenster g;
        g.dokument.m_Daten.m_Schnellaufzahl = -1;
        g.Zeige(s.anzeige);
        g.BereiteVor();
        EXPECT_EQ(g.ansicht.Anzeige(), kAnzeigeLeer) << s.anzeige;
    }
}

} // namespace
