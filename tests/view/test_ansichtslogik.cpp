// The document window's logic without a widget: commands, enable rules, the compute-then-draw
// sequence of a paint and what the document tells its views.

#include "Testhilfen.h"

#include "charts/Diagrammbericht.h"
#include "doc/RuvekDoc.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Fortschritt.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"
#include "view/Ablesung.h"
#include "view/Ansichtslogik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

using testhilfen::Arbeitsverzeichnis;

// A document window over the 500 W example in a fresh program run.
struct Fenster {
    explicit Fenster(const char* entwurf = "windrad500.rvk") {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        EXPECT_TRUE(dokument.DateiOeffnen(entwurf));
        ansicht.m_Neuzeichnen = [this] { ++neuzeichnen; };
    }
    Malbericht Male(CAufzeichnungsDC& dc) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return ansicht.Male(dc);
    }
    void BereiteVor() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        ansicht.BereiteVor(Geraet{});
    }

    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc dokument;
    CAnsichtslogik ansicht{dokument, lauf};
    int neuzeichnen = 0;
};

TEST(Ansichtslogik, BeginntMitDemRotorInDerAbwicklung) {
    Fenster f;
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeRad);
    EXPECT_EQ(f.ansicht.Massstabsart(), kMassstabRad);
    EXPECT_EQ(f.ansicht.Projektion(), 0);
    EXPECT_EQ(f.ansicht.Seriendruck(), 0);
    EXPECT_EQ(f.ansicht.DruckOK(), 1);
}

TEST(Ansichtslogik, AnzeigebefehleSetzenAnzeigeUndMassstabUndZeichnenNeu) {
    Fenster f;
    f.ansicht.OnFluegel();
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeFluegel);
    EXPECT_EQ(f.ansicht.Massstabsart(), kMassstabFluegel);
    f.ansicht.OnProjektion();
    EXPECT_EQ(f.ansicht.Projektion(), 1);
    f.ansicht.OnRad();
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeRad);
    EXPECT_EQ(f.ansicht.Massstabsart(), kMassstabRad);
    EXPECT_EQ(f.neuzeichnen, 3);
}

// The projection command per display: off and unticked (and projection reset) in the two
// section displays, else on and ticked with the projection.
TEST(Ansichtslogik, ProjektionsbefehlFolgtDerAnzeige) {
    struct Fall {
        int anzeige;
        bool aktiv;
        int projektionDanach;
    };
    for (const Fall& fall : {Fall{kAnzeigeRad, true, 1}, Fall{kAnzeigeSchnitt, false, 0},
                             Fall{kAnzeigeGrossdruck, false, 0}, Fall{kAnzeigeFluegel, true, 1},
                             Fall{kAnzeigeCp, true, 1}, Fall{kAnzeigeLeer, true, 1}}) {
        SCOPED_TRACE(fall.anzeige);
        Fenster f;
        f.ansicht.SetzeProjektion(1);
        f.ansicht.Stelle(fall.anzeige, f.ansicht.Massstabsart());
        const Befehlszustand z = f.ansicht.OnUpdateProjektion();
        EXPECT_EQ(z.m_Aktiv, fall.aktiv);
        EXPECT_EQ(z.m_Markiert, fall.aktiv);
        EXPECT_EQ(f.ansicht.Projektion(), fall.projektionDanach);
    }
}

TEST(Ansichtslogik, RechtsklickdialogJeAnzeige) {
    Fenster f;
    const std::pair<int, Rechtsklickdialog> faelle[] = {
        {kAnzeigeLeer, Rechtsklickdialog::Keiner},
        {kAnzeigeRad, Rechtsklickdialog::Keiner},
        {kAnzeigeSchnitt, Rechtsklickdialog::Schnitt},
        {kAnzeigeGrossdruck, Rechtsklickdialog::Keiner},
        {kAnzeigeFluegel, Rechtsklickdialog::Schnittanzahl},
        {kAnzeigeCp, Rechtsklickdialog::Intervalle},
        {kAnzeigeCm, Rechtsklickdialog::Intervalle},
        {kAnzeigeCs, Rechtsklickdialog::Intervalle},
        {kAnzeigeAuftrieb, Rechtsklickdialog::Intervalle},
        {kAnzeigeBetrieb, Rechtsklickdialog::Intervalle},
        {kAnzeigeWiderstand, Rechtsklickdialog::Keiner},
    };
    for (const auto& [anzeige, dialog] : faelle) {
        f.ansicht.Stelle(anzeige, f.ansicht.Massstabsart());
        EXPECT_EQ(f.ansicht.RechtsklickDialog(), dialog) << anzeige;
    }
}

