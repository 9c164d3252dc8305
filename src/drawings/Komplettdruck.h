#pragma once

// The pages of the complete print: the rotor page, the blade page and the sections from the hub
// to the tip in m_AnzahlSchnitte steps.

#include <string>
#include <vector>

struct RadDaten;

struct Druckseite {
    int m_Anzeige;
    int m_Massstabsart;
    double m_SchnittPosition; // r/R of a section page; unused otherwise
};

// The most section steps a complete print accepts.
inline constexpr int kMaxSchnitteKomplett = 1000;

// The page list, or an empty list and a German reason when the record's hub ratio and section
// count give no usable step (a hub ratio outside 0..1, a step of zero, negative, infinite or
// too many pages) or its section scale is unusable (drawings/Schnittwerte.h).
std::vector<Druckseite> KomplettdruckSeiten(const RadDaten& daten, std::string& grund);
