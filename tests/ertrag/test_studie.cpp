// The study's CSV does not depend on the number of threads or on the split into shares, and
// the yield commands refuse wrong calls with status 1. The grid and the threads are the core's
// and run without the command line.

#include "Testhilfen.h"
#include "cli/Befehle.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "ertrag/Entwurfsumgebung.h"
#include "ertrag/Studie.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

int Cli(const std::vector<std::string>& args, std::string* aus = nullptr) {
    std::string o;
    std::string e;
    const int status = RuvekCli(args, o, e);
    if (aus != nullptr) {
        *aus = o;
    }
    return status;
}

std::vector<std::string> Studienaufruf(const fs::path& ziel, std::vector<std::string> zusatz) {
    std::vector<std::string> args = {
        "studie",     "windrad500.rvk",      "--variiere", "Schnellaufzahl=5:7:1",
        "--variiere", "Vereinfachung=0:5:1", "--variiere", "Anstellwinkel=3:93:30",
        "-o",         ziel.string()};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    return args;
}

} // namespace

TEST(Studie, GleichMitJederKernzahlUndInTeilen) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const fs::path ordner = fs::temp_directory_path() / "ruvek-studie-test";
    fs::create_directories(ordner);
    ASSERT_EQ(Cli(Studienaufruf(ordner / "ganz1.csv", {"--kerne", "1"})), 0);
    ASSERT_EQ(Cli(Studienaufruf(ordner / "ganz4.csv", {"--kerne", "4"})), 0);
    const std::string ganz = Lies(ordner / "ganz1.csv");
    EXPECT_EQ(Lies(ordner / "ganz4.csv"), ganz);
    std::string zusammen;
    for (int k = 1; k <= 4; ++k) {
        const fs::path teil = ordner / ("teil" + std::to_string(k) + ".csv");
        ASSERT_EQ(Cli(Studienaufruf(teil, {"--teil", std::to_string(k) + "/4", "--kerne", "3"})),
                  0);
        zusammen += Lies(teil);
    }
    EXPECT_EQ(zusammen, ganz);
    // 3 x 6 x 4 variants and the header; an angle of 93 degrees lies outside the polar.
    EXPECT_EQ(std::count(ganz.begin(), ganz.end(), '\n'), 73);
    EXPECT_NE(ganz.find(",,,,,,0\n"), std::string::npos);
    EXPECT_NE(ganz.find(",1\n"), std::string::npos);
    fs::remove_all(ordner);
}

TEST(Studie, FalscheAufrufe) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const std::vector<std::vector<std::string>> faelle = {
        {"studie", "windrad500.rvk", "-o", "x.csv"},
        {"studie", "windrad500.rvk", "--variiere", "Leistung=1:2:1", "-o", "x.csv"},
        {"studie", "windrad500.rvk", "--variiere", "Schnellaufzahl=5:4:1", "-o", "x.csv"},
        {"studie", "windrad500.rvk", "--variiere", "AnzahlFluegel=2:3:0.5", "-o", "x.csv"},
        {"studie", "windrad500.rvk", "--variiere", "Nabe=0:0.2:0.1", "--teil", "5/4", "-o",
         "x.csv"},
        {"studie", "windrad500.rvk", "--variiere", "Nabe=0:0.2:0.1"},
        {"ertrag", "windrad500.rvk", "--betrieb", "halb"},
        {"ertrag", "windrad500.rvk", "--mittelwind", "0"},
        {"ertrag", "windrad500.rvk", "--mittelwind", "5", "--weibull", "2", "5"},
        {"vergleich"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cli(f), 1) << f[2];
    }
    EXPECT_FALSE(fs::exists("x.csv"));
}

TEST(Ertrag, WeibullK2GibtDenErtragDerRayleighVerteilung) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    std::string rayleigh;
    std::string weibull;
    ASSERT_EQ(Cli({"ertrag", "windrad500.rvk", "--mittelwind", "5", "--format", "csv"}, &rayleigh),
              0);
    ASSERT_EQ(Cli({"ertrag", "windrad500.rvk", "--weibull", "2", "5.6418958354775628"}, &weibull),
              0);
    EXPECT_EQ(rayleigh.rfind("v,drehzahl,schnellaufzahl,leistung_kw,begrenzt,stillstand\n", 0), 0U);
    EXPECT_NE(weibull.find("\"jahresertrag_kwh\": 1555.08966"), std::string::npos);
}

