/*
 * Drives the command line from argument list to exit status, captured output and files on disk.
 * Most tests call RuvekCli in the same process through Cli; those about signals, redirection,
 * file-size limits or Qt logging start the built program at RUVEK_CLI through a shell. The fixture
 * gives each test a fresh folder and makes it the working directory, where the relative names in
 * commands and helpers meet. Most designs come from letting neu write the 480-byte record,
 * patching values in at fixed offsets and saving it again. The working directory belongs to the
 * whole process, so tests within one process must run one after another.
 */
#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one call left behind: the exit status, the text meant for stdout in aus and the text meant
// for stderr in fehler. Keeping the two texts apart lets a test demand that a refused command
// prints no partial result while still giving a reason.
struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

// The list holds the arguments without the program name, so its first element is the command and
// an empty list is a call with no command at all. The call runs in this process and sees the
// fixture's working directory; nothing passes through a shell, so names with escape characters or
// spaces arrive unchanged.
Ergebnis Cli(std::vector<std::string> args) {
    Ergebnis e;
    e.status = RuvekCli(args, e.aus, e.fehler);
    return e;
}

// Reads the raw bytes up to the end of the stream. A file that cannot be opened gives an empty
// vector, just like an empty file, so a size of 0 does not prove that the file exists; tests that
// care about this ask fs::exists as well.
std::vector<std::uint8_t> LeseDatei(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces whatever the file held. The stream is closed when the function returns, so a command
// called next sees the complete bytes. A failed write is not reported here, and the folder has to
// exist already.
void SchreibeDatei(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Copies the object representation of wert, so T decides how many bytes change: 500.0 writes 8
// bytes as a double, while an int32 field needs the explicit template argument to write exactly 4.
// There is no bounds check; offset + sizeof(T) must lie within bytes, which holds for the offsets
// used here in a 480-byte record.
template <typename T> void Setze(std::vector<std::uint8_t>& bytes, std::size_t offset, T wert) {
    std::memcpy(bytes.data() + offset, &wert, sizeof wert); // the test host is little-endian
}

// A temporary working directory with the example profile, left again at the end.
class CliTest : public ::testing::Test {
protected:
    // Order matters: the old working directory is saved first, the example profile is copied into
    // the new folder, and the change of directory comes last. After it, "windrad.rvk" and
    // "naca4412.pro" in a command mean files in this folder.
    void SetUp() override {
        m_Vorher = fs::current_path();
        // The process id and the test name together make the folder unique, so test processes
        // running side by side do not share files. Two calls within one test do share the folder,
        // which the tests on overwriting rely on.
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_cli_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run with the same process id may have left. Without it a
        // stale file could turn a first write into a refused overwrite, or upset the tests that
        // compare the whole folder listing.
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
        fs::copy_file(fs::path(RUVEK_BEISPIELE) / "naca4412.pro", m_Ordner / "naca4412.pro");
        fs::current_path(m_Ordner);
    }
    // The working directory is restored before the folder is deleted, so the process is not left
    // standing in a directory that no longer exists when the next SetUp asks for current_path.
    void TearDown() override {
        fs::current_path(m_Vorher);
        fs::remove_all(m_Ordner);
    }

    // The 500 W design: 3 blades, tip-speed ratio 6, 8 m/s, efficiency 0.5.
    std::vector<std::uint8_t> Entwurf500() {
        // The base record comes from the neu command itself, so every test using this helper also
        // depends on neu. The file neu.rvk stays in the folder, which is why later folder listings
        // expect it. EXPECT is used because gtest's ASSERT macros cannot return from a function
        // with a result; --ueberschreiben lets one test call the helper repeatedly.
        EXPECT_EQ(Cli({"neu", "neu.rvk", "--ueberschreiben"}).status, kErfolg);
        auto bytes = LeseDatei("neu.rvk");
        // The offsets form the record's layout as these tests use it: doubles on multiples of 8,
        // int32 values at 24, 200 and 208. Other tests patch further fields in the returned bytes:
        // 72 for the section position, 88 for the hub ratio, 112 for the section scale and 208 for
        // the section steps.
        Setze(bytes, 16, 500.0);
        Setze<std::int32_t>(bytes, 24, 3);
        Setze(bytes, 32, 6.0);
        Setze(bytes, 40, 8.0);
        Setze(bytes, 48, 0.5);
        Setze(bytes, 56, 5.0);
        Setze(bytes, 64, 1.0);
        Setze(bytes, 80, 60.0);
        // 13 bytes are the 12 characters of the name and its terminating zero. Tests that put a
        // shorter name here have to write their own zero, or the tail of this one could run on
        // behind it.
        std::memcpy(bytes.data() + 120, "naca4412.pro", 13);
        // The number of the blade form. 1 is the form that the JSON reports as "methode": 1; 0
        // means that no form is chosen, and the values up to 6 are gone through in a later test.
        Setze<std::int32_t>(bytes, 200, 1);
        return bytes;
    }

    // Both paths are set in SetUp and used again in TearDown. m_Ordner is also needed inside
    // tests, to build an absolute name for a file or to list the folder.
    fs::path m_Vorher;
    fs::path m_Ordner;
};

// Wrong usage must be noticed from the arguments alone: a.rvk and b.rvk do not exist in the
// folder, and still the status has to be kFalscherAufruf rather than that of an unusable file. The
// usage text belongs in fehler, and aus stays empty so that a consumer of the JSON never receives
// help text.
TEST_F(CliTest, FalscherAufrufGibtEinsUndHilfe) {
    struct Fall {
        const char* name;
        std::vector<std::string> args;
    };
    // The cases cover a missing command, an unknown one, a file too few and a file too many, a
    // value outside its range (4), a value that is no number, an option short of its second value,
    // a zero width and an unknown option. The name labels the failing row in the gtest message.
    const Fall faelle[] = {
        {"ohneBefehl", {}},
        {"unbekannterBefehl", {"zeichnen"}},
        {"neuOhneDatei", {"neu"}},
        {"entwurfZweiDateien", {"entwurf", "a.rvk", "b.rvk"}},
        {"massstabsartAusserhalb", {"entwurf", "a.rvk", "--massstabsart", "4"}},
        {"massstabsartKeineZahl", {"entwurf", "a.rvk", "--massstabsart", "zwei"}},
        {"druckerOhneHoehe", {"entwurf", "a.rvk", "--drucker", "200"}},
        {"druckerNull", {"entwurf", "a.rvk", "--drucker", "0", "280"}},
        {"unbekannteOption", {"entwurf", "a.rvk", "--farbe", "rot"}},
    };
    for (const auto& f : faelle) {
        auto e = Cli(f.args);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.name;
        EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos) << f.name;
        EXPECT_TRUE(e.aus.empty()) << f.name;
    }
}

// Help that was asked for is a success and goes to aus, the opposite of the usage text after a
// wrong call, which goes to fehler. The first element names its type in full because the type of
// the list is deduced from it; the inner braces alone could not supply it.
TEST_F(CliTest, HilfeAufJederEbene) {
    for (auto args : {std::vector<std::string>{"--help"},
                      {"neu", "--help"},
                      {"entwurf", "--help"},
                      {"profil", "--help"}}) {
        auto e = Cli(args);
        EXPECT_EQ(e.status, kErfolg) << args[0];
        EXPECT_NE(e.aus.find("Aufruf:"), std::string::npos) << args[0];
    }
}

// The sequence matters: create, damage the file to 3 bytes, try again without the option, then
// with it. The 3-byte file makes the outcome visible by size alone: still 3 after the refusal, 480
// after the permitted replacement.
TEST_F(CliTest, NeuSchreibtDenGrundentwurfUndUeberschreibtNichtUngefragt) {
    ASSERT_EQ(Cli({"neu", "windrad.rvk"}).status, kErfolg);
    auto bytes = LeseDatei("windrad.rvk");
    ASSERT_EQ(bytes.size(), 480U);
    // Ten bytes are compared: nine characters and the zero behind them, so the terminator is part
    // of the expected signature.
    EXPECT_EQ(std::memcmp(bytes.data(), "NV/QT/2.X", 10), 0);

    SchreibeDatei("windrad.rvk", {1, 2, 3});
    auto e = Cli({"neu", "windrad.rvk"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_EQ(LeseDatei("windrad.rvk").size(), 3U); // the user's file is untouched
    EXPECT_EQ(Cli({"neu", "windrad.rvk", "--ueberschreiben"}).status, kErfolg);
    EXPECT_EQ(LeseDatei("windrad.rvk").size(), 480U);
}

// Pins the JSON of a design that can be computed. Numbers are searched as text, so a pattern such
// as "2.00" matches the beginning of a longer number, and changes in spacing or in the spelling of
// a key break the test as well as changes in the results.
TEST_F(CliTest, EntwurfDesBeispielsAlsJson) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"entwurf", "windrad.rvk"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    const std::string& j = e.aus;
    EXPECT_NE(j.find("\"gueltig\": true"), std::string::npos) << j;
    EXPECT_NE(j.find("\"methode\": 1"), std::string::npos);
    EXPECT_NE(j.find("\"titel\": \"windrad.rvk\""), std::string::npos);
    // The page is measured in tenths of a millimetre with y counting upwards, so the 200 x 300 mm
    // screen page has the width 2000 and the height -3000.
    EXPECT_NE(j.find("\"breite\": 2000"), std::string::npos);
    EXPECT_NE(j.find("\"hoehe\": -3000"), std::string::npos);
    EXPECT_NE(j.find("\"massstab_rad\": 18"), std::string::npos);
    EXPECT_NE(j.find("\"durchmesser\": 2.00"), std::string::npos); // 2.0027... m
    // The angle between neighbouring blades: 360 degrees divided by 3 blades.
    EXPECT_NE(j.find("\"fluegelteilung\": 120"), std::string::npos);
    EXPECT_NE(j.find("\"meldungen\": []"), std::string::npos);
    EXPECT_EQ(j.find("null"), std::string::npos);
    // Ten stations from r/R = 0.1 to 1.
    std::size_t n = 0;
    // Counts the key with both quotation marks, so a longer key containing the same word would not
    // count. Searching on from p + 1 moves past the current hit; starting at p would find the same
    // one forever.
    for (auto p = j.find("\"fluegeltiefe_projektion\""); p != std::string::npos;
         p = j.find("\"fluegeltiefe_projektion\"", p + 1)) {
        ++n;
    }
    EXPECT_EQ(n, 10U);
}

// The printer area replaces the screen page in the reported size: 202 mm becomes 2020 and 289 mm
// becomes -2890, in tenths of a millimetre. The "technologie": 2 entry has to appear along with
// it, so the choice of device reaches the result and not just the page size.
TEST_F(CliTest, EntwurfAufDemDruckerNimmtDessenSeite) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"entwurf", "windrad.rvk", "--drucker", "202", "289", "--massstabsart", "3"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"breite\": 2020"), std::string::npos);
    EXPECT_NE(e.aus.find("\"hoehe\": -2890"), std::string::npos);
    EXPECT_NE(e.aus.find("\"technologie\": 2"), std::string::npos);
}

// Separates two kinds of unusable input. A file that is not there yields no JSON at all, only a
// message, while a file that opens but cannot be computed still yields JSON with "gueltig": false.
// All three end with kUnbrauchbar, so a script can tell them from wrong usage by the status alone.
TEST_F(CliTest, UnbrauchbareEingabenGebenZwei) {
    SchreibeDatei("kaputt.rvk", {'N', 'V'});
    auto bytes = Entwurf500();
    Setze<std::int32_t>(bytes, 24, 0); // no blades: 360 / 0
    SchreibeDatei("ohne_fluegel.rvk", bytes);

    auto fehlt = Cli({"entwurf", "gibt_es_nicht.rvk"});
    EXPECT_EQ(fehlt.status, kUnbrauchbar);
    EXPECT_TRUE(fehlt.aus.empty());
    EXPECT_FALSE(fehlt.fehler.empty());

    // A file with a wrong signature opens as a default design, which cannot be computed.
    auto kaputt = Cli({"entwurf", "kaputt.rvk"});
    EXPECT_EQ(kaputt.status, kUnbrauchbar);
    EXPECT_NE(kaputt.aus.find("falsches Format"), std::string::npos);
    EXPECT_NE(kaputt.aus.find("\"gueltig\": false"), std::string::npos);

    auto ohne = Cli({"entwurf", "ohne_fluegel.rvk"});
    EXPECT_EQ(ohne.status, kUnbrauchbar);
    EXPECT_NE(ohne.aus.find("\"gueltig\": false"), std::string::npos);
    // A design without a result lists no stations instead of stations full of invalid numbers. The
    // text nan is excluded because JSON has no such number and a parser would reject the whole
    // output.
    EXPECT_NE(ohne.aus.find("\"stationen\": []"), std::string::npos);
    EXPECT_EQ(ohne.aus.find("nan"), std::string::npos);
}

