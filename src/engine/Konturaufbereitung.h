#pragma once

// From the points of a coordinate file to the two contours of a profile file: the chord brought
// to length 1 along the x axis with the leading edge at 0, each side resampled to the same
// cosine-spaced x values from 0 to 1 by a monotone-preserving piecewise cubic (modified Akima)
// along the contour's arc length.

#include "engine/Koordinatendatei.h"

#include <string>
#include <vector>

// The fewest points of a side that still describe it.
inline constexpr int kMindestpunkteJeSeite = 10;

// Which line is the chord. Datei: a file that lies on the unit chord keeps its own frame (as
// most files are meant); Vorderkante: the line from the point farthest from the trailing edge
// (the leading edge) to the middle of the trailing edge, as airfoil analysis programs take it.
enum class Sehnenwahl { Datei, Vorderkante };

// Below these a file's own chord counts as the line to its leading edge.
inline constexpr double kSehnenversatzGrenze = 1e-4; // chord fractions
inline constexpr double kSehnenwinkelGrenze = 0.01;  // degrees

struct Profilkontur {
    std::vector<Punkt> m_Oben;  // upper side, leading edge (0, 0) to trailing edge (x = 1)
    std::vector<Punkt> m_Unten; // lower side, the same x values
    // How the file's points were brought to the unit chord.
    Punkt m_Vorderkante{0, 0}; // the leading edge in the file's coordinates
    double m_Sehne = 1;        // chord length in the file's units
    double m_Drehung = 0;      // rotation applied, degrees (positive: counter-clockwise)
    bool m_Normiert = false;   // the file's points were moved, turned and scaled
    // A file kept in its own frame: how far its chord is from the line from the leading edge
    // (the point farthest from the trailing edge) to the trailing edge. Versatz is the larger
    // distance of that line's ends from the chord's ends (chord fractions), Winkel the angle
    // between the two lines (degrees, positive: the line is turned counter-clockwise).
    double m_SehnenVersatz = 0;
    double m_SehnenWinkel = 0;
    int m_VorderkantenZeile = 0; // the file's line of that leading edge
};

// The x values of n points at cosine spacing from 0 to 1 (n >= 2).
std::vector<double> Kosinusteilung(int n);

// Resamples the points read from a coordinate file to punkteJeSeite points per side. Returns
// an empty text when the contour is usable, otherwise the reason in German, naming the line.
std::string BereiteKonturAuf(const Koordinaten& koordinaten, int punkteJeSeite,
                             Profilkontur& kontur, Sehnenwahl wahl = Sehnenwahl::Datei);
