#pragma once

// The parts both yield pages share: page frame, title, date and the header block of the
// design, and the plot rectangle on the upper half of the page.

#include "charts/Wertebild.h"

#include <string>

class CBerechneRad;

struct Ertragsseite {
    int m_Links;
    int m_Oben;
    int m_Rechts;
    int m_Unten;
    int m_TabelleY; // first line of the table under the plot
    int m_TabelleX;
};

// Draws the frame, title and header block and returns where the plot and the table go.
Ertragsseite ZeichneErtragsseite(CBerechneRad& rad, const std::string& titel);

// Line step of the tables, in page units (negative: downwards).
inline constexpr int kTabellenschrift = 32;
inline constexpr int kTabellenzeile = -45;
