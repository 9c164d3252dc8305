#pragma once

// The program's commands as the windows show them: their ids, one row per command with its
// texts, picture and kind, the two menu bars (no design open, a design open), the tool bar and
// the accelerators. The main window builds its actions and menus from these tables; what a
// command does is the view's and the frame's.

#include <span>

namespace befehl {
// The view's commands.
inline constexpr int kDatenblatt = 130;
inline constexpr int kDateneingabe = 2771;
inline constexpr int kRad = 2772;
inline constexpr int kFluegel = 2773;
inline constexpr int kFluegelschnitt = 2774;
inline constexpr int kProjektion = 2775;
inline constexpr int kDruckenKomplett = 2776;
inline constexpr int kProfilGrossdruck = 2777;
inline constexpr int kCpKennlinie = 2778;
inline constexpr int kCmKennlinie = 2779;
inline constexpr int kCsKennlinie = 2780;
inline constexpr int kBetriebskennlinien = 2781;
inline constexpr int kAuftrieb = 2782;
inline constexpr int kWiderstand = 2783;
inline constexpr int kEdit = 2785;
inline constexpr int kQuorvel = 2786;
// The yield displays: power curves with the annual energy, and the blades compared.
inline constexpr int kJahresertrag = 2787;
inline constexpr int kFluegelvergleich = 2788;
// The cross-check curve in the Cp, Cm and Cs charts (on or off).
inline constexpr int kBemVergleich = 2790;
// A profile file from a coordinate file and polar files (the main window's own dialog).
inline constexpr int kProfilImport = 2791;
// The manufacturing export of the active design.
inline constexpr int kFertigungsexport = 2792;
// The next and the previous window of the area (Ctrl+F6, Ctrl+Shift+F6).
inline constexpr int kNaechstesFenster = 2793;
inline constexpr int kVorigesFenster = 2794;
// Where the "Fenster" menu lists the open windows (inserted by the main window, no command).
inline constexpr int kFensterliste = 2795;
// The whole page in the window (Ctrl+9).
inline constexpr int kGanzeSeite = 2796;
// The rotor on a generator: the generator dialog, then its page.
inline constexpr int kGenerator = 2797;
// The strength estimate of the blade.
inline constexpr int kFestigkeit = 2798;
inline constexpr int kSeitenansichtKomplett = 2799;
inline constexpr int kSeitenansichtGrossdruck = 2800;
// The standard commands of the application and its windows.
inline constexpr int kNeu = 57600;
inline constexpr int kOeffnen = 57601;
inline constexpr int kSchliessen = 57602;
inline constexpr int kSpeichern = 57603;
inline constexpr int kSpeichernUnter = 57604;
inline constexpr int kDruckereinrichtung = 57606;
inline constexpr int kDrucken = 57607;
inline constexpr int kDirektDrucken = 57608;
inline constexpr int kSeitenansicht = 57609;
inline constexpr int kLetzteDatei = 57616; // the first of the recent files
inline constexpr int kKopieren = 57634;
inline constexpr int kAusschneiden = 57635;
inline constexpr int kEinfuegen = 57637;
inline constexpr int kRueckgaengig = 57643;
inline constexpr int kNeuesFenster = 57648;
inline constexpr int kSymboleAnordnen = 57649;
inline constexpr int kUeberlappend = 57650;
inline constexpr int kNebeneinander = 57651;
inline constexpr int kInfo = 57664;
inline constexpr int kBeenden = 57665;
inline constexpr int kDokumentation = 57670;
inline constexpr int kNaechsterBereich = 57680;
inline constexpr int kVorigerBereich = 57681;
inline constexpr int kSymbolleiste = 59392;
inline constexpr int kStatusleiste = 59393;

// Entries of the recent-file list: four, from kLetzteDatei on.
inline constexpr int kZuletztAnzahl = 4;
// The separator in menus and the tool bar.
inline constexpr int kTrenner = 0;
} // namespace befehl

// Everything the windows show of one command, in one row.
struct Befehlszeile {
    enum class Dokument { Frei, Noetig }; // whether it acts on the active design
    enum class Art {
        Befehl,
        Schalter,    // on or off (ticked in the menu)
        OhneHandler, // the key is taken and does nothing
    };
    int m_Id;
    const char* m_Text;    // with '&' before the mnemonic and '\t' before the shortcut
    const char* m_Symbol;  // the tool-bar picture's file name, nullptr for none
    const char* m_Tipp;    // the tool-bar button's tip, nullptr for none
    const char* m_Hinweis; // the status-bar prompt, nullptr for none
    Dokument m_Dokument;
    Art m_Art;
};

// Every command the windows know, and the row of one (nullptr for an unknown id).
std::span<const Befehlszeile> Befehlszeilen();
const Befehlszeile* BefehlszeileFuer(int id);

struct Menueeintrag {
    int m_Id;           // befehl::kTrenner for a separator
    const char* m_Text; // with '&' before the mnemonic and '\t' before the shortcut
};

struct Menue {
    const char* m_Titel;
    std::span<const Menueeintrag> m_Eintraege;
};

// Menu 128, shown while no design is open, and menu 129, shown while one is.
std::span<const Menue> MenueOhneDokument();
std::span<const Menue> MenueMitDokument();

// The buttons of the tool bar from left to right, befehl::kTrenner for the gap.
std::span<const int> Symbolleiste();

// The file name (without folder and extension) of a tool-bar button's picture; nullptr for a
// command without one.
const char* Symbolname(int id);

// The status-bar prompt of a command; nullptr when it has none.
const char* Statushinweis(int id);

// A short name for a tool-bar button's tip: the menu text without mnemonic and shortcut.
const char* Symboltipp(int id);

// Whether a command acts on the active design (disabled while none is open).
bool BrauchtDokument(int id);

// Whether a command is switched on and off.
bool IstSchalter(int id);

struct Tastenkuerzel {
    const char* m_Tasten; // in the portable form "Ctrl+N", "Shift+Del"
    int m_Id;
};

// The accelerators of the main window. Some commands have no handler: their keys do nothing.
std::span<const Tastenkuerzel> Tastenkuerzel128();

// Whether the program does something for a command (false for the edit and pane commands of
// the accelerators).
bool HatHandler(int id);