TEST(Ansichtslogik, NurSenkrechteTastenRollen) {
    EXPECT_EQ(RollenFuerTaste(Taste::BildAuf), Rollen::SeiteAuf);
    EXPECT_EQ(RollenFuerTaste(Taste::BildAb), Rollen::SeiteAb);
    EXPECT_EQ(RollenFuerTaste(Taste::PfeilAuf), Rollen::ZeileAuf);
    EXPECT_EQ(RollenFuerTaste(Taste::PfeilAb), Rollen::ZeileAb);
    EXPECT_EQ(RollenFuerTaste(Taste::Andere), Rollen::Keins);
}

TEST(Ansichtslogik, SchnittexportOhneNamenWirdAbgelehntUndNichtsGespeichert) {
    Fenster f;
    const RadDaten vorher = f.dokument.m_Daten;
    EXPECT_FALSE(f.ansicht.OnFluegelschnitt({0.3F, 1, 2.0F, ""}));
    ASSERT_EQ(f.meldungen.Texte().size(), 1U);
    EXPECT_EQ(f.meldungen.Texte()[0], "Bitte Dateiname für Profildaten angeben!");
    EXPECT_EQ(f.dokument.m_Daten.m_SchnittPosition, vorher.m_SchnittPosition);
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeRad);

    // A name the record's 79-byte field cannot hold is refused, not cut.
    EXPECT_FALSE(f.ansicht.OnFluegelschnitt({0.3F, 1, 2.0F, std::string(80, 'a')}));
    EXPECT_EQ(f.dokument.m_Daten.m_SchnittPosition, vorher.m_SchnittPosition);
}

TEST(Ansichtslogik, SchnitteinstellungenWerdenGespeichert) {
    Fenster f;
    EXPECT_TRUE(f.ansicht.OnFluegelschnitt({0.3F, 0, 2.0F, "ohne.txt"}));
    const RadDaten& d = f.dokument.m_Daten;
    EXPECT_EQ(d.m_SchnittPosition, static_cast<double>(0.3F)); // widened from the dialog's float
    EXPECT_EQ(d.m_Massstab, 2);
    EXPECT_EQ(d.m_SchnittSpeichern, 0);
    EXPECT_EQ(SchnittDateiName(d), "ohne.txt");
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeSchnitt);
    EXPECT_EQ(f.ansicht.Massstabsart(), kMassstabWahreGroesse);
}

// The small dialogs' settings are saved in the design file: an OK that changes them must make
// closing ask, or they are lost; an OK that leaves the file as it was must not.
TEST(Ansichtslogik, DialogeDieDenDateiinhaltAendernMarkierenDenEntwurf) {
    struct Fall {
        const char* name;
        std::function<void(CAnsichtslogik&, const RadDaten&)> ok;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"SchnittGeaendert",
         [](CAnsichtslogik& a, const RadDaten&) {
             a.UebernimmSchnitt({0.3F, 0, 2.0F, "x.txt"});
         },
         true},
        {"SchnittUnveraendert",
         [](CAnsichtslogik& a, const RadDaten& d) {
             a.UebernimmSchnitt(SchnittWerteAusRadDaten(d));
         },
         false},
        {"AnzahlGeaendert",
         [](CAnsichtslogik& a, const RadDaten& d) {
             a.UebernimmSchnittanzahl({d.m_AnzahlSchnitte + 3});
         },
         true},
        {"AnzahlUnveraendert",
         [](CAnsichtslogik& a, const RadDaten& d) {
             a.UebernimmSchnittanzahl({d.m_AnzahlSchnitte});
         },
         false},
        {"IntervalleGeaendert",
         [](CAnsichtslogik& a, const RadDaten& d) {
             KennlinienWerte k = KennlinienWerteAusRadDaten(d);
             k.m_Automatik = 0;
             k.m_MaxX = 17.0F;
             a.UebernimmKennlinien(k);
         },
         true},
        {"IntervalleUnveraendert",
         [](CAnsichtslogik& a, const RadDaten& d) {
             a.UebernimmKennlinien(KennlinienWerteAusRadDaten(d));
         },
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster f;
        const RadDaten vorher = f.dokument.m_Daten;
        fall.ok(f.ansicht, vorher);
        EXPECT_EQ(f.dokument.IsModified(), fall.geaendert);
        EXPECT_GT(f.neuzeichnen, 0);
    }
}

