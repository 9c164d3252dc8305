// The complete print and the large profile print as the view runs them: one print job per page,
// with the display and the record set just before each page.

#include "Testhilfen.h"

#include "doc/RuvekDoc.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "view/Ansichtslogik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testhilfen::Arbeitsverzeichnis;

struct Seite {
    int anzeige;
    int massstabsart;
    double schnitt;
    bool ersteSeite;
};

// A window whose print jobs draw each page on a printer-like recording surface; the first job's
// dialog can be cancelled.
struct Drucklauf {
    Drucklauf() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        EXPECT_TRUE(dokument.DateiOeffnen("windrad500.rvk"));
    }
    CAnsichtslogik::Seitenquelle Drucker(bool dialogAbgebrochen = false) {
        return [this, dialogAbgebrochen](bool erste) -> CDC* {
            seiten.push_back({ansicht.Anzeige(), ansicht.Massstabsart(),
                              dokument.m_Daten.m_SchnittPosition, erste});
            if (erste && dialogAbgebrochen) {
                return nullptr;
            }
            flaechen.push_back(std::make_unique<CAufzeichnungsDC>(DT_RASPRINTER, 190, 270));
            return flaechen.back().get();
        };
    }

    // The runs read the profile relative to the examples folder.
    Arbeitsverzeichnis hier{RUVEK_BEISPIELE};
    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc dokument;
    CAnsichtslogik ansicht{dokument, lauf};
    std::vector<Seite> seiten;
    std::vector<std::unique_ptr<CAufzeichnungsDC>> flaechen;
};

TEST(Komplettdruck, DrucktRotorFluegelUndSchnitteVonDerNabeBisZurSpitze) {
    Drucklauf d;
    d.dokument.m_Daten.m_Nabe = 0.2;
    d.dokument.m_Daten.m_AnzahlSchnitte = 4;
    d.ansicht.DruckeKomplett(d.Drucker());
    ASSERT_EQ(d.seiten.size(), 7U);
    EXPECT_EQ(d.seiten[0].anzeige, kAnzeigeRad);
    EXPECT_TRUE(d.seiten[0].ersteSeite);
    EXPECT_EQ(d.seiten[1].anzeige, kAnzeigeFluegel);
    EXPECT_EQ(d.seiten[1].massstabsart, kMassstabFluegel);
    EXPECT_FALSE(d.seiten[1].ersteSeite);
    const double erwartet[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(d.seiten[k + 2].anzeige, kAnzeigeSchnitt);
        EXPECT_EQ(d.seiten[k + 2].massstabsart, kMassstabWahreGroesse);
        EXPECT_NEAR(d.seiten[k + 2].schnitt, erwartet[k], 1e-12);
    }
    // Afterwards the window shows the last section; the run is over.
    EXPECT_EQ(d.ansicht.Anzeige(), kAnzeigeSchnitt);
    EXPECT_EQ(d.ansicht.Seriendruck(), 0);
    EXPECT_NEAR(d.dokument.m_Daten.m_SchnittPosition, 1.0, 1e-12);
}

TEST(Komplettdruck, AbgebrochenerErsterDialogDrucktNichtsWeiter) {
    Drucklauf d;
    d.ansicht.OnFluegel();
    d.ansicht.DruckeKomplett(d.Drucker(true));
    ASSERT_EQ(d.seiten.size(), 1U);
    EXPECT_EQ(d.ansicht.Anzeige(), kAnzeigeRad);
    EXPECT_EQ(d.ansicht.DruckOK(), 0);
    EXPECT_EQ(d.ansicht.Seriendruck(), 0);
}

TEST(Komplettdruck, UnbrauchbareSchnittzahlWirdVorDerErstenSeiteAbgelehnt) {
    Drucklauf d;
    d.dokument.m_Daten.m_AnzahlSchnitte = 0;
    d.ansicht.DruckeKomplett(d.Drucker());
    EXPECT_TRUE(d.seiten.empty());
    ASSERT_EQ(d.meldungen.Texte().size(), 1U);
}

