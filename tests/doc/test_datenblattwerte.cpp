// The data sheet without widgets: its rules and their order, the record's values through the
// dialog (single precision, method buttons, profile name), and the command's loop of dialog,
// message and dialog again.

#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"
#include "platform/Feldtext.h"
#include "platform/SkriptMeldungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Entries that pass every rule: the worked example with simplification method 3.
DatenblattWerte Gueltig() {
    // The rule cases start from these values and spoil one or two of them. Each value must
    // therefore pass its own rule, or a case would report a rule it did not mean to break.
    DatenblattWerte w;
    w.m_Leistung = 500;
    w.m_AnzahlFluegel = 3;
    w.m_Schnellaufzahl = 6;
    w.m_Windgeschwindigkeit = 8;
    w.m_Wirkungsgrad = 0.5f;
    w.m_Anstellwinkel = 5;
    w.m_Auftriebsbeiwert = 1;
    w.m_Gleitzahl = 60;
    w.m_Nabe = 0.2f;
    w.m_VariationM3a = 0.3f;
    w.m_VariationM3b = 0.7f;
    w.m_EinbauwinkelLin = 0.5f;
    w.m_FluegelbreiteLin = 0.5f;
    w.m_ProfilDatei = "kontur.pro";
    // The number of the method button, counted from 0; the record's m_Methode is one higher.
    // Button 3 is also the one that brings the two variation values under the rules.
    w.m_Vereinfachung = 3;
    return w;
}

// aendere spoils a valid set of entries. A case that breaks two rules at once fixes which of them
// is checked first.
struct RegelFall {
    const char* name;
    std::function<void(DatenblattWerte&)> aendere;
    // Index into kDatenblattMeldungen, 1 to 14; 0 says that no rule is broken.
    int meldung;
};

// The smallest float above 1, about 1.00000012. It shows that a bound of 1 is inclusive and yet
// exact, which 1.01 could not.
const float kUeberEins = std::nextafter(1.0f, 2.0f);

