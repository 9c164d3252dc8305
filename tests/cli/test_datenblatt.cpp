// ruvek-cli datenblatt: the data sheet as the dialog shows it, and entries applied as the dialog's
// OK applies them, by the table that the dialog's tests use as well.

#include "Datenblattfaelle.h"
#include "Testhilfen.h"

#include "cli/Befehle.h"
#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using datenblattfaelle::Basis;
using datenblattfaelle::Fall;

// Normal and error output are kept in separate strings, so a test can demand that one of them is
// empty while it reads the other.
struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

// Runs the command inside the test process, so relative file names resolve against the folder that
// the fixture has made current. Each call starts with fresh strings, and no output carries over
// from an earlier one.
Ergebnis Cli(const std::vector<std::string>& args) {
    Ergebnis e;
    e.status = RuvekCli(args, e.aus, e.fehler);
    return e;
}

// Binary mode keeps every byte as stored, which lets the tests compare whole files for equality. A
// file that cannot be opened yields an empty string, not an error.
std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// A working folder of its own with the example design as "rad.rvk".
class Datenblattbefehl : public testing::Test {
protected:
    // The copy goes to a relative name, so it has to come after m_Hier is in place. A failed copy
    // throws here, and the test body does not run.
    Datenblattbefehl() : m_Ordner("ruvek-datenblatt"), m_Hier(m_Ordner.Pfad()) {
        fs::copy_file(fs::path(RUVEK_BEISPIELE) / datenblattfaelle::kBeispiel, "rad.rvk");
    }

    // Declaration order matters: m_Hier takes its path from m_Ordner, so the folder must be
    // constructed first. Destruction runs in reverse, and m_Hier is gone before the folder is.
    testhilfen::Temporaerordner m_Ordner;
    testhilfen::Arbeitsverzeichnis m_Hier;
};

TEST_F(Datenblattbefehl, ZeigtDieTexteDesDialogs) {
    auto e = Cli({"datenblatt", "rad.rvk"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    // Comparing the whole text also pins the order of the fields and the number format. Every
    // value is a quoted string as typed in the dialog, except Vereinfachung, which is a bare
    // number.
    EXPECT_EQ(e.aus, "{\n"
                     "  \"Anstellwinkel\": \"5\",\n"
                     "  \"Auftriebsbeiwert\": \"1.01\",\n"
                     "  \"Gleitzahl\": \"74.1\",\n"
                     "  \"AnzahlFluegel\": \"3\",\n"
                     "  \"Schnellaufzahl\": \"6\",\n"
                     "  \"FluegelbreiteLin\": \"0.5\",\n"
                     "  \"EinbauwinkelLin\": \"0.5\",\n"
                     "  \"VariationM3a\": \"0\",\n"
                     "  \"VariationM3b\": \"0\",\n"
                     "  \"Nabe\": \"0.1\",\n"
                     "  \"ProfilDatei\": \"naca4412.pro\",\n"
                     "  \"Windgeschwindigkeit\": \"8\",\n"
                     "  \"Leistung\": \"500\",\n"
                     "  \"Wirkungsgrad\": \"0.5\",\n"
                     "  \"Vereinfachung\": 0\n"
                     "}\n");
    EXPECT_TRUE(e.fehler.empty());

    // A new design has no method button chosen; numbers the dialog cannot take show as it would.
    ASSERT_EQ(Cli({"neu", "neu.rvk"}).status, kErfolg);
    auto neu = Cli({"datenblatt", "neu.rvk"});
    ASSERT_EQ(neu.status, kErfolg);
    EXPECT_NE(neu.aus.find("\"Vereinfachung\": -1"), std::string::npos) << neu.aus;
    EXPECT_NE(neu.aus.find("\"ProfilDatei\": \"\""), std::string::npos);
}

TEST_F(Datenblattbefehl, FalscheFelderSindFalscherAufruf) {
    const std::string vorher = Inhalt("rad.rvk");
    // In order: no file, a misspelt field, a member name in place of the field name, an entry
    // without "=", a method number that is refused, a method that is no number, and an option in
    // place of FELD=WERT. By contrast, Vereinfachung=-1 passes this stage and fails later with
    // kUnbrauchbar.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"datenblatt"},
             {"datenblatt", "rad.rvk", "Lesitung=800"},
             {"datenblatt", "rad.rvk", "m_Leistung=800"},
             {"datenblatt", "rad.rvk", "Leistung"},
             {"datenblatt", "rad.rvk", "Vereinfachung=6"},
             {"datenblatt", "rad.rvk", "Vereinfachung=zwei"},
             {"datenblatt", "rad.rvk", "--leistung", "800"},
         }) {
        auto e = Cli(args);
        EXPECT_EQ(e.status, kFalscherAufruf) << args.back();
        EXPECT_NE(e.fehler.find("Aufruf: ruvek-cli datenblatt"), std::string::npos) << args.back();
        EXPECT_TRUE(e.aus.empty());
    }
    EXPECT_EQ(Inhalt("rad.rvk"), vorher);
    auto hilfe = Cli({"datenblatt", "--help"});
    EXPECT_EQ(hilfe.status, kErfolg);
    EXPECT_NE(hilfe.aus.find("FELD=WERT"), std::string::npos);
}