TEST(Ansichtslogik, DiagrammbefehlZeigtDasDiagrammErstNachOk) {
    Fenster f;
    f.dokument.m_Daten.m_NeuBerechnen = 0;
    f.ansicht.Kennlinienbefehl(kAnzeigeCp, nullptr);
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeRad);
    EXPECT_EQ(f.dokument.m_Daten.m_NeuBerechnen, 0);
    EXPECT_EQ(f.neuzeichnen, 1); // repainted all the same

    KennlinienWerte k;
    k.m_Automatik = 0;
    k.m_MinX = 2;
    k.m_MaxX = 10;
    f.ansicht.Kennlinienbefehl(kAnzeigeCm, &k);
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeCm);
    EXPECT_EQ(f.dokument.m_Daten.m_NeuBerechnen, 1);
    EXPECT_EQ(f.dokument.m_Daten.m_MaxX, 10);
    EXPECT_TRUE(f.dokument.IsModified()); // the intervals are saved with the design
}

// A chart whose curves are due is never computed inside a paint: the paint asks for the
// computation, which runs (with its progress window and pump) before the next paint draws from
// the stored curves without pumping.
TEST(Ansichtslogik, KennlinienWerdenVorDemZeichnenBerechnetNichtDabei) {
    Fenster f;
    CSkriptFortschritt fortschritt;
    f.ansicht.Kennlinienbefehl(kAnzeigeCp, nullptr);
    f.ansicht.Stelle(kAnzeigeCp, f.ansicht.Massstabsart());
    f.dokument.m_Daten.m_NeuBerechnen = 1;

    auto erst = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(f.Male(erst).m_Ergebnis, Malergebnis::Vorbereiten);
    EXPECT_TRUE(erst.Aufrufe().empty());
    EXPECT_EQ(fortschritt.Fenster(), 0);

    f.BereiteVor();
    EXPECT_EQ(fortschritt.Fenster(), 1);
    EXPECT_GT(fortschritt.Pumpaufrufe(), 0);
    EXPECT_EQ(f.dokument.m_Daten.m_NeuBerechnen, 0);
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeCp);
    // The stand-in surface of the computation sets nothing of the program run.
    EXPECT_EQ(f.lauf.m_Kopfabstand, 0);

    const int gepumpt = fortschritt.Pumpaufrufe();
    auto dc = CAufzeichnungsDC::Bildschirm();
    const Malbericht bericht = f.Male(dc);
    EXPECT_EQ(bericht.m_Ergebnis, Malergebnis::Gezeichnet);
    EXPECT_EQ(bericht.m_Diagramm, Diagrammergebnis::Gezeichnet);
    EXPECT_FALSE(dc.Aufrufe().empty());
    EXPECT_EQ(fortschritt.Pumpaufrufe(), gepumpt);
    EXPECT_EQ(fortschritt.Fenster(), 1);
    EXPECT_NE(f.lauf.m_Kopfabstand, 0);
}

TEST(Ansichtslogik, UnmoeglichesDiagrammFaelltAufDenRotorZurueck) {
    Fenster f;
    f.dokument.m_Daten.m_Automatik = 0;
    f.dokument.m_Daten.m_MinX = 0; // refused by the chart with its own message
    f.ansicht.Stelle(kAnzeigeCp, f.ansicht.Massstabsart());
    f.dokument.m_Daten.m_NeuBerechnen = 1;
    f.BereiteVor();
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeRad);
    ASSERT_EQ(f.meldungen.Texte().size(), 1U);
    EXPECT_NE(f.meldungen.Texte()[0].find("X-Achse"), std::string::npos);
}

