#pragma once

// Facts of a page that every drawing and chart shares: fractions of its sides, the frame drawn
// around it, and the fixed-pitch text font.

#include "engine/Abschneiden.h"
#include "platform/CDC.h"

#include <cstdint>
#include <optional>

// A fraction of a page side, truncated toward zero. Every fraction used is below 1 in
// magnitude, so the result lies between 0 and the side and the conversion is defined.
inline int Anteil(double anteil, std::int32_t seite) {
    return static_cast<int>(anteil * seite);
}

// The same for any factor (a chart places text beyond its plot rectangle): nullopt when the
// truncated value leaves the integer range.
inline std::optional<int> AnteilGeprueft(double anteil, std::int32_t seite) {
    return Abgeschnitten(anteil * seite);
}

// The frame and the page centre of a page in logical units (y negative downwards).
struct Seitenrahmen {
    int m_Links;
    int m_Oben;
    int m_Rechts;
    int m_Unten;
    int m_MitteX;
    int m_MitteY;
};

// 0.6 % of the width from the left, 0.2 % of the height from the top, 3 % of the width from the
// right and 2 % of the height from the bottom. Each side stays between 0 and the page's side.
inline Seitenrahmen RahmenDerSeite(std::int32_t breite, std::int32_t hoehe) {
    return {Anteil(0.006, breite),       Anteil(0.002, hoehe), breite - Anteil(0.03, breite),
            hoehe - Anteil(0.02, hoehe), breite / 2,           hoehe / 2};
}

inline void ZeichneRahmen(CDC& dc, const Seitenrahmen& r) {
    dc.Rectangle(r.m_Links, r.m_Oben, r.m_Rechts, r.m_Unten);
}

// The text font of the pages: the face "LinePrinter", fixed pitch, at the given height.
inline CFont Zeilendruckerschrift(int hoehe) {
    CFont f;
    f.CreateFont(hoehe, 0, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET,
                 FF_MODERN | DEFAULT_PITCH, "LinePrinter");
    return f;
}