// The cases with two broken rules give the order: 10 before 1, 2 before 3, 14 before 13, 8 before
// 6, 9 before 4, 4 before 1, 1 before 5, 5 before 11 and 11 before 12. Whoever moves a check
// changes which message the user sees first.
const RegelFall kRegelFaelle[] = {
    {"AllesGut", [](DatenblattWerte&) {}, 0},
    {"AuftriebNull", [](DatenblattWerte& w) { w.m_Auftriebsbeiwert = 0; }, 10},
    {"AuftriebUndLeistungNull",
     [](DatenblattWerte& w) {
         // Rules 10 and 1 are both broken and 10 is reported: the message numbers say nothing
         // about the order of the checks.
         w.m_Auftriebsbeiwert = 0;
         w.m_Leistung = 0;
     },
     10},
    {"GleitzahlNull", [](DatenblattWerte& w) { w.m_Gleitzahl = 0; }, 11},
    {"GleitzahlNegativ", [](DatenblattWerte& w) { w.m_Gleitzahl = -5; }, 11},
    // The glide ratio is checked after the twelve rules of the data sheet's own fields.
    {"AnzahlVorGleitzahl",
     [](DatenblattWerte& w) {
         w.m_Gleitzahl = 0;
         w.m_AnzahlFluegel = 0;
     },
     2},
    {"WirkungsgradVorGleitzahl",
     [](DatenblattWerte& w) {
         w.m_Gleitzahl = 0;
         w.m_Wirkungsgrad = 0;
     },
     5},
    {"GleitzahlVorMethode",
     [](DatenblattWerte& w) {
         // Both the glide ratio (11) and the method (12) are wrong; 11 is expected, so the method
         // comes last.
         w.m_Gleitzahl = -1;
         w.m_Vereinfachung = -1;
     },
     11},
    {"AnzahlNull", [](DatenblattWerte& w) { w.m_AnzahlFluegel = 0; }, 2},
    {"AnzahlNegativVorSchnellaufzahl",
     [](DatenblattWerte& w) {
         w.m_AnzahlFluegel = -1;
         w.m_Schnellaufzahl = 0;
     },
     2},
    {"SchnellaufzahlNull", [](DatenblattWerte& w) { w.m_Schnellaufzahl = 0; }, 3},
    {"FluegelbreiteNull", [](DatenblattWerte& w) { w.m_FluegelbreiteLin = 0; }, 14},
    {"FluegelbreiteEinsGeht", [](DatenblattWerte& w) { w.m_FluegelbreiteLin = 1; }, 0},
    {"FluegelbreiteUeberEins", [](DatenblattWerte& w) { w.m_FluegelbreiteLin = kUeberEins; }, 14},
    {"FluegelbreiteVorEinbauwinkel",
     [](DatenblattWerte& w) {
         // The two fields leave their range at opposite ends, 2 above 1 and 0 at the excluded
         // lower end.
         w.m_FluegelbreiteLin = 2;
         w.m_EinbauwinkelLin = 0;
     },
     14},
    {"EinbauwinkelNull", [](DatenblattWerte& w) { w.m_EinbauwinkelLin = 0; }, 13},
    {"EinbauwinkelEinsGeht", [](DatenblattWerte& w) { w.m_EinbauwinkelLin = 1; }, 0},
    {"EinbauwinkelUeberEins", [](DatenblattWerte& w) { w.m_EinbauwinkelLin = 1.5f; }, 13},
    {"Variation1MitMethode3", [](DatenblattWerte& w) { w.m_VariationM3a = 5; }, 7},
    {"Variation1NullMitMethode3", [](DatenblattWerte& w) { w.m_VariationM3a = 0; }, 7},
    {"Variation2MitMethode3", [](DatenblattWerte& w) { w.m_VariationM3b = 5; }, 8},
    {"VariationOhneMethode3",
     [](DatenblattWerte& w) {
         // The same 5 that gives 7 or 8 with button 3 passes here, because the variation values
         // count only for that button.
         w.m_Vereinfachung = 2;
         w.m_VariationM3a = 5;
         w.m_VariationM3b = 5;
     },
     0},
    {"VariationVorNabe",
     [](DatenblattWerte& w) {
         // A variation of 0 gives 8 and a hub of 2 would give 6; the variation is looked at first.
         w.m_VariationM3b = 0;
         w.m_Nabe = 2;
     },
     8},
    // A hub of the rotor's whole diameter leaves no blade, unlike the other bounds of 1.
    {"NabeEinsVerweigert", [](DatenblattWerte& w) { w.m_Nabe = 1; }, 6},
    {"NabeKnappUnterEinsGeht", [](DatenblattWerte& w) { w.m_Nabe = std::nextafter(1.0f, 0.0f); },
     0},
    {"NabeKeineZahl", [](DatenblattWerte& w) { w.m_Nabe = std::nanf(""); }, 6},
    {"NabeAnderthalb", [](DatenblattWerte& w) { w.m_Nabe = 1.5f; }, 6},
    {"NabeNull", [](DatenblattWerte& w) { w.m_Nabe = 0; }, 6},
    {"KeinProfilname", [](DatenblattWerte& w) { w.m_ProfilDatei.clear(); }, 9},
    {"ProfilnameVorWind",
     [](DatenblattWerte& w) {
         w.m_ProfilDatei.clear();
         w.m_Windgeschwindigkeit = 0;
     },
     9},
    {"WindNull", [](DatenblattWerte& w) { w.m_Windgeschwindigkeit = 0; }, 4},
    {"WindVorLeistung",
     [](DatenblattWerte& w) {
         w.m_Windgeschwindigkeit = -1;
         w.m_Leistung = 0;
     },
     4},
    {"LeistungNull", [](DatenblattWerte& w) { w.m_Leistung = 0; }, 1},
    {"LeistungKeineZahl", [](DatenblattWerte& w) { w.m_Leistung = std::nanf(""); }, 1},
    {"LeistungVorWirkungsgrad",
     [](DatenblattWerte& w) {
         // Two zeros, each refused for itself: power answers 1, efficiency would answer 5.
         w.m_Leistung = 0;
         w.m_Wirkungsgrad = 0;
     },
     1},
    {"WirkungsgradNull", [](DatenblattWerte& w) { w.m_Wirkungsgrad = 0; }, 5},
    {"WirkungsgradEinsGeht", [](DatenblattWerte& w) { w.m_Wirkungsgrad = 1; }, 0},
    {"WirkungsgradUeberEins", [](DatenblattWerte& w) { w.m_Wirkungsgrad = 1.01f; }, 5},
    {"WirkungsgradVorMethode",
     [](DatenblattWerte& w) {
         w.m_Wirkungsgrad = 0;
         w.m_Vereinfachung = -1;
     },
     5},
    {"KeineMethode", [](DatenblattWerte& w) { w.m_Vereinfachung = -1; }, 12},
    {"MethodeAusserhalb", [](DatenblattWerte& w) { w.m_Vereinfachung = 6; }, 12},
    {"OptimalGeht", [](DatenblattWerte& w) { w.m_Vereinfachung = 0; }, 0},
    {"AnstellwinkelWirdNichtGeprueft", [](DatenblattWerte& w) { w.m_Anstellwinkel = -90; }, 0},
};

