// The help pages name everything a user can reach: every entry of both menu bars and every
// ruvek-cli command. The lists come from the command table and the CLI's own command list, so
// a command added to either must be described before the tests pass.

#include "cli/Befehle.h"
#include "view/Befehlstabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The text of every help page, without tags and with the few entities the pages use decoded,
// runs of white space as one blank.
std::string Hilfetext() {
    std::string alles;
    for (const auto& eintrag : fs::directory_iterator(fs::path(RUVEK_QUELLEN) / "help")) {
        if (eintrag.path().extension() != ".html") {
            continue;
        }
        std::ifstream ein(eintrag.path());
        alles += std::string(std::istreambuf_iterator<char>(ein), {}) + "\n";
    }
    std::string text = std::regex_replace(alles, std::regex("<[^>]*>"), " ");
    const std::pair<const char*, const char*> entitaeten[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&quot;", "\""}};
    for (const auto& [name, zeichen] : entitaeten) {
        text = std::regex_replace(text, std::regex(name), zeichen);
    }
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// A menu entry as the help names it: without the mnemonic's '&', the shortcut and the dots.
std::string Menuename(std::string text) {
    text = text.substr(0, text.find('\t'));
    std::erase(text, '&');
    for (const std::string ende : {"...", "…"}) {
        if (text.size() >= ende.size() &&
            text.compare(text.size() - ende.size(), ende.size(), ende) == 0) {
            text.erase(text.size() - ende.size());
        }
    }
    return text;
}

TEST(Hilfe, NenntJedenMenuebefehl) {
    const std::string hilfe = Hilfetext();
    std::set<std::string> namen;
    for (const auto& leiste : {MenueOhneDokument(), MenueMitDokument()}) {
        for (const Menue& m : leiste) {
            namen.insert(Menuename(m.m_Titel));
            for (const Menueeintrag& e : m.m_Eintraege) {
                if (e.m_Id != befehl::kTrenner && *e.m_Text != 0) {
                    namen.insert(Menuename(e.m_Text));
                }
            }
        }
    }
    ASSERT_GT(namen.size(), 40U);
    for (const std::string& name : namen) {
        EXPECT_NE(hilfe.find(name), std::string::npos) << "not in the help: " << name;
    }
}

TEST(Hilfe, NenntJedenBefehlDerKommandozeile) {
    const std::string hilfe = Hilfetext();
    const std::vector<std::string> befehle = Befehlsnamen();
    ASSERT_GE(befehle.size(), 15U);
    for (const std::string& befehl : befehle) {
        EXPECT_NE(hilfe.find("ruvek-cli " + befehl + " "), std::string::npos)
            << "not in the help: ruvek-cli " << befehl;
    }
}

} // namespace