TEST(Ansichtslogik, NichtBerechenbarerEntwurfLeertDieAnsicht) {
    Fenster f;
    f.dokument.m_Daten.m_Leistung = -1;
    auto dc = CAufzeichnungsDC::Bildschirm();
    const Malbericht bericht = f.Male(dc);
    EXPECT_EQ(bericht.m_Ergebnis, Malergebnis::Ungueltig);
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeLeer);
    EXPECT_TRUE(f.meldungen.Texte().empty());
    // The page says why, as the command line does, in the display it falls back to as well.
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_EQ(dc.Aufrufe("TextOut").size(), 1U);
        EXPECT_EQ(
            dc.Aufrufe("TextOut")[0].m_Text.rfind("Der Entwurf kann nicht berechnet werden: ", 0),
            0U);
        EXPECT_EQ(f.ansicht.Hinweis(), dc.Aufrufe("TextOut")[0].m_Text);
        EXPECT_GT(f.ansicht.Hinweis().size(), 45U); // the engine's reason follows
        dc.Leere();
        f.Male(dc);
    }
    // Only a display command leaves display 0.
    f.ansicht.OnFluegel();
    EXPECT_EQ(f.ansicht.Anzeige(), kAnzeigeFluegel);
}

// A message box inside a paint would run the event loop with the painter active: the paint
// hands its messages back to be shown after it.
// The large print's page in the window is its first printed page, with the section and the
// text block, whatever continuation an earlier run left in the record.
TEST(Ansichtslogik, GrossdruckseiteImFensterIstDieErsteSeite) {
    Fenster f;
    f.ansicht.Stelle(kAnzeigeGrossdruck);
    f.dokument.m_Daten.m_GrossdruckOben = 1;
    f.dokument.m_Daten.m_GrossdruckUnten = 1;
    auto erste = CAufzeichnungsDC::Bildschirm();
    f.Male(erste);
    for (const int fortsetzung : {-1, 0, 7}) {
        SCOPED_TRACE(fortsetzung);
        f.dokument.m_Daten.m_GrossdruckOben = fortsetzung;
        f.dokument.m_Daten.m_GrossdruckUnten = fortsetzung;
        // A paint only draws: the first page is made ready before it, as for every display.
        auto vorher = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(vorher).m_Ergebnis, Malergebnis::Vorbereiten);
        EXPECT_EQ(f.dokument.m_Daten.m_GrossdruckOben, fortsetzung);
        ASSERT_TRUE(f.ansicht.BrauchtVorbereitung());
        f.BereiteVor();
        auto dc = CAufzeichnungsDC::Bildschirm();
        f.Male(dc);
        EXPECT_EQ(dc.Aufrufe().size(), erste.Aufrufe().size());
        EXPECT_GT(dc.Aufrufe("TextOut").size(), 3U); // the text block and the page number
    }
}

TEST(Ansichtslogik, NeuerEntwurfSagtAufDerSeiteWasZuTunIst) {
    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc dokument;
    dokument.OnNewDocument();
    CAnsichtslogik ansicht{dokument, lauf};
    auto dc = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(ansicht.Male(dc).m_Ergebnis, Malergebnis::KeinFluegel);
    ASSERT_EQ(dc.Aufrufe("TextOut").size(), 1U);
    EXPECT_EQ(dc.Aufrufe("TextOut")[0].m_Text,
              "Bitte füllen Sie das Datenblatt aus: „Konstruktion“ → „Datenblatt“.");
}

TEST(Ansichtslogik, MeldungenBeimZeichnenWerdenFuerDanachGesammelt) {
    Fenster f;
    testhilfen::SetzeProfilname(f.dokument.m_Daten, "gibt-es-nicht.pro");
    auto dc = CAufzeichnungsDC::Bildschirm();
    const Malbericht bericht = f.Male(dc);
    EXPECT_TRUE(f.meldungen.Texte().empty());
    ASSERT_EQ(bericht.m_Meldungen.size(), 1U);
    EXPECT_NE(bericht.m_Meldungen[0].find("gibt-es-nicht.pro"), std::string::npos);
}

// While a curve run pumps events, every display of every window is held back, to be painted
// again after the run.
TEST(Ansichtslogik, ZeichnenWartetWaehrendEinLaufPumpt) {
    Fenster f;
    f.lauf.m_LaufAktiv = true;
    for (int anzeige : {kAnzeigeRad, kAnzeigeSchnitt, kAnzeigeFluegel, kAnzeigeAuftrieb}) {
        f.ansicht.Stelle(anzeige, f.ansicht.Massstabsart());
        auto dc = CAufzeichnungsDC::Bildschirm();
        EXPECT_EQ(f.Male(dc).m_Ergebnis, Malergebnis::Zurueckgestellt) << anzeige;
        EXPECT_TRUE(dc.Aufrufe().empty());
        EXPECT_EQ(f.ansicht.Anzeige(), anzeige);
    }
}