TEST(Grossdruck, SeitenBisBeideKonturenFertigSindDannDerRotor) {
    Drucklauf d;
    const Grossdruckbericht bericht = d.ansicht.DruckeGrossdruck({0.5F, 1, 0.16F, ""}, d.Drucker());
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Fertig);
    EXPECT_EQ(bericht.m_Seiten, 3);
    ASSERT_EQ(d.seiten.size(), 3U);
    for (const Seite& s : d.seiten) {
        EXPECT_EQ(s.anzeige, kAnzeigeGrossdruck);
        EXPECT_EQ(s.massstabsart, kMassstabWahreGroesse);
    }
    EXPECT_TRUE(d.seiten[0].ersteSeite);
    EXPECT_FALSE(d.seiten[1].ersteSeite);
    EXPECT_EQ(d.dokument.m_Daten.m_GrossdruckOben, -1);
    EXPECT_EQ(d.dokument.m_Daten.m_GrossdruckUnten, -1);
    EXPECT_EQ(d.dokument.m_Daten.m_Massstab, static_cast<double>(0.16F));
    EXPECT_EQ(d.ansicht.Anzeige(), kAnzeigeRad);
    // The export settings of the dialog are not the large print's.
    EXPECT_TRUE(d.meldungen.Texte().empty());
    EXPECT_EQ(d.dokument.m_Daten.m_SchnittSpeichern, 0);
    // The page numbers count on through the run.
    EXPECT_EQ(d.lauf.m_Seitennummer, 3);
}

// Each continuation page is told to the document's views; it is the print's own bookkeeping, not
// a change of the design.
TEST(Grossdruck, FortsetzungWirdGemeldetUndIstKeineAenderung) {
    Drucklauf d;
    std::vector<Datenaenderung> gehoert;
    const int verbindung = d.dokument.Verbinde([&](Datenaenderung a) { gehoert.push_back(a); });
    const Grossdruckbericht bericht = d.ansicht.DruckeGrossdruck({0.5F, 1, 0.16F, ""}, d.Drucker());
    d.dokument.Trenne(verbindung);
    ASSERT_EQ(bericht.m_Seiten, 3);
    EXPECT_EQ(std::count(gehoert.begin(), gehoert.end(), Datenaenderung::Grossdruckfortsetzung), 2);
    EXPECT_FALSE(d.dokument.IsModified());
}

TEST(Grossdruck, AbgebrochenerErsterDialogBleibtBeimGrossdruck) {
    Drucklauf d;
    EXPECT_EQ(d.ansicht.DruckeGrossdruck({0.5F, 0, 0.16F, ""}, d.Drucker(true)).m_Seiten, 0);
    EXPECT_EQ(d.seiten.size(), 1U);
    EXPECT_EQ(d.ansicht.Anzeige(), kAnzeigeGrossdruck);
}

// A design that cannot be computed, or a section that cannot be printed, is refused before the
// print dialog: no job is started, so no empty page comes out of the printer.
TEST(Grossdruck, NichtBerechenbarerEntwurfBeendetDenLaufVorDerErstenSeite) {
    Drucklauf d;
    d.dokument.m_Daten.m_Leistung = -1;
    EXPECT_EQ(d.ansicht.DruckeGrossdruck({0.5F, 0, 1.0F, ""}, d.Drucker()).m_Ende,
              Grossdruckende::Ungueltig);
    EXPECT_TRUE(d.seiten.empty());
    ASSERT_EQ(d.meldungen.Texte().size(), 1U);
    EXPECT_EQ(d.meldungen.Texte()[0].rfind("Der Entwurf kann nicht gedruckt werden.\n", 0), 0U);
    EXPECT_EQ(d.ansicht.Anzeige(), kAnzeigeRad);
}

TEST(Grossdruck, UnbrauchbarerSchnittWirdVorDerErstenSeiteAbgelehnt) {
    Drucklauf d;
    const Grossdruckbericht bericht =
        d.ansicht.DruckeGrossdruck({0.5F, 0, 1000.0F, ""}, d.Drucker());
    EXPECT_EQ(bericht.m_Ende, Grossdruckende::Unbrauchbar);
    EXPECT_TRUE(d.seiten.empty());
    ASSERT_EQ(d.meldungen.Texte().size(), 1U);
    EXPECT_EQ(d.meldungen.Texte()[0].rfind("Der Großdruck wird nicht gedruckt.\n", 0), 0U);
}

TEST(Komplettdruck, NichtBerechenbarerEntwurfWirdVorDerErstenSeiteAbgelehnt) {
    Drucklauf d;
    d.dokument.m_Daten.m_Leistung = -1;
    d.ansicht.DruckeKomplett(d.Drucker());
    EXPECT_TRUE(d.seiten.empty());
    ASSERT_EQ(d.meldungen.Texte().size(), 1U);
    EXPECT_EQ(d.meldungen.Texte()[0].rfind("Der Entwurf kann nicht gedruckt werden.\n", 0), 0U);
}

} // namespace
