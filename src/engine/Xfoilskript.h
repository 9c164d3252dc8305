#pragma once

// What the airfoil analysis program xfoil is given to compute a profile's polars without a
// window: the coordinates as a file it loads, and the commands for a viscous sweep from 0
// degrees up and, after a fresh boundary layer, from 0 degrees down, each to its limit.

#include "engine/Koordinatendatei.h"

#include <string>

struct Xfoilsweep {
    double m_Re = 2e5;
    double m_Ncrit = 9;
    double m_Von = -20;     // degrees, < 0
    double m_Bis = 24;      // degrees, > 0
    double m_Schritt = 0.5; // degrees, > 0
};

// The name of the file the coordinates are written to and of the polar file xfoil saves.
inline constexpr const char* kXfoilKoordinaten = "kontur.dat";
inline constexpr const char* kXfoilPolare = "polare.txt";

// The most angles of one sweep: keeps a run within its time limit.
inline constexpr int kXfoilMaxWinkel = 400;
// The Reynolds numbers xfoil is asked for.
inline constexpr double kXfoilKleinsteRe = 1e3;
inline constexpr double kXfoilGroessteRe = 1e8;

// Returns an empty text when the sweep can be run, otherwise the reason in German.
std::string PruefeSweep(const Xfoilsweep& sweep);

// The coordinates as xfoil reads them: a name line, then x y from trailing edge to trailing
// edge.
std::string XfoilKoordinatentext(const Koordinaten& koordinaten);

// The name line of the coordinate file for xfoil: never one that xfoil could read as numbers.
std::string XfoilNamenszeile(const std::string& name);

// The command script for standard input.
std::string XfoilBefehle(const Xfoilsweep& sweep);