// Method 5 without a lift polar: one message, the optimal blade from then on, the views told,
// the document not modified (the user's design did not change; the next open falls back again).
TEST(Ansichtslogik, Methode5RueckfallWirdDenAnsichtenGemeldetUndIstKeineAenderung) {
    Fenster f;
    testhilfen::SetzeProfilname(f.dokument.m_Daten, "naca0012_kontur.pro");
    f.dokument.m_Daten.m_Methode = 6;
    std::vector<Datenaenderung> gehoert;
    const int verbindung = f.dokument.Verbinde([&](Datenaenderung a) { gehoert.push_back(a); });
    auto dc = CAufzeichnungsDC::Bildschirm();
    const Malbericht bericht = f.Male(dc);
    f.dokument.Trenne(verbindung);
    EXPECT_TRUE(bericht.m_Zurueckgefallen);
    EXPECT_EQ(f.dokument.m_Daten.m_Methode, 1);
    ASSERT_EQ(gehoert.size(), 1U);
    EXPECT_EQ(gehoert[0], Datenaenderung::Methode5Zurueckgefallen);
    EXPECT_FALSE(f.dokument.IsModified());
    ASSERT_EQ(bericht.m_Meldungen.size(), 1U);
    EXPECT_NE(bericht.m_Meldungen[0].find("Methode 5"), std::string::npos);
}

TEST(Ansichtslogik, DatenblattaenderungZeichnetNeuUndAendertDasDokument) {
    Fenster f;
    f.dokument.MeldeAenderung(Datenaenderung::Datenblatt);
    EXPECT_EQ(f.neuzeichnen, 1);
    EXPECT_TRUE(f.dokument.IsModified());
}

TEST(Dokument, ZuhoererHoerenBisSieSichTrennenAuchWaehrendEinerNachricht) {
    CRuvekDoc dokument;
    int a = 0;
    int b = 0;
    int verbindungB = 0;
    const int verbindungA = dokument.Verbinde([&](Datenaenderung) {
        ++a;
        dokument.Trenne(verbindungB); // b is not told any more, not even this time
    });
    verbindungB = dokument.Verbinde([&](Datenaenderung) { ++b; });
    dokument.MeldeAenderung(Datenaenderung::Einstellungen);
    dokument.Trenne(verbindungA);
    dokument.MeldeAenderung(Datenaenderung::Einstellungen);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(dokument.IsModified());
}

TEST(Dokument, EineAnsichtTrenntSichWennSieGeht) {
    Programmlauf lauf;
    CRuvekDoc dokument;
    int neuzeichnen = 0;
    {
        CAnsichtslogik ansicht(dokument, lauf);
        ansicht.m_Neuzeichnen = [&] { ++neuzeichnen; };
        dokument.MeldeAenderung(Datenaenderung::Datenblatt);
    }
    dokument.MeldeAenderung(Datenaenderung::Datenblatt);
    EXPECT_EQ(neuzeichnen, 1);
}

// Two windows of one program share its run: the data-sheet line step of the first page drawn
// holds for every later page, whichever document it shows.
TEST(Programmlauf, ZweiDokumenteTeilenDenZeilenabstandDesLaufs) {
    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc a;
    CRuvekDoc b;
    Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    ASSERT_TRUE(a.DateiOeffnen("windrad500.rvk"));
    ASSERT_TRUE(b.DateiOeffnen("windrad3000.rvk"));
    CAnsichtslogik erste(a, lauf);
    CAnsichtslogik zweite(b, lauf);
    auto bildschirm = CAufzeichnungsDC::Bildschirm();
    erste.Male(bildschirm);
    const std::int32_t schritt = lauf.m_Zeilenabstand;
    EXPECT_NE(schritt, 0);
    auto drucker = CAufzeichnungsDC::Drucker(190, 270);
    zweite.Male(drucker);
    EXPECT_EQ(lauf.m_Zeilenabstand, schritt);
    // A new run starts afresh.
    Programmlauf neu;
    EXPECT_EQ(neu.m_Zeilenabstand, 0);
}

} // namespace

