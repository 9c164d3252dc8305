#pragma once

// Reading polars as the usual airfoil analysis programs save them: a polar save file or a text
// export, each block with a header that names the Reynolds number ("Re = 0.200 e 6") and
// usually Ncrit, a column header line (alpha, CL, CD, ...), a dashed line and one row per angle.
// Several blocks (several Reynolds numbers) may follow each other in one file.

#include <cmath>
#include <string>
#include <vector>

// The largest Reynolds number a polar file may name: far beyond any airfoil's flow, yet every
// number up to it prints and reads back.
inline constexpr double kGroessteRe = 1e12;

struct Polarzeile {
    double m_Alpha; // degrees
    double m_Ca;    // lift coefficient
    double m_Cw;    // drag coefficient
    int m_Zeile;    // line of the file
};

struct Polarblock {
    std::string m_Datei;
    double m_Re = 0;      // 0 when the block names none
    double m_Ncrit = NAN; // NaN when the block names none
    int m_Zeile = 0;      // line of the Reynolds number (or of the column header)
    std::vector<Polarzeile> m_Zeilen;
};

// Appends the blocks of one file's text to bloecke. Returns an empty text when the file held at
// least one row, otherwise the reason in German, naming the line.
std::string LesePolardatei(const std::string& text, const std::string& datei,
                           std::vector<Polarblock>& bloecke);

// The rows of the blocks at one Reynolds number, merged and sorted by angle (a later row at
// the same angle wins). Without a wish (re <= 0) the blocks must share one Reynolds number.
struct Polarwahl {
    double m_Re = 0;
    double m_Ncrit = NAN;
    std::vector<Polarzeile> m_Zeilen;
    std::string m_Hinweis; // which Reynolds number was taken, when there was a choice
};

std::string WaehlePolare(const std::vector<Polarblock>& bloecke, double re, Polarwahl& wahl);

// A Reynolds number as 2e5 or 1.5e6.
std::string ReText(double re);