// A profile with contour points and no polar data makes this blade form impossible. The command
// does not fail: it falls back to form 1, still ends with kErfolg and explains the change in a
// message, so a caller has to compare "methode" with what the record asked for.
TEST_F(CliTest, Methode5OhnePolareMeldetDenRueckfall) {
    // The header announces 4 points for each of the two contours, and nothing follows them, so the
    // file has no polars. The stream is a temporary that is closed at the semicolon, so the file
    // is complete before the command opens it.
    std::ofstream("kontur.pro") << "a=4 b=4\n0 0\n0.3 0.05\n0.6 0.04\n1 0\n"
                                   "0 0\n0.3 -0.02\n0.6 -0.01\n1 0\n";
    auto bytes = Entwurf500();
    // "kontur.pro" has 10 characters, and the three zeros fill the 13 bytes that "naca4412.pro"
    // and its terminator occupied. Copying the name alone would leave "ro" of the old name behind
    // it.
    std::memcpy(bytes.data() + 120, "kontur.pro\0\0\0", 13);
    // 6 in the record is the form the message calls "Methode 5"; the two numberings differ by one
    // here.
    Setze<std::int32_t>(bytes, 200, 6);
    SchreibeDatei("m5.rvk", bytes);
    auto e = Cli({"entwurf", "m5.rvk"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"methode\": 1"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("Nach Methode 5 kann der Flügel nicht vereinfacht werden"),
              std::string::npos);
}

// The real program: JSON on stdout, messages on stderr, the exit status as documented.
TEST_F(CliTest, ProgrammTrenntAusgabeUndMeldungen) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    // The shell starts in the fixture's folder because a child process inherits the working
    // directory, so the relative names work here too. Sending the two streams to separate files is
    // the point: with 2>&1 a message on the wrong stream would go unnoticed.
    std::string befehl =
        std::string(RUVEK_CLI) + " entwurf gibt_es_nicht.rvk 2>fehler.txt >aus.txt";
    int status = std::system(befehl.c_str());
    // The value from std::system is a wait status, not the exit code. WEXITSTATUS has a meaning
    // only after WIFEXITED has held, hence an ASSERT here and an EXPECT for the code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kUnbrauchbar);
    EXPECT_EQ(LeseDatei("aus.txt").size(), 0U);
    EXPECT_GT(LeseDatei("fehler.txt").size(), 0U);

    befehl = std::string(RUVEK_CLI) + " entwurf windrad.rvk 2>fehler.txt >aus.txt";
    status = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kErfolg);
    auto aus = LeseDatei("aus.txt");
    // The first byte on stdout has to be the opening brace, so no banner or warning may precede
    // the JSON. front() needs a non-empty vector, so a run without output would fail here in an
    // uncontrolled way; the status is checked before it.
    EXPECT_EQ(aus.front(), '{');
    EXPECT_EQ(LeseDatei("fehler.txt").size(), 0U);
}

} // namespace

namespace {

// One lookup inside the range of the polars and one far outside it. An angle of 5 degrees gives
// "auftrieb_ausserhalb": false and no messages; 120 degrees turns the flag to true, so a value
// beyond the table is marked in the JSON and not passed off as measured data.
TEST_F(CliTest, ProfilMitNachschlagen) {
    auto e = Cli({"profil", "naca4412.pro", "--alpha", "5"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"kontur1\": ["), std::string::npos);
    EXPECT_NE(e.aus.find("\"kontur2_fit\": ["), std::string::npos);
    EXPECT_NE(e.aus.find("\"auftrieb_ausserhalb\": false"), std::string::npos);
    EXPECT_NE(e.aus.find("\"meldungen\": []"), std::string::npos);
    EXPECT_EQ(e.aus.find("null"), std::string::npos);

    auto weit = Cli({"profil", "naca4412.pro", "--alpha", "120"});
    EXPECT_NE(weit.aus.find("\"auftrieb_ausserhalb\": true"), std::string::npos);
}

// A missing profile still produces JSON, with the message inside it and the lookup marked as out
// of range, and the same message goes to stderr. The exact comparison of fehler makes sure that it
// appears once and that nothing else is added.
TEST_F(CliTest, FehlendesProfilWirdGemeldetUndIstUnbrauchbar) {
    auto e = Cli({"profil", "fehlt.pro", "--alpha", "5"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.aus.find("fehlt.pro nicht gefunden!"), std::string::npos);
    EXPECT_NE(e.aus.find("\"auftrieb_ausserhalb\": true"), std::string::npos);
    EXPECT_EQ(e.fehler, "fehlt.pro nicht gefunden!\n");
}

} // namespace

namespace {

// Runs the forms 0 to 6 over the same design. Each number has to come back unchanged in "methode",
// which shows that no fallback took place for a profile with polars. Form 0 is the exception in
// status: it ends with kUnbrauchbar and says that no blade form is chosen, yet its JSON still
// reports the 0.
TEST_F(CliTest, EntwurfRechnetJedeFluegelformUndOhneFormNichts) {
    for (std::int32_t methode = 0; methode <= 6; ++methode) {
        auto bytes = Entwurf500();
        Setze<std::int32_t>(bytes, 200, methode);
        SchreibeDatei("m.rvk", bytes);
        auto e = Cli({"entwurf", "m.rvk"});
        std::string erwartet = "\"methode\": " + std::to_string(methode);
        EXPECT_NE(e.aus.find(erwartet), std::string::npos) << methode << e.aus;
        if (methode == 0) {
            EXPECT_EQ(e.status, kUnbrauchbar);
            EXPECT_NE(e.aus.find("keine Flügelform"), std::string::npos);
        } else {
            EXPECT_EQ(e.status, kErfolg) << methode << e.fehler;
            EXPECT_EQ(e.aus.find("null"), std::string::npos) << methode;
        }
    }
}

} // namespace

namespace {

// Evaluates a single blade strip at tip-speed ratio 6 and relative radius 0.7. The loop asks just
// for the presence of the fields; the values are pinned by phi0 below and by the comparison with
// the curve sum further down.
TEST_F(CliTest, ElementRechnetEinenStreifen) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"element", "windrad.rvk", "--lambda", "6", "--x", "0.7"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    for (const char* feld :
         {"\"phi0\"", "\"phi_auftrieb\"", "\"phi_widerstand\"", "\"auftriebsanteil\"",
          "\"widerstandsanteil\"", "\"einbauwinkel\"", "\"fluegeltiefe\"", "\"auswertungen\""}) {
        EXPECT_NE(e.aus.find(feld), std::string::npos) << feld;
    }
    EXPECT_NE(e.aus.find("\"auftrieb_ausserhalb\": false"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("\"nicht_konvergiert\": false"), std::string::npos);
    EXPECT_EQ(e.aus.find("null"), std::string::npos);
    // phi0 = atan(1 / (0.7 * 6)) in degrees (with the program's pi) = 13.392...
    EXPECT_NE(e.aus.find("\"phi0\": 13.39"), std::string::npos) << e.aus;
}

// The number after "schluessel": in a JSON text (17 significant digits: the double itself).
double JsonZahl(const std::string& json, const std::string& schluessel) {
    // The search pattern is the key, its two quotation marks, the colon and a space, that is
    // schluessel.size() + 4 characters, and the number starts right behind it. The first
    // occurrence counts. A missing key fails the test and returns 0, so the calling sum goes on
    // with a harmless number instead of reading at a wrong position.
    auto p = json.find("\"" + schluessel + "\": ");
    EXPECT_NE(p, std::string::npos) << schluessel;
    return p == std::string::npos ? 0
                                  : std::strtod(json.c_str() + p + schluessel.size() + 4, nullptr);
}

// element computes one strip of the curve sums, strip width included: on a design with a hub
// (d = 0.2, where the width (1 - d)·(1 - d)/50·R differs from a plain fiftieth of the blade by
// the factor 1 - d), z·Σ λ·x·(L·sin φ1 - D·cos φ2) over the strips that element reports, from
// the hub to the tip in steps of (1 - d)/50, is the Cp of the curve at its first point. The
// sum is the chart's, in its order, so only the products' rounding may differ.
TEST_F(CliTest, ElementIstEinStreifenDerKennliniensumme) {
    auto bytes = Entwurf500();
    const double nabe = 0.2;
    // With a hub of 0 the factor 1 - d would be 1, and a missing or doubled factor in the strip
    // width would not show. With 0.2 it is 0.8, so such a mistake shifts the sum by 20 percent or
    // more, far beyond the tolerance.
    Setze(bytes, 88, nabe);
    SchreibeDatei("nabe.rvk", bytes);
    auto csv = Cli({"kennlinie", "nabe.rvk", "--art", "cp", "--format", "csv"});
    ASSERT_EQ(csv.status, kErfolg) << csv.fehler;
    char* ende = nullptr;
    // The first CSV row is "lambda,cp". strtod stops at the comma and leaves ende pointing to it,
    // so the second number starts at ende + 1. ende points into csv.aus, which must therefore stay
    // unchanged until cp has been read.
    const double lambda = std::strtod(csv.aus.c_str(), &ende);
    ASSERT_EQ(*ende, ',');
    const double cp = std::strtod(ende + 1, nullptr);
    ASSERT_GT(cp, 0);

    // Shortened to the digits the program uses. A more exact pi would convert the printed degrees
    // back to slightly different angles, and the difference could be mistaken for an error in the
    // strips.
    const double pi = 3.14159265;
    // (1 - 0.2) / 50 = 0.016, so the stations are 0.2, 0.216, 0.232 and so on up to 1.
    const double delta = (1 - nabe) / 50;
    double summe = 0;
    int stationen = 0;
    // x is built by repeated addition, as in the chart, so that the stations carry the same
    // rounding; computing 0.2 + i * 0.016 could give other last digits. The limit of 60 merely
    // ends the loop should the step ever be wrong, since no more than 51 stations are expected.
    for (double x = nabe; x <= 1 && stationen < 60; x += delta, ++stationen) {
        char lambdaText[32];
        char xText[32];
        // 17 significant digits are enough to bring any double back unchanged, so the command
        // works with exactly the lambda and x of this loop. With fewer digits the strip would be
        // computed at a slightly different place.
        std::snprintf(lambdaText, sizeof lambdaText, "%.17g", lambda);
        std::snprintf(xText, sizeof xText, "%.17g", x);
        auto e = Cli({"element", "nabe.rvk", "--lambda", lambdaText, "--x", xText});
        ASSERT_EQ(e.status, kErfolg) << e.fehler;
        ASSERT_NE(e.aus.find("\"auftrieb_ausserhalb\": false"), std::string::npos) << e.aus;
        // The command prints angles in degrees while sin and cos take radians, hence the factor pi
        // / 180. The lift term has its own angle, phi_auftrieb, and the drag term below has
        // phi_widerstand; using one angle for both would give another sum.
        const double A = JsonZahl(e.aus, "auftriebsanteil") *
                         std::sin(JsonZahl(e.aus, "phi_auftrieb") * pi / 180);
        const double B = JsonZahl(e.aus, "widerstandsanteil") *
                         std::cos(JsonZahl(e.aus, "phi_widerstand") * pi / 180);
        summe += lambda * x * (A - B);
    }
    // 51 stations, or 50 where the repeated addition carries the last one past the tip.
    EXPECT_GE(stationen, 50);
    // 3 is the number of blades that Entwurf500 writes into the record. The tolerance is relative
    // to cp and leaves room for rounding alone.
    EXPECT_NEAR(3 * summe, cp, 1e-12 * cp);
}

// A strip needs polars, so the contour-only profile is unusable input, status 2. The other three
// calls have a good design and a wrong argument, status 1: x beyond the tip, a tip-speed ratio of
// 0 (which the angle atan(1 / (x * lambda)) would divide by) and a missing --lambda.
TEST_F(CliTest, ElementOhnePolareOderMitFalschenWertenWirdAbgelehnt) {
    std::ofstream("kontur.pro") << "a=4 b=4\n0 0\n0.3 0.05\n0.6 0.04\n1 0\n"
                                   "0 0\n0.3 -0.02\n0.6 -0.01\n1 0\n";
    auto bytes = Entwurf500();
    std::memcpy(bytes.data() + 120, "kontur.pro\0\0\0", 13);
    SchreibeDatei("ohne_polare.rvk", bytes);
    EXPECT_EQ(Cli({"element", "ohne_polare.rvk", "--lambda", "6", "--x", "0.5"}).status,
              kUnbrauchbar);
    SchreibeDatei("windrad.rvk", Entwurf500());
    EXPECT_EQ(Cli({"element", "windrad.rvk", "--lambda", "6", "--x", "1.5"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"element", "windrad.rvk", "--lambda", "0", "--x", "0.5"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"element", "windrad.rvk", "--x", "0.5"}).status, kFalscherAufruf);
}

} // namespace

namespace {

// Counts page objects by searching the raw file for their type entry. "/Type /Page" is also the
// beginning of "/Type /Pages", the node of the page tree, so the twelfth character decides. This
// works as long as the file writes these entries uncompressed and with one space; a file that does
// not exist gives 0.
std::size_t PdfSeiten(const fs::path& p) {
    auto bytes = LeseDatei(p);
    std::string text(bytes.begin(), bytes.end());
    std::size_t n = 0;
    for (auto pos = text.find("/Type /Page"); pos != std::string::npos;
         pos = text.find("/Type /Page", pos + 1)) {
        if (text.compare(pos, 12, "/Type /Pages") != 0) {
            ++n;
        }
    }
    return n;
}

// The protocol lists the drawing calls as text, one per line. The line breaks in the first two
// patterns tie them to whole lines, so a coordinate with an extra digit at either end would not
// match. This catches a shift of the frame or a caption without comparing images.
TEST_F(CliTest, ZeichneProtokollDerDatenblattseite) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"zeichne", "windrad.rvk", "--anzeige", "rad", "--format", "protokoll"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\nRectangle 12 -6 1940 -2940\n"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("\nTextOut 60 -69 \"NORVALT\"\n"), std::string::npos);
    EXPECT_NE(e.aus.find("\nSelectObject Pen "), std::string::npos);
}

