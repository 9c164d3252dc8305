// Every saved input of tests/regression/anzeige and tests/regression/profil goes through the
// harness of its fuzz target (fuzz/Anzeigepruefung.h, fuzz/Profilpruefung.h) and must pass its
// checks; so must the examples, the fuzzers' seeds.

#include "Anzeigepruefung.h"
#include "Koordinatenpruefung.h"
#include "Polarpruefung.h"
#include "Profilpruefung.h"
#include "Testhilfen.h"

#include "engine/Fluegelmethode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Lies(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// The files of a folder in name order (README files describe the inputs, they are none).
std::vector<fs::path> Dateien(const fs::path& ordner, const std::string& endung = {}) {
    std::vector<fs::path> dateien;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner, ec)) {
        if (e.is_regular_file() && e.path().filename() != "README.md" &&
            (endung.empty() || e.path().extension() == endung)) {
            dateien.push_back(e.path());
        }
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// A display input as the fuzz campaign seeds it: steering bytes, a design, a profile.
Bytes Anzeigeeingabe(std::uint8_t kennlinie, std::uint8_t seite, const fs::path& entwurf,
                     const fs::path& profil) {
    Bytes eingabe = {kennlinie, seite};
    for (const fs::path& p : {entwurf, profil}) {
        const Bytes teil = Lies(p);
        eingabe.insert(eingabe.end(), teil.begin(), teil.end());
    }
    return eingabe;
}

TEST(Regression, GespeicherteAnzeigeeingabenZeichnenSauber) {
    const std::vector<fs::path> dateien = Dateien(fs::path(RUVEK_REGRESSION) / "anzeige");
    ASSERT_FALSE(dateien.empty()) << "no saved display inputs found";
    anzeigepruefung::Anzeigepruefung pruefung;
    for (const fs::path& datei : dateien) {
        SCOPED_TRACE(datei.filename().string());
        const Bytes eingabe = Lies(datei);
        EXPECT_EQ(pruefung.Pruefe(eingabe.data(), eingabe.size()), "");
    }
}

TEST(Regression, GespeicherteProfileingabenLesenSichSauber) {
    const std::vector<fs::path> dateien = Dateien(fs::path(RUVEK_REGRESSION) / "profil");
    ASSERT_FALSE(dateien.empty()) << "no saved profile inputs found";
    testhilfen::Temporaerordner ordner("ruvek-regression");
    for (const fs::path& datei : dateien) {
        SCOPED_TRACE(datei.filename().string());
        const Bytes eingabe = Lies(datei);
        EXPECT_EQ(profilpruefung::Pruefe(eingabe.data(), eingabe.size(),
                                         (ordner.Pfad() / "profil.pro").string()),
                  "");
    }
}

// The coordinate and polar inputs the fuzzers once failed on, and their seeds (files xfoil
// wrote, in both layouts), pass the checks of their targets.
TEST(Regression, GespeicherteKoordinatenUndPolarenLesenSichSauber) {
    const fs::path regression(RUVEK_REGRESSION);
    const fs::path samen = fs::path(RUVEK_QUELLEN) / "fuzz" / "samen";
    for (const fs::path& ordner : {regression / "koordinaten", samen / "koordinaten"}) {
        const std::vector<fs::path> dateien = Dateien(ordner);
        ASSERT_FALSE(dateien.empty()) << ordner;
        for (const fs::path& datei : dateien) {
            const Bytes eingabe = Lies(datei);
            EXPECT_EQ(koordinatenpruefung::Pruefe(eingabe.data(), eingabe.size()), "") << datei;
        }
    }
    for (const fs::path& ordner : {regression / "polare", samen / "polare"}) {
        const std::vector<fs::path> dateien = Dateien(ordner);
        ASSERT_FALSE(dateien.empty()) << ordner;
        for (const fs::path& datei : dateien) {
            const Bytes eingabe = Lies(datei);
            EXPECT_EQ(polarpruefung::Pruefe(eingabe.data(), eingabe.size()), "") << datei;
        }
    }
}

// The seeds pass, and so the checks leave sound designs alone: every page, projection and scale
// kind, each curve chart, manual intervals and an export over an existing file.
TEST(Regression, BeispieleZeichnenUeberallSauber) {
    anzeigepruefung::Anzeigepruefung pruefung;
    const fs::path beispiele(RUVEK_BEISPIELE);
    const std::uint8_t kennlinien[] = {0x00, 0x19, 0x6a, 0x73, 0x04};
    const std::uint8_t seiten[] = {0x00, 0x19, 0x2a, 0x33, 0x14};
    int i = 0;
    for (const fs::path& entwurf : Dateien(beispiele, ".rvk")) {
        for (const fs::path& profil : Dateien(beispiele, ".pro")) {
            for (std::uint8_t seite : seiten) {
                const std::uint8_t kennlinie = kennlinien[i++ % std::size(kennlinien)];
                SCOPED_TRACE(entwurf.filename().string() + " " + profil.filename().string() + " " +
                             std::to_string(kennlinie) + " " + std::to_string(seite));
                const Bytes e = Anzeigeeingabe(kennlinie, seite, entwurf, profil);
                EXPECT_EQ(pruefung.Pruefe(e.data(), e.size()), "");
            }
        }
    }
    testhilfen::Temporaerordner ordner("ruvek-regression");
    for (const fs::path& profil : Dateien(beispiele, ".pro")) {
        const Bytes e = Lies(profil);
        EXPECT_EQ(profilpruefung::Pruefe(e.data(), e.size(), (ordner.Pfad() / "p.pro").string()),
                  "")
            << profil;
    }
}

// The text check catches what printf writes for values that are not finite or too large, and
// leaves the program's own texts and paths alone.
TEST(Regression, TextpruefungFindetUnendlicheUndUeberbreiteZahlen) {
    struct Fall {
        std::string text;
        bool befund;
    };
    for (const Fall& f : {
             Fall{"Leistung:                        nan (Watt)", true},
             Fall{"Drehzahl des Rades:          -inf (1/min)", true},
             Fall{"x = -NaN", true},
             Fall{"Infinity", true},
             Fall{"Leistung:                    1" + std::string(45, '0') + ".00 (Watt)", true},
             Fall{"Reynoldszahl am Flügel:         2.1e+005 (-)", false},
             // "%9.4f" of the largest float: the widest text of any value a dialog holds.
             Fall{"cP: -340282346638528859811704183484516925440.0000 (-)", false},
             Fall{"Profildaten:                 /tmp/ruvek-anzeige-4711-0/profil.pro", false},
             Fall{"Information, Infanterie, Kanne", false},
             Fall{"Datum: 17.March 2025", false},
         }) {
        EXPECT_EQ(anzeigepruefung::PruefeText(f.text).empty(), !f.befund) << f.text;
    }
}

// At the blade scale the rotor and the blade are fitted to the page: a hundred pages off it is
// too far.
// A true-size drawing (or a chart's point outside its Y range) may run off it as far as it goes.
TEST(Regression, AufrufpruefungBegrenztDieAufDieSeiteGepasstenZeichnungen) {
    const Geraet bildschirm{false, 0, 0};
    const Geraet a4{true, 200, 287};
    const std::int32_t optimal = Gespeichert(Fluegelmethode::Optimal);
    EXPECT_EQ(
        anzeigepruefung::Koordinatengrenze(kAnzeigeFluegel, kMassstabFluegel, bildschirm, optimal),
        300000);
    EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeRad, kMassstabFluegel, a4, optimal),
              287000);
    EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeRad, kMassstabWahreGroesse, a4, optimal),
              0);
    EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeSchnitt, kMassstabFluegel, a4, optimal),
              0);
    EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeBetrieb, kMassstabFluegel, a4, optimal),
              0);
    // Methods 3 and 5 may draw chords up to ten times the optimal one.
    for (Fluegelmethode m : {Fluegelmethode::Vereinfacht3, Fluegelmethode::Vereinfacht5}) {
        EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeFluegel, kMassstabFluegel, a4,
                                                     Gespeichert(m)),
                  2870000);
    }
    EXPECT_EQ(anzeigepruefung::Koordinatengrenze(kAnzeigeFluegel, kMassstabFluegel, a4,
                                                 Gespeichert(Fluegelmethode::Vereinfacht4)),
              287000);

    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    dc.MoveTo(0, -3000);
    dc.LineTo(2000, 0);
    dc.TextOut(10, -10, "1:18");
    EXPECT_EQ(anzeigepruefung::PruefeAufrufe(dc, 300000), "");
    dc.LineTo(2000, -300001);
    EXPECT_NE(anzeigepruefung::PruefeAufrufe(dc, 300000), "");
    EXPECT_EQ(anzeigepruefung::PruefeAufrufe(dc, 0), "");
}

} // namespace