namespace {

// A requested section export is written before the paint, where replacing an existing file may
// be asked about; the paint then finds nothing left to write.
TEST(Ansichtslogik, SchnittexportWirdVorDemZeichnenGeschriebenUndDarfFragen) {
    Fenster f;
    testhilfen::Temporaerordner ordner("ruvek-export");
    const std::string datei = (ordner.Pfad() / "schnitt.txt").string();
    {
        std::FILE* alt = std::fopen(datei.c_str(), "w");
        ASSERT_NE(alt, nullptr);
        std::fputs("alt\n", alt);
        std::fclose(alt);
    }
    ASSERT_TRUE(f.ansicht.OnFluegelschnitt({0.5F, 1, 1.0F, datei}));
    // The dialog's settings are the user's; only the export's own write must not count.
    f.dokument.SetModifiedFlag(false);
    EXPECT_TRUE(f.ansicht.BrauchtVorbereitung());
    auto erst = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(f.Male(erst).m_Ergebnis, Malergebnis::Vorbereiten);

    f.meldungen.Antworte({Antwort::Ja});
    std::vector<Datenaenderung> gehoert;
    const int verbindung = f.dokument.Verbinde([&](Datenaenderung a) { gehoert.push_back(a); });
    f.BereiteVor();
    f.dokument.Trenne(verbindung);
    ASSERT_EQ(f.meldungen.Texte().size(), 1U); // the question, asked outside any paint
    EXPECT_EQ(f.dokument.m_Daten.m_SchnittSpeichern, 0);
    EXPECT_EQ(gehoert, std::vector<Datenaenderung>{Datenaenderung::ExportErledigt});
    EXPECT_FALSE(f.dokument.IsModified());
    EXPECT_GT(std::filesystem::file_size(datei), 4U);

    auto dc = CAufzeichnungsDC::Bildschirm();
    const Malbericht bericht = f.Male(dc);
    EXPECT_EQ(bericht.m_Ergebnis, Malergebnis::Gezeichnet);
    EXPECT_TRUE(bericht.m_Meldungen.empty());
}

// An export the window cannot write (here: into a folder that does not exist) says why in a
// message box before the paint, leaves no file and is not asked for again.
TEST(Ansichtslogik, SchnittexportDerScheitertSagtWarum) {
    Fenster f;
    testhilfen::Temporaerordner ordner("ruvek-export");
    const std::filesystem::path datei = ordner.Pfad() / "fehlt" / "schnitt.txt";
    ASSERT_TRUE(f.ansicht.OnFluegelschnitt({0.5F, 1, 1.0F, datei.string()}));
    f.BereiteVor();
    ASSERT_EQ(f.meldungen.Texte().size(), 1U);
    EXPECT_NE(f.meldungen.Texte()[0].find("nicht in die Datei"), std::string::npos)
        << f.meldungen.Texte()[0];
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_EQ(f.dokument.m_Daten.m_SchnittSpeichern, 0);

    auto dc = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(f.Male(dc).m_Ergebnis, Malergebnis::Gezeichnet);
    EXPECT_EQ(f.meldungen.Texte().size(), 1U);
}

} // namespace

