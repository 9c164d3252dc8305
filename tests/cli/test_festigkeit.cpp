// ruvek-cli festigkeit: the JSON names scripts rely on, one CSV row per station, the page, and
// the exit status of every kind of wrong call and unusable input.

#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the command inside the test process: a test hands an argument list to Cli, which returns
// the status, the output and the error text of that one call, and then searches these strings. The
// fixture gives each test a fresh folder with copies of the sample files and makes it the current
// directory, so files are named relatively and pages or changed designs land there. The current
// directory belongs to the whole process, which is why TearDown goes back to the old one before it
// deletes the folder. Successful calls are checked for their content, refused ones for an empty
// output and a reason.
struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

// Each call fills a new Ergebnis, so a check that aus is empty concerns this call alone and not
// what an earlier one wrote.
Ergebnis Cli(const std::vector<std::string>& args) {
    Ergebnis e;
    e.status = RuvekCli(args, e.aus, e.fehler);
    return e;
}

// A working directory of its own with the 500 W example and its profile.
class FestigkeitCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the directory changes below; TearDown has no other way back.
        m_Vorher = fs::current_path();
        // Process number and test name together keep tests apart that run at the same time in
        // several processes.
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_festigkeit_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process number would make copy_file throw,
        // since it refuses an existing target.
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
        // Copies, because one test aims the page at the design and at its profile. The third file
        // is used by the test that needs a profile without polars.
        for (const char* datei : {"windrad500.rvk", "naca4412.pro", "naca0012_kontur.pro"}) {
            fs::copy_file(fs::path(RUVEK_BEISPIELE) / datei, m_Ordner / datei);
        }
        fs::current_path(m_Ordner);
    }
    void TearDown() override {
        // Leave the folder first: with a deleted current directory the next SetUp could not read
        // current_path().
        fs::current_path(m_Vorher);
        fs::remove_all(m_Ordner);
    }
    fs::path m_Vorher;
    fs::path m_Ordner;
};