TEST_F(Datenblattbefehl, KeinEntwurfWirdNichtUeberschrieben) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the command reads it.
    std::ofstream("fremd.rvk") << "kein Entwurf";
    auto e = Cli({"datenblatt", "fremd.rvk", "Leistung=800", "Vereinfachung=0"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.fehler.find("falsches Format"), std::string::npos);
    EXPECT_EQ(Inhalt("fremd.rvk"), "kein Entwurf");
    EXPECT_EQ(Cli({"datenblatt", "fehlt.rvk"}).status, kUnbrauchbar);
}

TEST_F(Datenblattbefehl, SpeichertNurDasDatenblatt) {
    // Fields the data sheet does not edit keep their values; saving resets what every save
    // resets.
    auto e = Cli({"datenblatt", "rad.rvk", "Leistung=800", "Vereinfachung=-1", "Gleitzahl=60"});
    ASSERT_EQ(e.status, kUnbrauchbar); // no method chosen
    EXPECT_NE(e.fehler.find(DatenblattFehlertext(12)), std::string::npos) << e.fehler;

    // Loaded after the refused call, so the comparison below spans just the one successful save.
    CRuvekDoc vorher;
    ASSERT_TRUE(vorher.DateiOeffnen("rad.rvk"));
    auto ok = Cli({"datenblatt", "rad.rvk", "Leistung=800"});
    ASSERT_EQ(ok.status, kErfolg) << ok.fehler;
    EXPECT_NE(ok.aus.find("\"Leistung\": \"800\""), std::string::npos);
    CRuvekDoc nachher;
    ASSERT_TRUE(nachher.DateiOeffnen("rad.rvk"));
    EXPECT_EQ(nachher.m_Daten.m_Leistung, 800.0);
    EXPECT_EQ(nachher.m_Daten.m_AnzahlSchnitte, vorher.m_Daten.m_AnzahlSchnitte);
    EXPECT_EQ(nachher.m_Daten.m_SchnittPosition, vorher.m_Daten.m_SchnittPosition);
    EXPECT_EQ(std::memcmp(nachher.m_Daten.m_Reserve4, vorher.m_Daten.m_Reserve4,
                          sizeof vorher.m_Daten.m_Reserve4),
              0);
    // No temporary file of the atomic save is left behind.
    std::size_t dateien = 0;
    // The folder started with rad.rvk alone and neither call creates another file, so exactly one
    // entry must remain.
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(".")) {
        ++dateien;
    }
    EXPECT_EQ(dateien, 1u);
}

class Datenblattfall : public Datenblattbefehl, public testing::WithParamInterface<Fall> {};

// A case ends in one of three ways: a field's text is refused, a numbered rule is broken, or the
// entries are saved. The first two share the branch that demands an unchanged file.
TEST_P(Datenblattfall, WieImDialog) {
    const Fall& f = GetParam();
    // The fixture has already put the example at rad.rvk, so the new design needs --ueberschreiben
    // to replace it. The snapshot below follows this step and therefore holds the file the case
    // really starts from.
    if (f.basis == Basis::NeuerEntwurf) {
        ASSERT_EQ(Cli({"neu", "rad.rvk", "--ueberschreiben"}).status, kErfolg);
    }
    const std::string vorher = Inhalt("rad.rvk");
    std::vector<std::string> args = {"datenblatt", "rad.rvk"};
    for (const auto& eingabe : f.eingaben) {
        args.push_back(std::string(eingabe.feld) + "=" + eingabe.text);
    }
    auto e = Cli(args);

    if (f.verweigerung != nullptr || f.regel != 0) {
        EXPECT_EQ(e.status, kUnbrauchbar);
        EXPECT_TRUE(e.aus.empty());
        EXPECT_EQ(Inhalt("rad.rvk"), vorher); // nothing written
        // A refused text takes precedence over a rule when a case sets both. The space and quote
        // after the field name keep a longer name with the same beginning from matching.
        if (f.verweigerung != nullptr) {
            EXPECT_NE(e.fehler.find(std::string(f.verweigertesFeld) + " \""), std::string::npos)
                << e.fehler;
            EXPECT_NE(e.fehler.find(f.verweigerung), std::string::npos) << e.fehler;
        } else {
            // Equality, not a search: the rule's message and a newline must be the entire error
            // output.
            EXPECT_EQ(e.fehler, DatenblattFehlertext(f.regel) + "\n");
        }
        return;
    }
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_TRUE(e.fehler.empty());
    CRuvekDoc dokument;
    // Reads the file back from disk, so the checks below see what was stored and not what the
    // command printed.
    ASSERT_TRUE(dokument.DateiOeffnen("rad.rvk"));
    for (const auto& wert : f.gespeichert) {
        EXPECT_EQ(datenblattfaelle::Feldwert(dokument.m_Daten, wert.feld), wert.wert) << wert.feld;
    }
    // A null pointer means that the case makes no statement about the profile file.
    if (f.profilDatei != nullptr) {
        EXPECT_EQ(ProfilDateiName(dokument.m_Daten), f.profilDatei);
    }
}

// The case name becomes the suffix of the test name. GoogleTest requires these suffixes to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, Datenblattfall, testing::ValuesIn(datenblattfaelle::Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