class Datenblattregel : public testing::TestWithParam<RegelFall> {};

TEST_P(Datenblattregel, ErsteVerletzteRegelBestimmtDieMeldung) {
    // A fresh set for each case, so no change carries over into the next.
    DatenblattWerte w = Gueltig();
    GetParam().aendere(w);
    EXPECT_EQ(PruefeDatenblatt(w), GetParam().meldung);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, Datenblattregel, testing::ValuesIn(kRegelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Datenblatt, MeldungstabelleUndFehlertext) {
    // Entry 0 is empty because 0 means no error; this lets a rule's number serve as the index
    // without an offset.
    EXPECT_STREQ(kDatenblattMeldungen[0], "");
    std::set<std::string> verschieden;
    // Starts behind the empty entry. The set drops equal texts, so a size of 14 means that no two
    // rules share a message.
    for (std::size_t i = 1; i < kDatenblattMeldungen.size(); ++i) {
        verschieden.insert(kDatenblattMeldungen[i]);
    }
    EXPECT_EQ(verschieden.size(), 14u);
    EXPECT_EQ(DatenblattFehlertext(10),
              "Fehler im Datenblatt !!\nDer Auftriebsbeiwert darf nicht kleiner oder gleich Null "
              "sein !\nBitte ändern.");
    EXPECT_EQ(DatenblattFehlertext(14), "Fehler im Datenblatt !!\nDer Wert für das Feld "
                                        "FLÜGELBREITE muß zwischen 0.0 und 1.0 liegen !\nBitte "
                                        "ändern.");
    // A number outside the table has no message of its own, and reads nothing outside it.
    EXPECT_EQ(DatenblattFehlertext(15), "Fehler im Datenblatt !!\n\nBitte ändern.");
}

TEST(Datenblatt, FuellenVerengtUndWaehltDenMethodenknopf) {
    RadDaten d = StandardRadDaten();
    // 0.1 is not exact in binary, and the double and the float nearest to it differ. The sheet
    // works in float, so the comparison below needs the literal 0.1f.
    d.m_Leistung = 0.1;
    d.m_Nabe = 1.0 / 3.0;
    d.m_AnzahlFluegel = 4;
    // Method 4 of the record is button 3 of the dialog; the difference of one runs through all
    // tests here.
    d.m_Methode = 4;
    ASSERT_TRUE(SetzeProfilDatei(d, "Profil_ä.pro"));
    DatenblattWerte w = DatenblattAusRadDaten(d);
    EXPECT_EQ(w.m_Leistung, 0.1f);
    EXPECT_EQ(w.m_Nabe, 1.0f / 3.0f);
    EXPECT_EQ(w.m_AnzahlFluegel, 4);
    // Not set above, so this is the default of StandardRadDaten.
    EXPECT_EQ(w.m_EinbauwinkelLin, 0.5f);
    EXPECT_EQ(w.m_ProfilDatei, "Profil_ä.pro");
    EXPECT_EQ(w.m_Vereinfachung, 3);
    EXPECT_TRUE(VariationAktiv(w.m_Vereinfachung));

    // No button for a method that is none of the six, including the lowest value a file holds.
    for (std::int32_t methode : {0, -1, 7, INT32_MIN, INT32_MAX}) {
        d.m_Methode = methode;
        // For INT32_MIN a plain m_Methode - 1 would overflow, which is undefined for signed
        // numbers. The method's range therefore matters before the shift to the button number.
        EXPECT_EQ(DatenblattAusRadDaten(d).m_Vereinfachung, -1) << methode;
        EXPECT_FALSE(VariationAktiv(DatenblattAusRadDaten(d).m_Vereinfachung));
    }
}

TEST(Datenblatt, FelderInAustauschreihenfolge) {
    CRuvekDoc dokument;
    // One exchange function serves both directions: FuelleFelder turns values into texts with it
    // and LiesFelder turns the texts back into values.
    Feldtexte texte = FuelleFelder(DatenblattAusRadDaten(dokument.m_Daten), TauscheDatenblatt);
    // Edit fields only; the method buttons are not among them.
    EXPECT_EQ(texte.size(), 14u);
    EXPECT_EQ(texte[kFeldLeistung], "0");
    EXPECT_EQ(texte[kFeldEinbauwinkelLin], "0.5");
    EXPECT_EQ(texte[kFeldFluegelbreiteLin], "0.5");
    EXPECT_EQ(texte[kFeldProfilDatei], "");

    // The angle of attack is exchanged first and the power late: both wrong, the angle counts.
    texte[kFeldLeistung] = "viel";
    // Starts with a number but goes on with letters: the whole text has to be a number.
    texte[kFeldAnstellwinkel] = "5 Grad";
    DatenblattWerte w;
    // Returns the first field that fails, or nullopt when all of them can be read.
    auto fehler = LiesFelder(texte, w, TauscheDatenblatt);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kFeldAnstellwinkel);
    EXPECT_EQ(fehler->m_Meldung, "Geben Sie eine Zahl ein.");

    // The mistakes are mended one after another, since a field still wrong earlier in the exchange
    // would hide the next one.
    texte[kFeldAnstellwinkel] = "5";
    texte[kFeldLeistung] = "500";
    // A valid number, but the blade count is an integer, so the message is the one for whole
    // numbers.
    texte[kFeldAnzahlFluegel] = "3.5";
    fehler = LiesFelder(texte, w, TauscheDatenblatt);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kFeldAnzahlFluegel);
    EXPECT_EQ(fehler->m_Meldung, "Geben Sie eine ganze Zahl ein.");

    texte[kFeldAnzahlFluegel] = "3";
    // One character over the limit; the 30 further down just fit, so both sides of the bound are
    // tested.
    texte[kFeldProfilDatei] = std::string(31, 'p');
    fehler = LiesFelder(texte, w, TauscheDatenblatt);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kFeldProfilDatei);
    EXPECT_EQ(fehler->m_Meldung, "Geben Sie nicht mehr als 30 Zeichen ein.");

    texte[kFeldProfilDatei] = std::string(30, 'p');
    EXPECT_EQ(LiesFelder(texte, w, TauscheDatenblatt), std::nullopt);
    EXPECT_EQ(w.m_Leistung, 500.0f);
}

