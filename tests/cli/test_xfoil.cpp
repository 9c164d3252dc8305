/*
 * Checks the import of an airfoil whose polars come from xfoil, from the command line to a design
 * that uses the result. The built program runs as a child process for the import itself, while
 * follow-up commands and refused calls run inside the test process through RuvekCli. Both resolve
 * relative names in a folder that the fixture makes current and later removes. The long test is
 * one chain: its second import writes q.pro, which the later steps read and enter into the design,
 * so their order matters. It is skipped where xfoil is absent; the other tests do not need it.
 */
#include "cli/Befehle.h"
#include "engine/Polardatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The real program: only it finds the preloaded library next to itself.
int Starte(const std::string& argumente, std::string& ausgabe, const std::string& umgebung = "") {
    // The shell splits the arguments at spaces, and env applies the given variables to the program
    // alone. Error output is merged into the same pipe, so callers see both in one string.
    const std::string befehl =
        "env " + umgebung + " " + std::string(RUVEK_CLI) + " " + argumente + " 2>&1";
    std::FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        return -1;
    }
    char puffer[4096];
    std::size_t n = 0;
    // Reading to the end before pclose keeps the program from blocking on a full pipe. Text is
    // appended, so a caller that reuses its string has to clear it first.
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) {
        ausgabe.append(puffer, n);
    }
    const int status = ::pclose(rohr);
    // The wait status is not the exit code itself and has to be unpacked. Anything but a normal
    // exit gives -1, which no exit code from 0 to 255 equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool XfoilDa() {
    return std::system("command -v xfoil >/dev/null 2>&1") == 0;
}

// NACA 0012 from its thickness formula, trailing edge to trailing edge.
void SchreibeNaca0012(const std::string& datei) {
    std::ofstream aus(datei);
    aus << "NACA 0012 Formel\n";
    const int n = 60;
    // Gives 121 points: x runs from 1 at i=-60 to 0 at i=0 and back to 1. Cosine spacing crowds
    // them at both edges; the first step from the nose is about 0.0007, while i=30 lies at 0.5.
    for (int i = -n; i <= n; ++i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * std::abs(i) / n));
        // The factor 0.6 is five times the thickness of 0.12. The five coefficients add up to 0 at
        // x=1, so the trailing edge closes.
        const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        aus << x << " " << (i < 0 ? y : -y) << "\n";
    }
}

// The lift polar of a profile file: (angle, cL) after the two contours.
std::vector<std::pair<double, double>> Auftriebspolare(const std::string& datei) {
    std::ifstream ein(datei);
    std::string kommentar;
    std::string kopf;
    std::getline(ein, kommentar);
    std::getline(ein, kopf);
    // If the header does not match, the counts stay 0, the loop reads nothing and the empty polar
    // fails the caller's size check.
    int a = 0;
    int b = 0;
    int c = 0;
    std::sscanf(kopf.c_str(), "a=%d b=%d c=%d", &a, &b, &c);
    std::vector<std::pair<double, double>> polare;
    double x = 0;
    double y = 0;
    // With a=61, b=61 and c=40, 162 pairs are read and the last 40 kept.
    for (int i = 0; i < a + b + c && ein >> x >> y; ++i) {
        if (i >= a + b) {
            polare.emplace_back(x, y);
        }
    }
    return polare;
}

// Finds only angles present in the polar and does not interpolate; the tolerance just absorbs
// rounding. A missing angle gives NAN, which makes any EXPECT_NEAR on it fail.
double CaBei(const std::vector<std::pair<double, double>>& polare, double alpha) {
    for (const auto& [w, ca] : polare) {
        if (std::abs(w - alpha) < 1e-9) {
            return ca;
        }
    }
    return NAN;
}

class XfoilTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Vorher = fs::current_path();
        // Process id and test name keep parallel runs apart; a leftover folder of the same name is
        // cleared first.
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_xfoil_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner / "tmp");
        fs::current_path(m_Ordner);
        SchreibeNaca0012("p.dat");
    }
    void TearDown() override {
        // Leaves the folder before deleting it, so the next test does not start in a directory
        // that no longer exists.
        fs::current_path(m_Vorher);
        fs::remove_all(m_Ordner);
    }
    fs::path m_Ordner;
    fs::path m_Vorher;
};

