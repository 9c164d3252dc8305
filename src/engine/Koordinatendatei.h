#pragma once

// Reading an airfoil coordinate file (.dat) in either of the two common layouts: a name line,
// then x y pairs from the trailing edge over the upper side to the leading edge and back over
// the lower side; or a name line, a line with the point counts of both sides, and each side
// from the leading edge to the trailing edge, the sides separated by a blank line.

#include "engine/ProfilSpeicher.h"

#include <string>
#include <vector>

struct Koordinaten {
    std::string m_Name;          // the name line, printable ASCII only
    std::vector<Punkt> m_Punkte; // trailing edge, one side, leading edge, other side, trailing edge
    std::vector<int> m_Zeilen;   // the file's line of each point
    bool m_Lednicer = false;     // the file gave each side from the leading edge
};

// Reads the text of a coordinate file. Returns an empty text when it holds a usable sequence of
// points, otherwise the reason in German, naming the line.
std::string LeseKoordinaten(const std::string& text, Koordinaten& koordinaten);