TEST(Datenblatt, SpeichernErweitertUndMarkiertDasDokument) {
    CRuvekDoc dokument;
    std::vector<Datenaenderung> gemeldet;
    // Collects every notice, which lets the test see both that exactly one came and of which kind.
    dokument.Verbinde([&](Datenaenderung a) { gemeldet.push_back(a); });
    // Cleared beforehand, so the 1 found after saving can only come from saving.
    dokument.m_Daten.m_NeuBerechnen = 0;
    // A mark in a part of the record that the sheet does not edit; it would be lost if saving
    // built a new record instead of changing the old one.
    dokument.m_Daten.m_Reserve4[7] = 0x5A;
    // Copied only after the two settings above, so that it holds the state right before saving.
    RadDaten vorher = dokument.m_Daten;
    DatenblattWerte w = Gueltig();
    // Goes through the text as a typed value does and thus arrives as the float nearest to 0.1.
    w.m_Wirkungsgrad = *ZahlAusFeldtext("0.1");
    w.m_Vereinfachung = 5;
    ASSERT_TRUE(SpeichereDatenblatt(w, dokument));
    const RadDaten& d = dokument.m_Daten;
    // That float widened to double: 0.1 typed becomes 0.10000000149011612 in the record, not the
    // double 0.1.
    EXPECT_EQ(d.m_Wirkungsgrad, 0.10000000149011612);
    // A comparison with the double 0.2 would fail for the same reason.
    EXPECT_EQ(d.m_Nabe, static_cast<double>(0.2f));
    EXPECT_EQ(d.m_Leistung, 500.0);
    EXPECT_EQ(d.m_AnzahlFluegel, 3);
    EXPECT_EQ(d.m_VariationM3b, static_cast<double>(0.7f));
    // Button 5 stored as method 6.
    EXPECT_EQ(d.m_Methode, 6);
    EXPECT_STREQ(d.m_ProfilDatei, "kontur.pro");
    EXPECT_EQ(d.m_NeuBerechnen, 1);
    EXPECT_TRUE(dokument.IsModified());
    // A single entry: saving many fields gives one notice, not one for each field.
    EXPECT_EQ(gemeldet, std::vector<Datenaenderung>{Datenaenderung::Datenblatt});
    // Fields that the data sheet does not edit stay as they were.
    EXPECT_EQ(d.m_SchnittPosition, vorher.m_SchnittPosition);
    EXPECT_EQ(d.m_AnzahlSchnitte, vorher.m_AnzahlSchnitte);
    EXPECT_EQ(d.m_Reserve4[7], 0x5A);
    // Compared as bytes over the whole array, so it does not depend on a terminating zero.
    EXPECT_EQ(std::memcmp(d.m_Kennung, vorher.m_Kennung, sizeof d.m_Kennung), 0);
}

