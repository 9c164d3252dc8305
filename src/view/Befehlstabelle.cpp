/*
 * Describes the program's commands in constant tables: two menu bars, the toolbar, the keyboard
 * shortcuts, and a symbol, tip and status prompt for each described command. The tables are tied
 * together only by the command id, which Suche looks up in kBeschreibungen for the three text
 * functions. BrauchtDokument and HatHandler list their exceptions, so an id they do not know gets
 * the default answer. Everything handed out points to static data, which callers may keep but do
 * not own.
 */
#include "view/Befehlstabelle.h"

#include <algorithm>
#include <array>

using namespace befehl;

namespace {

// The recent files are inserted by the window in place of this entry.
constexpr Menueeintrag kZuletzt{kLetzteDatei, "Letzte Datei"};
// One shared entry for every separator in the menus; the toolbar uses the bare id kTrenner for the
// same purpose.
constexpr Menueeintrag kLinie{kTrenner, ""};

// In a label, & marks the access key and the text after the tab names the shortcut. That text is
// only shown: the key itself comes from kTastenkuerzel, so "Strg+N" here and "Ctrl+N" there must
// be changed together.
constexpr std::array kDateiOhne{
    Menueeintrag{kNeu, "&Neu\tStrg+N"},
    Menueeintrag{kOeffnen, "Ö&ffnen...\tStrg+O"},
    // Importing a profile needs no design: it is offered without one too.
    Menueeintrag{kProfilImport, "Profil &importieren…"},
    kLinie,
    Menueeintrag{kDruckereinrichtung, "Drucker&einrichtung..."},
    kLinie,
    kZuletzt,
    kLinie,
    Menueeintrag{kBeenden, "&Beenden"},
};
// Used by both menu bars, so an entry added here appears with and without a document.
constexpr std::array kAnsicht{
    Menueeintrag{kSymbolleiste, "&Symbolleiste"},
    Menueeintrag{kStatusleiste, "S&tatusleiste"},
};
constexpr std::array kFragezeichen{Menueeintrag{kInfo, "Inf&o über Ruvek..."}};

// Repeats every entry of kDateiOhne with the same label. The two lists are independent, so a
// changed label or a new command that needs no document has to be entered in both.
constexpr std::array kDateiMit{
    Menueeintrag{kNeu, "&Neu\tStrg+N"},
    Menueeintrag{kOeffnen, "Ö&ffnen...\tStrg+O"},
    Menueeintrag{kSchliessen, "&Schließen"},
    Menueeintrag{kSpeichern, "S&peichern\tStrg+S"},
    Menueeintrag{kSpeichernUnter, "Speichern &unter..."},
    Menueeintrag{kProfilImport, "Profil &importieren…"},
    Menueeintrag{kFertigungsexport, "E&xportieren…"},
    kLinie,
    Menueeintrag{kDrucken, "&Drucken...\tStrg+P"},
    Menueeintrag{kDruckenKomplett, "D&rucken komplett"},
    Menueeintrag{kProfilGrossdruck, "&Profil-Großdruck"},
    Menueeintrag{kSeitenansicht, "Sei&tenansicht"},
    Menueeintrag{kDruckereinrichtung, "Drucker&einrichtung..."},
    kLinie,
    kZuletzt,
    kLinie,
    Menueeintrag{kBeenden, "&Beenden"},
};
// Flügelschnitt carries no & and so has no access key; F already belongs to Flügel.
constexpr std::array kKonstruktion{
    Menueeintrag{kDatenblatt, "&Datenblatt"},
    Menueeintrag{kRad, "&Rad"},
    Menueeintrag{kFluegel, "&Flügel"},
    Menueeintrag{kFluegelschnitt, "Flügelschnitt"},
    Menueeintrag{kProjektion, "&Projektionsansicht"},
};
// The two yield pages and the BEM comparison can be reached only from this menu: they have no
// toolbar button and no shortcut.
constexpr std::array kKennlinien{
    Menueeintrag{kCpKennlinie, "&Cp-Kennlinie"},
    Menueeintrag{kCmKennlinie, "C&m-Kennlinie"},
    Menueeintrag{kCsKennlinie, "C&s-Kennlinie"},
    Menueeintrag{kBetriebskennlinien, "&Betriebskennlinien"},
    Menueeintrag{kAuftrieb, "&Auftriebsprofilkennlinie"},
    Menueeintrag{kWiderstand, "&Widerstandsprofilkennline"},
    Menueeintrag{kJahresertrag, "&Jahresertrag"},
    Menueeintrag{kFluegelvergleich, "Flügel&vergleich"},
    kLinie,
    Menueeintrag{kBemVergleich, "BEM-&Vergleich"},
};
// Neither command has a row in kBeschreibungen, so symbol, tip and prompt all come back as
// nullptr. The same holds for kDruckenKomplett and kProfilGrossdruck in the file menu.
constexpr std::array kTools{
    Menueeintrag{kEdit, "&Edit"},
    Menueeintrag{kQuorvel, "&Quorvel"},
};
constexpr std::array kFenster{
    Menueeintrag{kNeuesFenster, "Neues &Fenster"},
    Menueeintrag{kUeberlappend, "Über&lappend"},
    Menueeintrag{kNebeneinander, "&Nebeneinander"},
    Menueeintrag{kSymboleAnordnen, "&Symbole anordnen"},
};
constexpr std::array kHilfe{
    Menueeintrag{kInfo, "Inf&o über Ruvek..."},
    Menueeintrag{kDokumentation, "&Dokumentation"},
};

// The entry arrays differ in length but fit the same Menue type, so a bar can be a plain array.
// They must be defined above it.
constexpr std::array kMenue128{
    Menue{"&Datei", kDateiOhne},
    Menue{"&Ansicht", kAnsicht},
    Menue{"&?", kFragezeichen},
};
// Shares only kAnsicht with the bar above; the file and help menus are separate lists.
constexpr std::array kMenue129{
    Menue{"&Datei", kDateiMit},        Menue{"&Konstruktion", kKonstruktion},
    Menue{"K&ennlinien", kKennlinien}, Menue{"&Tools", kTools},
    Menue{"&Ansicht", kAnsicht},       Menue{"&Fenster", kFenster},
    Menue{"&Hilfe", kHilfe},
};

// Each id except kTrenner needs a row in kBeschreibungen with a symbol and a tip. A button added
// here without one would get nullptr for both.
constexpr std::array kSymbolknoepfe{
    kInfo,        kNeu,
    kOeffnen,     kSpeichern,
    kDrucken,     kTrenner,
    kDatenblatt,  kRad,
    kFluegel,     kFluegelschnitt,
    kCpKennlinie, kCmKennlinie,
    kCsKennlinie, kBetriebskennlinien,
    kAuftrieb,    kWiderstand,
};

// m_Symbol and m_Tipp are either both set or both null, and they are set exactly for the commands
// in kSymbolknoepfe. m_Hinweis is set in every row.
struct Beschreibung {
    int m_Id;
    const char* m_Symbol;
    const char* m_Tipp;
    const char* m_Hinweis;
};

// The program's own prompts as they stand (typing errors included); the standard commands
// carry the usual German prompts of such programs.
constexpr std::array kBeschreibungen{
    Beschreibung{kDatenblatt, "datenblatt", "Datenblatt", "Öffnet den Datendialog"},
    Beschreibung{kDateneingabe, nullptr, nullptr, "Öffnet den Dialog zur Dateneingabe"},
    Beschreibung{kRad, "rad", "Rad", "Zeichnet das Windrad"},
    Beschreibung{kFluegel, "fluegel", "Flügel", "Zeichnet den Flügel"},
    Beschreibung{kFluegelschnitt, "fluegelschnitt", "Flügelschnitt",
                 "Zeichnet einen Flügelschnitt"},
    Beschreibung{kProjektion, nullptr, nullptr, "Stellt Flügel in Projektionsansicht dar"},
    Beschreibung{kCpKennlinie, "cp", "Cp-Kennlinie", "Berechnet die Cp-Kennlinie"},
    Beschreibung{kCmKennlinie, "cm", "Cm-Kennlinie", "Berechnet die Cm-Kennlinie"},
    Beschreibung{kCsKennlinie, "cs", "Cs-Kennlinie", "Berechnet die die Cs-Kennline"},
    Beschreibung{kBetriebskennlinien, "betrieb", "Betriebskennlinien",
                 "Berechnet das Betriebskennlinienfeld"},
    Beschreibung{kAuftrieb, "auftrieb", "Auftriebsprofilkennlinie",
                 "Stellt den Auftriebsbeiwert dar"},
    Beschreibung{kWiderstand, "widerstand", "Widerstandsprofilkennline",
                 "Sellt den Widerstandsbeiwert dar"},
    Beschreibung{kJahresertrag, nullptr, nullptr, "Berechnet Leistungskurve und Jahresertrag"},
    Beschreibung{kFluegelvergleich, nullptr, nullptr, "Vergleicht die Cp-Kennlinien der Flügel"},
    Beschreibung{kBemVergleich, nullptr, nullptr,
                 "Zeigt in den Cp-, Cm- und Cs-Kennlinien gestrichelt die Kennlinie einer "
                 "Blattelement-Impuls-Rechnung (BEM) zum Vergleich"},
    Beschreibung{kNeu, "neu", "Neu", "Erstellt ein neues Dokument"},
    Beschreibung{kOeffnen, "oeffnen", "Öffnen", "Öffnet ein bestehendes Dokument"},
    Beschreibung{kSchliessen, nullptr, nullptr, "Schließt das aktive Dokument"},
    Beschreibung{kSpeichern, "speichern", "Speichern", "Speichert das aktive Dokument"},
    Beschreibung{kSpeichernUnter, nullptr, nullptr,
                 "Speichert das aktive Dokument unter einem neuen Namen"},
    Beschreibung{kDruckereinrichtung, nullptr, nullptr, "Ändert die Druckeroptionen"},
    Beschreibung{kDrucken, "drucken", "Drucken", "Druckt das aktive Dokument"},
    Beschreibung{kSeitenansicht, nullptr, nullptr, "Zeigt ganze Seiten an"},
    Beschreibung{
        kBeenden, nullptr, nullptr,
        "Beendet das Programm und fragt, ob geänderte Dokumente gespeichert werden sollen"},
    Beschreibung{kNeuesFenster, nullptr, nullptr,
                 "Öffnet ein weiteres Fenster für das aktive Dokument"},
    Beschreibung{kSymboleAnordnen, nullptr, nullptr,
                 "Ordnet die Symbole am unteren Fensterrand an"},
    Beschreibung{kUeberlappend, nullptr, nullptr, "Ordnet die Fenster überlappend an"},
    Beschreibung{kNebeneinander, nullptr, nullptr, "Ordnet die Fenster nebeneinander an"},
    Beschreibung{kInfo, "info", "Info über Ruvek", "Zeigt Programminformationen und Version an"},
    Beschreibung{kDokumentation, nullptr, nullptr, "Zeigt die Dokumentation an"},
    Beschreibung{kFertigungsexport, nullptr, nullptr,
                 "Gibt den Flügel für die Fertigung aus (CSV, JSON, DXF, SVG, STEP, STL)"},
    Beschreibung{kProfilImport, nullptr, nullptr,
                 "Macht aus einer Koordinatendatei und Polaren eine Profildatei"},
    Beschreibung{kSymbolleiste, nullptr, nullptr, "Blendet die Symbolleiste ein oder aus"},
    Beschreibung{kStatusleiste, nullptr, nullptr, "Blendet die Statusleiste ein oder aus"},
};

// A command may have several rows, one for each key, as kKopieren has for Ctrl+C and Ctrl+Ins. Key
// names are English here, while the menu labels show the German ones. The editing and pane
// commands are listed although HatHandler denies them a handler.
constexpr std::array kTastenkuerzel{
    Tastenkuerzel{"Ctrl+N", kNeu},          Tastenkuerzel{"Ctrl+O", kOeffnen},
    Tastenkuerzel{"Ctrl+S", kSpeichern},    Tastenkuerzel{"Ctrl+P", kDrucken},
    Tastenkuerzel{"Ctrl+Z", kRueckgaengig}, Tastenkuerzel{"Alt+Backspace", kRueckgaengig},
    Tastenkuerzel{"Ctrl+X", kAusschneiden}, Tastenkuerzel{"Shift+Del", kAusschneiden},
    Tastenkuerzel{"Ctrl+C", kKopieren},     Tastenkuerzel{"Ctrl+Ins", kKopieren},
    Tastenkuerzel{"Ctrl+V", kEinfuegen},    Tastenkuerzel{"Shift+Ins", kEinfuegen},
    Tastenkuerzel{"F6", kNaechsterBereich}, Tastenkuerzel{"Shift+F6", kVorigerBereich},
};

// Searches from the front and stops at the first match, so a second row with the same id would
// never be used. The pointer refers to the static table and stays valid.
const Beschreibung* Suche(int id) {
    const auto* it = std::find_if(kBeschreibungen.begin(), kBeschreibungen.end(),
                                  [id](const Beschreibung& b) { return b.m_Id == id; });
    // An id without a row is a normal case, not an error; the three text functions pass the
    // nullptr on.
    return it == kBeschreibungen.end() ? nullptr : &*it;
}

} // namespace

