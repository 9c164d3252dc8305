#pragma once

// A profile file (.pro) from an airfoil coordinate file and, optionally, polar files: the
// contours normalised and resampled, the polars at one Reynolds number extended beyond stall
// to ±90 degrees, and a comment line that names where it all came from.

#include "engine/Konturaufbereitung.h"
#include "engine/Polarerweiterung.h"
#include "platform/Ausgabetor.h"

#include <string>
#include <utility>
#include <vector>

struct Importauftrag {
    std::string m_Koordinatendatei; // name, for the messages and the comment line
    std::string m_Koordinaten;      // its text
    std::vector<std::pair<std::string, std::string>> m_Polaren; // (name, text) of each file
    double m_Re = 0;                 // wished Reynolds number; 0: the files hold only one
    double m_Seitenverhaeltnis = 10; // blade aspect ratio for the drag beyond stall
    int m_PunkteJeSeite = 60;
    Sehnenwahl m_Sehne = Sehnenwahl::Datei;
};

struct Importergebnis {
    std::string m_Profiltext;            // the .pro file's text
    std::vector<std::string> m_Hinweise; // what was done that the user should know, German
    // What the text holds, for a preview before it is written.
    Profilkontur m_Kontur;
    ErweitertePolare m_Polare; // empty without polar files
};

// The longest comment line: the reader takes 79 characters at a time, and a longer comment
// would leave its rest to be read as the header.
inline constexpr std::size_t kKommentarMax = 75;

// Returns an empty text on success, otherwise the reason in German beginning with the name of
// the file and the line it concerns.
std::string ImportiereProfil(const Importauftrag& auftrag, Importergebnis& ergebnis);

// The command's inputs, which its output must never replace: the coordinate file and every
// polar file. ersetzen: another existing file may be replaced.
Ausgabeschutz SchutzDerEingaben(const Importauftrag& auftrag, bool ersetzen);