TEST(Datenblatt, SpeichernOhneMethodeUndMitUnpassendemNamen) {
    CRuvekDoc dokument;
    DatenblattWerte w = Gueltig();
    // Saving does not apply the rules: PruefeDatenblatt would answer 12 to these entries, yet they
    // are stored. The command has to check before it saves.
    w.m_Vereinfachung = -1;
    ASSERT_TRUE(SpeichereDatenblatt(w, dokument));
    // -1 + 1 = 0, which the way back turns into "no button" again.
    EXPECT_EQ(dokument.m_Daten.m_Methode, 0);

    // A name that did not come through the exchange and cannot be held: nothing is stored.
    CRuvekDoc zweites;
    int gemeldet = 0;
    zweites.Verbinde([&](Datenaenderung) { ++gemeldet; });
    RadDaten vorher = zweites.m_Daten;
    w.m_ProfilDatei = "a→b";
    // A changed power beside the bad name: had saving begun with the numbers, the record would no
    // longer equal the copy.
    w.m_Leistung = 1234;
    EXPECT_FALSE(SpeichereDatenblatt(w, zweites));
    // The whole record is compared, so a partly finished save would show in whatever field it
    // touched.
    EXPECT_EQ(std::memcmp(&zweites.m_Daten, &vorher, sizeof vorher), 0);
    EXPECT_FALSE(zweites.IsModified());
    EXPECT_EQ(gemeldet, 0);
}

TEST(Datenblatt, FeldnamenSindDieMitgliederOhneVorsilbe) {
    // Every edit field of the exchange has exactly one name, and the names go both ways.
    const Feldtexte texte = FuelleFelder(DatenblattWerte{}, TauscheDatenblatt);
    // Equal counts together with the round trip below make names and fields match one to one.
    ASSERT_EQ(texte.size(), kDatenblattFelder.size());
    for (const auto& [feld, text] : texte) {
        // An empty name means an unknown field, as 0 means an unknown name in the other direction.
        const std::string name = DatenblattFeldName(feld);
        EXPECT_FALSE(name.empty()) << feld;
        EXPECT_EQ(DatenblattFeldNummer(name), feld) << name;
    }
    EXPECT_EQ(DatenblattFeldNummer("Leistung"), kFeldLeistung);
    // Names carry no m_; with the prefix the name is unknown and gives 0.
    EXPECT_EQ(DatenblattFeldNummer("m_Leistung"), 0);
    EXPECT_EQ(DatenblattFeldNummer(kDatenblattMethode), 0); // the buttons are no edit field
    EXPECT_EQ(DatenblattFeldName(kErsterMethodenknopf), "");
}

// A chosen file, the folder of the design, and the name that should go into the data sheet.
struct PfadFall {
    const char* name;
    const char* pfad;
    const char* ordner;
    const char* profilname;
};

