// The real program ended from outside: SIGINT, SIGTERM and SIGHUP during a study and during
// an xfoil run. Nothing may stay behind (no child process, no private folder, no temporary
// file), and what was done is kept: the study's rows so far, an old file otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Lege(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A process that still runs (a zombie has ended).
bool Laeuft(pid_t pid) {
    const std::string stat = Lies("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t klammer = stat.rfind(')');
    return klammer != std::string::npos && klammer + 2 < stat.size() && stat[klammer + 2] != 'Z';
}

bool WarteAuf(const std::function<bool()>& bedingung, std::chrono::milliseconds hoechstens) {
    const auto ende = std::chrono::steady_clock::now() + hoechstens;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class SignalTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_Ordner = fs::temp_directory_path() / ("ruvek-signal-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(GetParam()));
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner / "tmp");
        for (const char* datei : {"windrad500.rvk", "naca4412.pro"}) {
            fs::copy_file(fs::path(RUVEK_BEISPIELE) / datei, m_Ordner / datei);
        }
    }
    void TearDown() override { fs::remove_all(m_Ordner); }

    // Starts ruvek-cli in the test's folder with TMPDIR inside it and PATH first at bin/.
    pid_t Starte(const std::vector<std::string>& argumente) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            fs::current_path(m_Ordner);
            const std::string pfad = (m_Ordner / "bin").string() + ":" + std::getenv("PATH");
            ::setenv("PATH", pfad.c_str(), 1);
            ::setenv("TMPDIR", (m_Ordner / "tmp").c_str(), 1);
            std::vector<char*> argv;
            std::string programm = RUVEK_CLI;
            argv.push_back(programm.data());
            std::vector<std::string> kopie = argumente;
            for (std::string& a : kopie) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            const int still = ::open("/dev/null", O_WRONLY);
            ::dup2(still, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return kind;
    }

    static int Ende(pid_t kind) {
        int status = 0;
        ::waitpid(kind, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void PruefeStudie(int zustellungen);

    fs::path m_Ordner;
};

// A study ended from outside keeps its rows done so far, in grid order and whole, in place of
// the old file, and ends with status 2. The same signal delivered twice at once (to the process
// and to its group, as timeout and a service manager send it) is one request, not a second
// one that would end the study at once.
void SignalTest::PruefeStudie(int zustellungen) {
    Lege(m_Ordner / "ergebnis.csv", "alter Inhalt\n");
    const pid_t kind =
        Starte({"studie", "windrad500.rvk", "--variiere", "Schnellaufzahl=4:9:0.0005", "--kerne",
                "2", "-o", "ergebnis.csv", "--ueberschreiben"});
    // Once the temporary file beside the target holds rows, the study is under way.
    ASSERT_TRUE(WarteAuf(
        [&] {
            return std::ranges::any_of(
                fs::directory_iterator(m_Ordner), [](const fs::directory_entry& e) {
                    return e.path().extension() == ".tmp" && fs::file_size(e.path()) > 2000;
                });
        },
        std::chrono::seconds(30)));
    for (int i = 0; i < zustellungen; ++i) {
        if (i > 0) {
            // After the first has been taken, not while it is still pending (then the two
            // would be one).
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(kind, GetParam());
    }
    EXPECT_EQ(Ende(kind), 2);
    const std::string csv = Lies(m_Ordner / "ergebnis.csv");
    ASSERT_TRUE(csv.rfind("Schnellaufzahl,durchmesser,", 0) == 0) << csv.substr(0, 80);
    EXPECT_EQ(csv.back(), '\n') << "whole rows only";
    // Row k holds 4 + k·0.0005: the rows follow the grid without a gap.
    std::size_t zeilen = 0;
    std::size_t anfang = csv.find('\n') + 1;
    while (anfang < csv.size()) {
        const double wert = std::strtod(csv.c_str() + anfang, nullptr);
        EXPECT_NEAR(wert, 4 + 0.0005 * static_cast<double>(zeilen), 1e-9) << zeilen;
        ++zeilen;
        anfang = csv.find('\n', anfang) + 1;
    }
    EXPECT_GT(zeilen, 0U);
    EXPECT_LT(zeilen, 10001U);
    for (const fs::directory_entry& e : fs::directory_iterator(m_Ordner)) {
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

TEST_P(SignalTest, StudieBehaeltDieFertigenZeilen) {
    PruefeStudie(1);
}

TEST_P(SignalTest, DoppeltZugestelltesSignalIstEinAbbruch) {
    PruefeStudie(2);
}

// An xfoil that does not end (and starts a process of its own) is ended with its whole group,
// and its private folder goes, whichever of the three signals ends the import.
TEST_P(SignalTest, ProfilimportBeendetXfoilUndRaeumtAuf) {
    fs::create_directories(m_Ordner / "bin");
    Lege(m_Ordner / "bin" / "xfoil", "#!/bin/sh\n"
                                     "echo $$ > \"" +
                                         (m_Ordner / "xfoil.pid").string() +
                                         "\"\n"
                                         "head -c 100000 /dev/zero > viel\n"
                                         "sleep 60 &\n"
                                         "echo $! > \"" +
                                         (m_Ordner / "enkel.pid").string() +
                                         "\"\n"
                                         "wait\n");
    fs::permissions(m_Ordner / "bin" / "xfoil", fs::perms::owner_all);
    std::string koordinaten = "NACA 0012\n";
    for (int i = -30; i <= 30; ++i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * std::abs(i) / 30));
        const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        koordinaten += std::to_string(x) + " " + std::to_string(i < 0 ? y : -y) + "\n";
    }
    Lege(m_Ordner / "p.dat", koordinaten);
    Lege(m_Ordner / "p.pro", "alt\n");
    const pid_t kind = Starte(
        {"profil-import", "p.dat", "--xfoil", "--re", "2e5", "-o", "p.pro", "--ueberschreiben"});
    ASSERT_TRUE(
        WarteAuf([&] { return !Lies(m_Ordner / "enkel.pid").empty(); }, std::chrono::seconds(30)));
    const pid_t xfoil = std::atoi(Lies(m_Ordner / "xfoil.pid").c_str());
    const pid_t enkel = std::atoi(Lies(m_Ordner / "enkel.pid").c_str());
    ::kill(kind, GetParam());
    EXPECT_EQ(Ende(kind), 2);
    EXPECT_TRUE(WarteAuf([&] { return !Laeuft(xfoil) && !Laeuft(enkel); }, std::chrono::seconds(5)))
        << "xfoil " << xfoil << " or what it started " << enkel << " still runs";
    EXPECT_TRUE(fs::is_empty(m_Ordner / "tmp")) << "xfoil's private folder stays";
    EXPECT_EQ(Lies(m_Ordner / "p.pro"), "alt\n");
}

// More threads than the process may start (here its address space holds about a hundred
// thread stacks): the study runs on those that started and says so, instead of aborting.
TEST(Kernzahl, StudieLaeuftMitDenKernenDieStarten) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#endif
    const fs::path ordner =
        fs::temp_directory_path() / ("ruvek-kerne-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    for (const char* datei : {"windrad500.rvk", "naca4412.pro"}) {
        fs::copy_file(fs::path(RUVEK_BEISPIELE) / datei, ordner / datei);
    }
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        fs::current_path(ordner);
        const rlimit grenze{1500000000, 1500000000};
        ::setrlimit(RLIMIT_AS, &grenze);
        const int fehler = ::open("fehler.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fehler, STDERR_FILENO);
        ::execl(RUVEK_CLI, RUVEK_CLI, "studie", "windrad500.rvk", "--variiere",
                "Schnellaufzahl=5:6:0.5", "--kerne", "1024", "-o", "k.csv", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(Lies(ordner / "fehler.txt").find("Es ließen sich nur "), std::string::npos)
        << Lies(ordner / "fehler.txt");
    const std::string csv = Lies(ordner / "k.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << "header and three rows";
    fs::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(Signale, SignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGINT    ? std::string("SIGINT")
                                    : info.param == SIGTERM ? std::string("SIGTERM")
                                                            : std::string("SIGHUP");
                         });

} // namespace
