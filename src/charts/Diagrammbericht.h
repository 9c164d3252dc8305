#pragma once

// What a chart display drew, for callers without a screen (ruvek-cli, tests): filled by the
// engine's chart display operations when they are given one.

#include "engine/Kurvenpunkt.h"

#include <array>
#include <string>
#include <vector>

struct Diagrammbericht {
    // Whether the chart was drawn (the display operation returned 0 and drew a chart; a paint
    // that arrived while another run was computing returns 0 but draws nothing).
    bool m_Gezeichnet = false;
    // The six lines of the header block as drawn (an empty line stays empty).
    std::array<std::string, 6> m_Kopfzeilen;
    // The plot rectangle in page units (y up: m_Oben above m_Unten), where the axes' limits
    // lie.
    int m_Links = 0;
    int m_Oben = 0;
    int m_Rechts = 0;
    int m_Unten = 0;
    // The axes as used for drawing.
    double m_XMin = 0;
    double m_XMax = 0;
    double m_TeilX = 0;
    double m_YMin = 0;
    double m_YMax = 0;
    double m_TeilY = 0;
    // Lift and drag polar charts: the (angle, value) points the curve was drawn through, the
    // starting point of the first move included.
    std::vector<Kurvenpunkt> m_Punkte;
    // Operating field: the curves drawn and named, as buffer numbers 1 (12 m/s) to 5 (4 m/s).
    std::vector<int> m_Kurven;
};
