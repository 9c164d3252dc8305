// What the yield results owe to a polar that ends early: the 500 W example with its profile's
// polar cut to the usual sweep of -6 to 16 degrees (no extension beyond stall) can be computed
// only from a tip-speed ratio of about 8.2 up, so its highest Cp lies on the edge of that range
// and its design point (6) cannot be computed. Every yield command and page says so; and
// classes of negative power are marked as standing still.

#include "Testhilfen.h"
#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

Lauf Cli(const std::vector<std::string>& args) {
    Lauf l;
    l.status = RuvekCli(args, l.aus, l.fehler);
    return l;
}

std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The example's profile with only the polar rows from -6 to 16 degrees.
std::string KurzePolare(const std::string& pro) {
    std::istringstream zeilen(pro);
    std::string kommentar;
    std::string kopf;
    std::getline(zeilen, kommentar);
    std::getline(zeilen, kopf);
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    std::sscanf(kopf.c_str(), "a=%d b=%d c=%d d=%d", &a, &b, &c, &d);
    std::vector<std::string> kontur;
    std::vector<std::string> polaren[2];
    for (int i = 0; i < a + b + c + d; ++i) {
        std::string z;
        std::getline(zeilen, z);
        if (i < a + b) {
            kontur.push_back(z);
        } else if (const double w = std::stod(z); w >= -6 - 1e-9 && w <= 16 + 1e-9) {
            polaren[i < a + b + c ? 0 : 1].push_back(z);
        }
    }
    std::string text = "* Polare -6 bis 16 Grad\n";
    text += "a=" + std::to_string(a) + " b=" + std::to_string(b) +
            " c=" + std::to_string(polaren[0].size()) + " d=" + std::to_string(polaren[1].size()) +
            "\n";
    for (const auto* teil : {&kontur, &polaren[0], &polaren[1]}) {
        for (const std::string& z : *teil) {
            text += z + "\n";
        }
    }
    return text;
}

class Polarbereich : public ::testing::Test {
protected:
    void SetUp() override {
        m_Vorher = fs::current_path();
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_polarbereich_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
        for (const char* name : {"naca4412.pro", "windrad500.rvk"}) {
            fs::copy_file(fs::path(RUVEK_BEISPIELE) / name, m_Ordner / name);
        }
        fs::current_path(m_Ordner);
        std::ofstream("kurz.pro") << KurzePolare(Lies("naca4412.pro"));
        fs::copy_file("windrad500.rvk", "kurz.rvk");
        ASSERT_EQ(Cli({"datenblatt", "kurz.rvk", "ProfilDatei=kurz.pro"}).status, kErfolg);
    }
    void TearDown() override {
        fs::current_path(m_Vorher);
        fs::remove_all(m_Ordner);
    }
    fs::path m_Vorher;
    fs::path m_Ordner;
};

constexpr const char* kRand = "liegt am Rand des berechenbaren Bereichs und ist kein Höchstwert: "
                              "bei kleinerer Schnellaufzahl";
constexpr const char* kAuslegung =
    "Der Auslegungspunkt (Schnellaufzahl 6.00) ist nicht berechenbar";
constexpr const char* kUrsache = "außerhalb der Polare des Profils (sie reicht von -6 bis 16 Grad)";

// The JSON's "meldungen" hold the text (as a JSON string) and stderr says it as well.
void SagtEs(const Lauf& l, const std::string& text) {
    EXPECT_NE(l.aus.find(text), std::string::npos) << l.aus.substr(l.aus.find("\"meldungen\""));
    EXPECT_NE(l.fehler.find(text), std::string::npos) << l.fehler;
}

// Fails when a yield command takes the edge of the computable range for the highest Cp, or
// leaves a design point or classes without power unexplained.
TEST_F(Polarbereich, JederErtragsbefehlNenntDieGrenzeDerPolare) {
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {"ertrag fest",
         {"ertrag", "kurz.rvk", "--betrieb", "fest"},
         {kRand, kAuslegung, kUrsache,
          "Bei fester Drehzahl sind 43 von 49 Windklassen nicht "
          "berechenbar und zählen als 0 kW"}},
        {"ertrag variabel", {"ertrag", "kurz.rvk"}, {kRand, kAuslegung, kUrsache}},
        {"kennlinie", {"kennlinie", "kurz.rvk", "--art", "cp"}, {kRand, kAuslegung, kUrsache}},
        {"vergleich",
         {"vergleich", "kurz.rvk"},
         {std::string("1 optimal: Das höchste Cp (0.4193 bei Schnellaufzahl 8.23) ") + kRand,
          std::string("1 optimal: ") + kAuslegung}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Cli(f.args);
        ASSERT_EQ(l.status, kErfolg) << l.fehler;
        for (const std::string& t : f.texte) {
            SagtEs(l, t);
        }
    }
    // The example's own polar reaches to ±90 degrees: nothing of this to say.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ertrag", "windrad500.rvk"},
          std::vector<std::string>{"kennlinie", "windrad500.rvk", "--art", "cp"}}) {
        const Lauf l = Cli(args);
        EXPECT_EQ(l.fehler.find("Polare"), std::string::npos) << l.fehler;
    }
    // The yield page carries the same messages, under its table.
    const Lauf seite =
        Cli({"zeichne", "kurz.rvk", "--anzeige", "jahresertrag", "--format", "protokoll"});
    ASSERT_EQ(seite.status, kErfolg) << seite.fehler;
    EXPECT_NE(seite.aus.find("liegt am Rand des berechenbaren Bereichs"), std::string::npos);
    EXPECT_NE(seite.aus.find("43 von 49 Windklassen"), std::string::npos);
}

// Fails when a class of negative power (the rotor would have to be driven) is not marked, or
// when the annual energy counts it otherwise than as standing still.
TEST_F(Polarbereich, NegativeLeistungIstStillstand) {
    const Lauf json = Cli({"ertrag", "windrad500.rvk", "--betrieb", "fest"});
    const Lauf csv = Cli({"ertrag", "windrad500.rvk", "--betrieb", "fest", "--format", "csv"});
    ASSERT_EQ(csv.status, kErfolg);
    std::istringstream zeilen(csv.aus);
    std::string kopf;
    std::getline(zeilen, kopf);
    EXPECT_EQ(kopf, "v,drehzahl,schnellaufzahl,leistung_kw,begrenzt,stillstand");
    int stehend = 0;
    for (std::string z; std::getline(zeilen, z);) {
        const std::string leistung = z.substr(0, z.rfind(',', z.rfind(',') - 1));
        const double p = std::stod(leistung.substr(leistung.rfind(',') + 1));
        const bool still = z.back() == '1';
        EXPECT_EQ(still, p < 0) << z;
        stehend += still ? 1 : 0;
    }
    ASSERT_GT(stehend, 0) << "the example stands still in the lightest winds at fixed speed";
    std::size_t markiert = 0;
    for (std::size_t p = json.aus.find("\"stillstand\": true"); p != std::string::npos;
         p = json.aus.find("\"stillstand\": true", p + 1)) {
        ++markiert;
    }
    EXPECT_EQ(markiert, static_cast<std::size_t>(stehend));
    SagtEs(json, "Bei fester Drehzahl ergibt das Modell in " + std::to_string(stehend) +
                     " Windklassen eine negative Leistung");
    EXPECT_NE(Cli({"ertrag", "--help"}).aus.find("gilt als Stillstand"), std::string::npos);
}

} // namespace
