// The menus, the tool bar and the prompts as the windows show them: the texts as the program
// has them, the enable rule for commands that need a design, and the keys without a handler.

#include "view/Befehlstabelle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace befehl;

// Copies each title into a std::string in bar order. Comparing two such vectors therefore checks
// the characters, the order and the number of menus at once, where comparing the raw pointers
// would only compare addresses.
std::vector<std::string> Titel(std::span<const Menue> menues) {
    std::vector<std::string> t;
    for (const Menue& m : menues) {
        t.emplace_back(m.m_Titel);
    }
    return t;
}

// Separators stay in the result as kTrenner, so a comparison with this list also fixes where the
// groups of a menu are divided, not only which commands it holds.
std::vector<int> Ids(const Menue& m) {
    std::vector<int> ids;
    for (const Menueeintrag& e : m.m_Eintraege) {
        ids.push_back(e.m_Id);
    }
    return ids;
}

// The bars are compared as whole ordered lists: a command that is added, removed or moved in one
// of the menus checked here needs the same change in its list.
TEST(Befehlstabelle, MenueleistenOhneUndMitDokument) {
    EXPECT_EQ(Titel(MenueOhneDokument()), (std::vector<std::string>{"&Datei", "&Ansicht", "&?"}));
    EXPECT_EQ(Titel(MenueMitDokument()),
              (std::vector<std::string>{"&Datei", "&Konstruktion", "K&ennlinien", "&Tools",
                                        "&Ansicht", "&Fenster", "&Hilfe"}));
    // The menus are picked by position, so the indices below rely on the title order checked just
    // above: 0 is "&Datei", 2 is "K&ennlinien" and 5 is "&Fenster". Inserting a menu before one of
    // them shifts its index.
    EXPECT_EQ(Ids(MenueOhneDokument()[0]),
              (std::vector<int>{kNeu, kOeffnen, kProfilImport, kTrenner, kDruckereinrichtung,
                                kTrenner, kLetzteDatei, kTrenner, kBeenden}));
    EXPECT_EQ(Ids(MenueMitDokument()[0]),
              (std::vector<int>{kNeu, kOeffnen, kSchliessen, kSpeichern, kSpeichernUnter,
                                kProfilImport, kFertigungsexport, kTrenner, kDrucken,
                                kDruckenKomplett, kProfilGrossdruck, kSeitenansicht,
                                kSeitenansichtKomplett, kSeitenansichtGrossdruck,
                                kDruckereinrichtung, kTrenner, kLetzteDatei, kTrenner, kBeenden}));
    EXPECT_EQ(Ids(MenueMitDokument()[2]),
              (std::vector<int>{kCpKennlinie, kCmKennlinie, kCsKennlinie, kBetriebskennlinien,
                                kAuftrieb, kWiderstand, kJahresertrag, kFluegelvergleich,
                                kGenerator, kFestigkeit, kTrenner, kBemVergleich}));
    EXPECT_EQ(Ids(MenueMitDokument()[5]),
              (std::vector<int>{kNeuesFenster, kUeberlappend, kNebeneinander, kSymboleAnordnen,
                                kTrenner, kNaechstesFenster, kVorigesFenster, kFensterliste}));
}

// Texts with their mnemonics and shortcuts, umlauts and the program's own spellings.
TEST(Befehlstabelle, MenuetexteStehenWieImProgramm) {
    // Both bars go into one set, so a text found in either of them, or in both, counts once. The
    // test shows that a text exists somewhere, not in which menu it stands.
    std::set<std::string> texte;
    for (const auto& menues : {MenueOhneDokument(), MenueMitDokument()}) {
        for (const Menue& m : menues) {
            for (const Menueeintrag& e : m.m_Eintraege) {
                // Separators are inserted as well, and building a std::string from a null pointer
                // is undefined, so each entry needs a real m_Text, even if it is empty.
                texte.insert(e.m_Text);
            }
        }
    }
    for (const char* t : {"&Neu\tStrg+N",
                          "Ö&ffnen...\tStrg+O",
                          "&Schließen",
                          "S&peichern\tStrg+S",
                          "Speichern &unter...",
                          "&Drucken...\tStrg+P",
                          "D&rucken komplett",
                          "&Profil-Großdruck",
                          "Sei&tenansicht",
                          "Drucker&einrichtung...",
                          "Letzte Datei",
                          "&Beenden",
                          "&Datenblatt",
                          "&Rad",
                          "&Flügel",
                          "Flügelschnitt",
                          "&Projektionsansicht",
                          "&Cp-Kennlinie",
                          "C&m-Kennlinie",
                          "C&s-Kennlinie",
                          "&Betriebskennlinien",
                          "&Auftriebsprofilkennlinie",
                          "&Widerstandsprofilkennline",
                          "&Jahresertrag",
                          "&Flügelvergleich",
                          "BEM-V&ergleich",
                          "&Edit",
                          "&Quorvel",
                          "&Symbolleiste",
                          "S&tatusleiste",
                          "Neues &Fenster",
                          "Über&lappend",
                          "&Nebeneinander",
                          "&Symbole anordnen",
                          "Inf&o über Ruvek...",
                          "&Dokumentation"}) {
        // The whole string has to match, including the ampersand before the access key and the tab
        // with the shortcut: "&Neu" alone would not be found where the table has "&Neu\tStrg+N".
        EXPECT_EQ(texte.count(t), 1U) << t;
    }
}