namespace {

// Draws a chart after its run, as the window does.
std::string ZeichneDiagramm(Fenster& f, int anzeige) {
    f.ansicht.Stelle(anzeige, f.ansicht.Massstabsart());
    f.dokument.m_Daten.m_NeuBerechnen = 1;
    f.BereiteVor();
    auto dc = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(f.Male(dc).m_Diagramm, Diagrammergebnis::Gezeichnet);
    return dc.Protokoll();
}

// The highest point of a curve buffer (the first entry is no point).
double Hoechster(const Kurvenpunkt* k, std::size_t n) {
    double y = -1e300;
    for (std::size_t i = 1; i < n && k[i].x != Kurvenende; ++i) {
        y = std::max(y, k[i].y);
    }
    return y;
}

// The cross-check switch only in the Cp, Cm and Cs charts; on, those charts draw a second,
// dashed curve, the automatic interval covers both curves and a legend names them; off
// again, the page is as it was.
TEST(Ansichtslogik, BemVergleichZeichnetEineZweiteGestrichelteKurve) {
    Fenster f;
    CSkriptFortschritt fortschritt;
    for (int anzeige : {kAnzeigeRad, kAnzeigeBetrieb, kAnzeigeAuftrieb}) {
        f.ansicht.Stelle(anzeige, f.ansicht.Massstabsart());
        EXPECT_FALSE(f.ansicht.OnUpdateVergleich().m_Aktiv) << anzeige;
    }
    for (int anzeige : {kAnzeigeCp, kAnzeigeCm, kAnzeigeCs}) {
        const std::string ohne = ZeichneDiagramm(f, anzeige);
        EXPECT_TRUE(f.ansicht.OnUpdateVergleich().m_Aktiv);
        EXPECT_FALSE(f.ansicht.OnUpdateVergleich().m_Markiert);
        f.ansicht.OnVergleich();
        EXPECT_TRUE(f.ansicht.OnUpdateVergleich().m_Markiert);
        EXPECT_FALSE(f.dokument.IsModified());
        const std::string mit = ZeichneDiagramm(f, anzeige);
        EXPECT_GT(mit.size(), ohne.size() + 200) << anzeige;
        EXPECT_NE(mit.find("\"BEM\""), std::string::npos) << anzeige;
        EXPECT_NE(mit.find("\"Blattmodell\""), std::string::npos) << anzeige;
        EXPECT_EQ(ohne.find("Blattmodell"), std::string::npos) << anzeige;
        Diagrammbericht bericht;
        auto dc = CAufzeichnungsDC::Bildschirm();
        {
            Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
            MaleAnzeige(f.ansicht.Umgebung(dc), anzeige, &bericht, Malweise::NurZeichnen);
        }
        Kurvenhalter& k = f.ansicht.Ergebnisse().Kurven();
        EXPECT_GE(bericht.m_YMax, Hoechster(k.m_Vergleich.data(), k.m_Vergleich.size())) << anzeige;
        EXPECT_GE(bericht.m_YMax, Hoechster(k.Kurve(1), kKurvenpunkte)) << anzeige;
        f.ansicht.OnVergleich();
        EXPECT_EQ(ZeichneDiagramm(f, anzeige), ohne) << anzeige;
    }
    // The operating field never draws it, even with the switch on.
    f.ansicht.OnVergleich();
    EXPECT_EQ(ZeichneDiagramm(f, kAnzeigeBetrieb).find("BEM"), std::string::npos);
    EXPECT_TRUE(f.meldungen.Texte().empty());
}

} // namespace

namespace {

// Straight lines between a curve's points; nothing outside it or across a gap.
TEST(Ablesung, WertZwischenDenPunkten) {
    const Kurvenpunkt k[] = {{0, 0}, {1, 10}, {2, 20}, {4, 0}, {Kurvenende, Kurvenende}};
    struct Fall {
        double x;
        std::optional<double> y;
    };
    const Fall faelle[] = {{1, 10}, {1.5, 15},           {3, 10},
                           {4, 0},  {0.5, std::nullopt}, {4.5, std::nullopt}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(WertAuf(k, std::size(k), f.x), f.y) << f.x;
    }
}

// Under the mouse the chart's status line shows λ and each drawn curve's value; outside the
// plot, and outside a chart, nothing.
TEST(Ablesung, DiagrammUnterDerMaus) {
    Fenster f;
    CSkriptFortschritt fortschritt;
    ZeichneDiagramm(f, kAnzeigeCp);
    auto dc = CAufzeichnungsDC::Bildschirm();
    Diagrammbericht bericht;
    {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        MaleAnzeige(f.ansicht.Umgebung(dc), kAnzeigeCp, &bericht, Malweise::NurZeichnen);
    }
    ASSERT_LT(bericht.m_Links, bericht.m_Rechts);
    const int mitte = (bericht.m_Links + bericht.m_Rechts) / 2;
    const double lambda = (bericht.m_XMin + bericht.m_XMax) / 2;
    const std::string text = f.ansicht.Ablesung(mitte);
    EXPECT_EQ(text.rfind(Formatiere("λ = %.2f   Cp = ", lambda), 0), 0U) << text;
    const Kurvenhalter& k = f.ansicht.Ergebnisse().Kurven();
    const auto cp = WertAuf(k.m_Puffer[0].data(), kKurvenpunkte, lambda);
    ASSERT_TRUE(cp);
    EXPECT_NE(text.find(Formatiere("Cp = %.4f", *cp)), std::string::npos) << text;
    EXPECT_EQ(f.ansicht.Ablesung(bericht.m_Links - 10), "");
    f.ansicht.OnVergleich();
    ZeichneDiagramm(f, kAnzeigeCp);
    EXPECT_NE(f.ansicht.Ablesung(mitte).find("BEM = "), std::string::npos);
    f.ansicht.OnRad();
    auto rad = CAufzeichnungsDC::Bildschirm();
    f.Male(rad);
    EXPECT_EQ(f.ansicht.Ablesung(mitte), "");
}

} // namespace
