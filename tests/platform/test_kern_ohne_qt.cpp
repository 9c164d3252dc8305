// The computational core must stay testable without a display: no file of it may include Qt,
// and each of its folders builds only on the folders below it. Above the core, the Qt surface,
// the writers of cad/, the manufacturing export and the two front ends include only what their
// targets link: neither front end reaches into the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path& Quellen() {
    static const fs::path quellen = fs::path(RUVEK_QUELLEN) / "src";
    return quellen;
}

// The layers of the core, lowest first; a folder may include its own layer and those below.
// The front ends (app, cli) and the Qt surface sit above the core and are not checked here.
const std::map<std::string, int>& Schichten() {
    static const std::map<std::string, int> schichten = {
        {"platform", 0}, {"doc", 1},    {"engine", 2},     {"drawings", 3},
        {"charts", 3},   {"ertrag", 4}, {"festigkeit", 4}, {"view", 5},
    };
    return schichten;
}

const std::set<std::string>& Oberhalb() {
    static const std::set<std::string> oberhalb = {"app", "cad", "cli", "fertigung"};
    return oberhalb;
}

bool IstQtFlaeche(const fs::path& p) {
    return p.string().find("/platform/qt/") != std::string::npos;
}

// Calls pruefe(file, line number, line) for every line of every core source file.
template <class Pruefung> int DurchlaufeKern(Pruefung pruefe) {
    int dateien = 0;
    for (const auto& [ordner, schicht] : Schichten()) {
        const fs::path wurzel = Quellen() / ordner;
        if (!fs::exists(wurzel)) {
            continue;
        }
        for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
            const fs::path& p = eintrag.path();
            if (!eintrag.is_regular_file() || IstQtFlaeche(p)) {
                continue;
            }
            std::ifstream datei(p);
            std::string zeile;
            int nummer = 0;
            while (std::getline(datei, zeile)) {
                pruefe(ordner, schicht, p, ++nummer, zeile);
            }
            ++dateien;
        }
    }
    return dateien;
}

} // namespace

TEST(Kern, KeinQtHeaderImKern) {
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|Qt[A-Za-z]*/))");
    const int dateien = DurchlaufeKern([&](const std::string&, int, const fs::path& p, int nummer,
                                           const std::string& zeile) {
        EXPECT_FALSE(std::regex_search(zeile, qtInclude)) << p << ":" << nummer << ": " << zeile;
    });
    EXPECT_GT(dateien, 0);
}

// Every folder of src/ is either a layer of the core or a front end above it, so a new folder
// has to be placed before its includes can be checked.
TEST(Kern, JederQuellordnerHatSeineSchicht) {
    for (const auto& eintrag : fs::directory_iterator(Quellen())) {
        if (!eintrag.is_directory()) {
            continue;
        }
        const std::string name = eintrag.path().filename().string();
        EXPECT_TRUE(Schichten().count(name) == 1 || Oberhalb().count(name) == 1)
            << "src/" << name << " gehört keiner Schicht an";
    }
}

TEST(Kern, JederOrdnerBautNurAufDenUnteren) {
    const std::regex include(R"(^\s*#\s*include\s*"([a-z]+)/)");
    const int dateien =
        DurchlaufeKern([&](const std::string& ordner, int schicht, const fs::path& p, int nummer,
                           const std::string& zeile) {
            std::smatch treffer;
            if (!std::regex_search(zeile, treffer, include)) {
                return;
            }
            const std::string ziel = treffer[1].str();
            const auto it = Schichten().find(ziel);
            ASSERT_NE(it, Schichten().end())
                << p << ":" << nummer << ": " << ordner << " darf " << ziel << " nicht einbinden";
            EXPECT_TRUE(it->second < schicht || ziel == ordner)
                << p << ":" << nummer << ": " << ordner << " darf " << ziel << " nicht einbinden";
        });
    EXPECT_GT(dateien, 0);
}

namespace {

// A target above the core: its folder below src/ and the targets above the core it may include
// besides the core ("platform/qt" for the Qt surface and page writers).
struct ObereSchicht {
    const char* m_Ordner;
    std::set<std::string> m_Darf;
};

const std::vector<ObereSchicht>& ObereSchichten() {
    static const std::vector<ObereSchicht> schichten = {
        {"platform/qt", {}},
        {"cad", {}},
        {"fertigung", {"platform/qt", "cad"}},
        {"cli", {"platform/qt", "fertigung"}},
        {"app", {"platform/qt", "fertigung"}},
    };
    return schichten;
}

// The target an include names: the Qt surface, another folder of src/, or a core layer.
std::string Ziel(const std::string& pfad) {
    return pfad.starts_with("platform/qt/") ? "platform/qt" : pfad.substr(0, pfad.find('/'));
}

} // namespace

TEST(Kern, ObereSchichtenBindenNurEinWasSieLinken) {
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z]+/[^"]*)")re");
    for (const ObereSchicht& schicht : ObereSchichten()) {
        const fs::path wurzel = Quellen() / schicht.m_Ordner;
        ASSERT_TRUE(fs::exists(wurzel)) << wurzel;
        int dateien = 0;
        for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
            if (!eintrag.is_regular_file()) {
                continue;
            }
            std::ifstream datei(eintrag.path());
            std::string zeile;
            for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
                std::smatch treffer;
                if (!std::regex_search(zeile, treffer, include)) {
                    continue;
                }
                const std::string ziel = Ziel(treffer[1].str());
                const bool kern = ziel != "platform/qt" && Schichten().count(ziel) == 1;
                EXPECT_TRUE(kern || ziel == schicht.m_Ordner || schicht.m_Darf.count(ziel) == 1)
                    << eintrag.path() << ":" << nummer << ": " << schicht.m_Ordner << " darf "
                    << ziel << " nicht einbinden";
            }
            ++dateien;
        }
        EXPECT_GT(dateien, 0) << schicht.m_Ordner;
    }
}