namespace {

struct Achsenfall {
    const char* name;
    const char* feld;
    double von, bis, schritt;
    std::size_t werte; // 0: refused
};

// Which ranges give an axis, and how many values; every refusal says why.
const Achsenfall kAchsenfaelle[] = {
    {"GanzeSchritte", "Schnellaufzahl", 5, 7, 1, 3},
    {"SchrittMitRundung", "Nabe", 0, 0.3, 0.1, 4}, // 0.3 / 0.1 lies just below 3
    {"EinWert", "AnzahlFluegel", 3, 3, 1, 1},
    {"UnbekanntesFeld", "Leistung", 1, 2, 1, 0},
    {"LeererBereich", "Schnellaufzahl", 5, 4, 1, 0},
    {"SchrittNull", "Schnellaufzahl", 5, 6, 0, 0},
    {"KeineZahl", "Nabe", 0, std::numeric_limits<double>::quiet_NaN(), 0.1, 0},
    {"HalbeFluegel", "AnzahlFluegel", 2, 3, 0.5, 0},
    {"ZuVieleWerte", "Nabe", 0, 1, 1e-9, 0},
};

} // namespace

namespace {

std::vector<std::string> Zeilen(const Studie& studie, Variantenbereich bereich, int kerne,
                                const std::atomic<bool>& abbruch) {
    std::vector<std::string> zeilen;
    studie.Rechne(bereich, kerne, abbruch, [&zeilen](const std::string& z) {
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

} // namespace

TEST(Studiengitter, AchsenAusBereichen) {
    for (const Achsenfall& f : kAchsenfaelle) {
        std::string grund;
        const auto achse = LegeStudienachseAn(f.feld, f.von, f.bis, f.schritt, grund);
        if (f.werte == 0) {
            EXPECT_FALSE(achse) << f.name;
            EXPECT_FALSE(grund.empty()) << f.name;
            continue;
        }
        ASSERT_TRUE(achse) << f.name << ": " << grund;
        EXPECT_EQ(achse->Anzahl(), f.werte) << f.name;
        EXPECT_EQ(achse->Wert(0), f.von) << f.name;
    }
}

TEST(Studiengitter, VariantenUndTeile) {
    Studiengitter gitter;
    std::string grund;
    ASSERT_TRUE(gitter.FuegeHinzu({"Schnellaufzahl", 5, 1, 3}, grund));
    ASSERT_TRUE(gitter.FuegeHinzu({"Anstellwinkel", 3, 1, 2}, grund));
    EXPECT_FALSE(gitter.FuegeHinzu({"Schnellaufzahl", 8, 1, 1}, grund)) << "twice";
    EXPECT_FALSE(gitter.FuegeHinzu({"Nabe", 0, 1, 0}, grund)) << "no value";
    EXPECT_FALSE(gitter.FuegeHinzu(
        {"Nabe", 0, 1, static_cast<std::size_t>(kHoechsteVarianten / 6 + 1)}, grund))
        << "too many";
    EXPECT_EQ(gitter.Varianten(), 6);
    EXPECT_EQ(gitter.Anstellachse(), 1);
    // The last axis changes fastest.
    EXPECT_EQ(gitter.Stellen(3), (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(gitter.Kopfzeile().rfind("Schnellaufzahl,Anstellwinkel,durchmesser,", 0), 0U);

    // The shares follow one another without gap or overlap, also with more shares than rows.
    for (const std::int64_t varianten : {0, 1, 7, 72, 1000}) {
        for (const std::int64_t n : {1, 3, 4, 9}) {
            std::int64_t weiter = 0;
            for (std::int64_t k = 1; k <= n; ++k) {
                const Variantenbereich b = Studienteil(varianten, k, n);
                EXPECT_EQ(b.m_Anfang, weiter) << varianten << " " << k << "/" << n;
                EXPECT_LE(b.m_Anfang, b.m_Ende);
                weiter = b.m_Ende;
            }
            EXPECT_EQ(weiter, varianten) << varianten << " in " << n;
        }
    }
}

TEST(Studie, ZeilenGleichMitJederKernzahlUndAbbrechbar) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurfsumgebung u;
    ASSERT_TRUE(u.dokument.DateiOeffnen("windrad500.rvk"));
    const std::unique_ptr<CBerechneRad> rad = ErzeugeRad(u.Umgebung());
    ASSERT_TRUE(rad && rad->IstGueltig());
    Studiengitter gitter;
    std::string grund;
    ASSERT_TRUE(gitter.FuegeHinzu({"Schnellaufzahl", 5, 2, 2}, grund));
    ASSERT_TRUE(gitter.FuegeHinzu({"Anstellwinkel", 3, 90, 2}, grund));
    std::string wind;
    const Studie studie(gitter, u.dokument, *rad, Betriebsart::Variabel,
                        *Windverteilung::Rayleigh(5, wind));

    const std::atomic<bool> weiter{false};
    const std::vector<std::string> einer = Zeilen(studie, {0, 4}, 1, weiter);
    ASSERT_EQ(einer.size(), 4U);
    EXPECT_EQ(Zeilen(studie, {0, 4}, 3, weiter), einer);
    // An angle outside the polars builds nothing; one inside gives every value.
    EXPECT_EQ(einer[1], "5,93,,,,,,,0\n");
    EXPECT_EQ(std::count(einer[0].begin(), einer[0].end(), ','), 8);
    EXPECT_TRUE(einer[0].ends_with(",1\n")) << einer[0];
    // A share computes the same rows; a range beyond the grid is cut to it.
    EXPECT_EQ(Zeilen(studie, {2, 9}, 2, weiter),
              std::vector<std::string>(einer.begin() + 2, einer.end()));

    const std::atomic<bool> abgebrochen{true};
    EXPECT_TRUE(Zeilen(studie, {0, 4}, 2, abgebrochen).empty());

    // A writer that fails stops the study: no row after it is handed over.
    std::size_t angenommen = 0;
    const Studie::Lauf lauf =
        studie.Rechne({0, 4}, 2, weiter, [&](const std::string&) { return ++angenommen < 2; });
    EXPECT_TRUE(lauf.m_Schreibfehler);
    EXPECT_EQ(angenommen, 2U);
    EXPECT_EQ(lauf.m_Geschrieben, 1U);
}

// The rows go out in grid order while they are computed, and only a bounded window of them
// waits: a grid far larger than that window hands every row over in order, never holding more
// than the window ahead of the writer.
TEST(Studie, ZeilenFliessenInRasterfolge) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Entwurfsumgebung u;
    ASSERT_TRUE(u.dokument.DateiOeffnen("windrad500.rvk"));
    const std::unique_ptr<CBerechneRad> rad = ErzeugeRad(u.Umgebung());
    ASSERT_TRUE(rad && rad->IstGueltig());
    Studiengitter gitter;
    std::string grund;
    // Hub ratios outside the record's bounds build nothing: cheap rows, many of them.
    ASSERT_TRUE(gitter.FuegeHinzu({"Vereinfachung", 6, 1, 1}, grund));
    ASSERT_TRUE(gitter.FuegeHinzu({"Nabe", 0, 1, 3000}, grund));
    std::string wind;
    const Studie studie(gitter, u.dokument, *rad, Betriebsart::Variabel,
                        *Windverteilung::Rayleigh(5, wind));
    const std::atomic<bool> weiter{false};
    std::vector<std::string> zeilen;
    const Studie::Lauf lauf = studie.Rechne({0, 3000}, 4, weiter, [&](const std::string& z) {
        zeilen.push_back(z);
        return true;
    });
    EXPECT_EQ(lauf.m_Geschrieben, 3000U);
    ASSERT_EQ(zeilen.size(), 3000U);
    for (std::size_t i = 0; i < zeilen.size(); i += 997) {
        EXPECT_EQ(zeilen[i].substr(0, zeilen[i].find(',', 2)), "6," + std::to_string(i)) << i;
    }
}

namespace {

// The energy of ertrag's JSON, as written.
std::string EnergieAusJson(const std::string& json) {
    const std::string schluessel = "\"jahresertrag_kwh\": ";
    const std::size_t a = json.find(schluessel);
    if (a == std::string::npos) {
        return {};
    }
    const std::size_t b = json.find_first_of(",\n}", a + schluessel.size());
    return json.substr(a + schluessel.size(), b - a - schluessel.size());
}

} // namespace

// On a battery charger the study varies k and R; each row's energy is what ertrag gives on
// that generator, to the last digit. k and R need a battery charger.
TEST(Studie, BatterieladerMitKUndR) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const fs::path ordner = fs::temp_directory_path() / "ruvek-studie-generator";
    fs::create_directories(ordner);
    const fs::path ziel = ordner / "k.csv";
    ASSERT_EQ(Cli({"studie", "windrad500.rvk", "--betrieb", "generator", "--generator",
                   "batterie:U=24,k=0.1,R=0.6,eta=0.85", "--variiere", "k=0.125:0.25:0.125",
                   "--variiere", "R=0.5:0.5:1", "-o", ziel.string(), "--kerne", "2"}),
              0);
    const std::string csv = Lies(ziel);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    for (const char* k : {"0.125", "0.25"}) {
        std::string json;
        ASSERT_EQ(Cli({"ertrag", "windrad500.rvk", "--betrieb", "generator", "--generator",
                       std::string("batterie:U=24,k=") + k + ",R=0.5,eta=0.85"},
                      &json),
                  0);
        const std::string energie = EnergieAusJson(json);
        ASSERT_FALSE(energie.empty());
        EXPECT_NE(csv.find("," + energie + ",1\n"), std::string::npos) << k << "\n" << csv;
    }
    EXPECT_EQ(Cli({"studie", "windrad500.rvk", "--variiere", "k=0.1:0.2:0.1", "-o",
                   (ordner / "x.csv").string()}),
              1);
    EXPECT_EQ(Cli({"studie", "windrad500.rvk", "--betrieb", "generator", "--generator",
                   "generator_pm700.csv", "--variiere", "R=0.5:0.6:0.1", "-o",
                   (ordner / "y.csv").string()}),
              1);
    fs::remove_all(ordner);
}
