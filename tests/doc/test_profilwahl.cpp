// The profile a user picks for the data sheet: a name the 30-character field can hold, relative
// to the design's folder when it fits, else a copy in that folder when the user agrees, and
// never another file replaced without a question.

#include "Testhilfen.h"

#include "doc/Profilwahl.h"
#include "platform/SkriptMeldungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& p) {
    std::ifstream ein(p);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

struct Wahlfall {
    const char* name;
    const char* gewaehlt;           // below the test folder
    std::vector<Antwort> antworten; // to the questions, in order
    const char* imEntwurf;          // content of entwurf/n2415.pro before, nullptr for none
    std::optional<std::string> ergebnis;
    int fragen;               // questions and messages shown
    const char* kopieNachher; // content of entwurf/n2415.pro after, nullptr for none
};

const char* const kProfil = "a=0 b=0\n";
const char* const kAnderes = "anders\n";
const char* const kWeit = "eine/lange/reihe/von/ordnern/bis/hierher/n2415.pro";

class Profilwahl : public testing::TestWithParam<Wahlfall> {};

TEST_P(Profilwahl, NameOderKopieImOrdnerDesEntwurfs) {
    const Wahlfall& f = GetParam();
    testhilfen::Temporaerordner ordner("ruvek-profilkopie");
    const fs::path entwurf = ordner.Pfad() / "entwurf";
    const fs::path quelle = ordner.Pfad() / f.gewaehlt;
    fs::create_directories(entwurf);
    fs::create_directories(quelle.parent_path());
    std::ofstream(quelle) << kProfil;
    if (f.imEntwurf != nullptr) {
        std::ofstream(entwurf / "n2415.pro") << f.imEntwurf;
    }
    CSkriptMeldungen meldungen;
    if (f.antworten.size() == 1) {
        meldungen.Antworte({f.antworten[0]});
    } else if (f.antworten.size() == 2) {
        meldungen.Antworte({f.antworten[0], f.antworten[1]});
    }
    EXPECT_EQ(ProfilnameAusWahl(quelle.string(), entwurf.string()), f.ergebnis);
    EXPECT_EQ(static_cast<int>(meldungen.Texte().size()), f.fragen);
    const fs::path kopie = entwurf / "n2415.pro";
    if (f.kopieNachher == nullptr) {
        EXPECT_FALSE(fs::exists(kopie));
    } else {
        EXPECT_EQ(Inhalt(kopie), f.kopieNachher);
    }
    EXPECT_EQ(Inhalt(quelle), kProfil); // the chosen file itself is never touched
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Profilwahl,
    testing::Values(
        Wahlfall{
            "Darunter", "entwurf/profile/n2415.pro", {}, nullptr, "profile/n2415.pro", 0, nullptr},
        Wahlfall{"Daneben", "profile/n2415.pro", {}, nullptr, "../profile/n2415.pro", 0, nullptr},
        Wahlfall{"WeitWegNein", kWeit, {Antwort::Nein}, nullptr, std::nullopt, 1, nullptr},
        Wahlfall{"WeitWegJa", kWeit, {Antwort::Ja}, nullptr, "n2415.pro", 1, kProfil},
        Wahlfall{"GleicheKopieDa", kWeit, {Antwort::Ja}, kProfil, "n2415.pro", 1, kProfil},
        Wahlfall{"AndereDateiBleibt",
                 kWeit,
                 {Antwort::Ja, Antwort::Nein},
                 kAnderes,
                 std::nullopt,
                 2,
                 kAnderes},
        Wahlfall{"AndereDateiErsetzt",
                 kWeit,
                 {Antwort::Ja, Antwort::Ja},
                 kAnderes,
                 "n2415.pro",
                 2,
                 kProfil}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Profilwahl, ZuLangerDateinameSagtWarum) {
    testhilfen::Temporaerordner ordner("ruvek-profilkopie");
    const std::string name = std::string(40, 'p') + ".pro";
    CSkriptMeldungen meldungen(Antwort::Ja);
    EXPECT_EQ(ProfilnameAusWahl((ordner.Pfad() / "weit/weg" / name).string(),
                                (ordner.Pfad() / "entwurf").string()),
              std::nullopt);
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_NE(meldungen.Texte()[0].find("länger als 30 Zeichen"), std::string::npos);
}

} // namespace
