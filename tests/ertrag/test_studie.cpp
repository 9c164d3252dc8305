// The study's CSV does not depend on the number of threads or on the split into shares, and
// the yield commands refuse wrong calls with status 1.

#include "Testhilfen.h"
#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::vector<std::string> Studie(const fs::path& ziel, std::vector<std::string> zusatz) {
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
    ASSERT_EQ(Cli(Studie(ordner / "ganz1.csv", {"--kerne", "1"})), 0);
    ASSERT_EQ(Cli(Studie(ordner / "ganz4.csv", {"--kerne", "4"})), 0);
    const std::string ganz = Lies(ordner / "ganz1.csv");
    EXPECT_EQ(Lies(ordner / "ganz4.csv"), ganz);
    std::string zusammen;
    for (int k = 1; k <= 4; ++k) {
        const fs::path teil = ordner / ("teil" + std::to_string(k) + ".csv");
        ASSERT_EQ(Cli(Studie(teil, {"--teil", std::to_string(k) + "/4", "--kerne", "3"})), 0);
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