// --modell beide draws the window's "BEM-Vergleich" page: the dashed cross-check and the
// legend; eigen is the page without them; other charts refuse it.
TEST_F(CliTest, ZeichneKennlinieMitBeidenModellen) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    // The three coefficient charts accept the cross-check. Leaving --modell out and giving eigen
    // must produce the same text byte for byte, so the option's default cannot drift from its
    // named value. The quotation marks in the pattern make it match the legend's text as a whole.
    for (const char* kennlinie : {"cp", "cm", "cs"}) {
        auto eigen =
            Cli({"zeichne", "windrad.rvk", "--anzeige", kennlinie, "--format", "protokoll"});
        auto eigen2 = Cli({"zeichne", "windrad.rvk", "--anzeige", kennlinie, "--modell", "eigen",
                           "--format", "protokoll"});
        auto beide = Cli({"zeichne", "windrad.rvk", "--anzeige", kennlinie, "--modell", "beide",
                          "--format", "protokoll"});
        ASSERT_EQ(beide.status, kErfolg) << beide.fehler;
        EXPECT_EQ(eigen.aus, eigen2.aus) << kennlinie;
        EXPECT_EQ(eigen.aus.find("\"BEM\""), std::string::npos) << kennlinie;
        EXPECT_NE(beide.aus.find("\"BEM\""), std::string::npos) << kennlinie;
        EXPECT_NE(beide.aus.find("\"Blattmodell\""), std::string::npos) << kennlinie;
    }
    EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "betrieb", "--modell", "beide",
                   "--format", "protokoll"})
                  .status,
              kFalscherAufruf);
    // zeichne accepts eigen and beide but not bem alone, unlike kennlinie, which can print the
    // cross-check by itself.
    EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "cp", "--modell", "bem", "--format",
                   "protokoll"})
                  .status,
              kFalscherAufruf);
}

// Without --format the file extension chooses the output format. The 30 dpi keep the PNG small and
// the test quick. The size limit of 100 bytes just proves that something was written; the page
// count afterwards checks that each of these displays fills a single PDF page, the large print
// included.
TEST_F(CliTest, ZeichneInJedesFormat) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    for (const char* anzeige : {"rad", "schnitt", "grossdruck", "fluegel"}) {
        for (const char* endung : {"pdf", "svg", "png"}) {
            std::string datei = std::string(anzeige) + "." + endung;
            auto e =
                Cli({"zeichne", "windrad.rvk", "--anzeige", anzeige, "-o", datei, "--dpi", "30"});
            ASSERT_EQ(e.status, kErfolg) << anzeige << " " << endung << ": " << e.fehler;
            auto bytes = LeseDatei(datei);
            ASSERT_GT(bytes.size(), 100U) << datei;
        }
        EXPECT_EQ(PdfSeiten(std::string(anzeige) + ".pdf"), 1U) << anzeige;
    }
}

// The export file is written beside the protocol, one point per line as two numbers. sscanf
// returns how many it could read, so a line with text or with one number fails and is printed.
TEST_F(CliTest, ZeichneSchnittMitExportSchreibtDieKoordinaten) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"zeichne", "windrad.rvk", "--anzeige", "schnitt", "--schnitt", "0.7",
                  "--massstab", "2", "--export-datei", "schnitt.txt", "--format", "protokoll"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    std::ifstream f("schnitt.txt");
    std::string zeile;
    int zeilen = 0;
    while (std::getline(f, zeile)) {
        ++zeilen;
        double x = 0;
        double y = 0;
        ASSERT_EQ(std::sscanf(zeile.c_str(), "%lf  %lf", &x, &y), 2) << zeile;
    }
    // 59 segments per contour, 11 or 12 points each.
    EXPECT_GE(zeilen, 2 * 59 * 11);
    EXPECT_LE(zeilen, 2 * 59 * 12);
}

// A complete print has the rotor page, the blade page and one page for each section position. With
// a hub ratio of 0.2 and 4 steps the positions are (1 - 0.2) / 4 = 0.2 apart, which makes 5
// sections including both ends and 7 pages in all.
TEST_F(CliTest, KomplettUndGrossdruckAlsPdf) {
    auto bytes = Entwurf500();
    Setze(bytes, 88, 0.2);              // hub ratio
    Setze<std::int32_t>(bytes, 208, 4); // section steps
    SchreibeDatei("windrad.rvk", bytes);
    auto k = Cli({"komplett", "windrad.rvk", "-o", "komplett.pdf"});
    ASSERT_EQ(k.status, kErfolg) << k.fehler;
    EXPECT_EQ(PdfSeiten("komplett.pdf"), 7U); // rotor, blade, r/R 0.2 0.4 0.6 0.8 1.0

    auto g = Cli(
        {"grossdruck", "windrad.rvk", "--schnitt", "0.2", "--massstab", "0.5", "-o", "gross.pdf"});
    ASSERT_EQ(g.status, kErfolg) << g.fehler;
    EXPECT_GT(PdfSeiten("gross.pdf"), 1U); // a 0.2 R section at twice true size needs pages
}

// Patches one double at a time into a good design and expects an orderly exit status. A hub ratio
// of 1 leaves no blade and is unusable, while 0 is a legal blade reaching to the axis, so the
// check must not refuse both ends of the range.
TEST_F(CliTest, FeindlicheEntwuerfeEndenMitMeldungOderSeite) {
    struct Fall {
        const char* name;
        std::vector<std::string> befehl;
        std::size_t offset;
        double wert;
        int status;
    };
    // NaN needs cases of its own because every ordered comparison with it is false: a test written
    // as "value <= 0 is refused" lets it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall faelle[] = {
        {"nabeEins",
         {"zeichne", "h.rvk", "--anzeige", "rad", "--format", "protokoll"},
         88,
         1.0,
         kUnbrauchbar},
        {"nabeNull",
         {"zeichne", "h.rvk", "--anzeige", "fluegel", "--format", "protokoll"},
         88,
         0.0,
         kErfolg},
        // A section scale that no page can show: the input cannot be used.
        {"massstabNull",
         {"zeichne", "h.rvk", "--anzeige", "schnitt", "--format", "protokoll"},
         112,
         0.0,
         kUnbrauchbar},
        {"massstabNaN", {"grossdruck", "h.rvk", "-o", "g.pdf"}, 112, nan, kUnbrauchbar},
        {"leistungNaN", {"komplett", "h.rvk", "-o", "k.pdf"}, 16, nan, kUnbrauchbar},
    };
    for (const auto& f : faelle) {
        auto bytes = Entwurf500();
        Setze(bytes, f.offset, f.wert);
        SchreibeDatei("h.rvk", bytes);
        EXPECT_EQ(Cli(f.befehl).status, f.status) << f.name;
    }
    // The number of section steps concerns the complete print alone. 0 and -5 make komplett
    // unusable, since the distance between sections is divided by it, while the blade display of
    // the same design still has to succeed.
    for (std::int32_t schnitte : {0, -5}) {
        auto bytes = Entwurf500();
        Setze<std::int32_t>(bytes, 208, schnitte);
        SchreibeDatei("h.rvk", bytes);
        EXPECT_EQ(Cli({"komplett", "h.rvk", "-o", "k.pdf"}).status, kUnbrauchbar) << schnitte;
        EXPECT_EQ(Cli({"zeichne", "h.rvk", "--anzeige", "fluegel", "--format", "protokoll"}).status,
                  kErfolg)
            << schnitte;
    }
}

// Here the design is good and the request is wrong: no output named, an extension that no format
// belongs to, an unknown display, and a complete print to SVG instead of PDF. All four are wrong
// usage and not unusable input.
TEST_F(CliTest, ZeichneOhneAusgabeOderMitFalscherEndungIstFalscherAufruf) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "rad"}).status, kFalscherAufruf);
    EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "rad", "-o", "x.doc"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "kreis", "-o", "x.pdf"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"komplett", "windrad.rvk", "-o", "x.svg"}).status, kFalscherAufruf);
}

} // namespace

namespace {

// PNG width and height from the IHDR chunk.
std::pair<std::uint32_t, std::uint32_t> PngGroesse(const fs::path& p) {
    // A PNG starts with 8 signature bytes, then the IHDR chunk with 4 bytes of length and 4 of
    // type, so the width stands at 16 and the height at 20, both with the most significant byte
    // first. Each byte is widened to uint32 before the shift, because a plain uint8 would become a
    // signed int and 24 places could run into its sign. For fewer than 24 bytes wort is not called
    // and the result is 0 x 0.
    auto b = LeseDatei(p);
    auto wort = [&](std::size_t i) {
        return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
               (std::uint32_t{b[i + 2]} << 8) | std::uint32_t{b[i + 3]};
    };
    return b.size() < 24 ? std::pair<std::uint32_t, std::uint32_t>{0, 0}
                         : std::pair{wort(16), wort(20)};
}

TEST_F(CliTest, DruckerseiteGiltFuerJedesFormat) {
    // 254 dpi are exactly 10 pixels per millimetre, so the expected sizes can be read off: 200 x
    // 300 mm gives 2000 x 3000 pixels, and 150 x 200 mm gives 1500 x 2000.
    SchreibeDatei("windrad.rvk", Entwurf500());
    // The screen page is 200 x 300 mm, a printer page its printable area.
    ASSERT_EQ(
        Cli({"zeichne", "windrad.rvk", "--anzeige", "rad", "-o", "s.png", "--dpi", "254"}).status,
        kErfolg);
    EXPECT_EQ(PngGroesse("s.png"), (std::pair<std::uint32_t, std::uint32_t>{2000, 3000}));
    ASSERT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "rad", "--drucker", "150", "200", "-o",
                   "d.png", "--dpi", "254"})
                  .status,
              kErfolg);
    EXPECT_EQ(PngGroesse("d.png"), (std::pair<std::uint32_t, std::uint32_t>{1500, 2000}));
    auto p = Cli({"zeichne", "windrad.rvk", "--anzeige", "rad", "--drucker", "150", "200",
                  "--format", "protokoll"});
    // The frame scales with the page. On the 2000 x 3000 page it is 12 -6 1940 -2940; the factors
    // 1500/2000 = 0.75 and 2000/3000 = 2/3 turn it into 9 -4 1455 -1960.
    EXPECT_NE(p.aus.find("Rectangle 9 -4 1455 -1960"), std::string::npos) << p.aus.substr(0, 300);
}

} // namespace