TEST_F(FestigkeitCli, JsonMitDenNamenDerSkripte) {
    const Ergebnis e = Cli({"festigkeit", "windrad500.rvk"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    // Each piece is searched for anywhere in the text, so this fixes names and spacing but not
    // their place or number. Entries with a value, such as the empty lists, fix that value too.
    for (const char* name : {"\"masse_kg\"",
                             "\"schwerpunkt_m\"",
                             "\"wurzel\"",
                             "\"r_m\"",
                             "\"flaeche_m2\"",
                             "\"i_sehne_m4\"",
                             "\"i_quer_m4\"",
                             "\"faelle\"",
                             "\"betrieb\"",
                             "\"durchgehen\"",
                             "\"sturm\"",
                             "\"drehzahl_1_min\"",
                             "\"wind_m_s\"",
                             "\"fliehkraft_n\"",
                             "\"moment_schlag_nm\"",
                             "\"moment_schwenk_nm\"",
                             "\"spannung_max_mpa\"",
                             "\"ort_r_R\"",
                             "\"reserve\"",
                             "\"durchbiegung_mm\"",
                             "\"eigenfrequenz_schlag_hz\"",
                             "\"eigenfrequenz_schwenk_hz\"",
                             "\"resonanz\": []",
                             "\"werkstoff\"",
                             R"("name": "c24")",
                             "\"meldungen\": []"}) {
        EXPECT_NE(e.aus.find(name), std::string::npos) << name;
    }
    // One null for whatever value fails the test, as the search covers the whole output.
    EXPECT_EQ(e.aus.find("null"), std::string::npos);
    // The comma belongs to the pattern: without it 12.5 or 120 would match as well.
    EXPECT_NE(e.aus.find("\"wind_m_s\": 12,"), std::string::npos); // 1.5 x 8 m/s
    // The options reach the check: a storm of 30 m/s, runaway at 10 m/s, a load factor of 2
    // and a material of one's own.
    const Ergebnis f =
        Cli({"festigkeit", "windrad500.rvk", "--sturm", "30", "--durchgang", "10", "--lastfaktor",
             "2", "--dichte", "500", "--festigkeit", "40", "--emodul", "12"});
    ASSERT_EQ(f.status, kErfolg) << f.fehler;
    // Storm and runaway use the same name wind_m_s, so only the different numbers 30 and 10 tell
    // the two options apart here.
    EXPECT_NE(f.aus.find("\"wind_m_s\": 30,"), std::string::npos);
    EXPECT_NE(f.aus.find("\"wind_m_s\": 10,"), std::string::npos);
    EXPECT_NE(f.aus.find("\"lastfaktor\": 2,"), std::string::npos);
    // Density, strength and modulus given together replace the named material, so the name is no
    // longer the c24 of the first call.
    EXPECT_NE(f.aus.find("\"name\": \"eigen\""), std::string::npos);
    EXPECT_NE(f.aus.find("\"festigkeit_mpa\": 40,"), std::string::npos);
}

TEST_F(FestigkeitCli, CsvEineZeileJeStation) {
    const Ergebnis e =
        Cli({"festigkeit", "windrad500.rvk", "--format", "csv", "--werkstoff", "aluminium-6082"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    std::istringstream text(e.aus);
    std::string zeile;
    std::getline(text, zeile);
    // rfind with position 0 can match only at the start, which makes it a prefix test. The first
    // seven names are fixed here, the remaining columns only by their number.
    EXPECT_EQ(zeile.rfind("r_R,r_m,tiefe_m,einbauwinkel_grad,flaeche_m2,i1_m4,i2_m4,", 0), 0U);
    // Fields are one more than commas: "r_R,r_m,tiefe_m" has two commas and gives 3. Quotes get no
    // special treatment, so a comma inside a field would count too.
    const auto spalten = [](const std::string& z) {
        return std::count(z.begin(), z.end(), ',') + 1;
    };
    EXPECT_EQ(spalten(zeile), 28);
    int zeilen = 0;
    // Below every position on the blade, so that the first row passes the comparison even at 0.
    double vorher = -1;
    while (std::getline(text, zeile)) {
        EXPECT_EQ(spalten(zeile), 28) << zeile;
        // The text before the first comma is the station's position. stod throws on anything that
        // does not begin with a number, which fails the test.
        const double lage = std::stod(zeile.substr(0, zeile.find(',')));
        // Strictly greater: a station written twice fails just like one out of order.
        EXPECT_GT(lage, vorher);
        vorher = lage;
        ++zeilen;
    }
    EXPECT_GE(zeilen, 101);
    // After the loop this holds the last row's position, so the table has to end at the tip, r/R =
    // 1.
    EXPECT_DOUBLE_EQ(vorher, 1);
}

TEST_F(FestigkeitCli, SeiteAlsPdfUndPng) {
    for (const char* datei : {"festigkeit.pdf", "festigkeit.png"}) {
        const Ergebnis e = Cli({"festigkeit", "windrad500.rvk", "--seite", datei, "--dpi", "40"});
        ASSERT_EQ(e.status, kErfolg) << datei << ": " << e.fehler;
        // A lower bound that catches an empty or broken-off page; what is drawn on it is not
        // looked at.
        EXPECT_GT(fs::file_size(datei), 1000U) << datei;
    }
    // Never over the design or its profile.
    for (const char* ziel : {"windrad500.rvk", "naca4412.pro"}) {
        // Measured before the call, so that a refused call can be shown to leave the target's
        // length as it was.
        const auto vorher = fs::file_size(ziel);
        const Ergebnis e = Cli({"festigkeit", "windrad500.rvk", "--seite", ziel});
        EXPECT_EQ(e.status, kFalscherAufruf) << ziel;
        EXPECT_EQ(fs::file_size(ziel), vorher) << ziel;
    }
}

TEST_F(FestigkeitCli, FalscherAufrufGibtEins) {
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        // A piece of the expected message, searched for anywhere in the error text.
        const char* grund;
    };
    // Each list breaks one rule and keeps the rest valid, so that the reason can only come from
    // that rule. The density of 0, for example, comes with strength and modulus; alone it would
    // already be refused as an incomplete material.
    const Fall faelle[] = {
        {"ohne Datei", {"festigkeit"}, "genau eine Entwurfsdatei"},
        {"unbekannter Werkstoff",
         {"festigkeit", "windrad500.rvk", "--werkstoff", "holz"},
         "Unbekannter Werkstoff: holz"},
        {"eigener Werkstoff unvollständig",
         {"festigkeit", "windrad500.rvk", "--dichte", "500"},
         "braucht --dichte, --festigkeit und --emodul"},
        {"beides",
         {"festigkeit", "windrad500.rvk", "--werkstoff", "c24", "--dichte", "500", "--festigkeit",
          "40", "--emodul", "12"},
         "schließen einander aus"},
        {"Dichte außerhalb",
         {"festigkeit", "windrad500.rvk", "--dichte", "0", "--festigkeit", "40", "--emodul", "12"},
         "Die Dichte muss"},
        {"Lastfaktor unter 1",
         {"festigkeit", "windrad500.rvk", "--lastfaktor", "0.5"},
         "Lastfaktor muss"},
        {"Sturm keine Zahl", {"festigkeit", "windrad500.rvk", "--sturm", "stark"}, "stark"},
        {"Durchgang 0", {"festigkeit", "windrad500.rvk", "--durchgang", "0"}, "Durchgehen"},
        {"Format", {"festigkeit", "windrad500.rvk", "--format", "xml"}, "json und csv"},
        {"dpi ohne Seite", {"festigkeit", "windrad500.rvk", "--dpi", "100"}, "--seite"},
        {"Seite ohne Endung", {"festigkeit", "windrad500.rvk", "--seite", "seite.txt"}, ""},
    };
    // The checks inside use EXPECT, so one failing case does not hide those after it; the name
    // says which one it was.
    for (const Fall& f : faelle) {
        const Ergebnis e = Cli(f.args);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.name;
        // A script that redirects the output must not find half a result there.
        EXPECT_TRUE(e.aus.empty()) << f.name;
        EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << f.name << ": " << e.fehler;
        EXPECT_NE(e.fehler.find("Aufruf: ruvek-cli festigkeit"), std::string::npos) << f.name;
    }
    // The help needs no design file, although the same call without --help is refused for lacking
    // one, and its text goes to the output rather than the errors.
    const Ergebnis hilfe = Cli({"festigkeit", "--help"});
    EXPECT_EQ(hilfe.status, kErfolg);
    EXPECT_NE(hilfe.aus.find("ersetzt keinen Festigkeitsnachweis"), std::string::npos);
}

TEST_F(FestigkeitCli, UnbrauchbareEingabeGibtZwei) {
    // A design whose profile has no polars: no loads.
    std::ifstream ein("windrad500.rvk", std::ios::binary);
    // The empty braces make a default iterator, which stands for the end of the stream.
    std::string bytes((std::istreambuf_iterator<char>(ein)), {});
    const std::string name = "naca0012_kontur.pro";
    // Zeros first, then the name: its 19 characters leave 61 of the 80 bytes zero, so nothing of a
    // longer old name stays behind it. Both replacements keep the length, so later bytes do not
    // move.
    bytes.replace(120, 80, std::string(80, '\0'));
    bytes.replace(120, name.size(), name);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
    std::ofstream("ohne_polare.rvk", std::ios::binary) << bytes;
    struct Fall {
        const char* name;
        const char* datei;
    };
    // The type is spelled out because a plain braced list gives the loop nothing to deduce Fall
    // from.
    for (const Fall& f :
         {Fall{"fehlt", "gibt_es_nicht.rvk"}, Fall{"ohne Polare", "ohne_polare.rvk"}}) {
        const Ergebnis e = Cli({"festigkeit", f.datei});
        // The call itself is well formed and only its input is of no use, hence a status other
        // than that of a wrong call.
        EXPECT_EQ(e.status, kUnbrauchbar) << f.name;
        EXPECT_TRUE(e.aus.empty()) << f.name;
        EXPECT_FALSE(e.fehler.empty()) << f.name;
    }
}

} // namespace
