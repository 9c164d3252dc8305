/*
 * Describes the program's commands once, in a constant table, and derives menus, tool bar and
 * lookups from it by command id. The menu arrays take their texts from the table at compile time
 * through E, so a text is changed in its row and nowhere else. The functions at the end hand out
 * views of these constants or answer a question about one id. Ids without a row get a fixed
 * answer: no text, picture or prompt, not a switch, but needing a design and having a handler.
 */
#include "view/Befehlstabelle.h"

#include <algorithm>
#include <array>

using namespace befehl;
using Dokument = Befehlszeile::Dokument;
using Art = Befehlszeile::Art;

namespace {

// One row per command: id, menu text (with '&' before the mnemonic and '\t' before the
// shortcut), tool-bar picture, tool tip, status prompt, whether it needs a design and what kind
// of command it is. The program's own prompts stand as they are (typing errors included); the
// standard commands carry the usual German prompts of such programs.
constexpr std::array kZeilen{
    Befehlszeile{kDatenblatt, "&Datenblatt", "datenblatt", "Datenblatt", "Öffnet den Datendialog",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kDateneingabe, "", nullptr, nullptr, "Öffnet den Dialog zur Dateneingabe",
                 Dokument::Noetig, Art::OhneHandler},
    Befehlszeile{kRad, "&Rad", "rad", "Rad", "Zeichnet das Windrad", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kFluegel, "&Flügel", "fluegel", "Flügel", "Zeichnet den Flügel", Dokument::Noetig,
                 Art::Befehl},
    Befehlszeile{kFluegelschnitt, "Flügelschnitt", "fluegelschnitt", "Flügelschnitt",
                 "Zeichnet einen Flügelschnitt", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kProjektion, "&Projektionsansicht", nullptr, nullptr,
                 "Stellt Flügel in Projektionsansicht dar", Dokument::Noetig, Art::Schalter},
    Befehlszeile{kCpKennlinie, "&Cp-Kennlinie", "cp", "Cp-Kennlinie", "Berechnet die Cp-Kennlinie",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kCmKennlinie, "C&m-Kennlinie", "cm", "Cm-Kennlinie", "Berechnet die Cm-Kennlinie",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kCsKennlinie, "C&s-Kennlinie", "cs", "Cs-Kennlinie",
                 "Berechnet die die Cs-Kennline", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kBetriebskennlinien, "&Betriebskennlinien", "betrieb", "Betriebskennlinien",
                 "Berechnet das Betriebskennlinienfeld", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kAuftrieb, "&Auftriebsprofilkennlinie", "auftrieb", "Auftriebsprofilkennlinie",
                 "Stellt den Auftriebsbeiwert dar", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kWiderstand, "&Widerstandsprofilkennline", "widerstand",
                 "Widerstandsprofilkennline", "Sellt den Widerstandsbeiwert dar", Dokument::Noetig,
                 Art::Befehl},
    Befehlszeile{kJahresertrag, "&Jahresertrag", nullptr, nullptr,
                 "Berechnet Leistungskurve und Jahresertrag", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kFluegelvergleich, "&Flügelvergleich", nullptr, nullptr,
                 "Vergleicht die Cp-Kennlinien der Flügel", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kGenerator, "&Generatorbetrieb…", nullptr, nullptr,
                 "Berechnet Betriebspunkte, Leistungskurve und Jahresertrag am Generator",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kFestigkeit, "Fes&tigkeit", nullptr, nullptr,
                 "Schätzt Lasten, Spannungen, Durchbiegung und Eigenfrequenzen des Flügels ab",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kBemVergleich, "BEM-V&ergleich", nullptr, nullptr,
                 "Zeigt in den Cp-, Cm- und Cs-Kennlinien gestrichelt die Kennlinie einer "
                 "Blattelement-Impuls-Rechnung (BEM) zum Vergleich",
                 Dokument::Noetig, Art::Schalter},
    Befehlszeile{kNeu, "&Neu\tStrg+N", "neu", "Neu", "Erstellt ein neues Dokument", Dokument::Frei,
                 Art::Befehl},
    Befehlszeile{kOeffnen, "Ö&ffnen...\tStrg+O", "oeffnen", "Öffnen",
                 "Öffnet ein bestehendes Dokument", Dokument::Frei, Art::Befehl},
    Befehlszeile{kSchliessen, "&Schließen", nullptr, nullptr, "Schließt das aktive Dokument",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kSpeichern, "S&peichern\tStrg+S", "speichern", "Speichern",
                 "Speichert das aktive Dokument", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kSpeichernUnter, "Speichern &unter...", nullptr, nullptr,
                 "Speichert das aktive Dokument unter einem neuen Namen", Dokument::Noetig,
                 Art::Befehl},
    Befehlszeile{kDruckereinrichtung, "Drucker&einrichtung...", nullptr, nullptr,
                 "Ändert die Druckeroptionen", Dokument::Frei, Art::Befehl},
    Befehlszeile{kDrucken, "&Drucken...\tStrg+P", "drucken", "Drucken",
                 "Druckt das aktive Dokument", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kSeitenansicht, "Sei&tenansicht", nullptr, nullptr, "Zeigt ganze Seiten an",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kSeitenansichtKomplett, "Seitenansicht &komplett", nullptr, nullptr,
                 "Zeigt alle Seiten des Komplettdrucks an", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kSeitenansichtGrossdruck, "Seitenansicht Profil-&Großdruck…", nullptr, nullptr,
                 "Zeigt alle Seiten des Profil-Großdrucks an", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kBeenden, "&Beenden", nullptr, nullptr,
                 "Beendet das Programm und fragt, ob geänderte Dokumente gespeichert werden sollen",
                 Dokument::Frei, Art::Befehl},
    Befehlszeile{kNeuesFenster, "Neues &Fenster", nullptr, nullptr,
                 "Öffnet ein weiteres Fenster für das aktive Dokument", Dokument::Noetig,
                 Art::Befehl},
    Befehlszeile{kSymboleAnordnen, "&Symbole anordnen", nullptr, nullptr,
                 "Ordnet die Symbole am unteren Fensterrand an", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kUeberlappend, "Über&lappend", nullptr, nullptr,
                 "Ordnet die Fenster überlappend an", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kNebeneinander, "&Nebeneinander", nullptr, nullptr,
                 "Ordnet die Fenster nebeneinander an", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kGanzeSeite, "&Ganze Seite\tStrg+9", nullptr, nullptr,
                 "Zeigt die ganze Seite im Fenster", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kNaechstesFenster, "Nä&chstes Fenster\tStrg+F6", nullptr, nullptr,
                 "Aktiviert das nächste Fenster", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kVorigesFenster, "&Voriges Fenster\tStrg+Umschalt+F6", nullptr, nullptr,
                 "Aktiviert das vorige Fenster", Dokument::Noetig, Art::Befehl},
    Befehlszeile{kInfo, "Inf&o über Ruvek...", "info", "Info über Ruvek",
                 "Zeigt Programminformationen und Version an", Dokument::Frei, Art::Befehl},
    Befehlszeile{kDokumentation, "&Dokumentation", nullptr, nullptr, "Zeigt die Dokumentation an",
                 Dokument::Frei, Art::Befehl},
    Befehlszeile{kFertigungsexport, "E&xportieren…", nullptr, nullptr,
                 "Gibt den Flügel für die Fertigung aus (CSV, JSON, DXF, SVG, STEP, STL), auf "
                 "einer Kennlinie "
                 "deren Kurven als CSV",
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kProfilImport, "Profil &importieren…", nullptr, nullptr,
                 "Macht aus einer Koordinatendatei und Polaren eine Profildatei", Dokument::Frei,
                 Art::Befehl},
    Befehlszeile{kSymbolleiste, "&Symbolleiste", nullptr, nullptr,
                 "Blendet die Symbolleiste ein oder aus", Dokument::Frei, Art::Schalter},
    Befehlszeile{kStatusleiste, "S&tatusleiste", nullptr, nullptr,
                 "Blendet die Statusleiste ein oder aus", Dokument::Frei, Art::Schalter},
    Befehlszeile{kDruckenKomplett, "D&rucken komplett", nullptr, nullptr, nullptr, Dokument::Noetig,
                 Art::Befehl},
    Befehlszeile{kProfilGrossdruck, "&Profil-Großdruck", nullptr, nullptr, nullptr,
                 Dokument::Noetig, Art::Befehl},
    Befehlszeile{kEdit, "&Edit", nullptr, nullptr, nullptr, Dokument::Noetig, Art::Befehl},
    Befehlszeile{kQuorvel, "&Quorvel", nullptr, nullptr, nullptr, Dokument::Noetig, Art::Befehl},
    Befehlszeile{kLetzteDatei, "Letzte Datei", nullptr, nullptr, nullptr, Dokument::Frei,
                 Art::Befehl},
    Befehlszeile{kRueckgaengig, "", nullptr, nullptr, nullptr, Dokument::Noetig, Art::OhneHandler},
    Befehlszeile{kAusschneiden, "", nullptr, nullptr, nullptr, Dokument::Noetig, Art::OhneHandler},
    Befehlszeile{kKopieren, "", nullptr, nullptr, nullptr, Dokument::Noetig, Art::OhneHandler},
    Befehlszeile{kEinfuegen, "", nullptr, nullptr, nullptr, Dokument::Noetig, Art::OhneHandler},
    Befehlszeile{kNaechsterBereich, "", nullptr, nullptr, nullptr, Dokument::Noetig,
                 Art::OhneHandler},
    Befehlszeile{kVorigerBereich, "", nullptr, nullptr, nullptr, Dokument::Noetig,
                 Art::OhneHandler},
};

// Searches from the top, so with a repeated id the first row wins and a later one would never be
// found. The pointer leads into the constant table and stays valid for the whole run; an id
// without a row gives nullptr. It is constexpr so that E can fill the menus while compiling.
constexpr const Befehlszeile* Zeile(int id) {
    for (const Befehlszeile& z : kZeilen) {
        if (z.m_Id == id) {
            return &z;
        }
    }
    return nullptr;
}

// A menu entry with the text of its command's row.
constexpr Menueeintrag E(int id) {
    // E(kSpeichern), for instance, gives the id with "S&peichern\tStrg+S". An id without a row
    // still compiles and gives an entry with an empty text, so a new menu entry needs its row in
    // kZeilen first.
    const Befehlszeile* z = Zeile(id);
    return {id, z != nullptr ? z->m_Text : ""};
}

// The recent files are inserted by the window in place of this entry.
constexpr Menueeintrag kZuletzt = E(kLetzteDatei);
// A separator is an ordinary entry with the id kTrenner and no text; the tool bar uses the same id
// for its gap.
constexpr Menueeintrag kLinie{kTrenner, ""};

// Each command in this menu has a row marked Dokument::Frei, in keeping with its use while no
// design is open. The order here is the order in the menu, independent of the order of the rows.
constexpr std::array kDateiOhne{
    E(kNeu),
    E(kOeffnen),
    // Importing a profile needs no design: it is offered without one too.
    E(kProfilImport),
    kLinie,
    E(kDruckereinrichtung),
    kLinie,
    kZuletzt,
    kLinie,
    E(kBeenden),
};
// Both entries are rows of the kind Art::Schalter, for which IstSchalter returns true. They need
// no design, so they appear in both menu bars.
constexpr std::array kAnsicht{
    E(kSymbolleiste),
    E(kStatusleiste),
};
// With a design the view also fits its page in the window.
constexpr std::array kAnsichtMit{
    E(kSymbolleiste),
    E(kStatusleiste),
    kLinie,
    E(kGanzeSeite),
};
// Without a design only the program information is offered here; kHilfe adds the documentation.
constexpr std::array kFragezeichen{E(kInfo)};

// Has the commands of kDateiOhne and, in addition, those that work on an open design, such as
// closing, saving, exporting and printing. A command meant for both states has to be entered in
// both arrays, as kProfilImport is.
constexpr std::array kDateiMit{
    E(kNeu),
    E(kOeffnen),
    E(kSchliessen),
    E(kSpeichern),
    E(kSpeichernUnter),
    E(kProfilImport),
    E(kFertigungsexport),
    kLinie,
    E(kDrucken),
    E(kDruckenKomplett),
    E(kProfilGrossdruck),
    E(kSeitenansicht),
    E(kSeitenansichtKomplett),
    E(kSeitenansichtGrossdruck),
    E(kDruckereinrichtung),
    kLinie,
    kZuletzt,
    kLinie,
    E(kBeenden),
};
// The projection view is the one switch among these commands. The blade section has no '&' in its
// text and so no mnemonic, while the others use D, R, F and P.
constexpr std::array kKonstruktion{
    E(kDatenblatt), E(kRad), E(kFluegel), E(kFluegelschnitt), E(kProjektion),
};
// The entries above the line each choose a display, whereas kBemVergleich below it is a switch
// that changes what the Cp, Cm and Cs charts show. The mnemonics in this menu are all different
// (C, m, s, B, A, W, J, F, G, t, e), so a new entry needs another letter to keep it that way.
constexpr std::array kKennlinien{
    E(kCpKennlinie), E(kCmKennlinie), E(kCsKennlinie),  E(kBetriebskennlinien),
    E(kAuftrieb),    E(kWiderstand),  E(kJahresertrag), E(kFluegelvergleich),
    E(kGenerator),   E(kFestigkeit),  kLinie,           E(kBemVergleich),
};
// Both rows have no status prompt, so Statushinweis returns nullptr for them.
constexpr std::array kTools{
    E(kEdit),
    E(kQuorvel),
};
// The last entry is written out instead of going through E because kZeilen has no row for
// kFensterliste. It only marks a place, so its text is empty.
constexpr std::array kFenster{
    E(kNeuesFenster),
    E(kUeberlappend),
    E(kNebeneinander),
    E(kSymboleAnordnen),
    kLinie,
    E(kNaechstesFenster),
    E(kVorigesFenster),
    // The open windows follow, numbered, the active one ticked.
    Menueeintrag{kFensterliste, ""},
};
constexpr std::array kHilfe{
    E(kInfo),
    E(kDokumentation),
};

// The entry arrays differ in length, so a Menue can only refer to its array, not contain it. The
// arrays must therefore be defined above and live as long as the menu bar, which they do as
// constants at namespace level.
constexpr std::array kMenue128{
    Menue{"&Datei", kDateiOhne},
    Menue{"&Ansicht", kAnsicht},
    Menue{"&?", kFragezeichen},
};
// The titles use the mnemonics D, K, e, T, A, F and H. Konstruktion already has the K, and
// Kennlinien uses its second letter.
constexpr std::array kMenue129{
    Menue{"&Datei", kDateiMit},        Menue{"&Konstruktion", kKonstruktion},
    Menue{"K&ennlinien", kKennlinien}, Menue{"&Tools", kTools},
    Menue{"&Ansicht", kAnsichtMit},    Menue{"&Fenster", kFenster},
    Menue{"&Hilfe", kHilfe},
};

// Read row by row from left to right, with one gap after printing. The rows of all these commands
// have both a picture name and a tool tip; a new button needs both in its row, otherwise
// Symbolname and Symboltipp return nullptr for it.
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

// The keys are written with English names here, while the menu texts show the German ones:
// "Ctrl+N" belongs to "&Neu\tStrg+N". The two are not linked, so a changed shortcut must be
// changed in both places. A command may have several keys, as kRueckgaengig has with Ctrl+Z and
// Alt+Backspace. The editing commands and the two for F6 and Shift+F6 lead to rows of the kind
// OhneHandler, for which HatHandler returns false.
constexpr std::array kTastenkuerzel{
    Tastenkuerzel{"Ctrl+N", kNeu},
    Tastenkuerzel{"Ctrl+O", kOeffnen},
    Tastenkuerzel{"Ctrl+S", kSpeichern},
    Tastenkuerzel{"Ctrl+P", kDrucken},
    Tastenkuerzel{"Ctrl+Z", kRueckgaengig},
    Tastenkuerzel{"Alt+Backspace", kRueckgaengig},
    Tastenkuerzel{"Ctrl+X", kAusschneiden},
    Tastenkuerzel{"Shift+Del", kAusschneiden},
    Tastenkuerzel{"Ctrl+C", kKopieren},
    Tastenkuerzel{"Ctrl+Ins", kKopieren},
    Tastenkuerzel{"Ctrl+V", kEinfuegen},
    Tastenkuerzel{"Shift+Ins", kEinfuegen},
    Tastenkuerzel{"F6", kNaechsterBereich},
    Tastenkuerzel{"Shift+F6", kVorigerBereich},
    Tastenkuerzel{"Ctrl+9", kGanzeSeite},
    Tastenkuerzel{"Ctrl+F6", kNaechstesFenster},
    Tastenkuerzel{"Ctrl+Shift+F6", kVorigesFenster},
};

} // namespace