// The path is taken from the design's folder if relative, then freed of dots, and only then
// compared. So wind/x/../profile/n.pro becomes wind/profile/n.pro, lies inside and is shortened to
// profile/n.pro, while ../n.pro leads to /home/e/n.pro, lies outside and stays absolute.
const PfadFall kPfadFaelle[] = {
    {"ImOrdner", "/home/e/wind/naca2415.pro", "/home/e/wind", "naca2415.pro"},
    {"OrdnerMitSchraegstrich", "/home/e/wind/naca2415.pro", "/home/e/wind/", "naca2415.pro"},
    {"Darunter", "/home/e/wind/profile/alt/n.pro", "/home/e/wind", "profile/alt/n.pro"},
    {"UmwegWirdGekuerzt", "/home/e/wind/x/../profile/n.pro", "/home/e/wind", "profile/n.pro"},
    {"Daneben", "/home/e/profile/n.pro", "/home/e/wind", "/home/e/profile/n.pro"},
    // A folder whose name begins like the design's is another folder.
    {"AehnlicherName", "/home/e/windalt/n.pro", "/home/e/wind", "/home/e/windalt/n.pro"},
    {"Wurzel", "/n.pro", "/", "n.pro"},
    {"DarueberHinaus", "/home/n.pro", "/home/e/wind", "/home/n.pro"},
    {"RelativVomOrdner", "profile/n.pro", "/home/e/wind", "profile/n.pro"},
    {"RelativHinaus", "../n.pro", "/home/e/wind", "/home/e/n.pro"},
    {"Umlaute", "/home/e/wind/Flügel ä.pro", "/home/e/wind", "Flügel ä.pro"},
};

class Profilname : public testing::TestWithParam<PfadFall> {};

