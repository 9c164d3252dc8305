#pragma once

// Reading a profile file: an optional comment line, a header with the four point counts after
// the letters a, b, c, d, then the lines of contour 1, contour 2, the lift polar and the drag
// polar, two numbers each. Lines are read 79 characters at a time, so a longer line is split.
// A UTF-8 byte-order mark at the start of the file is skipped.

#include "engine/ProfilSpeicher.h"

#include <cstdint>
#include <cstdio>
#include <string>

// The points of a profile file. Each array holds count + 5 pairs, pair 0 unused.
struct Profilinhalt {
    std::int32_t m_AnzahlKontur1 = 0;
    std::int32_t m_AnzahlKontur2 = 0;
    std::int32_t m_AnzahlAuftrieb = 0;
    std::int32_t m_AnzahlWiderstand = 0;
    Punktfeld m_Kontur1;
    Punktfeld m_Kontur2;
    Punktfeld m_Auftrieb;
    Punktfeld m_Widerstand;
};

// Reads an open file to its last section and checks that its tables can be computed. Returns
// an empty text when the profile can be used, otherwise the reason in German (without the
// file name). inhalt is only complete when the text is empty.
std::string LeseProfildatei(std::FILE* datei, Profilinhalt& inhalt);