// The span points at constants, so the caller may keep it for the whole run and has nothing to
// free. The same holds for the other functions here that return a span.
std::span<const Menue> MenueOhneDokument() {
    return kMenue128;
}

std::span<const Menue> MenueMitDokument() {
    return kMenue129;
}

std::span<const int> Symbolleiste() {
    return kSymbolknoepfe;
}

// Gives all rows, including those with an empty text and the kind OhneHandler. A caller that
// builds something visible from them has to expect such rows.
std::span<const Befehlszeile> Befehlszeilen() {
    return kZeilen;
}

// Opens the search to other files, as the table itself is local to this one. The result is nullptr
// for an id without a row, such as kTrenner, so it must be tested before use.
const Befehlszeile* BefehlszeileFuer(int id) {
    return Zeile(id);
}

// nullptr has two meanings here: the id has no row, or its row has no picture, as with
// kSchliessen.
const char* Symbolname(int id) {
    const Befehlszeile* z = Zeile(id);
    return z == nullptr ? nullptr : z->m_Symbol;
}

const char* Symboltipp(int id) {
    const Befehlszeile* z = Zeile(id);
    return z == nullptr ? nullptr : z->m_Tipp;
}

const char* Statushinweis(int id) {
    // Covers kZuletztAnzahl ids in a row, from kLetzteDatei up to but not including kLetzteDatei +
    // kZuletztAnzahl. The test must come before the search: the row of kLetzteDatei has no prompt,
    // and the ids after it are not in the table as recent files.
    if (id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl) {
        return "Öffnet dieses Dokument";
    }
    const Befehlszeile* z = Zeile(id);
    return z == nullptr ? nullptr : z->m_Hinweis;
}