TEST_P(Profilname, RelativZumEntwurfWennDarinSonstAbsolut) {
    EXPECT_EQ(ProfilnameFuerPfad(GetParam().pfad, GetParam().ordner), GetParam().profilname);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Profilname, testing::ValuesIn(kPfadFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Datenblatt, EntwurfsordnerIstDerDerDateiOderDasArbeitsverzeichnis) {
    CRuvekDoc dokument;
    // A document without a path yet uses the current directory.
    EXPECT_EQ(Entwurfsordner(dokument), std::filesystem::current_path().string());
    dokument.SetPathName("/home/e/wind/rad.rvk", false);
    EXPECT_EQ(Entwurfsordner(dokument), "/home/e/wind");
    // A relative path counts from the current directory, so the folder returned is absolute here
    // too.
    dokument.SetPathName("sub/rad.rvk", false);
    EXPECT_EQ(Entwurfsordner(dokument), (std::filesystem::current_path() / "sub").string());
}

// A design opened through a link in another folder finds its profile beside the file the link
// leads to; a profile beside the link itself comes first.
TEST(Datenblatt, EntwurfsordnerHinterEinemVerweis) {
    namespace fs = std::filesystem;
    const fs::path wurzel = fs::temp_directory_path() / "ruvek-verweis-test";
    // The name is the same in every run; a link left from an earlier one would make create_symlink
    // throw.
    fs::remove_all(wurzel);
    fs::create_directories(wurzel / "entwurf");
    fs::create_directories(wurzel / "verweis");
    // Both files stay empty: the choice of folder depends on whether the profile is there, not on
    // what it holds.
    for (const char* datei : {"entwurf/rad.rvk", "entwurf/profil.pro"}) {
        std::FILE* f = std::fopen((wurzel / datei).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    fs::create_symlink(wurzel / "entwurf" / "rad.rvk", wurzel / "verweis" / "rad.rvk");
    CRuvekDoc dokument;
    // The search needs the profile's name, for the folder is chosen by where that file is found.
    std::strcpy(dokument.m_Daten.m_ProfilDatei, "profil.pro");
    dokument.SetPathName((wurzel / "verweis" / "rad.rvk").string(), false);
    // Nothing lies beside the link so far, so the folder of the linked file is the answer.
    EXPECT_EQ(Entwurfsordner(dokument), (wurzel / "entwurf").string());
    // Now the profile exists in both places. The same document then gives the other folder, so the
    // answer is looked up at each call and not kept.
    std::FILE* daneben = std::fopen((wurzel / "verweis" / "profil.pro").c_str(), "wb");
    ASSERT_NE(daneben, nullptr);
    std::fclose(daneben);
    EXPECT_EQ(Entwurfsordner(dokument), (wurzel / "verweis").string());
    fs::remove_all(wurzel);
}

TEST(Datenblatt, GewaehlterProfilnameMussDieRegelnDesFeldesErfuellen) {
    // A chosen file goes into the field like a typed name: over 30 characters it is refused.
    Feldtexte texte = FuelleFelder(Gueltig(), TauscheDatenblatt);
    // Outside the design's folder the name stays absolute: 37 characters, 7 more than the field
    // takes.
    texte[kFeldProfilDatei] =
        ProfilnameFuerPfad("/daten/windkraft/profile/naca2415.pro", "/home/e/wind");
    DatenblattWerte w = Gueltig();
    auto fehler = LiesFelder(texte, w, TauscheDatenblatt);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kFeldProfilDatei);
    EXPECT_EQ(fehler->m_Meldung, "Geben Sie nicht mehr als 30 Zeichen ein.");
    // Inside the folder the same file name shrinks to 12 characters and fits.
    texte[kFeldProfilDatei] = ProfilnameFuerPfad("/home/e/wind/naca2415.pro", "/home/e/wind");
    EXPECT_EQ(LiesFelder(texte, w, TauscheDatenblatt), std::nullopt);
    EXPECT_EQ(w.m_ProfilDatei, "naca2415.pro");
}

// A dialog that the test drives: each run hands the values it was shown to a step that edits
// them and returns whether the user pressed OK.
class GeskripteterDialog {
public:
    using Schritt = std::function<bool(DatenblattWerte&)>;
    explicit GeskripteterDialog(std::vector<Schritt> schritte) : m_Schritte(std::move(schritte)) {}

    // Plays one step for each time the dialog is shown. With no step left it reports a failure and
    // returns false, as if cancelled, so a command that asks too often ends instead of looping for
    // ever.
    bool operator()(DatenblattWerte& w) {
        // Copied before the step edits them, so this is what the user would see on opening the
        // dialog.
        m_Gezeigt.push_back(w);
        if (m_Schritte.empty()) {
            ADD_FAILURE() << "the dialog was shown more often than expected";
            return false;
        }
        // Copied out first, because erase destroys the element that front() refers to.
        Schritt s = m_Schritte.front();
        m_Schritte.erase(m_Schritte.begin());
        return s(w);
    }

    std::vector<DatenblattWerte> m_Gezeigt;

private:
    // Used up from the front; an empty list means that no further dialog is expected.
    std::vector<Schritt> m_Schritte;
};

TEST(DatenblattBefehl, FalscheEingabeZeigtMeldungUndDenDialogMitDenEingabenWieder) {
    CRuvekDoc dokument;
    // Not handed to the command, yet the command's messages arrive here, so it has to exist before
    // the call.
    CSkriptMeldungen meldungen;
    GeskripteterDialog dialog({[](DatenblattWerte& w) {
                                   w = Gueltig();
                                   // Two broken rules but one message: checking stops at the
                                   // first, 10. The second step must mend both, or message 1 would
                                   // follow.
                                   w.m_Auftriebsbeiwert = 0;
                                   w.m_Leistung = 0;
                                   return true;
                               },
                               [](DatenblattWerte& w) {
                                   w.m_Auftriebsbeiwert = 1.2f;
                                   w.m_Leistung = 750;
                                   return true;
                               }});
    // std::ref keeps the work on this very object; a copy would record the shown values where the
    // test cannot read them.
    EXPECT_TRUE(FuehreDatenblattAus(dokument, std::ref(dialog)));
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_EQ(meldungen.Texte()[0], DatenblattFehlertext(10));
    EXPECT_EQ(meldungen.Arten()[0], Knoepfe::OK);
    ASSERT_EQ(dialog.m_Gezeigt.size(), 2u);
    EXPECT_EQ(dialog.m_Gezeigt[0].m_Vereinfachung, -1); // a new document shows no method
    // The power is 0 only in the refused entries and in a new document; the profile name on the
    // next line proves that the entries came back.
    EXPECT_EQ(dialog.m_Gezeigt[1].m_Leistung, 0.0f);    // the second run shows the entries
    EXPECT_EQ(dialog.m_Gezeigt[1].m_ProfilDatei, "kontur.pro");
    EXPECT_EQ(dokument.m_Daten.m_Leistung, 750.0);
    EXPECT_EQ(dokument.m_Daten.m_Auftriebsbeiwert, static_cast<double>(1.2f));
    // The valid entries choose button 3, stored as 4.
    EXPECT_EQ(dokument.m_Daten.m_Methode, 4);
    EXPECT_TRUE(dokument.IsModified());
}

TEST(DatenblattBefehl, AbbrechenLaesstDenEntwurfUnveraendert) {
    // Once cancelled at once, once after a refused entry: the refused values must not have reached
    // the design either.
    for (bool zuerstFalsch : {false, true}) {
        CRuvekDoc dokument;
        dokument.m_Daten.m_NeuBerechnen = 0;
        RadDaten vorher = dokument.m_Daten;
        CSkriptMeldungen meldungen;
        std::vector<GeskripteterDialog::Schritt> schritte;
        if (zuerstFalsch) {
            schritte.push_back([](DatenblattWerte& w) {
                w = Gueltig();
                w.m_Nabe = 1.5f;
                return true;
            });
        }
        schritte.push_back([](DatenblattWerte& w) {
            // Valid entries that differ from the design, so it is the cancelling and not a rule
            // that keeps them out.
            w = Gueltig();
            return false;
        });
        GeskripteterDialog dialog(schritte);
        EXPECT_FALSE(FuehreDatenblattAus(dokument, std::ref(dialog)));
        EXPECT_EQ(std::memcmp(&dokument.m_Daten, &vorher, sizeof vorher), 0);
        EXPECT_FALSE(dokument.IsModified());
        // Cancelling itself brings no message; only the hub of 1.5 does, with rule 6.
        EXPECT_EQ(meldungen.Texte(), zuerstFalsch
                                         ? std::vector<std::string>{DatenblattFehlertext(6)}
                                         : std::vector<std::string>{});
    }
}

TEST(DatenblattBefehl, OhneGewaehlteFluegelformWirdNachgefragt) {
    CRuvekDoc dokument;
    CSkriptMeldungen meldungen;
    GeskripteterDialog dialog({[](DatenblattWerte& w) {
                                   w = Gueltig();
                                   // All other entries are valid, so only rule 12 can speak.
                                   w.m_Vereinfachung = -1;
                                   return true;
                               },
                               [](DatenblattWerte& w) {
                                   // Button 0 is a real choice and must not be taken for "none",
                                   // which is -1.
                                   w.m_Vereinfachung = 0;
                                   return true;
                               }});
    EXPECT_TRUE(FuehreDatenblattAus(dokument, std::ref(dialog)));
    EXPECT_EQ(meldungen.Texte(), std::vector<std::string>{DatenblattFehlertext(12)});
    // Button 0 is stored as 1, since 0 in the record means that no method is chosen.
    EXPECT_EQ(dokument.m_Daten.m_Methode, 1);
}

} // namespace

namespace {

// After a broken rule the dialog shows the field the rule is about.
TEST(Datenblatt, JedeRegelNenntIhrFeld) {
    // Rule number and field. No broken rule (0) and numbers outside the table (15, -1) give 0,
    // which is no field's number, so the dialog has no field to show.
    const std::pair<int, int> faelle[] = {
        {10, kFeldAuftriebsbeiwert},
        {2, kFeldAnzahlFluegel},
        {3, kFeldSchnellaufzahl},
        {14, kFeldFluegelbreiteLin},
        {13, kFeldEinbauwinkelLin},
        {7, kFeldVariationM3a},
        {8, kFeldVariationM3b},
        {6, kFeldNabe},
        {9, kFeldProfilDatei},
        {4, kFeldWindgeschwindigkeit},
        {1, kFeldLeistung},
        {5, kFeldWirkungsgrad},
        {0, 0},
        {15, 0},
        {-1, 0},
    };
    for (const auto& [regel, feld] : faelle) {
        EXPECT_EQ(DatenblattRegelfeld(regel), feld) << regel;
    }
}

} // namespace