namespace {

// The comma in patterns such as "xmin": 1, is needed, because without it the text would also match
// 10 or 11. For CSV, rfind with position 0 tests whether the text starts with "1,", so the first
// row has to lie at the lower end of the X range.
TEST_F(CliTest, KennlinieCpAlsJsonUndCsv) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"kennlinie", "windrad.rvk", "--art", "cp"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"art\": \"cp\""), std::string::npos);
    EXPECT_NE(e.aus.find("\"ergebnis\": 0"), std::string::npos);
    EXPECT_NE(e.aus.find("Bezugsleistung:"), std::string::npos);
    // Tip-speed ratio 6: the automatic X range runs from 1 to 11.
    EXPECT_NE(e.aus.find("\"xmin\": 1,"), std::string::npos) << e.aus.substr(0, 800);
    EXPECT_NE(e.aus.find("\"xmax\": 11,"), std::string::npos);
    EXPECT_EQ(e.aus.find("null"), std::string::npos);

    auto csv = Cli({"kennlinie", "windrad.rvk", "--art", "cp", "--format", "csv"});
    ASSERT_EQ(csv.status, kErfolg);
    std::size_t zeilen = 0;
    for (char c : csv.aus) {
        zeilen += c == '\n' ? 1 : 0;
    }
    EXPECT_GE(zeilen, 40U); // the stored curve, up to 52 points
    EXPECT_LE(zeilen, 52U);
    EXPECT_EQ(csv.aus.rfind("1,", 0), 0U);
}

// The position of each wind speed must lie behind that of the one before, so the order from 12
// down to 4 m/s is checked as well as the presence. A reader that matches the curves by index
// depends on that order.
TEST_F(CliTest, KennlinieBetriebHatFuenfKurvenInDerReihenfolgeDerWindgeschwindigkeiten) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"kennlinie", "windrad.rvk", "--art", "betrieb"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    std::size_t vorher = 0;
    for (const char* v : {"\"v\": 12", "\"v\": 10", "\"v\": 8", "\"v\": 6", "\"v\": 4"}) {
        std::size_t pos = e.aus.find(v);
        ASSERT_NE(pos, std::string::npos) << v;
        EXPECT_GT(pos, vorher) << v;
        vorher = pos;
    }
}

// The curve needs polars, whichever kind is asked for. The loop covers every kind used in these
// tests, including the two that just show a polar, and each has to refuse before printing
// anything; the same holds for drawing, which may not leave a PDF behind.
TEST_F(CliTest, KennlinieOhnePolareWirdAbgelehnt) {
    std::ofstream("kontur.pro") << "a=4 b=4\n0 0\n0.3 0.05\n0.6 0.04\n1 0\n"
                                   "0 0\n0.3 -0.02\n0.6 -0.01\n1 0\n";
    auto bytes = Entwurf500();
    std::memcpy(bytes.data() + 120, "kontur.pro\0\0\0", 13);
    SchreibeDatei("ohne.rvk", bytes);
    for (const char* art : {"cp", "cm", "cs", "betrieb", "auftrieb", "widerstand"}) {
        auto e = Cli({"kennlinie", "ohne.rvk", "--art", art});
        EXPECT_EQ(e.status, kUnbrauchbar) << art;
        EXPECT_EQ(e.aus, "") << art;
        EXPECT_NE(e.fehler.find("keine Profilkennliniendaten"), std::string::npos) << art;
    }
    EXPECT_EQ(Cli({"zeichne", "ohne.rvk", "--anzeige", "cp", "-o", "cp.pdf"}).status, kUnbrauchbar);
    EXPECT_FALSE(fs::exists("cp.pdf"));
}

// The six values are the fields of the dialog in its order; the first, second, fourth and fifth
// come back as xmin, xmax, ymax and teilx. Two values instead of six are wrong usage.
TEST_F(CliTest, KennlinieMitIntervallWieImDialog) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto e = Cli({"kennlinie", "windrad.rvk", "--art", "cp", "--intervall", "2", "10", "0", "0.6",
                  "4", "6"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"xmin\": 2,"), std::string::npos) << e.aus.substr(0, 900);
    EXPECT_NE(e.aus.find("\"xmax\": 10,"), std::string::npos);
    EXPECT_NE(e.aus.find("\"teilx\": 4,"), std::string::npos);
    // 0.6 passes through single precision, as the dialog stores it.
    EXPECT_NE(e.aus.find("\"ymax\": 0.60000002384185791,"), std::string::npos);
    EXPECT_EQ(Cli({"kennlinie", "windrad.rvk", "--art", "cp", "--intervall", "2", "10"}).status,
              kFalscherAufruf);
    // The dialog's field exchange refuses what it would refuse in the dialog.
    auto halb = Cli({"kennlinie", "windrad.rvk", "--art", "cp", "--intervall", "2", "10", "0",
                     "0.6", "4.5", "6"});
    EXPECT_EQ(halb.status, kFalscherAufruf);
    EXPECT_NE(halb.fehler.find("--intervall \"4.5\": Geben Sie eine ganze Zahl ein."),
              std::string::npos)
        << halb.fehler;
    EXPECT_EQ(Cli({"kennlinie", "windrad.rvk", "--art", "cq"}).status, kFalscherAufruf);
}

// The rows of the CSV text that start with prefix, without it.
std::string ZeilenMit(const std::string& csv, const std::string& prefix) {
    // Goes through the text row by row, with ende one past the line break so that the break is
    // kept in the result; a last row without one ends at the end of the text. From "eigen,1,0.2"
    // and the prefix "eigen," it takes "1,0.2". The prefix must not contain a line break; then a
    // match lies within one row and the remaining length cannot become negative.
    std::string zeilen;
    std::size_t anfang = 0;
    while (anfang < csv.size()) {
        std::size_t ende = csv.find('\n', anfang);
        ende = ende == std::string::npos ? csv.size() : ende + 1;
        if (csv.compare(anfang, prefix.size(), prefix) == 0) {
            zeilen += csv.substr(anfang + prefix.size(), ende - anfang - prefix.size());
        }
        anfang = ende;
    }
    return zeilen;
}

// Scripts that read the output without --modell must not notice that the option exists. So leaving
// it out equals eigen byte for byte in both formats, and in the combined output the own rows, with
// their prefix removed, equal the plain CSV.
TEST_F(CliTest, KennlinieModellEigenBleibtUnveraendertUndBeideHatBeideKurven) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        auto ohne = Cli({"kennlinie", "windrad.rvk", "--art", "cm", "--format", format});
        auto eigen = Cli(
            {"kennlinie", "windrad.rvk", "--art", "cm", "--format", format, "--modell", "eigen"});
        ASSERT_EQ(ohne.status, kErfolg) << ohne.fehler;
        EXPECT_EQ(eigen.status, kErfolg);
        EXPECT_EQ(eigen.aus, ohne.aus);
        EXPECT_EQ(ohne.aus.find("bem"), std::string::npos);
    }
    // CSV: the own rows as before, then the cross-check's rows at the same tip-speed ratios.
    auto csv = Cli({"kennlinie", "windrad.rvk", "--art", "cm", "--format", "csv"});
    auto beide =
        Cli({"kennlinie", "windrad.rvk", "--art", "cm", "--format", "csv", "--modell", "beide"});
    ASSERT_EQ(beide.status, kErfolg) << beide.fehler;
    EXPECT_EQ(ZeilenMit(beide.aus, "eigen,"), csv.aus);
    const std::string bem = ZeilenMit(beide.aus, "bem,");
    EXPECT_EQ(
        bem,
        Cli({"kennlinie", "windrad.rvk", "--art", "cm", "--format", "csv", "--modell", "bem"}).aus);
    // With all 51 points present, the cross-check has a value at every tip-speed ratio of the
    // curve; a point without a solution would show up as a missing row.
    EXPECT_EQ(std::count(bem.begin(), bem.end(), '\n'), 51); // every point has a solution
    EXPECT_EQ(bem.rfind("1,", 0), 0U);

    // JSON: the own points under "punkte" as before, the cross-check's under "punkte_bem".
    auto json = Cli({"kennlinie", "windrad.rvk", "--art", "cm"});
    auto jsonBeide = Cli({"kennlinie", "windrad.rvk", "--art", "cm", "--modell", "beide"});
    ASSERT_EQ(jsonBeide.status, kErfolg);
    const auto punkte = json.aus.find("\"punkte\"");
    const auto ende = json.aus.find("\"meldungen\"");
    ASSERT_NE(punkte, std::string::npos);
    // Cuts the text from "punkte" up to "meldungen", and below once more after the last closing
    // bracket, because what follows the list may differ when "punkte_bem" is inserted behind it.
    // The closing quotation mark in the key keeps "punkte_bem" from being found instead.
    const std::string eigeneKurve = json.aus.substr(punkte, ende - punkte);
    EXPECT_NE(jsonBeide.aus.find(eigeneKurve.substr(0, eigeneKurve.rfind(']') + 1)),
              std::string::npos);
    EXPECT_NE(jsonBeide.aus.find("\"modell\": \"beide\""), std::string::npos);
    EXPECT_NE(jsonBeide.aus.find("\"punkte_bem\": ["), std::string::npos);
}

// The second model exists for the coefficient charts, so asking for it with betrieb is wrong
// usage, just as an unknown model is. --stationen is likewise refused for auftrieb, which has no
// blade stations. The help text has to name the same three values that the parser accepts.
TEST_F(CliTest, KennlinieModellFalschAngegeben) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    EXPECT_EQ(Cli({"kennlinie", "windrad.rvk", "--art", "cp", "--modell", "anderes"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"kennlinie", "windrad.rvk", "--art", "betrieb", "--modell", "bem"}).status,
              kFalscherAufruf);
    EXPECT_EQ(Cli({"kennlinie", "windrad.rvk", "--art", "auftrieb", "--stationen"}).status,
              kFalscherAufruf);
    auto hilfe = Cli({"kennlinie", "--help"});
    EXPECT_NE(hilfe.aus.find("[--modell eigen|bem|beide]"), std::string::npos);
}

// The yield pages are computed before the page is written, as the window computes them.
TEST_F(CliTest, ZeichneJahresertragUndFluegelvergleich) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    // Each pair joins a display with a text that appears only once its results are there. The log
    // is searched for that text because an empty page would also end with kErfolg.
    for (const auto& [anzeige, text] :
         {std::pair<const char*, const char*>{"jahresertrag", "Leistungskurve und Jahresertrag"},
          std::pair<const char*, const char*>{"vergleich", "6 vereinfacht(5)"}}) {
        auto p = Cli({"zeichne", "windrad.rvk", "--anzeige", anzeige, "--format", "protokoll"});
        ASSERT_EQ(p.status, kErfolg) << anzeige << p.fehler;
        EXPECT_NE(p.aus.find(text), std::string::npos) << anzeige;
    }
    auto pdf = Cli({"zeichne", "windrad.rvk", "--anzeige", "jahresertrag", "-o", "j.pdf"});
    ASSERT_EQ(pdf.status, kErfolg) << pdf.fehler;
    EXPECT_EQ(PdfSeiten("j.pdf"), 1U);
}