std::span<const Menue> MenueOhneDokument() {
    return kMenue128;
}

std::span<const Menue> MenueMitDokument() {
    return kMenue129;
}

std::span<const int> Symbolleiste() {
    return kSymbolknoepfe;
}

// nullptr has two meanings the caller cannot tell apart: the id has no row, as with kEdit, or its
// row has no symbol, as with kSchliessen.
const char* Symbolname(int id) {
    const Beschreibung* b = Suche(id);
    return b == nullptr ? nullptr : b->m_Symbol;
}

// Gives a text for exactly those commands for which Symbolname gives a name.
const char* Symboltipp(int id) {
    const Beschreibung* b = Suche(id);
    return b == nullptr ? nullptr : b->m_Tipp;
}

const char* Statushinweis(int id) {
    // The recent files take consecutive ids from kLetzteDatei on and share one prompt, so they are
    // caught before the table search. The end is exclusive: with a kZuletztAnzahl of 4, offsets 0
    // to 3 match and offset 4 goes to the table.
    if (id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl) {
        return "Öffnet dieses Dokument";
    }
    const Beschreibung* b = Suche(id);
    return b == nullptr ? nullptr : b->m_Hinweis;
}

// Lists the commands that work without a document: those of the bar without one, plus
// kDokumentation. A new command counts as needing a document until it is added here.
bool BrauchtDokument(int id) {
    switch (id) {
    case kNeu:
    case kOeffnen:
    case kDruckereinrichtung:
    case kBeenden:
    case kInfo:
    case kDokumentation:
    case kProfilImport:
    case kSymbolleiste:
    case kStatusleiste:
        return false;
    default:
        // Opening a recent file needs no document either. A case label cannot name the whole id
        // range, so it is tested here with the same bounds as in Statushinweis.
        return !(id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl);
    }
}

std::span<const Tastenkuerzel> Tastenkuerzel128() {
    return kTastenkuerzel;
}

// True is the default, even for an id that appears in no table, so the answer does not prove that
// a command exists.
bool HatHandler(int id) {
    switch (id) {
    case kRueckgaengig:
    case kAusschneiden:
    case kKopieren:
    case kEinfuegen:
    case kNaechsterBereich:
    case kVorigerBereich:
    // Has a status prompt in kBeschreibungen but appears in no menu, toolbar or shortcut list; the
    // six ids above it have shortcuts but no prompt.
    case kDateneingabe:
        return false;
    default:
        return true;
    }
}