TEST(Befehlstabelle, StatushinweiseDerEigenenBefehle) {
    struct Fall {
        int id;
        const char* hinweis;
    };
    // Each row spells out Fall because the loop deduces the list's type from its elements, and a
    // bare inner brace pair would give it nothing to deduce from.
    for (const Fall& f : {Fall{kDatenblatt, "Öffnet den Datendialog"},
                          Fall{kDateneingabe, "Öffnet den Dialog zur Dateneingabe"},
                          Fall{kRad, "Zeichnet das Windrad"}, Fall{kFluegel, "Zeichnet den Flügel"},
                          Fall{kFluegelschnitt, "Zeichnet einen Flügelschnitt"},
                          Fall{kProjektion, "Stellt Flügel in Projektionsansicht dar"},
                          Fall{kCpKennlinie, "Berechnet die Cp-Kennlinie"},
                          Fall{kCmKennlinie, "Berechnet die Cm-Kennlinie"},
                          Fall{kCsKennlinie, "Berechnet die die Cs-Kennline"},
                          Fall{kBetriebskennlinien, "Berechnet das Betriebskennlinienfeld"},
                          Fall{kAuftrieb, "Stellt den Auftriebsbeiwert dar"},
                          Fall{kWiderstand, "Sellt den Widerstandsbeiwert dar"},
                          Fall{kJahresertrag, "Berechnet Leistungskurve und Jahresertrag"},
                          Fall{kFluegelvergleich, "Vergleicht die Cp-Kennlinien der Flügel"}}) {
        // ASSERT rather than EXPECT: a missing hint ends the test here with the command's id in
        // the message, before the text is compared.
        ASSERT_NE(Statushinweis(f.id), nullptr) << f.id;
        EXPECT_STREQ(Statushinweis(f.id), f.hinweis);
    }
    // A command without a hint answers with nullptr, not with an empty string, so a caller has to
    // test the pointer before using the text.
    for (int ohne : {kDruckenKomplett, kProfilGrossdruck, kEdit, kQuorvel}) {
        EXPECT_EQ(Statushinweis(ohne), nullptr) << ohne;
    }
}

// The bar is checked as one ordered list with its separator; after that each button is asked for a
// picture name and a tip.
TEST(Befehlstabelle, SymbolleisteInIhrerReihenfolgeMitBildern) {
    // begin and end come from two separate calls, so Symbolleiste has to hand out a view of one
    // lasting sequence. If it returned a new container each time, the two iterators would not
    // belong together.
    const std::vector<int> knoepfe(Symbolleiste().begin(), Symbolleiste().end());
    EXPECT_EQ(knoepfe,
              (std::vector<int>{kInfo, kNeu, kOeffnen, kSpeichern, kDrucken, kTrenner, kDatenblatt,
                                kRad, kFluegel, kFluegelschnitt, kCpKennlinie, kCmKennlinie,
                                kCsKennlinie, kBetriebskennlinien, kAuftrieb, kWiderstand}));
    std::set<std::string> bilder;
    for (int id : knoepfe) {
        // The separator is no button and is not asked for a picture or tip. The list has 16
        // entries, one of them kTrenner, which leaves the 15 names expected below.
        if (id != kTrenner) {
            ASSERT_NE(Symbolname(id), nullptr) << id;
            ASSERT_NE(Symboltipp(id), nullptr) << id;
            bilder.insert(Symbolname(id));
        }
    }
    EXPECT_EQ(bilder.size(), 15U); // every button its own picture
}