// Draws one operating chart and one polar, to cover both kinds of curve page. The wind speed label
// is expected with its quotation marks, as a drawn text of its own.
TEST_F(CliTest, ZeichneKennlinieAlsProtokollUndPdf) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto p = Cli({"zeichne", "windrad.rvk", "--anzeige", "betrieb", "--format", "protokoll"});
    ASSERT_EQ(p.status, kErfolg) << p.fehler;
    EXPECT_NE(p.aus.find("\"12 m/s\""), std::string::npos) << p.aus.substr(0, 400);
    auto pdf = Cli({"zeichne", "windrad.rvk", "--anzeige", "auftrieb", "-o", "a.pdf"});
    ASSERT_EQ(pdf.status, kErfolg) << pdf.fehler;
    EXPECT_EQ(PdfSeiten("a.pdf"), 1U);
}

} // namespace

namespace {

// Returns the bare names of the entries in one folder, temporary files included. The set sorts
// them, so the unspecified order of directory_iterator cannot make a comparison fail. Subfolders
// appear by name, but their contents do not, so a test that cares has to look inside itself.
std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) {
        namen.insert(e.path().filename().string());
    }
    return namen;
}

// Clears the whole 80-byte name field, from 120 up to the blade form at 200, before copying, so
// that no rest of a longer old name remains. The name must have at most 79 characters to keep a
// terminating zero; a longer one would leave none or write into the fields behind it.
void SetzeProfil(std::vector<std::uint8_t>& bytes, const std::string& name) {
    std::memset(bytes.data() + 120, 0, 80);
    std::memcpy(bytes.data() + 120, name.data(), name.size());
}

// The lines of an export file.
std::size_t Zeilen(const fs::path& p) {
    // Counts line breaks, so a last line without one is not included, and a missing file gives 0.
    auto bytes = LeseDatei(p);
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The section export never writes over the open design or its profile file, whatever the name
// and even when asked to replace files; the design stays byte for byte what it was.
TEST_F(CliTest, ExportSchreibtNieUeberEntwurfOderProfil) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    const auto entwurf = LeseDatei("windrad.rvk");
    const auto profil = LeseDatei("naca4412.pro");
    fs::create_symlink("windrad.rvk", "zeiger.rvk");
    // The same file under several names: plain, with ./, absolute and through a symbolic link.
    // Comparing the names as text would catch just the first, so the program has to compare the
    // files they lead to. The last name is the profile, which has a message of its own.
    for (const std::string& name : std::vector<std::string>{"windrad.rvk", "./windrad.rvk",
                                                            (m_Ordner / "windrad.rvk").string(),
                                                            "zeiger.rvk", "naca4412.pro"}) {
        for (bool ueberschreiben : {false, true}) {
            std::vector<std::string> befehl = {"zeichne",        "windrad.rvk", "--anzeige",
                                               "schnitt",        "--format",    "protokoll",
                                               "--export-datei", name};
            if (ueberschreiben) {
                befehl.emplace_back("--ueberschreiben");
            }
            auto e = Cli(befehl);
            EXPECT_EQ(e.status, kUnbrauchbar) << name;
            // The export is decided before the page is printed. Even with the protocol going to
            // stdout nothing may appear there, or a caller would take the page for a complete
            // result.
            EXPECT_TRUE(e.aus.empty()) << "no page after a failed export: " << name;
            EXPECT_NE(e.fehler.find(name == "naca4412.pro" ? "Profildatei des Entwurfs"
                                                           : "Datei des geöffneten Entwurfs"),
                      std::string::npos)
                << e.fehler;
            EXPECT_EQ(LeseDatei("windrad.rvk"), entwurf) << name;
            EXPECT_EQ(LeseDatei("naca4412.pro"), profil) << name;
        }
    }
}

// The profile beside a design in another folder is the design's profile too, though the
// working directory has no file of that name.
TEST_F(CliTest, ExportSchreibtNieUeberDasProfilNebenDemEntwurf) {
    // The profile is moved and not copied, so the working directory has no naca4412.pro any more.
    // A check that looked for the profile's name in the working directory alone would find nothing
    // to protect and overwrite the real one.
    fs::create_directory("unter");
    SchreibeDatei("unter/windrad.rvk", Entwurf500());
    fs::rename("naca4412.pro", "unter/naca4412.pro");
    const auto profil = LeseDatei("unter/naca4412.pro");
    auto e = Cli({"zeichne", "unter/windrad.rvk", "--anzeige", "schnitt", "--format", "protokoll",
                  "--export-datei", "unter/naca4412.pro", "--ueberschreiben"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.fehler.find("Profildatei des Entwurfs"), std::string::npos) << e.fehler;
    EXPECT_EQ(LeseDatei("unter/naca4412.pro"), profil);
}

// Another existing file is replaced only with --ueberschreiben, and written whole: no
// temporary file is left beside it.
TEST_F(CliTest, ExportErsetztNurMitUeberschreiben) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    SchreibeDatei("alt.txt", {'a', 'l', 't'});
    const std::vector<std::string> befehl = {"zeichne",        "windrad.rvk", "--anzeige",
                                             "schnitt",        "--format",    "protokoll",
                                             "--export-datei", "alt.txt"};
    // The refusal has to name the way out, --ueberschreiben, and leave the 3 bytes alone. The same
    // argument list is then run again with just that option added, so nothing else can explain the
    // different outcome.
    auto ohne = Cli(befehl);
    EXPECT_EQ(ohne.status, kUnbrauchbar);
    EXPECT_NE(ohne.fehler.find("sie wird nicht überschrieben"), std::string::npos) << ohne.fehler;
    EXPECT_NE(ohne.fehler.find("--ueberschreiben"), std::string::npos);
    EXPECT_EQ(LeseDatei("alt.txt").size(), 3U);

    auto mit = befehl;
    mit.emplace_back("--ueberschreiben");
    auto e = Cli(mit);
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    // 677 lines for each contour, 1354 in all, which lies between the 1298 and 1416 of the general
    // estimate.
    EXPECT_EQ(Zeilen("alt.txt"), 2U * 677U);
    EXPECT_EQ(Namen(m_Ordner),
              (std::set<std::string>{"alt.txt", "naca4412.pro", "neu.rvk", "windrad.rvk"}));
}

// "s.pdf" and "./s.pdf" are the same target although neither exists yet, so comparing existing
// files cannot reveal the clash; the paths themselves have to be resolved. Written one after the
// other, the page and the export would leave just one of the two.
TEST_F(CliTest, ExportOptionenFalschGebraucht) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    struct Fall {
        const char* name;
        std::vector<std::string> args;
    };
    const Fall faelle[] = {
        {"exportIstDieSeite",
         {"zeichne", "windrad.rvk", "--anzeige", "schnitt", "-o", "s.pdf", "--export-datei",
          "./s.pdf"}},
    };
    for (const auto& f : faelle) {
        auto e = Cli(f.args);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.name << e.fehler;
        EXPECT_FALSE(fs::exists("s.pdf")) << f.name;
    }
}

// An export that was asked for and not written says why and ends with 2; neither the export
// nor the page is left behind.
TEST_F(CliTest, ExportFehlerWerdenGemeldet) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    fs::create_directory("ordner");
    struct Fall {
        const char* name;
        const char* anzeige;
        const char* datei;
        const char* grund;
    };
    // Each row pairs a target with the reason expected in the message: a missing folder, a folder
    // as the target, a device, and three displays that draw no section and so have nothing to
    // export. In the last three the file name is fine and the display is the obstacle.
    const Fall faelle[] = {
        {"ordnerFehlt", "schnitt", "fehlt/s.txt", "Der Ordner ist nicht vorhanden."},
        {"ordnerAlsZiel", "schnitt", "ordner", "An dieser Stelle steht ein Ordner."},
        {"geraet", "fluegel", "/dev/full", "Das ist keine gewöhnliche Datei."},
        {"datenblatt", "rad", "s.txt", "Die gewählte Anzeige zeichnet keinen Schnitt."},
        {"grossdruck", "grossdruck", "s.txt", "Die gewählte Anzeige zeichnet keinen Schnitt."},
        {"kennlinie", "cp", "s.txt", "Die gewählte Anzeige zeichnet keinen Schnitt."},
    };
    for (const auto& f : faelle) {
        auto e = Cli({"zeichne", "windrad.rvk", "--anzeige", f.anzeige, "-o", "seite.svg",
                      "--export-datei", f.datei});
        EXPECT_EQ(e.status, kUnbrauchbar) << f.name;
        EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << f.name << ": " << e.fehler;
        // Comparing the whole listing catches the page seite.svg as well as a forgotten temporary
        // file under any name. The listing does not look into "ordner", hence the separate check
        // that it is empty.
        EXPECT_EQ(Namen(m_Ordner),
                  (std::set<std::string>{"naca4412.pro", "neu.rvk", "ordner", "windrad.rvk"}))
            << f.name;
        EXPECT_TRUE(fs::is_empty("ordner")) << f.name;
    }
}

// A full disk, as a file size limit of a few kilobytes for the real program (the export is
// some 20 kB; the signal of an oversized write is ignored, so the write fails instead): status
// 2 with the reason, and not even an empty file is left.
TEST_F(CliTest, ExportAufVolleDiskHinterlaesstNichts) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    // A signal ignored with trap '' stays ignored across exec, so the write returns an error
    // instead of ending the program. The limit counts blocks, 512 bytes each by POSIX, so 8 of
    // them are 4 kB. exec replaces the shell, whose exit status is then the program's own.
    const std::string befehl =
        "sh -c \"trap '' XFSZ; ulimit -f 8; exec " + std::string(RUVEK_CLI) +
        " zeichne windrad.rvk --anzeige schnitt --format protokoll --export-datei s.txt\""
        " >/dev/null 2>" +
        (fs::temp_directory_path() / ("ruvek_cli_fehler_" + std::to_string(::getpid()))).string();
    int status = std::system(befehl.c_str());
    // The error text goes to a file outside the test folder, so it does not appear in the listing
    // compared below. It is under the size limit too, but the message is far shorter than that. It
    // is read and deleted before the first ASSERT, which could leave the function early.
    const fs::path fehlerdatei =
        fs::temp_directory_path() / ("ruvek_cli_fehler_" + std::to_string(::getpid()));
    const auto fehler = LeseDatei(fehlerdatei);
    fs::remove(fehlerdatei);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kUnbrauchbar);
    EXPECT_NE(std::string(fehler.begin(), fehler.end()).find("Die Datei würde zu groß."),
              std::string::npos);
    EXPECT_EQ(Namen(m_Ordner), (std::set<std::string>{"naca4412.pro", "neu.rvk", "windrad.rvk"}));
}

// Without a usable profile every command that uses the design ends with 2, and those that print
// the airfoil write no file: the flat line that stands in for the profile is no template.
TEST_F(CliTest, OhneProfilUnbrauchbarUndKeineSchablone) {
    std::ofstream("kaputt.pro") << "a=x\n";
    // Two ways to have no profile: the file is not there, or it is there but its header holds no
    // number. Both have to end the same way for each command, and the messages name the profile in
    // question.
    for (const char* profil : {"fehlt.pro", "kaputt.pro"}) {
        SCOPED_TRACE(profil);
        auto bytes = Entwurf500();
        SetzeProfil(bytes, profil);
        SchreibeDatei("ohne.rvk", bytes);

        auto entwurf = Cli({"entwurf", "ohne.rvk"});
        EXPECT_EQ(entwurf.status, kUnbrauchbar);
        EXPECT_NE(entwurf.aus.find("\"ersatzprofil\": true"), std::string::npos) << entwurf.aus;
        EXPECT_NE(entwurf.fehler.find("keine brauchbare Profildatei"), std::string::npos);

        // Each row must have at least four elements, because befehl[3] is used as a label below.
        // The rows share the target x.pdf; a file left by one of them would make the existence
        // check of the next ones fail as well.
        const std::vector<std::vector<std::string>> schablonen = {
            {"zeichne", "ohne.rvk", "--anzeige", "schnitt", "-o", "x.pdf"},
            {"zeichne", "ohne.rvk", "--anzeige", "grossdruck", "-o", "x.pdf"},
            {"zeichne", "ohne.rvk", "--anzeige", "fluegel", "-o", "x.pdf"},
            {"grossdruck", "ohne.rvk", "-o", "x.pdf"},
            {"komplett", "ohne.rvk", "-o", "x.pdf"},
        };
        for (const auto& befehl : schablonen) {
            auto e = Cli(befehl);
            EXPECT_EQ(e.status, kUnbrauchbar) << befehl[0] << " " << befehl[3];
            EXPECT_FALSE(fs::exists("x.pdf")) << befehl[0] << " " << befehl[3];
            EXPECT_NE(e.fehler.find(profil), std::string::npos) << e.fehler;
        }
        auto protokoll =
            Cli({"zeichne", "ohne.rvk", "--anzeige", "schnitt", "--format", "protokoll"});
        EXPECT_EQ(protokoll.status, kUnbrauchbar);
        EXPECT_TRUE(protokoll.aus.empty());

        // The data sheet shows no airfoil: it is drawn, and the run still ends with 2.
        auto blatt = Cli({"zeichne", "ohne.rvk", "--anzeige", "rad", "-o", "blatt.pdf"});
        EXPECT_EQ(blatt.status, kUnbrauchbar);
        EXPECT_TRUE(fs::exists("blatt.pdf"));
        // Without this the second profile would find the first one's page, and the check that the
        // data sheet is drawn would prove nothing.
        fs::remove("blatt.pdf");
    }
    SchreibeDatei("windrad.rvk", Entwurf500());
    auto mit = Cli({"entwurf", "windrad.rvk"});
    EXPECT_EQ(mit.status, kErfolg);
    EXPECT_NE(mit.aus.find("\"ersatzprofil\": false"), std::string::npos);
}