// Tells whether a command makes sense only with an open design, as marked in its row.
bool BrauchtDokument(int id) {
    // Without this test the recent files after the first would fall under the rule for unknown ids
    // below and count as needing a design, although opening one does not.
    if (id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl) {
        return false;
    }
    const Befehlszeile* z = Zeile(id);
    // An id without a row counts as needing a design, so a forgotten row shows as a command held
    // back when none is open.
    return z == nullptr || z->m_Dokument == Befehlszeile::Dokument::Noetig;
}

// True for the projection view, the BEM comparison and the two bars of the view menu. An unknown
// id is an ordinary command, not a switch.
bool IstSchalter(int id) {
    const Befehlszeile* z = Zeile(id);
    return z != nullptr && z->m_Art == Befehlszeile::Art::Schalter;
}

std::span<const Tastenkuerzel> Tastenkuerzel128() {
    return kTastenkuerzel;
}

// Only a row marked OhneHandler gives false, for instance kKopieren or kDateneingabe.
bool HatHandler(int id) {
    const Befehlszeile* z = Zeile(id);
    // An id without a row counts as handled, so recent files after the first and other ids outside
    // the table are not ruled out here. This is the opposite default to IstSchalter, where a
    // missing row gives false.
    return z == nullptr || z->m_Art != Befehlszeile::Art::OhneHandler;
}