// Without a design only the file, view and help commands that need none are enabled.
TEST(Befehlstabelle, WasEinenEntwurfBrauchtIstOhneIhnAus) {
    // kLetzteDatei + 3 is in none of the file menus compared above, yet it has to follow the same
    // rule as kLetzteDatei itself.
    for (int frei : {kNeu, kOeffnen, kDruckereinrichtung, kBeenden, kInfo, kDokumentation,
                     kSymbolleiste, kStatusleiste, kLetzteDatei, kLetzteDatei + 3}) {
        EXPECT_FALSE(BrauchtDokument(frei)) << frei;
    }
    for (int gebunden :
         {kSchliessen, kSpeichern, kSpeichernUnter, kDrucken, kDruckenKomplett, kSeitenansicht,
          kDatenblatt, kRad, kCpKennlinie, kEdit, kNeuesFenster, kUeberlappend}) {
        EXPECT_TRUE(BrauchtDokument(gebunden)) << gebunden;
    }
    // Every command of the menu shown without a design must work without one.
    for (const Menue& m : MenueOhneDokument()) {
        for (const Menueeintrag& e : m.m_Eintraege) {
            // The separator is ruled out first, so BrauchtDokument is asked only about real
            // commands.
            EXPECT_FALSE(e.m_Id != kTrenner && BrauchtDokument(e.m_Id)) << e.m_Text;
        }
    }
}

// Collects the commands that have a key but no handler and compares them as a complete set. Giving
// one of them a handler, or adding a key for another command without one, makes the test fail.
// Several keys for one command count once.
TEST(Befehlstabelle, TastenOhneHandlerTunNichts) {
    std::set<int> ohne;
    for (const Tastenkuerzel& t : Tastenkuerzel128()) {
        if (!HatHandler(t.m_Id)) {
            ohne.insert(t.m_Id);
        }
    }
    EXPECT_EQ(ohne, (std::set<int>{kRueckgaengig, kAusschneiden, kKopieren, kEinfuegen,
                                   kNaechsterBereich, kVorigerBereich}));
    // The table's fourteen keys, the two that cycle the windows and the whole page.
    EXPECT_EQ(Tastenkuerzel128().size(), 17U);
}

// Alt and a letter must reach one entry: the program's own entries take letters no other entry
// of their menu has, and no two menus of a bar share theirs. (Among the original entries two
// share one, "S&peichern" and "&Profil-Großdruck"; their texts stay as they are.)
TEST(Befehlstabelle, ZugriffstastenJeMenueEindeutig) {
    // Commands listed here are not checked on their own account, but the others are still compared
    // with them. A new command left out of this set must therefore find a free letter in its menu;
    // adding it here would switch that check off.
    const std::set<int> ursprunglich = {
        kNeu,
        kOeffnen,
        kSchliessen,
        kSpeichern,
        kSpeichernUnter,
        kDrucken,
        kDruckenKomplett,
        kProfilGrossdruck,
        kSeitenansicht,
        kDruckereinrichtung,
        kLetzteDatei,
        kBeenden,
        kDatenblatt,
        kRad,
        kFluegel,
        kFluegelschnitt,
        kProjektion,
        kCpKennlinie,
        kCmKennlinie,
        kCsKennlinie,
        kBetriebskennlinien,
        kAuftrieb,
        kWiderstand,
        kEdit,
        kQuorvel,
        kSymbolleiste,
        kStatusleiste,
        kNeuesFenster,
        kUeberlappend,
        kNebeneinander,
        kSymboleAnordnen,
        kInfo,
        kDokumentation,
    };
    // Returns the character after the first ampersand in lower case, or 0 if there is none or the
    // text ends with it: "K&ennlinien" gives 'e', "Letzte Datei" gives 0. The cast to unsigned
    // char is needed because tolower is undefined for the negative values a plain char can have
    // for bytes above 127.
    auto taste = [](const char* text) -> char {
        const char* und = std::strchr(text, '&');
        return und == nullptr || und[1] == 0
                   ? 0
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(und[1])));
    };
    for (const auto& leiste : {MenueOhneDokument(), MenueMitDokument()}) {
        std::set<char> titel;
        for (const Menue& m : leiste) {
            // insert reports false in second when the letter is already taken in this bar. The set
            // is new for each bar, so "&Datei" may stand in both.
            EXPECT_TRUE(titel.insert(taste(m.m_Titel)).second) << m.m_Titel;
            for (const Menueeintrag& eigen : m.m_Eintraege) {
                const char t = taste(eigen.m_Text);
                // Entries without an access key are skipped too; otherwise all of them would seem
                // to share the letter 0.
                if (ursprunglich.count(eigen.m_Id) != 0 || t == 0) {
                    continue;
                }
                for (const Menueeintrag& e : m.m_Eintraege) {
                    // An entry does not clash with itself, which is recognised by its id, so two
                    // entries with the same id may share a letter. Only entries of the same menu
                    // are compared; the same letter in another menu is allowed.
                    EXPECT_TRUE(e.m_Id == eigen.m_Id || taste(e.m_Text) != t)
                        << m.m_Titel << ": " << eigen.m_Text << " / " << e.m_Text;
                }
            }
        }
    }
}

} // namespace