// A large print that cannot put a segment on a page (a coarse profile at ten times true size)
// says so, ends with 2 and writes no file, not even the pages it could print.
TEST_F(CliTest, UnvollstaendigerGrossdruckSchreibtNichts) {
    std::ofstream("kontur.pro") << "a=4 b=4\n0 0\n0.3 0.05\n0.6 0.04\n1 0\n"
                                   "0 0\n0.3 -0.02\n0.6 -0.01\n1 0\n";
    auto bytes = Entwurf500();
    SetzeProfil(bytes, "kontur.pro");
    SchreibeDatei("grob.rvk", bytes);
    // A scale of 0.1 means 1:0.1, ten times true size. The longest side of this contour, from
    // (0.6, 0.04) to (1, 0), is about 0.4 of the chord and cannot be split over two pages. At 0.2
    // it is half as long and fits, which shows that the refusal depends on the length and not on
    // the profile.
    auto e = Cli({"grossdruck", "grob.rvk", "--massstab", "0.1", "-o", "g.pdf"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.fehler.find("unvollständig"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("länger, als eine Seite fasst"), std::string::npos);
    EXPECT_FALSE(fs::exists("g.pdf"));
    // At a fifth of true size every segment fits.
    auto g = Cli({"grossdruck", "grob.rvk", "--massstab", "0.2", "-o", "g.pdf"});
    EXPECT_EQ(g.status, kErfolg) << g.fehler;
    EXPECT_GE(PdfSeiten("g.pdf"), 2U);
}

// --schnitt and --massstab outside the values a section page can show are wrong usage: the
// position from the axis (0) to the tip (1), the scale 1:0.01 to 1:99.99 (the widths of their
// fields on the page). Nothing is written.
TEST_F(CliTest, SchnittUndMassstabAusserhalbSindFalscherAufruf) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    // The values lie just beyond each end (0, 0.001 and 100 for the scale, -0.1 and 1.5 for the
    // position), far beyond it, or are no finite numbers. "nan" and "inf" are texts that strtod
    // reads as numbers, so a parser that merely asks whether a number was read would let them
    // through.
    const std::pair<const char*, const char*> werte[] = {
        {"--massstab", "0"},   {"--massstab", "-1"},    {"--massstab", "0.001"},
        {"--massstab", "100"}, {"--massstab", "1e300"}, {"--massstab", "nan"},
        {"--massstab", "inf"}, {"--schnitt", "-0.1"},   {"--schnitt", "1.5"},
        {"--schnitt", "nan"},  {"--schnitt", "1e300"},
    };
    for (const auto& [option, wert] : werte) {
        for (const char* befehl : {"zeichne", "grossdruck"}) {
            std::vector<std::string> args = {befehl, "windrad.rvk", option, wert, "-o", "x.pdf"};
            // zeichne needs to know which display to draw, while grossdruck has just the one; the
            // option is added for zeichne alone so that the tested value is the only thing wrong
            // with either call.
            if (std::string(befehl) == "zeichne") {
                args.insert(args.end(), {"--anzeige", "schnitt"});
            }
            auto e = Cli(args);
            EXPECT_EQ(e.status, kFalscherAufruf) << befehl << " " << option << " " << wert;
            EXPECT_FALSE(fs::exists("x.pdf"));
        }
    }
    // Both ends of the range belong to it. The second run meets the x.pdf of the first, hence
    // --ueberschreiben.
    for (const char* wert : {"0.01", "99.99"}) {
        EXPECT_EQ(Cli({"zeichne", "windrad.rvk", "--anzeige", "schnitt", "--massstab", wert, "-o",
                       "x.pdf", "--ueberschreiben"})
                      .status,
                  kErfolg)
            << wert;
    }
}

// A record whose section values are not finite or absurd: no page shows "nan", "inf" or a
// number of hundreds of digits; the section displays and prints end with 2 and write nothing.
TEST_F(CliTest, UnbrauchbareSchnittwerteImEntwurf) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 112 holds the scale and 72 the position of the section. These are the same kinds of value as
    // on the command line, but here they come from the file, so they count as unusable input with
    // status 2 and not as wrong usage with status 1.
    const std::pair<std::size_t, double> werte[] = {
        {112, nan}, {112, inf}, {112, 1e300}, {112, 0.0}, {72, nan}, {72, 1e300}, {72, -inf},
    };
    for (const auto& [offset, wert] : werte) {
        SCOPED_TRACE(std::to_string(offset) + " " + std::to_string(wert));
        auto bytes = Entwurf500();
        Setze(bytes, offset, wert);
        SchreibeDatei("h.rvk", bytes);
        for (const char* anzeige : {"schnitt", "grossdruck"}) {
            auto e = Cli({"zeichne", "h.rvk", "--anzeige", anzeige, "--format", "protokoll"});
            EXPECT_EQ(e.status, kUnbrauchbar) << anzeige;
            EXPECT_EQ(e.aus.find("nan"), std::string::npos);
            EXPECT_EQ(e.aus.find("inf"), std::string::npos);
            EXPECT_NE(e.fehler.find(offset == 112 ? "Maßstab" : "Lage des Schnittes"),
                      std::string::npos)
                << e.fehler;
        }
        EXPECT_EQ(Cli({"grossdruck", "h.rvk", "-o", "g.pdf"}).status, kUnbrauchbar);
        EXPECT_FALSE(fs::exists("g.pdf"));
        // The complete print computes its own positions; it needs the scale.
        auto k = Cli({"komplett", "h.rvk", "-o", "k.pdf"});
        // A bad position at 72 does not matter to komplett, which takes its positions from the hub
        // ratio and the steps, so it succeeds; a bad scale at 112 still stops it. The file is
        // removed so that the next round is not refused for an existing k.pdf.
        EXPECT_EQ(k.status, offset == 112 ? kUnbrauchbar : kErfolg) << k.fehler;
        fs::remove("k.pdf");
        // Every page the commands do write carries no such number.
        auto blatt = Cli({"zeichne", "h.rvk", "--anzeige", "rad", "--format", "protokoll"});
        EXPECT_EQ(blatt.status, kErfolg);
        EXPECT_EQ(blatt.aus.find("nan"), std::string::npos);
    }
}

// Output and exit status of the real program, run by the shell in the test's folder.
struct Lauf {
    int status; // exit status, or 128 + the signal that ended it
    std::string ausgabe;
};

Lauf Shell(const std::string& befehl) {
    // -1 is the answer when popen fails or the shell does not exit normally. It equals none of the
    // documented statuses, so a comparison with one of them fails instead of passing by accident.
    Lauf lauf{-1, {}};
    std::FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        return lauf;
    }
    char puffer[4096];
    std::size_t n = 0;
    // Reads to the end of the pipe before pclose. A program that writes more than the pipe holds
    // would otherwise wait for a reader while this side waits for its end. popen delivers stdout
    // only, so callers add 2>&1 when they want the messages.
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) {
        lauf.ausgabe.append(puffer, n);
    }
    const int status = ::pclose(rohr);
    lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

// A FIFO holding a whole profile: a reader that accepts it takes the profile, one that waits
// for a writer would hang (the test holds the FIFO open for writing).
class Profilrohr {
public:
    explicit Profilrohr(const std::string& name) {
        EXPECT_EQ(::mkfifo(name.c_str(), 0600), 0);
        // On Linux, opening a FIFO with O_RDWR returns at once without a partner, and it keeps a
        // reading and a writing end open. So the text stays in the pipe, and a command that opened
        // the FIFO would find data instead of blocking.
        m_Schreiber = ::open(name.c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(m_Schreiber, 0);
        const std::string profil = "a=4 b=4\n0 0\n0.3 0.05\n0.6 0.04\n1 0\n"
                                   "0 0\n0.3 -0.02\n0.6 -0.01\n1 0\n";
        EXPECT_EQ(::write(m_Schreiber, profil.data(), profil.size()),
                  static_cast<ssize_t>(profil.size()));
    }
    ~Profilrohr() { ::close(m_Schreiber); }
    // The destructor closes the descriptor. A copy would close the same number a second time, by
    // which time it might belong to another file.
    Profilrohr(const Profilrohr&) = delete;
    Profilrohr& operator=(const Profilrohr&) = delete;

private:
    int m_Schreiber = -1;
};

// One FIFO each: a reader that took the first would have emptied it for the second.
TEST_F(CliTest, ProfilAusFifoWirdAbgelehnt) {
    Profilrohr rohr1("rohr1.pro");
    Profilrohr rohr2("rohr2.pro");
    auto bytes = Entwurf500();
    // 9 characters and 4 zeros cover the 13 bytes of the old name and its terminator.
    std::memcpy(bytes.data() + 120, "rohr2.pro\0\0\0\0", 13);
    SchreibeDatei("rohr.rvk", bytes);
    auto meldung = [](const char* name) {
        return std::string(name) + ": keine gewöhnliche Datei – die Datei kann nicht verwendet "
                                   "werden.\n";
    };
    auto profil = Cli({"profil", "rohr1.pro"});
    EXPECT_EQ(profil.status, kUnbrauchbar);
    EXPECT_EQ(profil.fehler, meldung("rohr1.pro"));
    auto entwurf = Cli({"entwurf", "rohr.rvk"});
    // The message only has to come first here, because entwurf goes on to say what the lack of a
    // profile means for the design; profil above has nothing to add, so its text is compared as a
    // whole.
    EXPECT_EQ(entwurf.fehler.rfind(meldung("rohr2.pro"), 0), 0U) << entwurf.fehler;
    EXPECT_EQ(entwurf.status, kUnbrauchbar);
}

// Only a regular file (or a link to one) is replaced; the option does not change that.
TEST_F(CliTest, NeuErsetztNurGewoehnlicheDateien) {
    ASSERT_EQ(::mkfifo("rohr.rvk", 0600), 0);
    fs::create_symlink("nirgends.rvk", "leer.rvk");
    fs::create_symlink("rohr.rvk", "aufrohr.rvk");
    struct Fall {
        const char* pfad;
        const char* grund;
    };
    // A FIFO, a link to nothing and a link to a FIFO. Each has to be judged by what the path leads
    // to, yet the link itself must survive, which is why the type is taken with symlink_status
    // before and after: that call does not follow links.
    std::vector<Fall> faelle = {
        {"rohr.rvk", "Das ist keine gewöhnliche Datei."},
        {"leer.rvk", "Der symbolische Verweis führt zu keiner vorhandenen Datei."},
        {"aufrohr.rvk", "Das ist keine gewöhnliche Datei."},
    };
    // Creating a device file needs privileges. Where mknod fails the case is left out and the test
    // still passes with the other three.
    if (::mknod("geraet.rvk", S_IFCHR | 0600, makedev(1, 3)) == 0) { // root only: /dev/null
        faelle.push_back({"geraet.rvk", "Das ist keine gewöhnliche Datei."});
    }
    for (const Fall& f : faelle) {
        const fs::file_type vorher = fs::symlink_status(f.pfad).type();
        for (bool ueberschreiben : {false, true}) {
            SCOPED_TRACE(std::string(f.pfad) + (ueberschreiben ? " --ueberschreiben" : ""));
            std::vector<std::string> args = {"neu", f.pfad};
            if (ueberschreiben) {
                args.emplace_back("--ueberschreiben");
            }
            auto e = Cli(args);
            EXPECT_EQ(e.status, kUnbrauchbar);
            EXPECT_EQ(e.fehler, std::string("Die Datei ") + f.pfad +
                                    " kann nicht gespeichert werden.\n" + f.grund + "\n");
            EXPECT_EQ(fs::symlink_status(f.pfad).type(), vorher);
        }
    }
    // Opening the dangling link for writing would have created its target. symlink_status makes
    // the check see even a link of that name.
    EXPECT_FALSE(fs::exists(fs::symlink_status("nirgends.rvk")));

    // A link to a regular file is followed, as before.
    SchreibeDatei("ziel.rvk", {1, 2, 3});
    fs::create_symlink("ziel.rvk", "verweis.rvk");
    EXPECT_EQ(Cli({"neu", "verweis.rvk"}).status, kUnbrauchbar);
    ASSERT_EQ(Cli({"neu", "verweis.rvk", "--ueberschreiben"}).status, kErfolg);
    // The write goes through the link: the link is still a link, and the 480 bytes are in
    // ziel.rvk. Renaming a temporary file onto the link's own name would have replaced the link
    // and left the target at 3 bytes.
    EXPECT_TRUE(fs::is_symlink("verweis.rvk"));
    EXPECT_EQ(LeseDatei("ziel.rvk").size(), 480U);
}

// A file-size limit must not kill the program part way (SIGXFSZ): the save reports it, and no
// temporary file stays. The pipe to the test is not bound by the limit.
TEST_F(CliTest, DateigroessenGrenzeGibtMeldungStattAbbruch) {
    // A limit of 0 stops any byte written to a regular file, so the save fails at its very first
    // write. No trap is set here, unlike in the export test, so the program itself has to see to
    // it that the signal does not end it.
    auto lauf = Shell("(ulimit -f 0; exec " + std::string(RUVEK_CLI) + " neu klein.rvk) 2>&1");
    EXPECT_EQ(lauf.status, kUnbrauchbar);
    EXPECT_EQ(lauf.ausgabe,
              "Die Datei klein.rvk kann nicht gespeichert werden.\nDie Datei würde zu groß.\n");
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(".")) {
        namen.push_back(eintrag.path().filename().string());
    }
    // neu.rvk is absent from the list because this test does not use Entwurf500. A vector suffices
    // for the comparison since exactly one name is expected.
    EXPECT_EQ(namen, std::vector<std::string>{"naca4412.pro"}) << "no temporary file left";
}

