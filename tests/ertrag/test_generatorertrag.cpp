// ruvek-cli ertrag --betrieb generator: the output's names, the refused calls (status 1) and the
// unusable generator descriptions (status 2, with the program's reason).

#include "Testhilfen.h"
#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the yield command on one example design in generator mode and checks the exit status,
// standard output and error text of each call. Ertrag puts the fixed command and design in front
// of a test's extra options and returns all three results together. The design is named without a
// directory, so each test creates its Arbeitsverzeichnis on the examples before the first call.
// Successful calls are checked for output names and columns, refused ones for their reason and an
// empty output.
struct Aufruf {
    int status;
    std::string aus;
    std::string fehler;
};

Aufruf Ertrag(std::vector<std::string> zusatz) {
    std::vector<std::string> args = {"ertrag", "windrad500.rvk"};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    Aufruf a;
    a.status = RuvekCli(args, a.aus, a.fehler);
    return a;
}

const std::string kBatterie = "batterie:U=24,k=0.12,R=0.6,eta=0.85";

} // namespace

TEST(Generatorertrag, JsonTraegtDieNamenDerSkripte) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const Aufruf a = Ertrag({"--betrieb", "generator", "--generator", kBatterie});
    ASSERT_EQ(a.status, 0) << a.fehler;
    // The quotes belong to the search text, so a short name such as cp can't match inside a longer
    // one. Both "betrieb" and "steht" must occur as states, so the curve has to hold classes of
    // each kind.
    for (const char* name :
         {R"("betrieb": "generator")", R"("modell": "eigen")", R"("klassen")", R"("drehzahl")",
          R"("schnellaufzahl")", R"("cp")", R"("leistung_welle_kw")", R"("leistung_kw")",
          R"("zustand": "betrieb")", R"("zustand": "steht")", R"("jahresertrag_kwh")",
          R"("anpassungsguete")", R"("generator")", R"("art": "batterie")", R"("vorschlag": {)"}) {
        EXPECT_NE(a.aus.find(name), std::string::npos) << name;
    }
    const Aufruf bem =
        Ertrag({"--betrieb", "generator", "--generator", kBatterie, "--modell", "bem"});
    ASSERT_EQ(bem.status, 0) << bem.fehler;
    EXPECT_NE(bem.aus.find(R"("modell": "bem")"), std::string::npos);
}

TEST(Generatorertrag, CsvMitDenNeuenSpaltenUndDerVorschlagAufStderr) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const Aufruf a =
        Ertrag({"--betrieb", "generator", "--generator", "generator_pm700.csv", "--format", "csv"});
    ASSERT_EQ(a.status, 0) << a.fehler;
    EXPECT_TRUE(
        a.aus.starts_with("v,drehzahl,schnellaufzahl,cp,leistung_welle_kw,leistung_kw,zustand\n"));
    // The header plus 49 wind classes, each line ending in a newline: 1 + 49 = 50.
    EXPECT_EQ(std::count(a.aus.begin(), a.aus.end(), '\n'), 50);
    // The comma before and the newline after tie the state to the last column.
    EXPECT_NE(a.aus.find(",durchgehen\n"), std::string::npos);
    EXPECT_TRUE(a.fehler.empty()) << "no suggestion for a file";
    const Aufruf b =
        Ertrag({"--betrieb", "generator", "--generator", kBatterie, "--format", "csv"});
    EXPECT_NE(b.fehler.find("Vorschlag: k = "), std::string::npos) << b.fehler;
}

TEST(Generatorertrag, FalscheAufrufeUndUnbrauchbareGeneratoren) {
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    const std::filesystem::path kaputt =
        std::filesystem::temp_directory_path() / "ruvek-generator-kaputt.csv";
    std::ofstream(kaputt) << "drehzahl_1_min,leistung_w\n300,0\n200,50\n";
    struct Fall {
        std::vector<std::string> zusatz;
        int status;
        const char* grund;
    };
    const Fall faelle[] = {
        {{"--generator", kBatterie}, 1, "--generator gibt es nur mit --betrieb generator."},
        {{"--betrieb", "generator"}, 1, "--betrieb generator braucht --generator"},
        {{"--betrieb", "generator", "--generator", kBatterie, "--generator-wirkungsgrad", "1.5"},
         1,
         "zwischen 0.01 und 1 liegen"},
        {{"--betrieb", "generator", "--generator", kBatterie, "--modell", "beide"},
         1,
         "Als --modell gibt es eigen und bem."},
        {{"--betrieb", "generator", "--generator", kaputt.string()}, 2, "Zeile 3: Die Drehzahl"},
        {{"--betrieb", "generator", "--generator", "batterie:U=24"}, 2, "k fehlt. R fehlt."},
    };
    for (const Fall& f : faelle) {
        const Aufruf a = Ertrag(f.zusatz);
        // EXPECT lets the loop go on after a mismatch, so the remaining cases still run and the
        // temporary file is still removed.
        EXPECT_EQ(a.status, f.status) << f.grund;
        EXPECT_NE(a.fehler.find(f.grund), std::string::npos) << a.fehler;
        EXPECT_TRUE(a.aus.empty());
    }
    std::filesystem::remove(kaputt);
    const Aufruf hilfe = Ertrag({"--help"});
    EXPECT_NE(hilfe.aus.find("batterie:U=24,k=0.12,R=0.6,eta=0.85"), std::string::npos);
}