// A symmetric airfoil gives a polar symmetric about 0 degrees: both sweeps ran, from 0 up and
// from 0 down. The run leaves no temporary folder behind.
TEST_F(XfoilTest, PolareAusXfoil) {
    if (!XfoilDa()) {
        GTEST_SKIP() << "xfoil ist nicht installiert";
    }
    std::string aus;
    // Points temporary files at an empty folder of the test's own, where leftovers can be detected
    // after both imports.
    const std::string tmp = "TMPDIR=" + (m_Ordner / "tmp").string();
    ASSERT_EQ(Starte("profil-import p.dat --xfoil --re 2e5 -o p.pro", aus, tmp), 0) << aus;
    std::ifstream ein("p.pro");
    std::string kommentar;
    std::getline(ein, kommentar);
    EXPECT_EQ(kommentar.find("* NACA 0012 Formel, xfoil Re=2e5 Ncrit=9, Viterna"), 0U) << kommentar;
    const auto polare = Auftriebspolare("p.pro");
    ASSERT_GT(polare.size(), 30U);
    EXPECT_EQ(polare.front().first, -90);
    EXPECT_EQ(polare.back().first, 90);
    EXPECT_NEAR(CaBei(polare, 0), 0, 1e-3);
    for (double w : {2.0, 5.0, 8.0}) {
        // The slope of 0.11 per degree is the thin-airfoil value, 2 pi per radian. The tolerance
        // is wide: at 5 degrees anything from 0.05 to 1.05 passes. The symmetry check below is the
        // tight one.
        EXPECT_NEAR(CaBei(polare, w), 0.11 * w, 0.1 * w) << w << " Grad";
        EXPECT_NEAR(CaBei(polare, w), -CaBei(polare, -w), 0.01) << w << " Grad";
    }

    // Without --re the Reynolds number is the design's at 0.72 R; the temporary folder goes.
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "windrad500.rvk", "w.rvk");
    fs::copy_file(fs::path(RUVEK_BEISPIELE) / "naca4412.pro", "naca4412.pro");
    std::string json;
    std::string fehler;
    ASSERT_EQ(RuvekCli({"entwurf", "w.rvk"}, json, fehler), kErfolg) << fehler;
    const std::size_t stelle = json.find("\"reynoldszahl\": ");
    ASSERT_NE(stelle, std::string::npos);
    // 16 is the length of the searched key with its quotes, colon and space, so parsing starts at
    // the number and stops behind it.
    const double re = std::strtod(json.c_str() + stelle + 16, nullptr);
    aus.clear();
    ASSERT_EQ(Starte("profil-import p.dat --xfoil --entwurf w.rvk --ncrit 5 --alpha -20 20 1 "
                     "-o q.pro",
                     aus, tmp),
              0)
        << aus;
    EXPECT_TRUE(fs::is_empty(m_Ordner / "tmp"));

    // A sweep that ends short of stall cannot be extended beyond it.
    aus.clear();
    EXPECT_EQ(Starte("profil-import p.dat --xfoil --re 2e5 --alpha -4 4 1 -o r.pro", aus),
              kUnbrauchbar);
    EXPECT_NE(aus.find("keinen Stall-Punkt"), std::string::npos) << aus;
    EXPECT_FALSE(fs::exists("r.pro"));
    std::ifstream q("q.pro");
    std::getline(q, kommentar);
    // The comma belongs to the pattern: without it, Ncrit=50 would match too.
    EXPECT_NE(kommentar.find("xfoil Re=" + ReText(re) + " Ncrit=5,"), std::string::npos)
        << kommentar;

    // A design with the imported profile takes its design point from the polar, draws its
    // section, computes its Cp curve and exports its blade.
    std::string punkt;
    ASSERT_EQ(RuvekCli({"auslegungspunkt", "q.pro"}, punkt, fehler), kErfolg) << fehler;
    // Rewrites w.rvk in place, so the three commands below work with the imported profile.
    ASSERT_EQ(RuvekCli({"datenblatt", "w.rvk", "ProfilDatei=q.pro", "Anstellwinkel=5",
                        "Auftriebsbeiwert=0.6", "Gleitzahl=50"},
                       json, fehler),
              kErfolg)
        << fehler;
    for (const std::vector<std::string>& befehl :
         {std::vector<std::string>{"zeichne", "w.rvk", "--anzeige", "schnitt", "-o", "s.svg"},
          std::vector<std::string>{"kennlinie", "w.rvk", "--art", "cp"},
          std::vector<std::string>{"export", "w.rvk", "--format", "dxf", "-o", "b.dxf"}}) {
        EXPECT_EQ(RuvekCli(befehl, json, fehler), kErfolg) << befehl[0] << ": " << fehler;
    }
    EXPECT_GT(fs::file_size("b.dxf"), 1000U);
}

TEST_F(XfoilTest, OhneXfoilDeutscheMeldung) {
    std::string aus;
    // An invalid PATH hides xfoil even where it is installed, so this test needs no skip. The
    // shell finds env before the variable changes.
    EXPECT_EQ(Starte("profil-import p.dat --xfoil --re 2e5 -o q.pro", aus, "PATH=/gibt/es/nicht"),
              kUnbrauchbar);
    EXPECT_EQ(aus, "xfoil ist nicht installiert (Debian-Paket xfoil); ohne xfoil können keine "
                   "Polaren berechnet werden.\n");
    EXPECT_FALSE(fs::exists("q.pro"));
}

// Wrong combinations are refused before anything runs.
TEST_F(XfoilTest, FalscheAufrufe) {
    // Among the refused cases are two polar sources at once, xfoil with no Reynolds number or
    // design, and --ncrit without xfoil. The angle ranges fail for leaving out 0, for a step of 0,
    // and for 1801 angles from -90 to 90 in steps of 0.1.
    const std::vector<std::vector<std::string>> faelle = {
        {"--xfoil", "--re", "2e5", "--polare", "x.txt"},
        {"--xfoil"},
        {"--ncrit", "9"},
        {"--xfoil", "--re", "2e5", "--alpha", "2", "10", "1"},
        {"--xfoil", "--re", "2e5", "--alpha", "-10", "10", "0"},
        {"--xfoil", "--re", "2e5", "--alpha", "-90", "90", "0.1"},
        {"--xfoil", "--re", "2e5", "--ncrit", "0"},
    };
    for (const auto& fall : faelle) {
        // The input p.dat exists, so a refusal cannot stem from a missing file.
        std::vector<std::string> args = {"profil-import", "p.dat", "-o", "p.pro"};
        args.insert(args.end(), fall.begin(), fall.end());
        std::string aus;
        std::string fehler;
        EXPECT_EQ(RuvekCli(args, aus, fehler), kFalscherAufruf) << fall.back();
        EXPECT_FALSE(fs::exists("p.pro"));
    }
}

} // namespace