TEST_F(CliTest, SteuerzeichenErreichenDasTerminalNicht) {
    auto profil = Cli({"profil", "a\x1b[31mrot"});
    EXPECT_EQ(profil.fehler, "a\\x1b[31mrot nicht gefunden!\n");
    EXPECT_NE(profil.aus.find("a\\u001b[31mrot"), std::string::npos) << "JSON escapes its own";

    auto bytes = Entwurf500();
    // 10 characters and the terminating zero. This time the name comes from the design file and
    // not from the command line, and it would set the window title of a terminal. The zero ends
    // the name, so the one letter of the old name that stays behind it does no harm.
    std::memcpy(bytes.data() + 120, "\x1b]0;x\x07.pro", 11);
    SchreibeDatei("name.rvk", bytes);
    const std::string fehler = Cli({"entwurf", "name.rvk"}).fehler;
    EXPECT_EQ(fehler.rfind("\\x1b]0;x\\x07.pro nicht gefunden!\n", 0), 0U) << fehler;
    EXPECT_EQ(fehler.find('\x1b'), std::string::npos);
}

// Qt's English messages stay out of the German ones unless --ausfuehrlich asks for them, which
// may stand before or after the command. The logging rules make Qt talk on every run.
TEST_F(CliTest, QtMeldungenNurAufWunsch) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    const std::string cli = "QT_LOGGING_RULES='qt.*=true' " + std::string(RUVEK_CLI);
    const std::string deutsch =
        "Die Datei fehlt/x.pdf kann nicht geschrieben werden.\nDer Ordner ist nicht vorhanden.\n";
    // The target folder does not exist, which makes the PDF output fail and gives both the program
    // and Qt something to report.
    const std::string zeichne = " zeichne windrad.rvk --anzeige rad -o fehlt/x.pdf";
    auto still = Shell(cli + zeichne + " 2>&1");
    EXPECT_EQ(still.status, kUnbrauchbar);
    // The comparison is exact: the two German lines and nothing more, although the logging rules
    // have switched all of Qt's categories on. In the loud runs the same two lines have to come
    // first, and the surplus length shows that Qt's text follows.
    EXPECT_EQ(still.ausgabe, deutsch);
    for (const std::string& befehl :
         {cli + " --ausfuehrlich" + zeichne, cli + zeichne + " --ausfuehrlich"}) {
        auto laut = Shell(befehl + " 2>&1");
        EXPECT_EQ(laut.status, kUnbrauchbar) << befehl;
        EXPECT_EQ(laut.ausgabe.rfind(deutsch, 0), 0U) << laut.ausgabe.substr(0, 300);
        EXPECT_GT(laut.ausgabe.size(), deutsch.size()) << "Qt's text follows";
    }
}

TEST_F(CliTest, SeitenUndBildgrenzenSindDieDerSeitenausgabe) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    const std::vector<std::string> rad = {"zeichne", "windrad.rvk", "--anzeige", "rad"};
    auto mit = [&rad](std::vector<std::string> mehr) {
        std::vector<std::string> args = rad;
        args.insert(args.end(), mehr.begin(), mehr.end());
        return Cli(args);
    };
    // 1.9 GB of pixels: refused before anything is drawn, naming the dpi that fits.
    auto gross = mit({"--dpi", "1200", "--drucker", "1000", "220", "-o", "x.png"});
    EXPECT_EQ(gross.status, kFalscherAufruf);
    EXPECT_EQ(gross.fehler.rfind("Mit 1200 dpi hätte das Bild 47244 × 10394 Bildpunkte, mehr "
                                 "als 250 Millionen; auf dieser Seite sind höchstens 856 dpi "
                                 "möglich.\n",
                                 0),
              0U)
        << gross.fehler;
    EXPECT_EQ(mit({"--dpi", "856", "--drucker", "1000", "220", "--format", "protokoll"}).status,
              kErfolg)
        << "the budget is the PNG's";
    // The page that is checked is the page that is drawn: no silent screen page instead.
    for (const char* ausgabe : {"x.svg", "x.png", "x.pdf"}) {
        // 6000 mm exceed the 5000 mm allowed for a printable area. The three formats have to give
        // the same first line, so the limit is checked once for the page and not separately by
        // each kind of output.
        auto e = mit({"--drucker", "6000", "6000", "-o", ausgabe});
        EXPECT_EQ(e.status, kFalscherAufruf) << ausgabe;
        EXPECT_EQ(e.fehler.rfind("Die Druckfläche muss zwischen 1 und 5000 mm liegen.\n", 0), 0U)
            << e.fehler;
    }
    EXPECT_EQ(mit({"--dpi", "0", "-o", "x.png"})
                  .fehler.rfind("Die Auflösung --dpi muss zwischen 1 und 1200 liegen.\n", 0),
              0U);
    // One check after all refusals: none of the calls above that named an output may have created
    // it.
    EXPECT_FALSE(fs::exists("x.png") || fs::exists("x.svg") || fs::exists("x.pdf"));
}

} // namespace

namespace {

// A design names its profile relative to itself: from any working directory the profile beside
// the design is found first, the working directory's only when none lies there.
TEST_F(CliTest, ProfilNebenDemEntwurfWirdGefunden) {
    // The design and its profile lie in a subfolder while the command runs one level above.
    // Removing the copy that SetUp made leaves the one in projekt as the only profile that can be
    // found.
    fs::create_directories("projekt");
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "windrad500.rvk", "projekt/windrad500.rvk");
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "naca4412.pro", "projekt/naca4412.pro");
    fs::remove("naca4412.pro");
    auto neben = Cli({"kennlinie", "projekt/windrad500.rvk", "--art", "cp"});
    EXPECT_EQ(neben.status, kErfolg) << neben.fehler;
    EXPECT_EQ(neben.fehler.find("nicht gefunden"), std::string::npos) << neben.fehler;

    // Beside the design wins over the working directory; without one there, the working
    // directory's is taken, and the message names the profile as the design does.
    fs::remove("projekt/naca4412.pro");
    // Now neither place has the profile. The message has to begin with the bare name as stored in
    // the design, not with a path that the search has put together.
    auto fehlt = Cli({"entwurf", "projekt/windrad500.rvk"});
    EXPECT_EQ(fehlt.status, kUnbrauchbar);
    EXPECT_EQ(fehlt.fehler.rfind("naca4412.pro nicht gefunden!", 0), 0U) << fehlt.fehler;
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "naca4412.pro", "naca4412.pro");
    EXPECT_EQ(Cli({"entwurf", "projekt/windrad500.rvk"}).status, kErfolg);
}

} // namespace

namespace {

// A design that cannot be computed at all is reported as such by the complete print, as by
// entwurf, even when its section count or hub would be refused too.
TEST_F(CliTest, KomplettNenntDenEigentlichenGrund) {
    auto bytes = Entwurf500();
    // Two faults at once, to fix which of them is reported: without power there is no rotor to
    // draw, so a hint about the section count would send the user to the wrong field.
    Setze(bytes, 16, -500.0);           // no power: nothing can be sized
    Setze<std::int32_t>(bytes, 208, 0); // and no section steps either
    SchreibeDatei("kaputt.rvk", bytes);
    auto k = Cli({"komplett", "kaputt.rvk", "-o", "k.pdf"});
    EXPECT_EQ(k.status, kUnbrauchbar);
    EXPECT_NE(k.fehler.find("kann nicht gezeichnet werden"), std::string::npos) << k.fehler;
    EXPECT_EQ(k.fehler.find("Anzahl der Schnitte"), std::string::npos) << k.fehler;
    EXPECT_FALSE(fs::exists("k.pdf"));
}

} // namespace

