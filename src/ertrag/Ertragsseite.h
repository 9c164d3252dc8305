#pragma once

// The parts both yield pages share: page frame, title, date and the header block of the
// design, and the plot rectangle on the upper half of the page.

#include "charts/Wertebild.h"
#include "ertrag/Windverteilung.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CBerechneRad;
class CDC;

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

// The messages of a page from line y down, each wrapped at word boundaries to zeichen
// characters a line, as far as the line above unten; a message that does not fit any more ends
// the list with "…". Returns the y below the last line.
int SchreibeMeldungen(CDC& dc, int x, int y, int unten, std::size_t zeichen,
                      const std::vector<std::string>& meldungen);

// Characters of a message line under a page's table.
inline constexpr std::size_t kMeldungszeichen = 95;

// Line step of the tables, in page units (negative: downwards).
inline constexpr int kTabellenschrift = 32;
inline constexpr int kTabellenzeile = -45;

// The wind's density per m/s over the whole wind axis at half the class width, scaled so that
// its peak reaches 80 % of the power axis (achseMax); nothing without a distribution.
std::vector<Bildpunkt> Windpunkte(const std::optional<Windverteilung>& wind, double achseMax);