// profil-import writes the profile file only when the input can be used, never over an
// existing file without --ueberschreiben; auslegungspunkt reads it back.
TEST_F(CliTest, ProfilImportUndAuslegungspunkt) {
    std::string dat = "Platte\n";
    // The upper side from the trailing edge (i = 30, x = 1) to the nose (i = 0, x = 0). The cosine
    // spacing crowds the points at both ends: the first step from the nose is just 0.5 * (1 - cos
    // 6°) = 0.0027. The polynomial is the NACA thickness formula with the factor 0.6 for 12
    // percent thickness.
    for (int i = 30; i >= 0; --i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * i / 30));
        dat += std::to_string(x) + " " +
               std::to_string(0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                     0.2843 * x * x * x - 0.1015 * x * x * x * x)) +
               "\n";
    }
    std::string unten;
    // Starts at 1 because the nose point is already the last of the upper side. The minus sign is
    // put in front as text, which works since the thickness stays positive here: even at x = 1 it
    // is 0.6 * 0.0021 = 0.00126, an open trailing edge.
    for (int i = 1; i <= 30; ++i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * i / 30));
        unten += std::to_string(x) + " -" +
                 std::to_string(0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                       0.2843 * x * x * x - 0.1015 * x * x * x * x)) +
                 "\n";
    }
    {
        std::ofstream("p.dat") << dat << unten;
        std::ofstream("kaputt.dat") << dat << "x y\n" << unten;
    }
    Ergebnis e = Cli({"profil-import", "kaputt.dat", "-o", "p.pro"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_EQ(e.fehler, "kaputt.dat: Zeile 33 enthält keine zwei Zahlen\n");
    EXPECT_FALSE(fs::exists("p.pro"));
    e = Cli({"profil-import", "p.dat", "-o", "p.pro"});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    // The same call a second time: p.pro exists now, and without --ueberschreiben that alone makes
    // it fail.
    e = Cli({"profil-import", "p.dat", "-o", "p.pro"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_EQ(Cli({"profil-import", "p.dat", "--punkte", "5", "-o", "p.pro"}).status,
              kFalscherAufruf);
    e = Cli({"profil-import", "p.dat", "--sehne", "mitte", "-o", "q.pro"});
    EXPECT_EQ(e.status, kFalscherAufruf);
    EXPECT_NE(e.fehler.find("Mit --sehne ist datei oder xfoil anzugeben."), std::string::npos);
    // Succeeds without --ueberschreiben, so the refused call with "mitte" cannot have left a q.pro
    // behind.
    EXPECT_EQ(Cli({"profil-import", "p.dat", "--sehne", "xfoil", "-o", "q.pro"}).status, kErfolg);
    e = Cli({"auslegungspunkt", "p.pro"});
    EXPECT_EQ(e.status, kUnbrauchbar) << "a profile without polars has no design point";
    e = Cli({"auslegungspunkt", "naca4412.pro", "--alpha", "5"});
    EXPECT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(e.aus.find("\"alpha\": 5"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("\"beste_gleitzahl\""), std::string::npos) << e.aus;
}

namespace {

// The whole file as a string, so that gtest can compare and print it. Like LeseDatei it gives an
// empty text for a missing file.
std::string Text(const fs::path& p) {
    const std::vector<std::uint8_t> b = LeseDatei(p);
    return {b.begin(), b.end()};
}

// NACA 0012 from its thickness formula, trailing edge to trailing edge.
std::string Naca0012() {
    std::string text = "NACA 0012\n";
    // Negative i is the upper side and positive i the lower, so the contour runs from x = 1 over
    // the nose at i = 0 and back in 61 points, with the nose appearing once. The last coefficient
    // is 0.1036, which makes the sum at x = 1 zero and closes the trailing edge, unlike the 0.1015
    // in the import test.
    for (int i = -30; i <= 30; ++i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * std::abs(i) / 30));
        const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        text += std::to_string(x) + " " + std::to_string(i < 0 ? y : -y) + "\n";
    }
    return text;
}

} // namespace

// Where a command must not write, whatever the name: its design, the design's profile, its
// own inputs (also through a link), a FIFO (which must not block), an empty name. Each call
// ends with 2 and leaves every file as it was.
TEST_F(CliTest, AusgabeNieUeberEingabenOderInEineFifo) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    std::ofstream("p.dat") << Naca0012();
    std::ofstream("polare.txt") << "keine Polare\n";
    fs::create_symlink("p.dat", "verweis.dat");
    ASSERT_EQ(::mkfifo("fifo.csv", 0600), 0);
    // The contents are kept before the first call and compared after the last, so damage done by
    // any of the cases is seen, even by one whose status and message were right.
    const std::string entwurf = Text("windrad.rvk");
    const std::string profil = Text("naca4412.pro");
    const std::string koordinaten = Text("p.dat");
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        const char* grund;
    };
    // The list ends with "-o" so that mit can append the target as its value; nothing may be added
    // behind it. It already contains --ueberschreiben, so a refusal cannot be explained by the
    // mere existence of the file.
    const std::vector<std::string> studie = {
        "studie", "windrad.rvk", "--variiere", "Schnellaufzahl=5:6:1", "--ueberschreiben", "-o"};
    auto mit = [](std::vector<std::string> v, const char* ziel) {
        v.emplace_back(ziel);
        return v;
    };
    const Fall faelle[] = {
        {"studieAufDenEntwurf", mit(studie, "windrad.rvk"),
         "Das ist die Datei des geöffneten Entwurfs."},
        {"studieAufDasProfil", mit(studie, "naca4412.pro"),
         "Das ist die Profildatei des Entwurfs."},
        {"studieInEineFifo", mit(studie, "fifo.csv"), "Das ist keine gewöhnliche Datei."},
        {"importAufSeineKoordinaten",
         {"profil-import", "p.dat", "-o", "p.dat", "--ueberschreiben"},
         "Das ist eine Eingabe dieses Befehls."},
        {"importUeberEinenVerweis",
         {"profil-import", "p.dat", "-o", "verweis.dat", "--ueberschreiben"},
         "Das ist eine Eingabe dieses Befehls."},
        {"importAufSeinePolare",
         {"profil-import", "p.dat", "--polare", "polare.txt", "-o", "polare.txt",
          "--ueberschreiben"},
         "Das ist eine Eingabe dieses Befehls."},
        {"importOhneNamen",
         {"profil-import", "p.dat", "-o", ""},
         "Es ist kein Dateiname angegeben."},
    };
    for (const Fall& f : faelle) {
        const auto e = Cli(f.args);
        EXPECT_EQ(e.status, kUnbrauchbar) << f.name << ": " << e.fehler;
        EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << f.name << ": " << e.fehler;
    }
    EXPECT_EQ(Text("windrad.rvk"), entwurf);
    EXPECT_EQ(Text("naca4412.pro"), profil);
    EXPECT_EQ(Text("p.dat"), koordinaten);
    EXPECT_EQ(Text("polare.txt"), "keine Polare\n");
    EXPECT_TRUE(fs::is_fifo("fifo.csv"));
}

// datenblatt keeps a design its owner marked read-only unless asked, and writes a design with
// two names through both, with its mode.
TEST_F(CliTest, DatenblattSchreibschutzUndHarterVerweis) {
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "windrad500.rvk", "windrad.rvk");
    // Two names for one file. Writing a new file and renaming it onto windrad.rvk would detach the
    // second name, which would then keep the old contents; the count of 2 and the equal texts
    // after the change rule this out.
    fs::create_hard_link("windrad.rvk", "zweiter-name.rvk");
    fs::permissions("windrad.rvk", fs::perms::owner_read);
    const std::string vorher = Text("windrad.rvk");
    auto e = Cli({"datenblatt", "windrad.rvk", "Leistung=600"});
    EXPECT_EQ(e.status, kUnbrauchbar) << e.fehler;
    EXPECT_NE(e.fehler.find("schreibgeschützt"), std::string::npos) << e.fehler;
    EXPECT_EQ(Text("windrad.rvk"), vorher);

    // The option covers the write protection as well. The change has to reach the file, and
    // afterwards the mode is again read-only for the owner, so a temporary loosening of the
    // permissions may not remain.
    e = Cli({"datenblatt", "windrad.rvk", "Leistung=600", "--ueberschreiben"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    EXPECT_NE(Text("windrad.rvk"), vorher);
    EXPECT_EQ(Text("zweiter-name.rvk"), Text("windrad.rvk")) << "the hard link stays one file";
    EXPECT_EQ(fs::hard_link_count("windrad.rvk"), 2U);
    EXPECT_EQ(fs::status("windrad.rvk").permissions() & fs::perms::all, fs::perms::owner_read);
}

// The smaller refusals: each with its exit status, and no half result on stdout.
TEST_F(CliTest, UnbrauchbareAngabenWerdenAbgelehnt) {
    SchreibeDatei("windrad.rvk", Entwurf500());
    std::ofstream("p.dat") << Naca0012();
    // A profile whose lift polar is nowhere positive.
    {
        // Copies the example profile line by line and keeps the angles of the lift polar while
        // setting each coefficient to -0.5. The inner block closes both streams, so the new file
        // is complete on disk before auslegungspunkt reads it.
        std::ifstream ein("naca4412.pro");
        std::ofstream aus("ohne-auftrieb.pro");
        std::string zeile;
        for (int n = 1; std::getline(ein, zeile); ++n) {
            // Comment, header, 60 + 60 contour lines, then the lift polar's 92 lines.
            if (n > 122 && n <= 214) {
                const double alpha = std::strtod(zeile.c_str(), nullptr);
                zeile = std::to_string(alpha) + " -0.5";
            }
            aus << zeile << "\n";
        }
    }
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    // The first four rows are arguments that exclude each other or lie outside any sensible range,
    // status 1. The last two are well formed and fail on what they refer to, status 2: a profile
    // without positive lift, and a curve starting at tip-speed ratio 0. The empty aus is required
    // of all of them.
    const Fall faelle[] = {
        {"reUndEntwurf",
         {"profil-import", "p.dat", "--xfoil", "--re", "2e5", "--entwurf", "windrad.rvk", "-o",
          "x.pro"},
         kFalscherAufruf},
        {"reZuGross",
         {"profil-import", "p.dat", "--xfoil", "--re", "1e300", "-o", "x.pro"},
         kFalscherAufruf},
        {"weibullWinzig", {"ertrag", "windrad.rvk", "--weibull", "1e-300", "5"}, kFalscherAufruf},
        {"stationenAlsCsv",
         {"kennlinie", "windrad.rvk", "--art", "cp", "--stationen", "--format", "csv"},
         kFalscherAufruf},
        {"ohnePositivenAuftrieb", {"auslegungspunkt", "ohne-auftrieb.pro"}, kUnbrauchbar},
        {"kennlinieAbNull",
         {"kennlinie", "windrad.rvk", "--art", "cp", "--intervall", "0", "20", "0", "1", "10",
          "10"},
         kUnbrauchbar},
    };
    for (const Fall& f : faelle) {
        const auto e = Cli(f.args);
        EXPECT_EQ(e.status, f.status) << f.name << ": " << e.fehler;
        EXPECT_EQ(e.aus, "") << f.name;
    }
    EXPECT_FALSE(fs::exists("x.pro"));
}

namespace {

// The strength page and the generator yield page replace an existing file only with
// --ueberschreiben, which is a usage error without the page.
TEST_F(CliTest, SeitenDerFestigkeitUndDesGeneratorsErsetzenNurAufVerlangen) {
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "windrad500.rvk", "windrad.rvk");
    struct Fall {
        const char* name;
        std::vector<std::string> aufruf;
        const char* seitenoption;
    };
    // The generator page needs several options of its own, so the call is built once and the page
    // option is added to it later. Fall keeps each call without the page, because the last step of
    // the loop needs it in that form.
    const std::vector<std::string> generator = {"ertrag",      "windrad.rvk",
                                                "--betrieb",   "generator",
                                                "--generator", "batterie:U=24,k=0.12,R=0.6"};
    for (const Fall& f : {Fall{"festigkeit", {"festigkeit", "windrad.rvk"}, "--seite"},
                          Fall{"ertrag", generator, "--bild"}}) {
        // Puts the one-line file back at the start of each round, since the round before has
        // replaced it with an SVG. The first line is enough to tell the two apart: "alt" before
        // and "<?xml" after a permitted replacement.
        std::ofstream("seite.svg") << "alt\n";
        std::vector<std::string> aufruf = f.aufruf;
        aufruf.insert(aufruf.end(), {f.seitenoption, "seite.svg"});
        EXPECT_EQ(Cli(aufruf).status, kUnbrauchbar) << f.name;
        std::ifstream alt("seite.svg");
        std::string zeile;
        std::getline(alt, zeile);
        EXPECT_EQ(zeile, "alt") << f.name;
        aufruf.push_back("--ueberschreiben");
        const Ergebnis ersetzt = Cli(aufruf);
        EXPECT_EQ(ersetzt.status, kErfolg) << f.name << ": " << ersetzt.fehler;
        std::ifstream neu("seite.svg");
        std::getline(neu, zeile);
        EXPECT_EQ(zeile.rfind("<?xml", 0), 0U) << f.name;
        // Starts again from f.aufruf, because aufruf already carries the page option. The message
        // has to name the option that belongs to the command, --seite for one and --bild for the
        // other.
        std::vector<std::string> ohneSeite = f.aufruf;
        ohneSeite.push_back("--ueberschreiben");
        const Ergebnis e = Cli(ohneSeite);
        EXPECT_EQ(e.status, kFalscherAufruf) << f.name;
        EXPECT_NE(e.fehler.find(std::string("--ueberschreiben gilt nur mit ") + f.seitenoption),
                  std::string::npos)
            << e.fehler;
    }
}

} // namespace
